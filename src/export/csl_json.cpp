// CSL JSON, the list of items that citation processors (citeproc, pandoc) and Zotero read.

#include "data/json_text.h"
#include "export/record_writer.h"

namespace litdex {
namespace {

std::string Quoted(std::string_view utf8) { return JsonString(utf8, CarriageReturns::kDropped); }

// Begin, one Write per record and End, joined in that order, make one JSON array. `first_` is
// never set back, so a writer serves a single array.
class CslJsonWriter : public RecordWriter {
 public:
  std::string Begin() override { return "["; }
  std::string Write(const LitRecord& record, const std::string& key) override {
    static const char* const kTypes[] = {"article-journal", "book", "report", "paper-conference",
                                         "document"};
    const ExportTexts t = TextsOf(record);
    // The comma goes before an item, never after one, because JSON allows none after the last and
    // Write cannot know whether another record follows.
    out_ = first_ ? "\n  {" : ",\n  {";
    first_ = false;
    separator_ = "\n    ";
    Member("id", Quoted(key));
    // The range check keeps the index inside the table: type 1 takes entry 0, and a type outside 1
    // to 5 becomes "document".
    Member("type", Quoted(t.type >= 1 && t.type <= 5 ? kTypes[t.type - 1] : kTypes[4]));
    // CSL has no mark for "et al.": a citation style shortens long lists itself.
    if (!t.authors.names.empty()) {
      std::string names = "[";
      for (const PersonName& n : t.authors.names) {
        // `names` holds just "[" until the first name is added, so a longer text means a comma is
        // due.
        names += names.size() > 1 ? ", {" : "{";
        if (!n.literal.empty()) {
          names += "\"literal\": " + Quoted(n.literal) + "}";
          continue;
        }
        // The family name is written even when empty, so the optional parts after it can each
        // begin with a comma.
        names += "\"family\": " + Quoted(n.family);
        if (!n.given.empty()) names += ", \"given\": " + Quoted(n.given);
        if (!n.particle.empty()) names += ", \"non-dropping-particle\": " + Quoted(n.particle);
        if (!n.suffix.empty()) names += ", \"suffix\": " + Quoted(n.suffix);
        names += "}";
      }
      Member("author", names + "]");
    }
    Text("title", t.title);
    // Books and reports name their publisher where articles name their journal.
    Text(t.type == 2 || t.type == 3 ? "publisher" : "container-title", t.journal.name);
    Text("volume", t.journal.volume);
    Text("issue", t.journal.issue);
    Text("page", t.journal.pages);
    // "1993" becomes the number 1993 in `date-parts`, while "1993-94" stays a literal text. Four
    // digits cannot make `stoi` throw, and going through an int drops leading zeros, which a JSON
    // number may not have.
    if (t.year.size() == 4 && t.year.find_first_not_of("0123456789") == std::string::npos) {
      Member("issued", "{\"date-parts\": [[" + std::to_string(std::stoi(t.year)) + "]]}");
    } else if (!t.year.empty()) {
      Member("issued", "{\"literal\": " + Quoted(t.year) + "}");
    }
    std::string keywords;
    // The keywords are joined unquoted, since Text quotes the whole list once; quoting here too
    // would escape them twice.
    for (const std::string& k : t.keywords) keywords += (keywords.empty() ? "" : ", ") + k;
    Text("keyword", keywords);
    Text("abstract", t.abstract);
    Text("call-number", t.number);
    Text("DOI", t.ids.doi);
    Text("URL", t.ids.url);
    Text("ISBN", t.ids.isbn);
    Text("ISSN", t.ids.issn);
    Text("PMID", t.ids.pmid);
    return out_ + "\n  }";
  }
  // Without records the result is "[" and "]" on one line; otherwise the bracket stands on a line
  // of its own after the last item.
  std::string End() override { return first_ ? "]\n" : "\n]\n"; }

 private:
  // `json` must already be valid JSON, as it goes in unescaped. The first member of an item gets
  // only a line break before it, later ones a comma as well.
  void Member(const char* name, const std::string& json) {
    out_ += separator_ + "\"" + name + "\": " + json;
    separator_ = ",\n    ";
  }
  void Text(const char* name, const std::string& text) {
    if (!text.empty()) Member(name, Quoted(text));
  }

  std::string out_, separator_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<RecordWriter> MakeCslJsonWriter() { return std::make_unique<CslJsonWriter>(); }

}  // namespace litdex
