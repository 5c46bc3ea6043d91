#pragma once
// One literature record: a fixed 2448-byte block, exactly as it lies in a datafile.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace litdex {

inline constexpr int kKeywordCount = 10;

// Capacities in characters (bytes); each field holds one byte more for its NUL (authors two).
inline constexpr size_t kAuthorsCapacity = 150;
inline constexpr size_t kYearCapacity = 8;
inline constexpr size_t kTitleCapacity = 300;
inline constexpr size_t kJournalCapacity = 150;
inline constexpr size_t kKeywordCapacity = 30;
inline constexpr size_t kNumberCapacity = 8;
inline constexpr size_t kAbstractCapacity = 1499;

struct LitRecord {
  char authors[152];
  char year[10];
  char title[302];
  char journal[152];
  char keywords[kKeywordCount][32];
  char number[10];
  uint8_t publicationType;  // 1 to 5, see PublicationTypeName
  uint8_t status;           // 1 In, 2 Out
  char abstract[1500];
};

static_assert(sizeof(LitRecord) == 2448);
static_assert(offsetof(LitRecord, authors) == 0);
static_assert(offsetof(LitRecord, year) == 152);
static_assert(offsetof(LitRecord, title) == 162);
static_assert(offsetof(LitRecord, journal) == 464);
static_assert(offsetof(LitRecord, keywords) == 616);
static_assert(offsetof(LitRecord, number) == 936);
static_assert(offsetof(LitRecord, publicationType) == 946);
static_assert(offsetof(LitRecord, status) == 947);
static_assert(offsetof(LitRecord, abstract) == 948);

inline constexpr size_t kRecordSize = sizeof(LitRecord);

enum class Field { kAuthors, kYear, kTitle, kJournal, kNumber, kAbstract };

// The text of a field up to its first NUL, and never more than the field's capacity: the one way
// every part of the program reads a stored text.
std::string GetField(const LitRecord& record, Field field);
std::string GetKeyword(const LitRecord& record, int k);  // k from 0 to 9
// The same texts without a copy, for walks over many records.
std::string_view FieldView(const LitRecord& record, Field field);
std::string_view KeywordView(const LitRecord& record, int k);
// A stored text of `capacity` characters as those read it: up to its first NUL.
std::string_view StoredText(const char* bytes, size_t capacity);
// Stores a text cut to the field's capacity, followed by a NUL; the bytes after it are left.
void SetField(LitRecord& record, Field field, std::string_view text);
void SetKeyword(LitRecord& record, int k, std::string_view text);
size_t FieldCapacity(Field field);

// A record as an importer starts one: every text empty, type Article, status Out.
void ClearRecord(LitRecord& record);

// The number of a record: leading blanks skipped, then an optional sign and digits and nothing
// else, kept as its low 16 bits; anything else gives 0.
uint16_t RecordNumber(std::string_view text);
uint16_t RecordNumber(const LitRecord& record);

// "Article", "Book", "Report", "Communication", "Other"; empty outside 1 to 5.
const char* PublicationTypeName(int code);
// The word the output template writes: as above, but "Manual" for 3.
const char* TemplateTypeName(int code);
// "In" for 1, "Out" for 2; empty otherwise.
const char* StatusName(int code);

}  // namespace litdex
