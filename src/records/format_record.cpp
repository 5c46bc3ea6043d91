/*
 * Turns a record into text by replacing template letters with field values, then splits such text
 * into lines for the printer.
 */
#include "records/format_record.h"

namespace litdex {
namespace {

// Appends as much of the text as fits under the limit.
void AppendLimited(std::string& out, std::string_view text) {
  // out never grows past the limit, since text is added only here, so the subtraction cannot wrap
  // below zero.
  const size_t room = kFormattedRecordLimit - out.size();
  out.append(text.substr(0, room));
}

std::string LetterText(const LitRecord& record, char letter) {
  switch (letter) {
    case 'A':
      return GetField(record, Field::kAuthors);
    case 'Y':
      return GetField(record, Field::kYear);
    case 'T':
      return GetField(record, Field::kTitle);
    case 'J':
      return GetField(record, Field::kJournal);
    case 'N':
      return GetField(record, Field::kNumber);
    case 'K':
      return TemplateKeywords(record);
    case 'R':
      return GetField(record, Field::kAbstract);
    case 'P':
      return TemplateTypeName(record.publicationType);
    case 'S':
      return StatusName(record.status);
    default:
      // Only these capitals are replaced, wherever they stand: "A (Y)" gives "Smith, J. (1995)",
      // but the Y in "Year" becomes the year as well.
      return std::string(1, letter);
  }
}

}  // namespace

std::string TemplateKeywords(const LitRecord& record) {
  std::string text;
  for (int k = 0; k < kKeywordCount; ++k) {
    const std::string keyword = GetKeyword(record, k);
    if (keyword.empty()) continue;
    // The separator waits for the next non-empty keyword, so "a", "", "b" gives "a / b".
    if (!text.empty()) text += " / ";
    text += keyword;
  }
  return text;
}

std::string FormatRecord(const LitRecord& record, std::string_view outputTemplate) {
  std::string out;
  out.reserve(256);
  for (char letter : outputTemplate) AppendLimited(out, LetterText(record, letter));
  AppendLimited(out, "\r\n");
  return out;
}

std::vector<std::string> PrintedLines(std::string_view formatted) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t cr = formatted.find('\r'); cr != formatted.npos; cr = formatted.find('\r', start)) {
    lines.emplace_back(formatted.substr(start, cr - start));
    // "ab\r\ncd\r\n" moves start from 0 to 4 to 8. If the CR is the last character, start lies
    // past the end and find returns npos, which ends the loop.
    start = cr + 2;
  }
  return lines;
}

}  // namespace litdex
