// RIS, the tagged format of reference managers: "TY  - JOUR" opens a record and "ER  - " ends
// it; in between one field a line, a tag of two characters, two blanks, "- " and the value.

#include <algorithm>
#include <deque>
#include <iterator>
#include <optional>

#include "data/paths.h"
#include "import/citation.h"
#include "import/interchange.h"
#include "import/interchange_tables.h"
#include "import/source_identifiers.h"
#include "import/source_lines.h"

namespace litdex {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The tags this reader takes a value from, with TY and ER.
bool KnownTag(std::string_view tag) {
  static const std::string_view kKnown[] = {
      "TY", "ER", "AU", "A1", "PY", "Y1", "DA", "TI", "T1", "JO", "JF", "T2", "JA", "J1",
      "J2", "PB", "VL", "IS", "SP", "EP", "KW", "AB", "N2", "CN", "DO", "UR", "SN", "ID", "AN", "DB"};
  return std::find(std::begin(kKnown), std::end(kKnown), tag) != std::end(kKnown);
}

// "TY  - JOUR". Some programs write one blank before the dash; that is taken only for the tags
// read here, so that a wrapped line of text such as "US - based" is not taken for a tag.
bool TagLine(std::string_view line, std::string_view& tag, std::string_view& value) {
  if (line.size() < 4 || !IsUpper(line[0]) || !(IsUpper(line[1]) || IsDigit(line[1])) ||
      line[2] != ' ')
    return false;
  tag = line.substr(0, 2);
  const size_t dash = line.size() > 4 && line[3] == ' ' && line[4] == '-' ? 4
                      : line[3] == '-' && KnownTag(tag)                   ? 3
                                                                          : 0;
  if (dash == 0 || (line.size() > dash + 1 && line[dash + 1] != ' ')) return false;
  value = line.size() > dash + 2 ? line.substr(dash + 2) : std::string_view();
  return true;
}

class RisEntry {
 public:
  RisEntry(int line, std::string_view type) : line_(line), type_(RisType(Trimmed(type))) {}

  int Line() const { return line_; }
  void Add(std::string_view tag, std::string_view value) {
    const size_t at = IndexOf(tag);
    if (at == tags_.size()) {
      tags_.emplace_back(tag);
      values_.emplace_back();
    }
    values_[at].emplace_back(Trimmed(value));
    last_ = &values_[at].back();
  }
  // A line without a tag goes on with the value before it.
  void Continue(std::string_view more) {
    const std::string_view text = Trimmed(more);
    if (!last_ || text.empty()) return;
    if (!last_->empty()) *last_ += ' ';
    *last_ += text;
  }

  CitationTexts Texts() const {
    CitationTexts t;
    t.type = type_;
    for (const char* tag : {"AU", "A1"}) {
      if (const auto* names = Values(tag)) {
        t.authors = *names;
        break;
      }
    }
    bool dated = false;
    for (const char* tag : {"PY", "Y1", "DA"}) {
      const auto* dates = Values(tag);
      for (size_t i = 0; dates && i < dates->size() && t.year.empty(); ++i) {
        t.year = FirstYear((*dates)[i]);
        dated = dated || !Trimmed((*dates)[i]).empty();
      }
    }
    if (t.year.empty() && dated) t.notes.push_back("no year in PY, Y1 or DA, year left empty");
    t.title = Joined({"TI", "T1"});
    // A book has no journal: its publisher stands where an article's journal does.
    std::string name;
    for (std::string_view tag : RisJournalTags()) {
      if (Values(tag)) {
        name = Joined({tag});
        break;
      }
    }
    JournalParts journal{name, FirstOf({"VL"}), FirstOf({"IS"}), ""};
    const std::string start = FirstOf({"SP"}), end = FirstOf({"EP"});
    journal.pages = start.empty() || end.empty() ? start + end : start + "-" + end;
    t.journal = ComposeJournal(journal);
    if (const auto* keywords = Values("KW")) t.keywords = *keywords;
    t.abstract = Joined({"AB", "N2"});
    // A call number of digits is the record's number, as this program's RIS export writes it.
    const std::string call = FirstOf({"CN"});
    if (!call.empty() && call.size() <= kNumberCapacity &&
        call.find_first_not_of("0123456789") == std::string::npos)
      t.number = call;
    Identifiers(t);
    return t;
  }

