#include "search/matching.h"

#include <algorithm>
#include <cstring>

#include "search/fold_accents.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace litdex {

// The character maps of one combination of the case and accent options. `compared` is what the
// occurrence test sees, `located` what the whole-word position search sees: that search lowers
// A..Z whether or not case is ignored.
struct CaseTables {
  std::array<uint8_t, 256> compared;
  std::array<uint8_t, 256> located;
  bool comparedIsIdentity;
  bool comparedIsLowerOnly;  // lowers A..Z and nothing else
  bool locatedIsLowerOnly;
  bool locatedIsCompared;
};

namespace {

uint8_t Lower(uint8_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

CaseTables MakeTables(bool ignoreCase, bool ignoreAccents) {
  CaseTables t{};
  for (int i = 0; i < 256; ++i) {
    const auto folded = static_cast<uint8_t>(ignoreAccents ? FoldAccent(static_cast<char>(i))
                                                           : static_cast<char>(i));
    t.compared[i] = ignoreCase ? Lower(folded) : folded;
    t.located[i] = Lower(folded);
  }
  t.comparedIsIdentity = !ignoreCase && !ignoreAccents;
  t.comparedIsLowerOnly = ignoreCase && !ignoreAccents;
  t.locatedIsLowerOnly = !ignoreAccents;
  t.locatedIsCompared = ignoreCase;
  return t;
}

const CaseTables& TablesFor(const MatchOptions& options) {
  static const CaseTables tables[4] = {MakeTables(false, false), MakeTables(true, false),
                                       MakeTables(false, true), MakeTables(true, true)};
  return tables[(options.ignoreCase ? 1 : 0) + (options.ignoreAccents ? 2 : 0)];
}

// Fields are read within their capacity only, so a damaged record without its NUL never lends
// a text the bytes of the next field.
// TODO(merge): use the record's bounded field accessor once it is in.
std::string_view Bounded(const char* bytes, size_t capacity) {
  return {bytes, strnlen(bytes, capacity)};
}

// How often a byte turns up in literature records, roughly; the scan keys on the rarest bytes
// of a key so that it stops at few false candidates.
uint8_t Commonness(uint8_t c) {
  static const std::array<uint8_t, 256> table = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 128; ++i) t[i] = 10;
    const char* const byFrequency = "etaoinsrhldcumfpgwybvkxjqz";
    for (int i = 0; byFrequency[i]; ++i) {
      const auto letter = static_cast<uint8_t>(byFrequency[i]);
      t[letter] = static_cast<uint8_t>(250 - 8 * i);
      t[letter - 'a' + 'A'] = static_cast<uint8_t>(60 - 2 * i);
    }
    for (int d = '0'; d <= '9'; ++d) t[d] = 50;
    t[' '] = 255;
    t['.'] = t[','] = 60;
    return t;
  }();
  return table[c];
}

void ChooseScannedBytes(PreparedKey::Needle& needle, size_t length) {
  const auto rank = [&needle](size_t i) {
    return Commonness(static_cast<uint8_t>(needle.bytes[i]));
  };
  size_t first = 0;
  for (size_t i = 1; i < length; ++i) {
    if (rank(i) < rank(first)) first = i;
  }
  size_t second = first == 0 ? 1 : 0;
  for (size_t i = 0; i < length; ++i) {
    if (i != first && rank(i) < rank(second)) second = i;
  }
  needle.first = static_cast<uint8_t>(first);
  needle.second = static_cast<uint8_t>(length > 1 ? second : first);
}

// The offset of the first occurrence of the needle in the text, or -1.
ptrdiff_t Find(const char* text, size_t size, const PreparedKey::Needle& needle, size_t length) {
  if (length == 0 || length > size) return -1;
  const char* bytes = needle.bytes.data();
  if (length == 1) {
    const void* at = std::memchr(text, bytes[0], size);
    return at ? static_cast<const char*>(at) - text : -1;
  }
  const size_t last = size - length;  // the last offset where the key fits
  const size_t first = needle.first, second = needle.second;
  size_t start = 0;
#if defined(__SSE2__)
  // Sixteen candidate offsets at a time: both scanned bytes must be in place before the whole
  // key is compared. The loads reach at most the text's last byte.
  const __m128i want1 = _mm_set1_epi8(bytes[first]);
  const __m128i want2 = _mm_set1_epi8(bytes[second]);
  for (; start + 15 <= last; start += 16) {
    const __m128i at1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + first));
    const __m128i at2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + second));
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(at1, want1), _mm_cmpeq_epi8(at2, want2))));
    while (mask != 0) {
      const size_t at = start + static_cast<size_t>(__builtin_ctz(mask));
      if (std::memcmp(text + at, bytes, length) == 0) return static_cast<ptrdiff_t>(at);
      mask &= mask - 1;
    }
  }
