/*
 * Finds ISSNs and ISBNs in free text, and brings a record's identifiers into a form that fits its
 * abstract. ReadStandardNumbers cuts the text into runs of digits and hyphens, lets ShapeOf
 * classify each and fills only members that are still empty. StorableIdentifiers cleans each
 * identifier by its own rule, then adds them one at a time while their composed lines stay within
 * the abstract's capacity. Nothing is shared between calls except what the caller passes in.
 */
#include "import/source_identifiers.h"

#include <algorithm>
#include <array>

#include "data/record.h"

namespace litdex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Without the cast, a byte from 0x80 up would be negative where char is signed and would count as
// a control character.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }

// An ISSN as it is printed, "0021-9533", with a capital X.
std::string Issn(std::string_view run) {
  // Takes the hyphen out and puts it back after the fourth character, so "1234567x" and
  // "1234-567x" both give "1234-567X". ShapeOf has already made sure of eight characters.
  std::string digits;
  for (char c : run) {
    if (c != '-') digits += c == 'x' ? 'X' : c;
  }
  return digits.substr(0, 4) + "-" + digits.substr(4);
}

enum class Shape { kNone, kIssn, kIsbn };

// What a run of digits and hyphens (and an X last) is by its length and hyphens.
Shape ShapeOf(std::string_view run) {
  size_t digits = 0, hyphens = 0;
  for (size_t i = 0; i < run.size(); ++i) {
    const char c = run[i];
    if (IsDigit(c)) {
      ++digits;
    } else if (c == '-') {
      ++hyphens;
    } else if (i + 1 != run.size()) {
      return Shape::kNone;  // an X anywhere but last
    }
  }
  // The caller strips trailing hyphens and the loop rejects an inner X, so a last character that
  // is no digit is the X.
  const bool checkX = !IsDigit(run.back());
  const size_t length = digits + (checkX ? 1 : 0);
  // One hyphen is accepted only in the middle: "0021-9533" has nine characters with the hyphen at
  // index 4.
  const bool issnHyphen = hyphens == 0 || (hyphens == 1 && run.size() == 9 && run[4] == '-');
  if (length == 8 && issnHyphen) return Shape::kIssn;
  // X can end only the ten-character form; hyphens may stand anywhere, but not doubled.
  if ((length == 10 || (length == 13 && !checkX)) && run.find("--") == std::string_view::npos)
    return Shape::kIsbn;
  return Shape::kNone;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::string Trim(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Each byte `encode` names as %XX.
template <typename Encode>
std::string PercentEncoded(std::string_view text, Encode encode) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // Unsigned, so that the shift gives an index from 0 to 15: byte 0xE9 becomes "%E9".
    const auto byte = static_cast<unsigned char>(c);
    if (encode(byte)) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [](char c) { return !IsBlankOrControl(c); });
  return out;
}

std::string Doi(std::string_view text) {
  std::string doi = Trim(text);
  for (std::string_view resolver : {"https://doi.org/", "http://doi.org/", "https://dx.doi.org/",
                                    "http://dx.doi.org/", "doi.org/", "doi:"}) {
    // At most one prefix is removed; the second Trim takes the blank out of "doi: 10.1000/1".
    if (StartsWithNoCase(doi, resolver)) {
      doi = Trim(std::string_view(doi).substr(resolver.size()));
      break;
    }
  }
  return PercentEncoded(WithoutBlanks(doi), [](unsigned char b) { return b >= 0x80; });
}

std::string Url(std::string_view text) {
  // Blanks inside become %20 here, whereas Doi drops them. A '%' is left alone, so escapes already
  // present are not encoded twice.
  return PercentEncoded(Trim(text), [](unsigned char b) { return b >= 0x7F || b <= 0x20; });
}

}  // namespace

// True when any number was recognised, even if its member was already filled and keeps the earlier
// value.
bool ReadStandardNumbers(std::string_view text, RecordIdentifiers& ids) {
  bool found = false;
  for (size_t i = 0; i < text.size();) {
    if (!IsDigit(text[i]) || (i > 0 && IsDigit(text[i - 1]))) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() &&
           (IsDigit(text[end]) || text[end] == '-' || text[end] == 'X' || text[end] == 'x'))
      ++end;
    std::string_view run = text.substr(i, end - i);
    while (run.back() == '-') run.remove_suffix(1);
    // Goes on behind the whole run, so parts of a rejected one are not tried as numbers of their
    // own.
    i = end;
    // A run that goes on into a word ("123Xa") is no number.
    if (end < text.size() &&
        ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z')))
      continue;
    switch (ShapeOf(run)) {
      case Shape::kIssn:
        if (ids.issn.empty()) ids.issn = Issn(run);
        found = true;
        break;
      case Shape::kIsbn:
        if (ids.isbn.empty()) {
          ids.isbn = run;
          std::replace(ids.isbn.begin(), ids.isbn.end(), 'x', 'X');
        }
        found = true;
        break;
      case Shape::kNone:
        break;
    }
  }
  return found;
}

RecordIdentifiers StorableIdentifiers(const RecordIdentifiers& ids,
                                      std::vector<std::string>& left) {
  // The values are positional and all strings, so their order must follow the members of
  // RecordIdentifiers.
  RecordIdentifiers clean{
      WithoutBlanks(ids.pmid), Doi(ids.doi),          Url(ids.url), WithoutBlanks(ids.isbn),
      WithoutBlanks(ids.issn), WithoutBlanks(ids.key)};
  // The URL, the likeliest to be long and the least needed to find a work again, goes first.
  using Member = std::string RecordIdentifiers::*;
  static constexpr std::array<Member, 6> kKept = {
      &RecordIdentifiers::pmid, &RecordIdentifiers::doi, &RecordIdentifiers::isbn,
      &RecordIdentifiers::issn, &RecordIdentifiers::key, &RecordIdentifiers::url};
  RecordIdentifiers kept;
  for (Member m : kKept) {
    kept.*m = clean.*m;
    // Measures all the lines kept so far together; one that overflows is cleared again, and a
    // shorter one after it may still fit.
    if (IdentifierLines(kept).size() <= kAbstractCapacity) continue;
    // Composes a line for this member alone to get its label, the text before the colon, for the
    // caller's list.
    RecordIdentifiers alone;
    alone.*m = "x";
    const std::string line = IdentifierLines(alone);
    left.push_back(line.substr(0, line.find(':')));
    (kept.*m).clear();
  }
  return kept;
}

}  // namespace litdex