 private:
  // DO, the first URL of UR (L1 and L2 are mostly a reference manager's own file links), the
  // ISBN and ISSN in SN, an ID that is a citation key (other programs number their records
  // there), and the accession number AN as the PMID when DB names PubMed or MEDLINE (other
  // databases number their own).
  void Identifiers(CitationTexts& t) const {
    const std::string database = LowerAZ(Trimmed(FirstOf({"DB"})));
    const std::string accession = FirstOf({"AN"});
    if ((database == "pubmed" || database == "medline") && !accession.empty() &&
        accession.find_first_not_of("0123456789") == std::string::npos)
      t.ids.pmid = accession;
    t.ids.doi = FirstOf({"DO"});
    // A URL has no blanks: one after it begins the next (on a line of its own, or on the same).
    const std::string urls = FirstOf({"UR"});
    t.ids.url = urls.substr(0, urls.find_first_of(" \t"));
    bool given = false, read = false;
    const auto* numbers = Values("SN");
    for (size_t i = 0; numbers && i < numbers->size(); ++i) {
      given = given || !(*numbers)[i].empty();
      read = ReadStandardNumbers((*numbers)[i], t.ids) || read;
    }
    if (given && !read) t.notes.push_back("SN holds no ISBN or ISSN, left out");
    const std::string id = FirstOf({"ID"});
    if (id.find_first_not_of("0123456789") != std::string::npos &&
        id.find_first_of(" \t") == std::string::npos)
      t.ids.key = id;
  }

  const std::vector<std::string>* Values(std::string_view tag) const {
    const size_t at = IndexOf(tag);
    return at == tags_.size() ? nullptr : &values_[at];
  }
  // The first value of the first tag present.
  std::string FirstOf(std::initializer_list<std::string_view> tags) const {
    for (std::string_view tag : tags) {
      if (const auto* v = Values(tag)) return v->front();
    }
    return "";
  }
  // The values of the first tag present, one line each: a field may hold line breaks.
  std::string Joined(std::initializer_list<std::string_view> tags) const {
    for (std::string_view tag : tags) {
      const auto* v = Values(tag);
      if (!v) continue;
      std::string text;
      for (size_t i = 0; i < v->size(); ++i) text += (i ? "\n" : "") + (*v)[i];
      return text;
    }
    return "";
  }

  int line_;
  uint8_t type_;
  // The values of each tag, in the order the tags first came: a record has a few dozen at most.
  size_t IndexOf(std::string_view tag) const {
    return static_cast<size_t>(std::find(tags_.begin(), tags_.end(), tag) - tags_.begin());
  }
  std::vector<std::string_view> tags_;
  std::deque<std::vector<std::string>> values_;  // a deque: `last_` stays valid as it grows
  std::string* last_ = nullptr;
};

// Stores a record that ends without its ER line, saying why it is taken all the same.
bool Deliver(EntryReporter& reporter, const RisEntry& entry, const char* why) {
  CitationTexts texts = entry.Texts();
  texts.notes.insert(texts.notes.begin(), why);
  return reporter.Deliver(texts, entry.Line());
}

}  // namespace

ImportReport ReadRis(std::string_view bytes, const CitationSink& sink) {
  const std::string text = SourceText(bytes);
  EntryReporter reporter(sink);
  SourceLines lines(text);
  std::optional<RisEntry> entry;
  bool stray = false;  // inside a run of lines outside any record
  std::string_view line;
  bool go = true;
  while (go && lines.Next(line)) {
    std::string_view tag, value;
    const bool tagged = TagLine(line, tag, value);
    if (tagged && tag == "TY") {
      if (entry) go = Deliver(reporter, *entry, "no ER line before the next TY, entry kept");
      if (!go) break;
      entry.emplace(lines.Number(), value);
      stray = false;
    } else if (!entry) {
      if (!Trimmed(line).empty() && !stray)
        reporter.Warn(lines.Number(), "text outside a record (before TY) ignored");
      stray = !Trimmed(line).empty();
    } else if (tagged && tag == "ER") {
      go = reporter.Deliver(entry->Texts(), entry->Line());
      entry.reset();
    } else if (tagged) {
      entry->Add(tag, value);
    } else {
      entry->Continue(line);
    }
  }
  if (go && entry) Deliver(reporter, *entry, "no ER line at the end, entry kept");
  return reporter.Take();
}

}  // namespace litdex
