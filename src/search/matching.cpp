#include "search/matching.h"

#include <algorithm>
#include <cstring>

#include "search/fold_accents.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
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
  bool comparedLowers;       // lowers A..Z (and may fold accents)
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
  t.comparedLowers = ignoreCase;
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
  // The rarest offsets, each distinct from those before it where the key is long enough.
  const auto rarest = [&](size_t notA, size_t notB) {
    size_t best = length;
    for (size_t i = 0; i < length; ++i) {
      if (i != notA && i != notB && (best == length || rank(i) < rank(best))) best = i;
    }
    return best;
  };
  const size_t first = rarest(length, length);
  const size_t second = length > 1 ? rarest(first, length) : first;
  const size_t third = length > 2 ? rarest(first, second) : first;
  needle.first = static_cast<uint8_t>(first);
  needle.second = static_cast<uint8_t>(second);
  needle.third = static_cast<uint8_t>(third);
}

// The first candidate of a block whose whole key is in place, or -1. Kept out of the scan loops
// so that their vector registers stay put.
[[gnu::noinline]] ptrdiff_t FirstOfBlock(const char* text, size_t start, uint32_t candidates,
                                         const char* bytes, size_t length) {
  while (candidates != 0) {
    const size_t at = start + static_cast<size_t>(__builtin_ctz(candidates));
    if (std::memcmp(text + at, bytes, length) == 0) return static_cast<ptrdiff_t>(at);
    candidates &= candidates - 1;
  }
  return -1;
}

// From offset `start` on, one candidate offset at a time.
ptrdiff_t FindFrom(const char* text, size_t start, size_t last, const char* bytes, size_t length,
                   size_t first, size_t second) {
  for (; start <= last; ++start) {
    if (text[start + first] == bytes[first] && text[start + second] == bytes[second] &&
        std::memcmp(text + start, bytes, length) == 0) {
      return static_cast<ptrdiff_t>(start);
    }
  }
  return -1;
}

// The offset of the first occurrence of the needle in the text, or -1. Candidate offsets are
// tested a block at a time: both scanned bytes must be in place before the whole key is
// compared. The loads reach at most the text's last byte.
using FindFunction = ptrdiff_t (*)(const char*, size_t, const PreparedKey::Needle&, size_t);

ptrdiff_t FindNarrow(const char* text, size_t size, const PreparedKey::Needle& needle,
                     size_t length) {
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
  const __m128i want1 = _mm_set1_epi8(bytes[first]);
  const __m128i want2 = _mm_set1_epi8(bytes[second]);
  for (; start + 15 <= last; start += 16) {
    const __m128i at1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + first));
    const __m128i at2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + second));
    const auto candidates = static_cast<uint32_t>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(at1, want1), _mm_cmpeq_epi8(at2, want2))));
    if (candidates != 0) {
      const ptrdiff_t found = FirstOfBlock(text, start, candidates, bytes, length);
      if (found >= 0) return found;
    }
  }
#endif
  return FindFrom(text, start, last, bytes, length, first, second);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define LITDEX_WIDE_SCAN 1
[[gnu::target("avx2")]] ptrdiff_t FindWide(const char* text, size_t size,
                                           const PreparedKey::Needle& needle, size_t length) {
  if (length < 2 || length + 31 > size) return FindNarrow(text, size, needle, length);
  const char* bytes = needle.bytes.data();
  const size_t last = size - length;
  const size_t first = needle.first, second = needle.second;
  const __m256i want1 = _mm256_set1_epi8(bytes[first]);
  const __m256i want2 = _mm256_set1_epi8(bytes[second]);
  size_t start = 0;
  for (; start + 31 <= last; start += 32) {
    const __m256i at1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + start + first));
    const __m256i at2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + start + second));
    const auto candidates = static_cast<uint32_t>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_cmpeq_epi8(at1, want1), _mm256_cmpeq_epi8(at2, want2))));
    if (candidates != 0) {
      const ptrdiff_t found = FirstOfBlock(text, start, candidates, bytes, length);
      if (found >= 0) return found;
    }
  }
  return FindFrom(text, start, last, bytes, length, first, second);
}

#endif

