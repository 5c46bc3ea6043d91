/*
 * Turns a record into one tab-separated line and back. The header, the writer and the parser all
 * walk the list from TextColumns, which keeps their text columns in the same order, while number,
 * type and status stand before that list and are handled one by one. Texts pass through
 * EscapedText on the way out and UnescapedText on the way in. The parser stops at the first
 * malformed column and describes it in `problem`.
 */
#include "cli/tsv.h"

#include <vector>

#include "cli/console.h"

namespace litdex::cli {
namespace {

// Three leading columns, four fields, ten keywords and the abstract: 3 + 4 + 10 + 1. It must
// change together with TextColumns, since ParseTsvLine indexes the parts by that list.
constexpr size_t kColumns = 18;

// The text columns after number, type and status, in order, with their capacities.
struct TextColumn {
  const char* name;
  int keyword;  // -1 for a field
  Field field;
};

std::vector<TextColumn> TextColumns() {
  std::vector<TextColumn> columns = {{"authors", -1, Field::kAuthors},
                                     {"year", -1, Field::kYear},
                                     {"title", -1, Field::kTitle},
                                     {"journal", -1, Field::kJournal}};
  static const char* const kKeywordNames[] = {"keyword1", "keyword2", "keyword3", "keyword4",
                                              "keyword5", "keyword6", "keyword7", "keyword8",
                                              "keyword9", "keyword10"};
  // The field given here is only a filler: users of the list test `keyword` first and ignore
  // `field` when it is 0 or more.
  for (int k = 0; k < kKeywordCount; ++k) columns.push_back({kKeywordNames[k], k, Field::kAuthors});
  columns.push_back({"abstract", -1, Field::kAbstract});
  return columns;
}

// Empty columns are kept, so n tabs give n + 1 parts: "a", tab, tab, "b" gives "a", "" and "b".
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts(1);
  for (char c : line) {
    if (c == '\t') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// At most three digits keep the value below 1000, so it cannot overflow. "007" gives 7; "256",
// "-1" and an empty text give nullopt.
std::optional<int> ByteCode(const std::string& text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value <= 255 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

std::string TsvHeader() {
  std::string header = "number\ttype\tstatus";
  for (const TextColumn& c : TextColumns()) header += std::string("\t") + c.name;
  return header;
}

std::string TsvLine(const LitRecord& record, TextEncoding encoding) {
  std::string line = EscapedText(GetField(record, Field::kNumber), encoding) + "\t" +
                     std::to_string(record.publicationType) + "\t" + std::to_string(record.status);
  for (const TextColumn& c : TextColumns()) {
    line += '\t';
    line += EscapedText(c.keyword >= 0 ? GetKeyword(record, c.keyword) : GetField(record, c.field),
                        encoding);
  }
  return line;
}

std::optional<LitRecord> ParseTsvLine(const std::string& line, std::string& problem,
                                      TextEncoding encoding) {
  const std::vector<std::string> parts = SplitTabs(line);
  if (parts.size() != kColumns) {
    problem = std::to_string(parts.size()) + " columns, expected " + std::to_string(kColumns);
    return std::nullopt;
  }
  LitRecord record;
  ClearRecord(record);
  const auto number = UnescapedText(parts[0], problem, encoding);
  if (!number) return std::nullopt;
  // Measured after unescaping, because the capacity applies to the stored text and not to its
  // escaped form.
  if (number->size() > kNumberCapacity) {
    problem = "number longer than 8 characters";
    return std::nullopt;
  }
  SetField(record, Field::kNumber, *number);
  const auto type = ByteCode(parts[1]);
  const auto status = ByteCode(parts[2]);
  if (!type || !status) {
    problem = "type and status must be codes from 0 to 255";
    return std::nullopt;
  }
  record.publicationType = static_cast<uint8_t>(*type);
  record.status = static_cast<uint8_t>(*status);
  const std::vector<TextColumn> columns = TextColumns();
  for (size_t i = 0; i < columns.size(); ++i) {
    const TextColumn& c = columns[i];
    // The list starts at the fourth column, hence the offset of 3.
    const auto text = UnescapedText(parts[i + 3], problem, encoding);
    if (!text) {
      // UnescapedText knows only the text, so the column's name is put in front of its message
      // here.
      problem = std::string(c.name) + ": " + problem;
      return std::nullopt;
    }
    const size_t capacity = c.keyword >= 0 ? kKeywordCapacity : FieldCapacity(c.field);
    if (text->size() > capacity) {
      problem = std::string(c.name) + " longer than " + std::to_string(capacity) + " characters";
      return std::nullopt;
    }
    if (c.keyword >= 0) {
      SetKeyword(record, c.keyword, *text);
    } else {
      SetField(record, c.field, *text);
    }
  }
  return record;
}

}  // namespace litdex::cli
