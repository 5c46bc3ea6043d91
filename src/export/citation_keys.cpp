#include "export/citation_keys.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "data/paths.h"
#include "data/text_codec.h"
#include "import/interchange.h"
#include "search/fold_accents.h"

namespace litdex {
namespace {

// A UTF-8 text in ASCII lower-case letters and digits, each other character a blank.
std::string AsciiLetters(const std::string& utf8) {
  std::string out;
  for (const char c : Utf8ToWindows1252(utf8)) {
    switch (static_cast<unsigned char>(c)) {
      case 0xDF:
        out += "ss";
        continue;
      case 0xC6:
      case 0xE6:
        out += "ae";
        continue;
      case 0x8C:
      case 0x9C:
        out += "oe";
        continue;
      case 0xDE:
      case 0xFE:
        out += "th";
        continue;
      case 0xD0:
      case 0xF0:
        out += 'd';
        continue;
      case 0x8A:
      case 0x9A:
        out += 's';
        continue;
      case 0x8E:
      case 0x9E:
        out += 'z';
        continue;
      case 0x9F:
        out += 'y';
        continue;
    }
    const char plain = FoldAccent(c);
    if (plain >= 'A' && plain <= 'Z') {
      out += static_cast<char>(plain - 'A' + 'a');
    } else if ((plain >= 'a' && plain <= 'z') || (plain >= '0' && plain <= '9')) {
      out += plain;
    } else {
      out += ' ';
    }
  }
  return out;
}

// The first word of a text that says something: no article or preposition, no number and no
// single letter ("The 3 ages of X-ray" gives "ages").
std::string FirstSignificantWord(const std::string& utf8) {
  static const std::set<std::string, std::less<>> kStopWords = {
      "about", "an",   "and", "are", "as",   "at",  "by",  "das", "de",   "der",
      "des",   "die",  "du",  "ein", "eine", "el",  "et",  "for", "from", "il",
      "in",    "into", "is",  "its", "la",   "las", "le",  "les", "los",  "of",
      "on",    "or",   "the", "to",  "un",   "una", "und", "une", "via",  "with"};
  const std::string letters = AsciiLetters(utf8);
  size_t start = 0;
  while (start < letters.size()) {
    const size_t end = std::min(letters.find(' ', start), letters.size());
    const std::string_view word = std::string_view(letters).substr(start, end - start);
    const bool number = word.find_first_not_of("0123456789") == std::string_view::npos;
    if (word.size() > 1 && !number && !kStopWords.contains(word)) return std::string(word);
    start = end + 1;
  }
  return "";
}

std::string WithoutBlanks(const std::string& letters) {
  std::string out = letters;
  out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
  return out;
}

// "a" to "z", then "aa", "ab", ...
std::string Letters(int n) {
  std::string suffix;
  for (int v = n;; v = v / 26 - 1) {
    suffix.insert(suffix.begin(), static_cast<char>('a' + v % 26));
    if (v < 26) break;
  }
  return suffix;
}

// Everything a user keeps in a record but its status (which changes as a book is lent), for
// ordering records whose keys collide.
std::string WholeText(const LitRecord& r) {
  std::string text;
  for (Field f : {Field::kAuthors, Field::kYear, Field::kTitle, Field::kJournal, Field::kNumber,
                  Field::kAbstract})
    text += GetField(r, f) + '\0';
  for (int k = 0; k < kKeywordCount; ++k) text += GetKeyword(r, k) + '\0';
  return text + static_cast<char>(r.publicationType);
}

}  // namespace

std::string MadeKey(const ExportTexts& texts) {
  std::string author;
  if (!texts.authors.names.empty()) {
    const PersonName& first = texts.authors.names.front();
    author = first.literal.empty() ? WithoutBlanks(AsciiLetters(first.Surname()))
                                   : FirstSignificantWord(first.literal);
  }
  if (author.empty()) author = "anon";
  return author + FirstYear(texts.year) + FirstSignificantWord(texts.title);
}

bool UsableKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_:./+'@!?").find(c) != std::string_view::npos;
  });
}

std::vector<std::string> CitationKeys(const std::vector<LitRecord>& records) {
  std::vector<std::string> keys(records.size());
  std::vector<bool> stored(records.size());
  // By key in lower case (BibTeX tells keys apart regardless of case), in key order, which
  // is the same for any order of the records.
  std::map<std::string, std::vector<size_t>> holders;
  for (size_t i = 0; i < records.size(); ++i) {
    const ExportTexts texts = TextsOf(records[i]);
    stored[i] = UsableKey(texts.ids.key);
    keys[i] = stored[i] ? texts.ids.key : MadeKey(texts);
    holders[LowerAZ(keys[i])].push_back(i);
  }
  std::set<std::string> taken;
  for (const auto& [lower, holding] : holders) taken.insert(lower);
  for (const auto& [lower, holding] : holders) {
    if (holding.size() < 2) continue;
    std::vector<std::pair<bool, std::string>> order;  // made after stored, then by the texts
    for (size_t i : holding) order.emplace_back(!stored[i], WholeText(records[i]));
    std::vector<size_t> sorted(holding.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&order](size_t a, size_t b) { return order[a] < order[b]; });
    int letter = 0;
    for (size_t n = 0; n < sorted.size(); ++n) {
      const size_t i = holding[sorted[n]];
      if (n == 0 && stored[i]) continue;  // the stored key stays with its first record
      std::string lettered;
      do {
        lettered = keys[i] + Letters(letter++);
      } while (taken.contains(LowerAZ(lettered)));
      taken.insert(LowerAZ(lettered));
      keys[i] = lettered;
    }
  }
  return keys;
}

}  // namespace litdex
