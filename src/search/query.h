#pragma once
// What the user asks for in the search dialog: up to five keys joined by operators, and the
// type and status filters. The matching options live in the settings.

#include <array>
#include <cstdint>
#include <string>

namespace litdex {

inline constexpr int kMaxSearchKeys = 5;
inline constexpr size_t kSearchKeyLength = 50;

// The line chosen in a key's field list; any other value (no selection) never matches.
enum FieldChoice : uint8_t {
  kAllFields = 0,
  kAuthorField = 1,
  kYearField = 2,
  kTitleField = 3,
  kJournalField = 4,
  kKeywordsField = 5,
  kAbstractField = 6,
  kNumberField = 7,
  kNoField = 255,
};

// Operator k joins key k and key k+1; 99 (none) makes every record fail.
enum KeyOperator : uint8_t { kAnd = 0, kOr = 1, kNot = 2, kNoOperator = 99 };

struct SearchKey {
  std::string text;  // at most 50 characters
  uint8_t field = kNoField;
};

struct SearchQuery {
  int keyCount = 0;  // 1..5: the last key whose text is not empty
  std::array<SearchKey, kMaxSearchKeys> keys{};
  std::array<uint8_t, kMaxSearchKeys - 1> operators{kAnd, kAnd, kAnd, kAnd};
  std::array<bool, 5> typeFilter{};    // Article, Book, Report, Communication, Other
  std::array<bool, 2> statusFilter{};  // In, Out
};

}  // namespace litdex