// Whether the key's two scanned bytes stand in place anywhere in the text, for offsets 0 to
// size − 1: no such place means no occurrence. The text must be followed by 96 NUL bytes.
using CandidatesFunction = bool (*)(const char*, size_t, const PreparedKey::Needle&);

bool HasCandidatesNarrow(const char* text, size_t size, const PreparedKey::Needle& needle) {
  const char* bytes = needle.bytes.data();
  const size_t first = needle.first, second = needle.second, third = needle.third;
#if defined(__SSE2__)
  const __m128i want1 = _mm_set1_epi8(bytes[first]);
  const __m128i want2 = _mm_set1_epi8(bytes[second]);
  const __m128i want3 = _mm_set1_epi8(bytes[third]);
  __m128i any = _mm_setzero_si128();
  for (size_t start = 0; start < size; start += 16) {
    const __m128i at1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + first));
    const __m128i at2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + second));
    const __m128i at3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + third));
    any = _mm_or_si128(
        any, _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(at1, want1), _mm_cmpeq_epi8(at2, want2)),
                           _mm_cmpeq_epi8(at3, want3)));
  }
  return _mm_movemask_epi8(any) != 0;
#else
  for (size_t start = 0; start < size; ++start) {
    if (text[start + first] == bytes[first] && text[start + second] == bytes[second] &&
        text[start + third] == bytes[third]) {
      return true;
    }
  }
  return false;
#endif
}

#if defined(LITDEX_WIDE_SCAN)
[[gnu::target("avx2")]] bool HasCandidatesWide(const char* text, size_t size,
                                               const PreparedKey::Needle& needle) {
  const size_t first = needle.first, second = needle.second, third = needle.third;
  const __m256i want1 = _mm256_set1_epi8(needle.bytes[first]);
  const __m256i want2 = _mm256_set1_epi8(needle.bytes[second]);
  const __m256i want3 = _mm256_set1_epi8(needle.bytes[third]);
  __m256i any = _mm256_setzero_si256();
  for (size_t start = 0; start < size; start += 32) {
    const char* at = text + start;
    const __m256i at1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + first));
    const __m256i at2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + second));
    const __m256i at3 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + third));
    any = _mm256_or_si256(any, _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi8(at1, want1),
                                                                 _mm256_cmpeq_epi8(at2, want2)),
                                                _mm256_cmpeq_epi8(at3, want3)));
  }
  return _mm256_movemask_epi8(any) != 0;
}
#endif

struct Scans {
  FindFunction find;
  CandidatesFunction hasCandidates;
};

Scans ScansFor(bool wide) {
#if defined(LITDEX_WIDE_SCAN)
  if (wide && __builtin_cpu_supports("avx2")) return {FindWide, HasCandidatesWide};
#endif
  (void)wide;
  return {FindNarrow, HasCandidatesNarrow};
}

Scans scans = ScansFor(true);

ptrdiff_t Find(const char* text, size_t size, const PreparedKey::Needle& needle, size_t length) {
  return scans.find(text, size, needle, length);
}

#if defined(__SSE2__)
// A..Z are the bytes that, shifted by 128 − 'A', fall below −128 + 26 as signed bytes.
__m128i LowerBlock(__m128i c) {
  const __m128i shift = _mm_set1_epi8(static_cast<char>(128 - 'A'));
  const __m128i limit = _mm_set1_epi8(static_cast<char>(-128 + 26));
  const __m128i upper = _mm_cmplt_epi8(_mm_add_epi8(c, shift), limit);
  return _mm_or_si128(c, _mm_and_si128(upper, _mm_set1_epi8(0x20)));
}
#endif

void LowerText(const char* from, size_t size, char* to) {
  size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= size; i += 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), LowerBlock(c));
  }
#endif
  for (; i < size; ++i) to[i] = static_cast<char>(Lower(static_cast<uint8_t>(from[i])));
}

