// make-corpus: the project's own test data, so that benchmarks run from a clone alone.

#include "cli/corpus.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "cli/commands.h"
#include "cli/console.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/text_codec.h"
#include "keywords/keyword_list.h"

namespace litdex::cli {
namespace {

// Windows-1252 bytes: accented names are common in any bibliography.
const char* const kSurnames[] = {
    "Smith",
    "Jones",
    "M\xFCller",
    "Garc\xED"
    "a",
    "Dubois",
    "Rossi",
    "Nakamura",
    "Kowalski",
    "Svensson",
    "\xD8"
    "degaard",
    "Janssen",
    "O'Brien",
    "Nov\xE1k",
    "Fern\xE1ndez",
    "Schmidt",
    "Lef\xE8vre",
    "Brown",
    "Wilson",
    "Taylor",
    "Clark",
    "Evans",
    "de Vries",
    "Andersson",
    "Costa",
    "Silva",
    "Becker",
    "Wagner",
    "Hoffmann",
    "Moreau",
    "Laurent",
    "Bianchi",
    "Conti",
    "Weber",
    "Fischer",
    "Meyer",
    "Schulz",
    "Koch",
    "Richter",
    "Klein",
    "Wolf",
    "Schr\xF6"
    "der",
    "Neumann",
    "\xC5str\xF6m",
    "\xC7"
    "elik",
    "N\xFA\xF1"
    "ez",
    "Gr\xE9goire",
    "L\xF6"
    "fgren",
    "Zimmermann",
};

// Topic words and phrases of biomedical titles and abstracts.
const char* const kTopics[] = {
    "cell",       "tumour",     "growth",     "factor",        "receptor",        "protein",
    "expression", "gene",       "signal",     "pathway",       "membrane",        "enzyme",
    "kinetics",   "binding",    "assay",      "model",         "analysis",        "effect",
    "response",   "treatment",  "therapy",    "patient",       "clinical",        "trial",
    "study",      "cohort",     "risk",       "mortality",     "infection",       "virus",
    "bacterial",  "resistance", "immune",     "antibody",      "antigen",         "inflammation",
    "cytokine",   "kinase",     "apoptosis",  "mitochondrial", "oxidative",       "stress",
    "metabolism", "insulin",    "glucose",    "lipid",         "cholesterol",     "cardiac",
    "vascular",   "neural",     "synaptic",   "cortex",        "memory",          "sleep",
    "hormone",    "steroid",    "plasma",     "serum",         "renal",           "hepatic",
    "pulmonary",  "asthma",     "epithelial", "stem",          "differentiation", "tissue",
    "collagen",   "bone",       "muscle",     "growth factor", "blood pressure",  "in vivo",
    "in vitro",   "na\xEFve",   "r\xF4le",
};

// Rarer: eponyms, a few in a thousand words.
const char* const kEponyms[] = {
    "M\xE9ni\xE8re's disease",
    "Sj\xF6gren's syndrome",
    "Beh\xE7"
    "et's disease",
    "Guillain-Barr\xE9 syndrome",
    "Sch\xF6nlein purpura",
    "Cr\xF6hn's disease",
};

// Next picks from this table by a draw modulo its size, so adding, removing or reordering entries
// changes the corpus a given seed yields.
const char* const kJournals[] = {
    "J Biol Chem",
    "Lancet",
    "Nature",
    "Science",
    "Proc Natl Acad Sci USA",
    "Cell",
    "N Engl J Med",
    "BMJ",
    "J Immunol",
    "Cancer Res",
    "Brain Res",
    "Am J Physiol",
    "Biochim Biophys Acta",
    "FEBS Lett",
    "J Clin Invest",
    "Circulation",
    "M\xE9"
    "decine/Sciences",
};

// Indexed by Citation::month, which counts from 0 for January to 11 for December.
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Lexicon and LexiconWeights both have this many entries. Word relies on it when it uses a
// position found in one as an index into the other.
constexpr int kLexiconSize = 5000;
// "%N" stands for a pseudo-word of that rank or a little after it.
constexpr const char* kCorpusKeys[] = {"%300", "%650", "M\xC3\xBCller", "%1000",
                                       "Sj\xC3\xB6gren's syndrome"};

// Pseudo-words besides the topic words, the same for every seed, drawn by a Zipf-like law so
// that a word of middle rank turns up in about one record in a hundred.
const std::vector<std::string>& Lexicon() {
  static const std::vector<std::string> words = [] {
    const char* const syllables[] = {"ka",  "to",  "mi",   "ra",  "ne",  "lo",  "su",  "ve",
                                     "ti",  "no",  "sa",   "re",  "mo",  "li",  "du",  "pa",
                                     "fe",  "gi",  "ho",   "ju",  "bri", "cla", "dro", "fle",
                                     "gra", "plo", "stra", "tri", "zen", "vor", "qua", "xel"};
    // A generator of its own with a fixed start, apart from the Corpus state, keeps the words
    // independent of the seed. That lets CorpusKeys name words without knowing which seed made a
    // corpus.
    uint64_t state = 0x5eedULL;
    std::set<std::string> seen;
    std::vector<std::string> out;
    while (out.size() < kLexiconSize) {
      std::string w;
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      // Two to four syllables. The high bits are taken because the low bits of a linear
      // congruential generator modulo a power of two repeat after short periods.
      const int n = 2 + static_cast<int>((state >> 33) % 3);
      for (int i = 0; i < n; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        w += syllables[(state >> 33) % std::size(syllables)];
      }
      // A repeated word is dropped and another drawn, so the words are distinct and a word's
      // position is its rank. Changing the syllables or the state changes the words behind the
      // search keys too.
      if (seen.insert(w).second) out.push_back(w);
    }
    return out;
  }();
  return words;
}

// Cumulative weights 1/(rank + 10), scaled to integers so that every machine draws alike.
const std::vector<uint64_t>& LexiconWeights() {
  static const std::vector<uint64_t> weights = [] {
    std::vector<uint64_t> w;
    uint64_t sum = 0;
    for (int rank = 0; rank < kLexiconSize; ++rank) {
      // Rank 0 weighs 100,000,000 and rank 90 weighs 10,000,000. The integer division avoids
      // floating-point rounding, which could shift a draw from one machine to another.
      sum += 1'000'000'000ULL / static_cast<uint64_t>(rank + 10);
      w.push_back(sum);
    }
    return w;
  }();
  return weights;
}

std::string Capitalised(std::string s) {
  // Changes ASCII letters alone, so the result does not depend on the locale; a word that begins
  // with an accented byte stays as it is.
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

// Lowers ASCII letters only; Windows-1252 accented capitals keep their byte.
std::string Lowered(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? between : "") + parts[i];
  return out;
}

// The text's words as lines of at most 72 characters: the first behind `tag`, the rest behind
// `indent`; each line ends in CR LF.
std::string Wrapped(const std::string& tag, const std::string& text, const std::string& indent) {
  std::string out, line = tag;
  size_t at = 0;
  bool first = true;
  while (at < text.size()) {
    // CR and LF separate words just as blanks do, so a paragraph break inside an abstract is lost
    // in wrapped output. The empty words between neighbouring separators are skipped below.
    const size_t space = text.find_first_of(" \r\n", at);
    const std::string word =
        text.substr(at, space == std::string::npos ? std::string::npos : space - at);
    at = space == std::string::npos ? text.size() : space + 1;
    if (word.empty()) continue;
    // A line of 66 characters takes a blank and a five-letter word, making 72, while a six-letter
    // word starts a new line. The first word after a tag or indent is put in whatever its length,
    // so an overlong word cannot leave an empty line before it.
    if (!first && line.size() + 1 + word.size() > 72) {
      out += line + "\r\n";
      line = indent;
      first = true;
    }
    line += (first ? "" : " ") + word;
    first = false;
  }
  // The last line is still pending when the loop ends. An empty text therefore gives the tag alone
  // on its line.
  return out + line + "\r\n";
}

}  // namespace

// Each call adds an odd constant to the state, wrapping at 64 bits, and mixes a copy of the sum.
// The sequence depends on the seed alone, so an added, removed or moved draw changes whatever is
// generated after it.
uint64_t Corpus::Draw() {  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Gives 0 to n - 1; n must be positive. The remainder favours small values by an amount that does
// not matter for ranges this small beside 64 bits.
int Corpus::Below(int n) { return static_cast<int>(Draw() % static_cast<uint64_t>(n)); }

std::string Corpus::Word() {
  // Of 1000 values, 0 to 2 give an eponym, 3 to 349 a topic word or phrase, and the other 650 a
  // pseudo-word.
  const int kind = Below(1000);
  if (kind < 3) return kEponyms[Below(std::size(kEponyms))];
  if (kind < 350) return kTopics[Below(std::size(kTopics))];
  const std::vector<uint64_t>& weights = LexiconWeights();
  const uint64_t pick = Draw() % weights.back();
  // Finds the first cumulative weight above pick. The sums begin 100,000,000 and 190,909,090, so a
  // pick of 99,999,999 gives rank 0 and 100,000,000 gives rank 1. As pick is below the last sum,
  // the search cannot run off the end.
  return Lexicon()[std::upper_bound(weights.begin(), weights.end(), pick) - weights.begin()];
}

std::string Corpus::Sentence(int words) {
  std::string s = Capitalised(Word());
  // A comma can come before the fifth word at the earliest, and Below(12) is not drawn for the
  // words before that.
  for (int i = 1; i < words; ++i) s += (i > 3 && Below(12) == 0 ? ", " : " ") + Word();
  return s + ".";
}

// Makes the next citation from the running state. The index i goes into just the accession and the
// record number, so the i-th citation is reached by generating those before it in order, not by
// passing i.
Citation Corpus::Next(int i) {
  Citation c;
  const int authors = 1 + Below(6);
  for (int a = 0; a < authors; ++a) {
    c.surnames.push_back(kSurnames[Below(std::size(kSurnames))]);
    // The string has 18 letters, matching Below(18); change both together. About one author in
    // three gets a second initial.
    std::string initials(1, "ABCDEFGHJKLMNPRSTW"[Below(18)]);
    if (Below(3) == 0) initials += "ABCDEFGHJKLMNPRSTW"[Below(18)];
    c.initials.push_back(initials);
  }
  c.year = std::to_string(1965 + Below(32));
  c.month = Below(12);
  c.accession = 90000000 + i;
  c.title = Sentence(6 + Below(9));
  if (Below(3) == 0) c.title += " " + Sentence(4 + Below(8));
  c.journal = kJournals[Below(std::size(kJournals))];
  c.volume = std::to_string(1 + Below(400));
  const int firstPage = 1 + Below(900);
  // The last page is 1 to 30 after the first, so the range has two different numbers and a dash,
  // on which RisCitation splits it.
  c.pages = std::to_string(firstPage) + "-" + std::to_string(firstPage + 1 + Below(30));
  const int keywords = Below(11);
  std::set<std::string> seen;
  for (int k = 0; k < keywords; ++k) {
    const std::string w = Lowered(Word());
    // Up to ten words are drawn, but repeats and words too long for a keyword field are dropped
    // without a new draw, so fewer may remain. Lowering first makes words that differ only in
    // ASCII case count as repeats.
    if (w.size() <= kKeywordCapacity && seen.insert(w).second) c.keywords.push_back(w);
  }
  const int sentences = 2 + Below(8);
  for (int s = 0; s < sentences; ++s) {
    // With two to nine sentences the middle index is at least 1, so a paragraph break falls
    // between sentences. About one abstract in ten gets one.
    if (s > 0) c.abstract += s == sentences / 2 && Below(10) == 0 ? "\r\n" : " ";
    c.abstract += Sentence(8 + Below(13));
  }
  // About one citation in ten has no number, so that the corpus holds empty fields as well.
  c.number = Below(10) < 9 ? std::to_string(i + 1) : "";
  // Type 1 fills three of the seven places and so comes up most often. The values must stay within
  // 1 to 5, because RisCitation uses type - 1 as an index into its five names.
  const uint8_t types[] = {1, 1, 1, 2, 3, 4, 5};
  c.type = types[Below(7)];
  c.status = static_cast<uint8_t>(1 + Below(2));
  return c;
}

std::vector<std::string> Corpus::Keywords(int count) {
  // Single words first, then pairs of a pseudo-word and a topic word: enough for any list.
  std::vector<std::string> pool;
  std::set<std::string> seen;
  const auto add = [&](const std::string& w) {
    if (w.size() <= kKeywordCapacity && seen.insert(w).second) pool.push_back(w);
  };
  for (const char* t : kTopics) add(Lowered(t));
  for (const std::string& w : Lexicon()) add(w);
  // Each round of kLexiconSize steps pairs the whole lexicon with one topic: i = 0 joins the first
  // pseudo-word to the first topic, i = 5000 the same pseudo-word to the second. The loop is
  // skipped when the single words suffice.
  for (size_t i = 0; pool.size() < static_cast<size_t>(count); ++i) {
    add(Lexicon()[i % kLexiconSize] + " " +
        Lowered(kTopics[i / kLexiconSize % std::size(kTopics)]));
  }
  // A Fisher-Yates shuffle. It has to come before the cut below, or a short list would hold
  // nothing but topic words from the front of the pool. The pool has the topics in it, so size() -
  // 1 does not wrap.
  for (size_t i = pool.size() - 1; i > 0; --i)
    std::swap(pool[i], pool[Below(static_cast<int>(i + 1))]);
  pool.resize(static_cast<size_t>(std::max(count, 0)));
  // Sorted last, by the keyword list's own comparison rather than by plain byte order.
  std::sort(pool.begin(), pool.end(),
            [](const std::string& a, const std::string& b) { return CompareKeywords(a, b) < 0; });
  return pool;
}

LitRecord CitationRecord(const Citation& c) {
  LitRecord r;
  // Clearing comes first because the whole struct is later written out as bytes, including what is
  // not set below.
  ClearRecord(r);
  std::vector<std::string> names;
  for (size_t a = 0; a < c.surnames.size(); ++a)
    names.push_back(c.surnames[a] + ", " + c.initials[a] + ".");
  SetField(r, Field::kAuthors, Joined(names, "; "));
  SetField(r, Field::kYear, c.year);
  SetField(r, Field::kTitle, c.title);
  // Gives, for example, "Lancet, 1987, 12: 34-40".
  SetField(r, Field::kJournal, c.journal + ", " + c.year + ", " + c.volume + ": " + c.pages);
  // Stops at whichever ends first, the citation's keywords or the record's keyword places.
  for (size_t k = 0; k < c.keywords.size() && k < kKeywordCount; ++k) {
    SetKeyword(r, static_cast<int>(k), c.keywords[k]);
  }
  SetField(r, Field::kNumber, c.number);
  SetField(r, Field::kAbstract, c.abstract);
  r.publicationType = c.type;
  r.status = c.status;
  return r;
}

// Builds one citation as tagged, wrapped lines, with surnames before initials and authors parted
// by semicolons. The source line reads like "SO: Lancet. 1987 Mar; 12: 34-40".
std::string MedlineCitation(const Citation& c) {
  std::vector<std::string> names;
  for (size_t a = 0; a < c.surnames.size(); ++a)
    names.push_back(c.surnames[a] + " " + c.initials[a]);
  // Continuation lines are indented by four blanks: seven would make the importer skip them.
  const std::string indent(4, ' ');
  std::string out = Wrapped("AU: ", Joined(names, "; "), indent);
  out += Wrapped("TI: ", c.title, indent);
  out += Wrapped(
      "SO: ", c.journal + ". " + c.year + " " + kMonths[c.month] + "; " + c.volume + ": " + c.pages,
      indent);
  out += "LA: English\r\n";
  if (!c.keywords.empty()) out += Wrapped("MESH: ", Joined(c.keywords, "; "), indent);
  out += Wrapped("AB: ", c.abstract, indent);
  out += "AN: " + std::to_string(c.accession) + "\r\n";
  // The empty line parts this citation from the next.
  return out + "\r\n";
}

// Here initials come before the surname and commas part the authors, unlike the other formats.
std::string DsiCitation(const Citation& c) {
  std::vector<std::string> names;
  for (size_t a = 0; a < c.surnames.size(); ++a)
    names.push_back(c.initials[a] + " " + c.surnames[a]);
  // A blank and the tag fill the first eight columns (the keyword line's six characters " Kwd: "
  // are what the importer drops once its blanks are merged); continuation lines begin in the
  // ninth.
  const std::string indent(8, ' ');
  const auto field = [&indent](const std::string& tag, const std::string& text) {
    // "Au:" gets four blanks and "Kwd:" three, which with the leading blank makes eight columns. A
    // tag may have at most seven characters, as the unsigned subtraction would wrap beyond that.
    return Wrapped(" " + tag + std::string(7 - tag.size(), ' '), text, indent);
  };
  std::string out = field("Au:", Joined(names, ", "));
  out += field("Ti:", c.title);
  out += field("So:", c.journal + " " + c.volume + ", " + c.pages + " (" + kMonths[c.month] + " " +
                          c.year + ")");
  if (!c.keywords.empty()) out += field("Kwd:", Joined(c.keywords, "; "));
  out += field("Abs:", c.abstract);
  // A form feed, not an empty line, closes the citation.
  return out + "\f\r\n";
}

std::string RisCitation(const Citation& c) {
  static const char* const kTypes[] = {"JOUR", "BOOK", "RPRT", "CONF", "GEN"};
  std::string out;
  const auto tag = [&out](const char* name, const std::string& value) {
    // Values are converted to UTF-8 here, one by one; the other text formats keep the Windows-1252
    // bytes.
    out += std::string(name) + "  - " + Windows1252ToUtf8(value) + "\r\n";
  };
  tag("TY", kTypes[c.type - 1]);
  for (size_t a = 0; a < c.surnames.size(); ++a)
    tag("AU", c.surnames[a] + ", " + c.initials[a] + ".");
  // The month counts from 0, so 8 is written "09" and 9 is written "10". The closing slashes leave
  // the day and the free part of a RIS date empty.
  tag("PY", c.year + "/" + (c.month < 9 ? "0" : "") + std::to_string(c.month + 1) + "//");
  tag("TI", c.title);
  tag("T2", c.journal);
  tag("JO", c.journal);
  tag("VL", c.volume);
  const size_t dash = c.pages.find('-');
  tag("SP", c.pages.substr(0, dash));
  tag("EP", c.pages.substr(dash + 1));
  // The remainders plus 1000 give two groups of four digits each: accession 90000000 becomes
  // "1000-1565".
  tag("SN",
      std::to_string(1000 + c.accession % 9000) + "-" + std::to_string(1000 + c.accession % 7919));
  for (const std::string& keyword : c.keywords) tag("KW", keyword);
  // Reference managers write an abstract on one line, paragraphs and all.
  std::string abstract = c.abstract;
  for (size_t at; (at = abstract.find("\r\n")) != std::string::npos;) abstract.replace(at, 2, " ");
  tag("AB", abstract);
  tag("DO", "10.1000/lx." + std::to_string(c.accession));
  tag("UR", "https://doi.org/10.1000/lx." + std::to_string(c.accession));
  // The end tag has no value and must come last, since it closes the record.
  tag("ER", "");
  return out + "\r\n";
}

std::vector<std::string> CorpusKeys() {
  std::vector<std::string> keys;
  for (const char* key : kCorpusKeys) {
    // A key without the percent sign is taken as it stands, in UTF-8 as a command line would give
    // it.
    if (key[0] != '%') {
      keys.push_back(key);
      continue;
    }
    // The first pseudo-word of seven letters or more from that rank on.
    for (size_t rank = std::stoul(key + 1); rank < Lexicon().size(); ++rank) {
      if (Lexicon()[rank].size() >= 7) {
        keys.push_back(Lexicon()[rank]);
        break;
      }
    }
  }
  return keys;
}

namespace {

// Writes the pieces to a new file in large blocks; false after a message.
class CorpusWriter {
 public:
  bool Open(const std::string& path) {
    file_.Open(path, io::File::Mode::kCreate);
    // Opening, writing and closing leave their errors pending; Check takes the error and prints
    // it, so each step is followed by one.
    return Check();
  }
  bool Add(const std::string& bytes) {
    buffer_ += bytes;
    // Bytes are gathered up to 1 MiB before a write. True may thus mean merely stored, and a write
    // error can show up at a later Add or at Finish.
    return buffer_.size() < (1u << 20) || Flush();
  }
  // Must be called at the end, because the class has no destructor that writes the rest of the
  // buffer. The check follows the close so that an error found while closing is told too.
  bool Finish() { return Flush() && (file_.Close(), Check()); }

 private:
  bool Flush() {
    file_.Write(buffer_.data(), buffer_.size());
    buffer_.clear();
    return Check();
  }
  bool Check() { return !ReportFailure(); }

  io::File file_;
  std::string buffer_;
};

}  // namespace

int RunMakeCorpus(const Command& command, const std::vector<std::string>& words) {
  // Looked for among the raw words before parsing, so that --help works beside otherwise faulty
  // arguments.
  if (std::find(words.begin(), words.end(), "--help") != words.end()) {
    PrintHelp(command);
    return kExitOk;
  }
  std::string problem;
  const auto args = ParseArguments(words, {"seed"}, {}, problem);
  // Captures problem by reference and prints it when the parser filled it. For a bad kind, count
  // or seed it is empty and the usage line stands alone.
  const auto usage = [&command, &problem] {
    if (!problem.empty()) UsageError(problem);
    std::cerr << "usage: litdex-cli " << command.synopsis << "\n";
    return kExitUsage;
  };
  if (!args || args->positional.empty()) return usage();
  uint64_t seed = 1;
  if (const auto given = args->Option("seed")) {
    // Digits are checked first because std::stoull would accept a sign, leading blanks or trailing
    // text.
    if (given->empty() || given->find_first_not_of("0123456789") != std::string::npos)
      return usage();
    seed = std::stoull(*given);
  }
  const std::string& kind = args->positional[0];
  if (kind == "keys" && args->positional.size() == 1) {
    for (const std::string& key : CorpusKeys()) std::cout << key << '\n';
    return kExitOk;
  }
  if (args->positional.size() != 3 ||
      (kind != "lxf" && kind != "medline" && kind != "dsi" && kind != "ris" && kind != "kwl")) {
    return usage();
  }
  const std::string& n = args->positional[1];
  // Seven digits at most keep std::stoi within an int, and the accession numbers, counted from
  // 90000000, at eight digits.
  if (n.empty() || n.size() > 7 || n.find_first_not_of("0123456789") != std::string::npos)
    return usage();
  const int count = std::stoi(n);
  Corpus corpus(seed);
  CorpusWriter out;
  // Opened after all arguments have been checked, so a usage error does not create or empty the
  // output file.
  if (!out.Open(args->positional[2])) return kExitFailed;
  if (kind == "kwl") {
    for (const std::string& keyword : corpus.Keywords(count)) {
      if (!out.Add(keyword + "\r\n")) return kExitFailed;
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const Citation c = corpus.Next(i);
      std::string bytes;
      if (kind == "lxf") {
        const LitRecord r = CitationRecord(c);
        // The record goes out as its bytes in memory, so the struct's layout is the layout of the
        // file.
        bytes.assign(reinterpret_cast<const char*>(&r), sizeof r);
      } else {
        bytes = kind == "medline" ? MedlineCitation(c)
                : kind == "dsi"   ? DsiCitation(c)
                                  : RisCitation(c);
      }
      if (!out.Add(bytes)) return kExitFailed;
    }
  }
  return out.Finish() ? kExitOk : kExitFailed;
}

}  // namespace litdex::cli
