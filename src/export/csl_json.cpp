// CSL JSON, the list of items that citation processors (citeproc, pandoc) and Zotero read.

#include <cstdio>

#include "export/record_writer.h"

namespace litdex {
namespace {

std::string Quoted(const std::string& utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        break;  // CR LF is one line break
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

class CslJsonWriter : public RecordWriter {
 public:
  std::string Begin() override { return "["; }
  std::string Write(const LitRecord& record) override {
    static const char* const kTypes[] = {"article-journal", "book", "report", "paper-conference",
                                         "document"};
    const ExportTexts t = TextsOf(record, true);
    out_ = first_ ? "\n  {" : ",\n  {";
    first_ = false;
    separator_ = "\n    ";
    Member("id", Quoted(keys_.Next(t)));
    Member("type", Quoted(t.type >= 1 && t.type <= 5 ? kTypes[t.type - 1] : kTypes[4]));
    if (!t.authors.empty()) {
      std::string names = "[";
      for (size_t i = 0; i < t.authors.size(); ++i) {
        const PersonName n = SplitName(t.authors[i]);
        names += i ? ", " : "";
        if (n.given.empty() || t.authors[i] == kEtAl) {
          names += "{\"literal\": " + Quoted(t.authors[i]) + "}";
        } else {
          names += "{\"family\": " + Quoted(n.family) + ", \"given\": " + Quoted(n.given) + "}";
        }
      }
      Member("author", names + "]");
    }
    Text("title", t.title);
    // Books and reports name their publisher where articles name their journal.
    Text(t.type == 2 || t.type == 3 ? "publisher" : "container-title", t.journal.name);
    Text("volume", t.journal.volume);
    Text("issue", t.journal.issue);
    Text("page", t.journal.pages);
    if (t.year.size() == 4 && t.year.find_first_not_of("0123456789") == std::string::npos) {
      Member("issued", "{\"date-parts\": [[" + std::to_string(std::stoi(t.year)) + "]]}");
    } else if (!t.year.empty()) {
      Member("issued", "{\"literal\": " + Quoted(t.year) + "}");
    }
    std::string keywords;
    for (const std::string& k : t.keywords) keywords += (keywords.empty() ? "" : ", ") + k;
    Text("keyword", keywords);
    Text("abstract", t.abstract);
    Text("PMID", t.ids.pmid);
    Text("call-number", t.number);
    return out_ + "\n  }";
  }
  std::string End() override { return first_ ? "]\n" : "\n]\n"; }

 private:
  void Member(const char* name, const std::string& json) {
    out_ += separator_ + "\"" + name + "\": " + json;
    separator_ = ",\n    ";
  }
  void Text(const char* name, const std::string& text) {
    if (!text.empty()) Member(name, Quoted(text));
  }

  CitationKeys keys_;
  std::string out_, separator_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<RecordWriter> MakeCslJsonWriter() { return std::make_unique<CslJsonWriter>(); }

}  // namespace litdex
