#pragma once
// Whether one record satisfies a search query: the type and status filters, each key tested
// against the record texts its field list names, and the keys combined by their operators.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/record.h"
#include "data/settings.h"
#include "search/query.h"

namespace litdex {

// The three matching options of the search dialog.
struct MatchOptions {
  bool ignoreCase = false;
  bool wholeWord = false;
  bool ignoreAccents = false;
};
MatchOptions MatchOptionsFrom(const Settings& settings);

// The keywords of a record that are not empty, each followed by "/": at most 10 × 31 characters.
inline constexpr size_t kKeywordTextCapacity = kKeywordCount * (kKeywordCapacity + 1);
std::string KeywordText(const LitRecord& record);

// A key made ready for testing: cut to 50 characters (or its first NUL), mapped once through
// the option's character tables, with two of its rarer bytes chosen for a quick scan.
class PreparedKey {
 public:
  PreparedKey() = default;
  PreparedKey(std::string_view key, const MatchOptions& options);

  bool Empty() const { return length_ == 0; }

  struct Needle {
    std::array<char, kSearchKeyLength> bytes{};
    uint8_t first = 0, second = 0;  // offsets of the two bytes scanned for an occurrence
    uint8_t third = 0;              // and of a third one the quick scan of a record adds
  };

 private:
  friend class TextSet;

  size_t length_ = 0;
  Needle compared_;  // as the occurrence test sees it
  Needle located_;   // as the whole-word position search sees it (letters always lower-cased)
};

struct CaseTables;

// The texts a key is tested against, copied once per record through the options' character
// map into one fixed buffer, a NUL between two texts: a key holds no NUL, so no occurrence can
// run from one text into the next, and a key for several texts is looked for in one scan.
class TextSet {
 public:
  static constexpr int kSlots = 7;
  // Room for the seven record texts and their separators.
  static constexpr size_t kCapacity = kAuthorsCapacity + kYearCapacity + kTitleCapacity +
                                      kJournalCapacity + kKeywordTextCapacity + kAbstractCapacity +
                                      kNumberCapacity + kSlots;

  explicit TextSet(const MatchOptions& options);

  // Starts the texts of another record; then Add each text of slot 0, 1, ... in order (an
  // unused slot gets an empty text): the bytes up to the first NUL, at most `capacity` of them.
  void Clear();
  void Add(const char* bytes, size_t capacity);
  // Adds the record's KeywordText as the next slot.
  void AddKeywordText(const LitRecord& record);

  // Ends the texts of a record.
  void Finish();
  // False when the key cannot occur in any of the texts: one quick scan for all of them.
  bool MayContain(const PreparedKey& key) const;
  // True when the key occurs, by the options, in any text of the slots first..last.
  bool Contains(const PreparedKey& key, int first, int last);

 private:
  bool IsWholeWord(const PreparedKey& key, int slot, size_t at);

  MatchOptions options_;
  const CaseTables& tables_;
  int count_ = 0;
  bool locatedReady_ = false;
  std::array<uint16_t, kSlots + 1> start_{};  // slot i is [start_[i], start_[i + 1] − 1)
  // Room behind the texts: they are copied, and scanned, a block at a time.
  static constexpr size_t kPadding = 96;
  std::array<char, kCapacity + kPadding> compared_;
  std::array<char, kCapacity + kPadding>
      located_;  // made from compared_ only when a whole word is judged
};

// Scans with blocks of 32 bytes where the processor has them (true, the default), or of 16.
// For tests, which check both.
void UseWideScan(bool wide);

// Tests one key against one text (each cut to 1499 characters) by the options.
bool MatchKey(std::string_view key, std::string_view text, const MatchOptions& options);

// A query made ready once for a whole search run; Matches() then tests one record after another.
class RecordMatcher {
 public:
  RecordMatcher(const SearchQuery& query, const MatchOptions& options);

  bool Matches(const LitRecord& record);
  // The type and status filters alone: what Matches asks before any key.
  bool PassesFilters(const LitRecord& record) const;
  // Asks for a record's bytes ahead of its turn: a loop over records in memory that names the
  // record a few places on is held up far less by memory.
  static void Prefetch(const LitRecord& record);
  static constexpr int kPrefetchDistance = 4;

 private:
  bool KeyResult(int i);
  bool TestKey(int i);

  int keyCount_ = 0;
  std::array<uint8_t, kMaxSearchKeys> fields_{};
  std::array<uint8_t, kMaxSearchKeys - 1> operators_{};
  std::array<bool, 5> typeFilter_{};
  std::array<bool, 2> statusFilter_{};
  bool neverMatches_ = false;  // an operator code other than AND, OR, NOT
  bool twoPairs_ = false;      // four keys joined by AND, OR, AND
  uint8_t slotsUsed_ = 0;      // the texts some key is tested against, by bit
  std::array<PreparedKey, kMaxSearchKeys> keys_;
  const LitRecord* record_ = nullptr;
  bool textsReady_ = false;
  uint8_t known_ = 0, results_ = 0;  // key results of the current record, by bit
  uint8_t possible_ = 0;             // keys that may occur in the record's texts, by bit
  TextSet texts_;
};

// One record against the query with the options of the settings.
bool MatchRecord(const LitRecord& record, const SearchQuery& query, const Settings& settings);

}  // namespace litdex