// Copies a stored text (up to its first NUL, at most `capacity` bytes, never more) through the
// map and gives its length. `to` must have 16 bytes of room beyond the text.
size_t CopyMapped(const CaseTables& tables, const char* from, size_t capacity, char* to) {
  size_t i = 0;
  const bool folds = !tables.comparedIsIdentity && !tables.comparedIsLowerOnly;
  const bool lower = tables.comparedLowers;
#if defined(__SSE2__)
  // The length is found in the same pass: the first NUL of each block of sixteen. A block of
  // plain ASCII (the most of any text) needs no table: folding leaves it as it is.
  for (; i + 16 <= capacity; i += 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const auto nul =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_setzero_si128())));
    if (folds && _mm_movemask_epi8(c) != 0) {
      for (size_t j = i; j < i + 16; ++j) {
        to[j] = static_cast<char>(tables.compared[static_cast<uint8_t>(from[j])]);
      }
    } else {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), lower ? LowerBlock(c) : c);
    }
    if (nul != 0) return i + static_cast<size_t>(__builtin_ctz(nul));
  }
#endif
  for (; i < capacity && from[i] != '\0'; ++i) {
    to[i] = static_cast<char>(tables.compared[static_cast<uint8_t>(from[i])]);
  }
  return i;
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

void UseWideScan(bool wide) { scans = ScansFor(wide); }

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

TextSet::TextSet(const MatchOptions& options) : options_(options), tables_(TablesFor(options)) {}

void TextSet::Clear() {
  count_ = 0;
  locatedReady_ = false;
}

void TextSet::Add(const char* bytes, size_t capacity) {
  const size_t at = start_[count_];
  char* to = compared_.data() + at;
  const size_t size = CopyMapped(tables_, bytes, std::min(capacity, kCapacity - 1 - at), to);
  to[size] = '\0';
  start_[++count_] = static_cast<uint16_t>(at + size + 1);
}

void TextSet::AddKeywordText(const LitRecord& record) {
  const size_t at = start_[count_];
  char* to = compared_.data() + at;
  size_t size = 0;
  for (const auto& keyword : record.keywords) {
    const size_t n = CopyMapped(tables_, keyword, kKeywordCapacity, to + size);
    if (n == 0) continue;
    size += n;
    to[size++] = '/';
  }
  to[size] = '\0';
  start_[++count_] = static_cast<uint16_t>(at + size + 1);
}

void TextSet::Finish() { std::memset(compared_.data() + start_[count_], 0, kPadding); }

bool TextSet::MayContain(const PreparedKey& key) const {
  return key.length_ != 0 && scans.hasCandidates(compared_.data(), start_[count_], key.compared_);
}

bool TextSet::IsWholeWord(const PreparedKey& key, int slot, size_t at) {
  const size_t begin = start_[slot], size = start_[slot + 1] - 1 - begin;
  size_t p = at - begin;
  if (!tables_.locatedIsCompared) {
    // The letters of the compared copy lowered: accents are folded there already if asked.
    if (!locatedReady_) {
      LowerText(compared_.data(), start_[count_], located_.data());
      locatedReady_ = true;
    }
    const ptrdiff_t first = Find(located_.data() + begin, size, key.located_, key.length_);
    if (first < 0) return false;  // cannot happen: an exact occurrence is also a case-free one
    p = static_cast<size_t>(first);
  }
  // Mapping neither makes nor removes a delimiter, so the copy's bytes tell.
  const char* text = compared_.data() + begin;
  const bool before = p == 0 || IsDelimiter(text[p - 1]);
  const bool after = p + key.length_ == size || IsDelimiter(text[p + key.length_]);
  return before && after;
}

bool TextSet::Contains(const PreparedKey& key, int first, int last) {
  if (key.length_ == 0) return false;
  size_t from = start_[first];
  const size_t end = start_[last + 1] - 1;
  while (from + key.length_ <= end) {
    const ptrdiff_t found = Find(compared_.data() + from, end - from, key.compared_, key.length_);
    if (found < 0) return false;
    const size_t at = from + static_cast<size_t>(found);
    if (!options_.wholeWord) return true;
    // A whole word is judged at the first occurrence of each text regardless of case, even when
    // case counts; a later occurrence that stands alone does not count.
    int slot = first;
    while (start_[slot + 1] <= at) ++slot;
    if (IsWholeWord(key, slot, at)) return true;
    from = start_[slot + 1];
  }
  return false;
}

bool MatchKey(std::string_view key, std::string_view text, const MatchOptions& options) {
  TextSet texts(options);
  texts.Clear();
  texts.Add(text.data(), std::min(text.size(), kAbstractCapacity));
  return texts.Contains(PreparedKey(key, options), 0, 0);
}

