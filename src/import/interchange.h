#pragma once
// What the readers of today's citation formats (PubMed MEDLINE text, RIS, BibTeX) share: the
// source's encoding, the report of what was skipped or cut, and the one way a citation's texts
// become a stored record.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"
#include "records/identifiers.h"

namespace litdex {

enum class InterchangeFormat { kPubmed, kRis, kBibtex };

struct ImportNote {
  enum class Kind {
    kSkipped,  // a broken entry, not imported
    kCut,      // a record taken with some text cut to its field (or keywords left out)
    kWarning,  // taken whole, but something in the source was odd (an unknown macro, say)
  };
  Kind kind;
  int line;          // where the entry begins, from 1
  std::string text;  // what happened, in ASCII
};

struct ImportReport {
  int taken = 0;  // records the sink accepted
  std::vector<ImportNote> notes;
  bool stopped = false;  // the sink refused a record, so the rest of the source was not read

  int Count(ImportNote::Kind kind) const;
  // "line 12: no ER line, entry skipped" and so on, one line each.
  std::vector<std::string> Lines() const;
  // "12 records imported", with how many entries were skipped and how many records cut when
  // any were ("12 records imported; 1 entry skipped, 2 records cut to fit").
  std::string Summary() const;
};

// Gets each record read, with the line its entry begins on; returns false to stop the reading
// (the record is then not counted as taken).
using CitationSink = std::function<bool(const LitRecord& record, int line)>;

// Each reads the whole source (bytes of a file) and hands its records to the sink in order.
ImportReport ReadPubmed(std::string_view bytes, const CitationSink& sink);
ImportReport ReadRis(std::string_view bytes, const CitationSink& sink);
ImportReport ReadBibtex(std::string_view bytes, const CitationSink& sink);
ImportReport ReadInterchange(InterchangeFormat format, std::string_view bytes,
                             const CitationSink& sink);

// The source as UTF-8: a byte-order mark says what it is (UTF-8, UTF-16 of either order);
// without one, text whose first characters have the NULs of UTF-16 is UTF-16 of the order they
// show, text that is well-formed UTF-8 is taken as UTF-8 and anything else as Windows-1252, the
// encoding of older exports. Byte-order marks inside the text are left out.
std::string SourceText(std::string_view bytes);

// A citation's texts as a reader found them, in UTF-8, before they are stored.
struct CitationTexts {
  std::vector<std::string> authors;  // each "Surname, Given names" or a name as it stands
  std::string year, title, journal, number, abstract;
  // Kept whole as the abstract's last lines: the abstract before them is cut instead. Lines
  // the abstract itself ends with ("DOI: ...", as this program's exports write them) stay the
  // record's identifiers; these fill the ones it lacks.
  RecordIdentifiers ids;
  std::vector<std::string> keywords;
  uint8_t type = 1;
  // What the reader had to cut already, named as StoreCitation names its cuts; empty when
  // nothing was.
  std::string cut;
  // What the reader noticed that the record does not show as the source has it ("no ER line
  // at the end, entry kept"): each a warning on the entry's line when the record is taken.
  std::vector<std::string> notes;
  // Fields of the source that no field of a record holds ("month"): told once a file, on the
  // line of the first entry that had one, with how many had.
  std::vector<std::string> dropped;
};

// True when the citation has any text worth a record (an author, a title or a journal).
bool HasContent(const CitationTexts& texts);

// Stores a citation as an imported record: every text in Windows-1252 with the characters it
// lacks transliterated, line breaks as CR LF where a field may hold them and blanks elsewhere,
// authors joined by "; " as far as whole names fit, keywords lower-cased (A to Z) without
// repeats, the first ten; each text cut to its field, the identifiers as StorableIdentifiers
// makes them on the abstract's last lines. Status Out. `cut` names what had to be cut
// ("abstract, keywords beyond the tenth"), the reader's own cuts first, empty when nothing was;
// an identifier left out for want of room is named by its tag ("URL").
LitRecord StoreCitation(const CitationTexts& texts, std::string& cut);

// What a reader hands its entries to: stores each citation, gives it to the sink and keeps the
// report.
class EntryReporter {
 public:
  explicit EntryReporter(const CitationSink& sink) : sink_(sink) {}
  // Stores and hands over one citation that began on `line`; skips (and reports) one without
  // content. False when the sink asked to stop.
  bool Deliver(const CitationTexts& texts, int line);
  void Skip(int line, const std::string& why);
  void Warn(int line, const std::string& what);
  ImportReport Take() { return std::move(report_); }
  bool Stopped() const { return report_.stopped; }

 private:
  const CitationSink& sink_;
  ImportReport report_;
  struct Dropped {
    std::string field;
    size_t note;  // its note in report_.notes
    int entries;
  };
  std::vector<Dropped> dropped_;
};

// Trims blanks, tabs and line ends from both ends.
std::string_view Trimmed(std::string_view text);
// The first plausible year in a text: a number of four digits from 1000 to 2999 ("2019 Mar 15",
// "c2001", "2018/04"), or the first four of a date written as eight ("Start date: 20170812");
// empty when there is none.
std::string FirstYear(std::string_view text);

}  // namespace litdex
