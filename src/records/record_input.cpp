/*
 * Moves a record's data between its stored form and the plain strings and codes of the input
 * dialog, and answers questions about the record numbers in the index. FieldsOf and StoreFields
 * are a pair: a code without a button becomes 0 on the way out, and 0 leaves the record's code
 * alone on the way back. The number functions scan the whole index, which need not be ordered by
 * number; UnusedNumbers works on the sorted list from UsedNumbers.
 */
#include "records/record_input.h"

#include <algorithm>
#include <limits>

namespace litdex {
namespace {

// The type and status codes that have a radio button.
constexpr int kTypeCount = 5;
constexpr int kStatusCount = 2;

// With five types, code 5 stays 5, while 0 and 6 both give 0.
int Shown(int code, int count) { return code >= 1 && code <= count ? code : 0; }

}  // namespace

RecordFields FieldsOf(const LitRecord& record) {
  RecordFields f;
  f.authors = GetField(record, Field::kAuthors);
  f.year = GetField(record, Field::kYear);
  f.title = GetField(record, Field::kTitle);
  f.journal = GetField(record, Field::kJournal);
  for (int k = 0; k < kKeywordCount; ++k) f.keywords[k] = GetKeyword(record, k);
  f.number = GetField(record, Field::kNumber);
  f.publicationType = Shown(record.publicationType, kTypeCount);
  f.status = Shown(record.status, kStatusCount);
  f.abstract = GetField(record, Field::kAbstract);
  return f;
}

void StoreFields(const RecordFields& f, LitRecord& record) {
  SetField(record, Field::kAuthors, f.authors);
  SetField(record, Field::kYear, f.year);
  SetField(record, Field::kTitle, f.title);
  SetField(record, Field::kJournal, f.journal);
  for (int k = 0; k < kKeywordCount; ++k) SetKeyword(record, k, f.keywords[k]);
  SetField(record, Field::kNumber, f.number);
  // A record of type 7 shows no checked button, arrives here as 0 and keeps its 7.
  if (f.publicationType != 0) record.publicationType = static_cast<uint8_t>(f.publicationType);
  if (f.status != 0) record.status = static_cast<uint8_t>(f.status);
  SetField(record, Field::kAbstract, f.abstract);
}

bool DiffersFrom(const RecordFields& f, const LitRecord& stored) {
  if (f.authors != GetField(stored, Field::kAuthors) || f.year != GetField(stored, Field::kYear) ||
      f.title != GetField(stored, Field::kTitle) ||
      f.journal != GetField(stored, Field::kJournal) ||
      f.abstract != GetField(stored, Field::kAbstract) ||
      f.number != GetField(stored, Field::kNumber)) {
    return true;
  }
  for (int k = 0; k < kKeywordCount; ++k) {
    if (f.keywords[k] != GetKeyword(stored, k)) return true;
  }
  if (f.publicationType != 0 && f.publicationType != stored.publicationType) return true;
  return f.status != 0 && f.status != stored.status;
}

bool HasInput(const RecordFields& f) {
  if (!f.authors.empty() || !f.year.empty() || !f.title.empty() || !f.journal.empty() ||
      !f.number.empty() || !f.abstract.empty()) {
    return true;
  }
  return std::any_of(f.keywords.begin(), f.keywords.end(),
                     [](const std::string& k) { return !k.empty(); });
}

std::optional<int32_t> ParseInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // A sign or blanks alone are not a number: "-" and "  " end here, as does the empty text.
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so even a very long text cannot overflow the 64 bits. One above the
    // maximum is let through because "-2147483648" needs it; without the minus sign the test after
    // the loop rejects it.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

unsigned HighestNumberUsed(const RecordIndex& index) {
  unsigned highest = 0;
  for (int i = 0; i < index.Count(); ++i) highest = std::max<unsigned>(highest, index.At(i).number);
  return highest;
}

std::string FormatHighestNumber(unsigned number) {
  std::string text = std::to_string(number);
  // Longer numbers are kept whole, not cut to six characters.
  if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
  return text;
}

bool NumberInUse(const RecordIndex& index, uint16_t number) {
  for (int i = 0; i < index.Count(); ++i) {
    if (index.At(i).number == number) return true;
  }
  return false;
}

std::vector<uint16_t> UsedNumbers(const RecordIndex& index) {
  std::vector<uint16_t> used;
  used.reserve(index.Count());
  for (int i = 0; i < index.Count(); ++i) used.push_back(index.At(i).number);
  std::sort(used.begin(), used.end());
  // unique drops only neighbouring duplicates, so the sort has to come first: 7, 3, 7 becomes 3,
  // 7, 7 and then 3, 7.
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

std::vector<int32_t> UnusedNumbers(const std::vector<uint16_t>& used, int32_t first, int32_t last,
                                   size_t limit) {
  std::vector<int32_t> unused;
  // 64 bits, so that a range ending at the largest 32-bit value ends.
  // A number is stored as its low 16 bits, so that is what OK's double number check compares.
  for (int64_t n = first; n <= last && unused.size() < limit; ++n) {
    // binary_search needs `used` in ascending order. 65537 is looked up as 1 and so left out when
    // 1 is taken. With 6 and 7 used, the range 5 to 9 and a limit of 2 give 5 and 8.
    const bool inSet = std::binary_search(used.begin(), used.end(), static_cast<uint16_t>(n));
    if (!inSet) unused.push_back(static_cast<int32_t>(n));
  }
  return unused;
}

}  // namespace litdex
