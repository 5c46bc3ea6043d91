// PubMed's MEDLINE text ("Send to: Citation manager", *.nbib): a tag of up to four characters
// padded with blanks, "- " in columns 5 and 6, continuation lines indented by six blanks, a
// blank line between records.

#include <algorithm>
#include <iterator>
#include <optional>

#include "import/citation.h"
#include "import/interchange.h"
#include "import/interchange_tables.h"
#include "import/source_identifiers.h"
#include "import/source_lines.h"

namespace litdex {
namespace {

// A line "TAG - value" (or "TAG -" with nothing after it) gives its tag and value.
bool TagLine(std::string_view line, std::string_view& tag, std::string_view& value) {
  if (line.size() < 5 || line[4] != '-' || (line.size() > 5 && line[5] != ' ')) return false;
  const std::string_view padded = line.substr(0, 4);
  tag = padded.substr(0, padded.find(' '));
  if (tag.empty() || padded.find_first_not_of(' ', tag.size()) != std::string_view::npos)
    return false;
  for (char c : tag) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  value = line.size() > 6 ? line.substr(6) : std::string_view();
  return true;
}

// A MeSH heading without its asterisk and subheadings: "*Neoplasms/genetics" is "Neoplasms".
std::string Heading(std::string_view mesh, bool& major) {
  major = mesh.find('*') != std::string_view::npos;
  std::string heading(mesh.substr(0, mesh.find('/')));
  heading.erase(std::remove(heading.begin(), heading.end(), '*'), heading.end());
  return std::string(Trimmed(heading));
}

// "Smith JA" is "Smith, JA": the initials are the last word, or the one before a suffix
// ("Smith JA Jr" is "Smith, JA Jr").
std::string AuthorName(std::string_view au) {
  au = Trimmed(au);
  size_t blank = au.rfind(' ');
  if (blank == std::string_view::npos) return std::string(au);
  static const std::string_view kSuffixes[] = {"Jr", "Sr", "2nd", "3rd", "II", "III", "IV"};
  const std::string_view last = au.substr(blank + 1);
  if (std::find(std::begin(kSuffixes), std::end(kSuffixes), last) != std::end(kSuffixes)) {
    const size_t before = au.rfind(' ', blank - 1);
    if (before != std::string_view::npos && before > 0) blank = before;
  }
  return std::string(Trimmed(au.substr(0, blank))) + ", " + std::string(au.substr(blank + 1));
}

class PubmedEntry {
 public:
  explicit PubmedEntry(int line) : line_(line) {}

  int Line() const { return line_; }
  bool HasFields() const { return !fields_.empty(); }
  void Add(std::string_view tag, std::string_view value) {
    fields_.push_back({std::string(tag), std::string(Trimmed(value))});
  }
  void Continue(std::string_view more) {
    std::string& value = fields_.back().value;
    const std::string_view text = Trimmed(more);
    if (!value.empty() && !text.empty()) value += ' ';
    value += text;
  }
  // The first line that is neither a tag line nor a continuation makes the entry broken.
  void Break(int line) {
    if (brokenAt_ == 0) brokenAt_ = line;
  }
  int BrokenAt() const { return brokenAt_; }

  CitationTexts Texts() const;

 private:
  struct TagValue {
    std::string tag, value;
  };
  int line_;
  int brokenAt_ = 0;
  std::vector<TagValue> fields_;
};

CitationTexts PubmedEntry::Texts() const {
  CitationTexts t;
  std::vector<std::string> majors, others, fullNames;
  JournalParts journal;
  std::string abbreviation, fullTitle, source, date, electronicDate, bookTitle, issn;
  struct Single {
    const char* tag;
    std::string* into;
  };
  // The number field is the user's own numbering: the PMID and the other identifiers go on the
  // abstract's last lines, where a search finds them and the field's limit never cuts them off.
  const Single singles[] = {
      {"TI", &t.title},       {"BTI", &bookTitle},      {"AB", &t.abstract},
      {"DP", &date},          {"DEP", &electronicDate}, {"TA", &abbreviation},
      {"JT", &fullTitle},     {"SO", &source},          {"VI", &journal.volume},
      {"IP", &journal.issue}, {"PG", &journal.pages},   {"PMID", &t.ids.pmid},
      {"IS", &issn},          {"ISBN", &t.ids.isbn}};
  constexpr std::string_view doi = " [doi]";  // LID and AID name what their value is
  for (const auto& [tag, value] : fields_) {
    if (tag == "AU" || tag == "CN") {
      t.authors.push_back(tag == "AU" ? AuthorName(value) : value);
    } else if (tag == "FAU") {
      fullNames.push_back(value);
    } else if (tag == "MH") {
      bool major = false;
      std::string heading = Heading(value, major);
      (major ? majors : others).push_back(std::move(heading));
    } else if (tag == "OT") {
      others.push_back(value);
    } else if (tag == "PT") {
      if (const auto type = PubmedType(value); type && t.type == 1) t.type = *type;
    } else if ((tag == "LID" || tag == "AID") && value.ends_with(doi)) {
      if (t.ids.doi.empty()) t.ids.doi = value.substr(0, value.size() - doi.size());
    } else {
      for (const Single& s : singles) {
        if (tag == s.tag && s.into->empty()) *s.into = value;  // a repeated tag adds nothing
      }
    }
  }
  if (t.authors.empty()) t.authors = fullNames;
  if (t.title.empty()) t.title = bookTitle;
  t.year = FirstYear(date);
  if (t.year.empty()) t.year = FirstYear(electronicDate);  // written 20190315
  // The first ISSN of the journal as PubMed lists them (electronic, print, linking).
  RecordIdentifiers numbers;
  if (ReadStandardNumbers(issn, numbers)) t.ids.issn = numbers.issn;
  journal.name = !abbreviation.empty() ? abbreviation : fullTitle;
  t.journal = journal.name.empty() ? source : ComposeJournal(journal);
  // The major topics say most about a paper; the check tags (Humans, Female) least.
  t.keywords = std::move(majors);
  t.keywords.insert(t.keywords.end(), others.begin(), others.end());
  return t;
}

}  // namespace

ImportReport ReadPubmed(std::string_view bytes, const CitationSink& sink) {
  const std::string text = SourceText(bytes);
  EntryReporter reporter(sink);
  SourceLines lines(text);
  std::optional<PubmedEntry> entry;
  // Hands over the entry read so far; false when the sink asked to stop.
  const auto finish = [&]() {
    bool go = true;
    if (entry && entry->BrokenAt() > 0) {
      reporter.Skip(entry->Line(), "line " + std::to_string(entry->BrokenAt()) +
                                       " is not a tag or continuation line, entry skipped");
    } else if (entry) {
      go = reporter.Deliver(entry->Texts(), entry->Line());
    }
    entry.reset();
    return go;
  };
  std::string_view line;
  bool go = true;
  while (go && lines.Next(line)) {
    std::string_view tag, value;
    if (Trimmed(line).empty()) {
      go = finish();
    } else if (TagLine(line, tag, value)) {
      // A PMID line begins a record even when no blank line came before it.
      if (tag == "PMID" && entry && entry->HasFields()) go = finish();
      if (!entry) entry.emplace(lines.Number());
      entry->Add(tag, value);
    } else if (entry && entry->HasFields() && (line[0] == ' ' || line[0] == '\t')) {
      entry->Continue(line);
    } else {
      if (!entry) entry.emplace(lines.Number());
      entry->Break(lines.Number());
    }
  }
  if (go) finish();
  return reporter.Take();
}

}  // namespace litdex
