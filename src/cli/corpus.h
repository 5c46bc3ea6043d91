#pragma once
// Made-up but realistic literature for benchmarks and large-data tests: the same seed gives
// the same bytes on every machine (our own generator and draws, no library distribution).

#include <cstdint>
#include <string>
#include <vector>

#include "data/record.h"

namespace litdex::cli {

// A citation before it is written in one of the layouts below (texts in Windows-1252).
struct Citation {
  std::vector<std::string> surnames;
  std::vector<std::string> initials;
  std::string year, title, journal, volume, pages, number, abstract;
  std::vector<std::string> keywords;
  int month = 0, accession = 0;  // of the MEDLINE and DSI sources
  uint8_t type = 1, status = 2;
};

class Corpus {
 public:
  explicit Corpus(uint64_t seed) : state_(seed) {}

  // Citation i of the sequence (call in order 0, 1, 2, ...).
  Citation Next(int i);
  // `count` distinct lower-case keywords, sorted as a keyword list is.
  std::vector<std::string> Keywords(int count);

 private:
  uint64_t Draw();
  int Below(int n);
  std::string Word();
  std::string Sentence(int words);

  uint64_t state_;
};

// The layouts, each a citation's bytes: a datafile record, a tagged MEDLINE citation, a tagged
// DSI citation and a RIS record, lines ending in CR LF.
LitRecord CitationRecord(const Citation& c);
std::string MedlineCitation(const Citation& c);
std::string DsiCitation(const Citation& c);
// A reference manager's RIS record, in UTF-8 with the tags such exports carry besides ours.
std::string RisCitation(const Citation& c);

// Five search keys (UTF-8) that each find a few records in a hundred of a corpus.
std::vector<std::string> CorpusKeys();

}  // namespace litdex::cli