RecordMatcher::RecordMatcher(const SearchQuery& query, const MatchOptions& options)
    : keyCount_(std::clamp(query.keyCount, 0, kMaxSearchKeys)),
      typeFilter_(query.typeFilter),
      statusFilter_(query.statusFilter),
      texts_(options) {
  for (int i = 0; i < keyCount_; ++i) {
    keys_[i] = PreparedKey(query.keys[i].text, options);
    fields_[i] = query.keys[i].field;
    if (keys_[i].Empty()) continue;
    if (fields_[i] == kAllFields) slotsUsed_ = 0x7F;
    if (fields_[i] >= kAuthorField && fields_[i] <= kNumberField) {
      slotsUsed_ |= static_cast<uint8_t>(1u << (fields_[i] - 1));
    }
  }
  operators_ = query.operators;
  for (int i = 0; i + 1 < keyCount_; ++i) {
    if (operators_[i] != kAnd && operators_[i] != kOr && operators_[i] != kNot)
      neverMatches_ = true;
  }
  twoPairs_ =
      keyCount_ == 4 && operators_[0] == kAnd && operators_[1] == kOr && operators_[2] == kAnd;
}

bool RecordMatcher::TestKey(int i) {
  const uint8_t field = fields_[i];
  if (keys_[i].Empty() || field > kNumberField) return false;
  if (!textsReady_) {
    // Authors, year, title, journal, KeywordText, abstract, number: the field lists' order.
    const LitRecord& r = *record_;
    const auto add = [this](int slot, const char* bytes, size_t capacity) {
      texts_.Add(bytes, (slotsUsed_ >> slot) & 1 ? capacity : 0);
    };
    texts_.Clear();
    add(0, r.authors, kAuthorsCapacity);
    add(1, r.year, kYearCapacity);
    add(2, r.title, kTitleCapacity);
    add(3, r.journal, kJournalCapacity);
    if ((slotsUsed_ >> 4) & 1) {
      texts_.AddKeywordText(r);
    } else {
      texts_.Add(nullptr, 0);
    }
    add(5, r.abstract, kAbstractCapacity);
    add(6, r.number, kNumberCapacity);
    texts_.Finish();
    // One quick scan per key over all the texts settles most keys of most records.
    possible_ = 0;
    for (int k = 0; k < keyCount_; ++k) {
      if (texts_.MayContain(keys_[k])) possible_ |= static_cast<uint8_t>(1u << k);
    }
    textsReady_ = true;
  }
  if ((possible_ & (1u << i)) == 0) return false;
  if (field == kAllFields) return texts_.Contains(keys_[i], 0, TextSet::kSlots - 1);
  return texts_.Contains(keys_[i], field - 1, field - 1);
}

bool RecordMatcher::KeyResult(int i) {
  const uint8_t bit = static_cast<uint8_t>(1u << i);
  if ((known_ & bit) == 0) {
    if (TestKey(i)) results_ |= bit;
    known_ |= bit;
  }
  return (results_ & bit) != 0;
}

bool RecordMatcher::PassesFilters(const LitRecord& record) const {
  for (int t = 0; t < 5; ++t) {
    if (typeFilter_[t] && record.publicationType != t + 1) return false;
  }
  for (int s = 0; s < 2; ++s) {
    if (statusFilter_[s] && record.status != s + 1) return false;
  }
  return true;
}

bool RecordMatcher::Matches(const LitRecord& record) {
  if (!PassesFilters(record)) return false;
  if (keyCount_ == 0 || neverMatches_) return false;
  record_ = &record;
  textsReady_ = false;
  known_ = results_ = 0;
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

void RecordMatcher::Prefetch(const LitRecord& record) {
  const char* bytes = reinterpret_cast<const char*>(&record);
  for (size_t line = 0; line < sizeof record; line += 64) __builtin_prefetch(bytes + line);
}

bool MatchRecord(const LitRecord& record, const SearchQuery& query, const Settings& settings) {
  RecordMatcher matcher(query, MatchOptionsFrom(settings));
  return matcher.Matches(record);
}

}  // namespace litdex
