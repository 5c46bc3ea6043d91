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
    uint8_t first = 0, second = 0;  // offsets of the two scanned bytes
  };

 private:
  friend class TextMatcher;

  size_t length_ = 0;
  Needle compared_;  // as the occurrence test sees it
  Needle located_;   // as the whole-word position search sees it (letters always lower-cased)
};

struct CaseTables;

// The record texts a key is tested against, each mapped at most once per record, in fixed
// buffers: nothing is allocated while records are matched.
class TextMatcher {
 public:
  explicit TextMatcher(const MatchOptions& options);

  // Forgets the mapped copies: the next texts belong to another record.
  void NewRecord() { ready_ = 0; }
  // True when the key occurs in text `slot` (0 to kSlots − 1), by the options.
  bool Contains(const PreparedKey& key, int slot, std::string_view text);

  static constexpr int kSlots = 7;

 private:
  const char* Mapped(int slot, std::string_view text, bool located);

  MatchOptions options_;
  const CaseTables& tables_;
  uint32_t ready_ = 0;  // bit 2·slot: compared copy made; bit 2·slot + 1: located copy made
  std::array<std::array<char, kAbstractCapacity + 1>, kSlots> comparedCopy_;
  std::array<std::array<char, kAbstractCapacity + 1>, kSlots> locatedCopy_;
};

// Tests one key against one text (each cut to 1499 characters) by the options.
bool MatchKey(std::string_view key, std::string_view text, const MatchOptions& options);

// A query made ready once for a whole search run; Matches() then tests one record after another.
class RecordMatcher {
 public:
  RecordMatcher(const SearchQuery& query, const MatchOptions& options);

  bool Matches(const LitRecord& record);

 private:
  bool KeyResult(int i);
  bool TestKey(int i);
  std::string_view Text(int slot);

  int keyCount_ = 0;
  std::array<uint8_t, kMaxSearchKeys> fields_{};
  std::array<uint8_t, kMaxSearchKeys - 1> operators_{};
  std::array<bool, 5> typeFilter_{};
  std::array<bool, 2> statusFilter_{};
  bool neverMatches_ = false;  // an operator code other than AND, OR, NOT
  bool twoPairs_ = false;      // four keys joined by AND, OR, AND
  std::array<PreparedKey, kMaxSearchKeys> keys_;
  std::array<std::string_view, TextMatcher::kSlots> texts_;
  std::array<char, kKeywordTextCapacity + 1> keywordText_{};
  uint8_t textsRead_ = 0;            // texts_ of the current record taken, by bit
  uint8_t known_ = 0, results_ = 0;  // key results of the current record, by bit
  const LitRecord* record_ = nullptr;
  TextMatcher matcher_;
};

// One record against the query with the options of the settings.
bool MatchRecord(const LitRecord& record, const SearchQuery& query, const Settings& settings);

}  // namespace litdex