#endif
  for (; start <= last; ++start) {
    if (text[start + first] == bytes[first] && text[start + second] == bytes[second] &&
        std::memcmp(text + start, bytes, length) == 0) {
      return static_cast<ptrdiff_t>(start);
    }
  }
  return -1;
}

void LowerText(const char* from, size_t size, char* to) {
  size_t i = 0;
#if defined(__SSE2__)
  // A..Z are the bytes that, shifted by 128 − 'A', fall below −128 + 26 as signed bytes.
  const __m128i shift = _mm_set1_epi8(static_cast<char>(128 - 'A'));
  const __m128i limit = _mm_set1_epi8(static_cast<char>(-128 + 26));
  const __m128i caseBit = _mm_set1_epi8(0x20);
  for (; i + 16 <= size; i += 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i upper = _mm_cmplt_epi8(_mm_add_epi8(c, shift), limit);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                     _mm_or_si128(c, _mm_and_si128(upper, caseBit)));
  }
#endif
  for (; i < size; ++i) to[i] = static_cast<char>(Lower(static_cast<uint8_t>(from[i])));
}

void MapText(const std::array<uint8_t, 256>& table, bool lowerOnly, std::string_view from,
             char* to) {
  if (lowerOnly) {
    LowerText(from.data(), from.size(), to);
    return;
  }
  for (size_t i = 0; i < from.size(); ++i)
    to[i] = static_cast<char>(table[static_cast<uint8_t>(from[i])]);
}

bool IsDelimiter(char c) { return c == ' ' || c == '.' || c == ',' || c == ';' || c == '/'; }

size_t BuildKeywordText(const LitRecord& record, char* out) {
  size_t size = 0;
  for (int k = 0; k < kKeywordCount; ++k) {
    const std::string_view keyword = Bounded(record.keywords[k], kKeywordCapacity);
    if (keyword.empty()) continue;
    std::memcpy(out + size, keyword.data(), keyword.size());
    size += keyword.size();
    out[size++] = '/';
  }
  return size;
}

}  // namespace

MatchOptions MatchOptionsFrom(const Settings& settings) {
  return {settings.ignoreCase != 0, settings.wholeWords != 0, settings.ignoreAccents != 0};
}

std::string KeywordText(const LitRecord& record) {
  char text[kKeywordTextCapacity];
  return std::string(text, BuildKeywordText(record, text));
}

PreparedKey::PreparedKey(std::string_view key, const MatchOptions& options) {
  key = key.substr(0, std::min({key.size(), kSearchKeyLength, key.find('\0')}));
  length_ = key.size();
  const CaseTables& tables = TablesFor(options);
  for (size_t i = 0; i < length_; ++i) {
    const auto c = static_cast<uint8_t>(key[i]);
    compared_.bytes[i] = static_cast<char>(tables.compared[c]);
    located_.bytes[i] = static_cast<char>(tables.located[c]);
  }
  ChooseScannedBytes(compared_, length_);
  ChooseScannedBytes(located_, length_);
}

TextMatcher::TextMatcher(const MatchOptions& options)
    : options_(options), tables_(TablesFor(options)) {}

const char* TextMatcher::Mapped(int slot, std::string_view text, bool located) {
  const uint32_t bit = 1u << (2 * slot + (located ? 1 : 0));
  char* copy = (located ? locatedCopy_ : comparedCopy_)[slot].data();
  if ((ready_ & bit) == 0) {
    if (located) {
      MapText(tables_.located, tables_.locatedIsLowerOnly, text, copy);
    } else {
      MapText(tables_.compared, tables_.comparedIsLowerOnly, text, copy);
    }
    ready_ |= bit;
  }
  return copy;
}

bool TextMatcher::Contains(const PreparedKey& key, int slot, std::string_view text) {
  const size_t length = key.length_;
  if (length == 0 || length > text.size()) return false;
  const char* compared = tables_.comparedIsIdentity ? text.data() : Mapped(slot, text, false);
  ptrdiff_t at = Find(compared, text.size(), key.compared_, length);
  if (at < 0) return false;
  if (!options_.wholeWord) return true;
  // Whole words are judged at the first occurrence regardless of case, even when case counts;
  // a later occurrence that stands alone does not count.
  if (!tables_.locatedIsCompared) {
    at = Find(Mapped(slot, text, true), text.size(), key.located_, length);
    if (at < 0) return false;  // cannot happen: an exact occurrence is also a case-free one
  }
  const auto p = static_cast<size_t>(at);
  const bool before = p == 0 || IsDelimiter(text[p - 1]);
  const bool after = p + length == text.size() || IsDelimiter(text[p + length]);
  return before && after;
}

