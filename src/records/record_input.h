#pragma once
// The window-free part of entering a record: the fields the input dialog shows, whether they
// differ from the stored record, and the highest and the unused record numbers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"
#include "data/record_index.h"

namespace litdex {

// What the record input dialog holds. Texts are as the edits give them (line breaks as CR LF);
// the type and the status are 0 when no button of their group is checked.
struct RecordFields {
  std::string authors;
  std::string year;
  std::string title;
  std::string journal;
  std::array<std::string, kKeywordCount> keywords;
  std::string number;
  int publicationType = 0;
  int status = 0;
  std::string abstract;
};

// The fields of a stored record; a type or status without a button gives 0.
RecordFields FieldsOf(const LitRecord& record);
// Writes the fields into the record, each cut to its capacity. A type or status of 0 keeps the
// record's own value, so that a record whose code has no button keeps it.
void StoreFields(const RecordFields& fields, LitRecord& record);
// Changing a record: whether anything differs from the stored record, texts compared exactly.
// A group without a checked button shows the stored value and so does not differ.
bool DiffersFrom(const RecordFields& fields, const LitRecord& stored);
// Adding a record: whether any text has been entered; the radio buttons do not count.
bool HasInput(const RecordFields& fields);

// The integer a text stands for: leading blanks, an optional sign, then digits and nothing else,
// within 32 bits. nullopt for anything else, the empty text included.
std::optional<int32_t> ParseInteger(std::string_view text);

// The largest record number of the index, read as unsigned; 0 for an empty index.
unsigned HighestNumberUsed(const RecordIndex& index);
// The number right-aligned in a field of six characters ("    42").
std::string FormatHighestNumber(unsigned number);
// Whether an entry of the index has this number.
bool NumberInUse(const RecordIndex& index, uint16_t number);

// The distinct record numbers of the index, ascending.
std::vector<uint16_t> UsedNumbers(const RecordIndex& index);
// The numbers from first to last, ascending, whose 16-bit value is not among `used` (sorted),
// at most `limit` of them. Empty when last is below first.
std::vector<int32_t> UnusedNumbers(const std::vector<uint16_t>& used, int32_t first, int32_t last,
                                   size_t limit);

}  // namespace litdex
