/*
 * Writes records as a table to a stream, row by row as they are handed over, as plain lines,
 * tab-separated columns or a JSON array. Row and End first write the heading or opening bracket if
 * Begin has not been called. End must follow the last row, since it alone closes the JSON array.
 */
#include "cli/record_table.h"

#include "data/json_text.h"
#include "data/paths.h"
#include "data/text_codec.h"

namespace litdex::cli {
namespace {

// The names search's --type and --status take; a code outside them as its number.
std::string TypeWord(int code) {
  const std::string name = LowerAZ(PublicationTypeName(code));
  return name.empty() ? std::to_string(code) : name;
}

std::string StatusWord(int code) {
  const std::string name = LowerAZ(StatusName(code));
  return name.empty() ? std::to_string(code) : name;
}

std::string Quoted(std::string_view utf8) { return JsonString(utf8, CarriageReturns::kKept); }

}  // namespace

// An option not given means lines. On nullopt the usage message has already been given.
std::optional<TableForm> TableFormOption(const std::optional<std::string>& given) {
  if (!given || *given == "lines") return TableForm::kLines;
  if (*given == "tsv") return TableForm::kTsv;
  if (*given == "json") return TableForm::kJson;
  UsageError("unknown output " + *given + " (lines, tsv or json)");
  return std::nullopt;
}

RecordTable::RecordTable(std::ostream& out, TableForm form, TextEncoding encoding, bool files)
    : out_(out), form_(form), encoding_(encoding), files_(files) {}

// Row and End look at begun_ to see whether the opening is out; a second direct call would write
// it again.
void RecordTable::Begin() {
  begun_ = true;
  if (form_ == TableForm::kTsv) {
    out_ << (files_ ? "file\t" : "")
         << "position\tnumber\tyear\tauthors\ttitle\tjournal\ttype\tstatus\n";
  } else if (form_ == TableForm::kJson) {
    out_ << "[";
  }
}

// The lines form takes everything from the index entry, so record may be null there; the other two
// forms read through it.
void RecordTable::Row(const std::string& file, const IndexEntry& entry, const LitRecord* record) {
  if (!begun_) Begin();
  if (form_ == TableForm::kLines) {
    if (files_) out_ << file << '\t';
    out_ << entry.position << '\t' << entry.number << '\t' << EscapedText(entry.Key(), encoding_)
         << '\n';
    return;
  }
  const auto text = [record](Field field) { return GetField(*record, field); };
  if (form_ == TableForm::kTsv) {
    // A file name as the system spells it, escaped as the texts are: it stays one column.
    if (files_) out_ << EscapedText(NameToUtf8(file), TextEncoding::kWindows1252) << '\t';
    out_ << entry.position << '\t' << entry.number << '\t' << EscapedText(text(Field::kYear))
         << '\t' << EscapedText(text(Field::kAuthors)) << '\t' << EscapedText(text(Field::kTitle))
         << '\t' << EscapedText(text(Field::kJournal)) << '\t' << TypeWord(record->publicationType)
         << '\t' << StatusWord(record->status) << '\n';
    return;
  }
  // The comma goes before each object but the first, so none trails before the closing bracket.
  out_ << (rows_ ? ",\n  {" : "\n  {");
  rows_ = true;
  if (files_) out_ << "\"file\": " << Quoted(NameToUtf8(file)) << ", ";
  // Type and status are strings even when the code has no name: such a code 200 gives "200", not
  // 200.
  out_ << "\"position\": " << entry.position << ", \"number\": " << entry.number
       << ", \"year\": " << Quoted(Windows1252ToUtf8(text(Field::kYear)))
       << ", \"authors\": " << Quoted(Windows1252ToUtf8(text(Field::kAuthors)))
       << ", \"title\": " << Quoted(Windows1252ToUtf8(text(Field::kTitle)))
       << ", \"journal\": " << Quoted(Windows1252ToUtf8(text(Field::kJournal)))
       << ", \"type\": " << Quoted(TypeWord(record->publicationType))
       << ", \"status\": " << Quoted(StatusWord(record->status)) << "}";
}

void RecordTable::End() {
  // Without rows a TSV table still gets its column names, and JSON becomes an empty array, "[" and
  // then "]".
  if (!begun_) Begin();
  if (form_ == TableForm::kJson) out_ << (rows_ ? "\n]\n" : "]\n");
}

}  // namespace litdex::cli