bool MatchKey(std::string_view key, std::string_view text, const MatchOptions& options) {
  TextMatcher matcher(options);
  return matcher.Contains(PreparedKey(key, options), 0,
                          text.substr(0, std::min(text.size(), kAbstractCapacity)));
}

RecordMatcher::RecordMatcher(const SearchQuery& query, const MatchOptions& options)
    : keyCount_(std::clamp(query.keyCount, 0, kMaxSearchKeys)),
      typeFilter_(query.typeFilter),
      statusFilter_(query.statusFilter),
      matcher_(options) {
  for (int i = 0; i < keyCount_; ++i) {
    keys_[i] = PreparedKey(query.keys[i].text, options);
    fields_[i] = query.keys[i].field;
  }
  operators_ = query.operators;
  for (int i = 0; i + 1 < keyCount_; ++i) {
    if (operators_[i] != kAnd && operators_[i] != kOr && operators_[i] != kNot)
      neverMatches_ = true;
  }
  twoPairs_ =
      keyCount_ == 4 && operators_[0] == kAnd && operators_[1] == kOr && operators_[2] == kAnd;
}

std::string_view RecordMatcher::Text(int slot) {
  const uint8_t bit = static_cast<uint8_t>(1u << slot);
  if ((textsRead_ & bit) == 0) {
    const LitRecord& r = *record_;
    switch (slot) {
      case 0:
        texts_[0] = Bounded(r.authors, kAuthorsCapacity);
        break;
      case 1:
        texts_[1] = Bounded(r.year, kYearCapacity);
        break;
      case 2:
        texts_[2] = Bounded(r.title, kTitleCapacity);
        break;
      case 3:
        texts_[3] = Bounded(r.journal, kJournalCapacity);
        break;
      case 4:
        texts_[4] = {keywordText_.data(), BuildKeywordText(r, keywordText_.data())};
        break;
      case 5:
        texts_[5] = Bounded(r.abstract, kAbstractCapacity);
        break;
      default:
        texts_[6] = Bounded(r.number, kNumberCapacity);
    }
    textsRead_ |= bit;
  }
  return texts_[slot];
}

bool RecordMatcher::TestKey(int i) {
  const PreparedKey& key = keys_[i];
  if (key.Empty()) return false;
  const uint8_t field = fields_[i];
  if (field == kAllFields) {
    for (int slot = 0; slot < TextMatcher::kSlots; ++slot) {
      if (matcher_.Contains(key, slot, Text(slot))) return true;
    }
    return false;
  }
  if (field > kNumberField) return false;
  return matcher_.Contains(key, field - 1, Text(field - 1));
}

bool RecordMatcher::KeyResult(int i) {
  const uint8_t bit = static_cast<uint8_t>(1u << i);
  if ((known_ & bit) == 0) {
    if (TestKey(i)) results_ |= bit;
    known_ |= bit;
  }
  return (results_ & bit) != 0;
}

bool RecordMatcher::Matches(const LitRecord& record) {
  for (int t = 0; t < 5; ++t) {
    if (typeFilter_[t] && record.publicationType != t + 1) return false;
  }
  for (int s = 0; s < 2; ++s) {
    if (statusFilter_[s] && record.status != s + 1) return false;
  }
  if (keyCount_ == 0 || neverMatches_) return false;
  record_ = &record;
  textsRead_ = known_ = results_ = 0;
  matcher_.NewRecord();
  if (twoPairs_) return (KeyResult(0) && KeyResult(1)) || (KeyResult(2) && KeyResult(3));
  // OR binds more strongly than AND and NOT: each run of keys joined by OR is one group. The
  // first group and each group after an AND must hold; a group after a NOT must not.
  uint8_t join = kAnd;
  for (int start = 0; start < keyCount_;) {
    int end = start;
    while (end + 1 < keyCount_ && operators_[end] == kOr) ++end;
    bool group = false;
    for (int i = start; i <= end && !group; ++i) group = KeyResult(i);
    if (group == (join == kNot)) return false;
    if (end + 1 < keyCount_) join = operators_[end];
    start = end + 1;
  }
  return true;
}

bool MatchRecord(const LitRecord& record, const SearchQuery& query, const Settings& settings) {
  RecordMatcher matcher(query, MatchOptionsFrom(settings));
  return matcher.Matches(record);
}

}  // namespace litdex
