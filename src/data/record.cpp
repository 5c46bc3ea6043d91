#include "data/record.h"

#include <cstring>

namespace litdex {
namespace {

struct Slot {
  char* bytes;
  size_t capacity;  // characters it may hold; the field has room for its NUL after them
};

Slot SlotOf(LitRecord& r, Field field) {
  switch (field) {
    case Field::kAuthors:
      return {r.authors, kAuthorsCapacity};
    case Field::kYear:
      return {r.year, kYearCapacity};
    case Field::kTitle:
      return {r.title, kTitleCapacity};
    case Field::kJournal:
      return {r.journal, kJournalCapacity};
    case Field::kNumber:
      return {r.number, kNumberCapacity};
    case Field::kAbstract:
      return {r.abstract, kAbstractCapacity};
  }
  return {r.authors, kAuthorsCapacity};
}

void Store(char* bytes, size_t capacity, std::string_view text) {
  const size_t n = text.size() < capacity ? text.size() : capacity;
  std::memcpy(bytes, text.data(), n);
  bytes[n] = '\0';
}

}  // namespace

// A field's text ends at its NUL, or at its capacity when a damaged or foreign file left the NUL
// out: the byte where the NUL belongs (and the spare byte after it) never counts as text.
std::string_view StoredText(const char* bytes, size_t capacity) {
  return std::string_view(bytes, strnlen(bytes, capacity));
}

std::string_view FieldView(const LitRecord& record, Field field) {
  const Slot slot = SlotOf(const_cast<LitRecord&>(record), field);
  return StoredText(slot.bytes, slot.capacity);
}

std::string_view KeywordView(const LitRecord& record, int k) {
  return StoredText(record.keywords[k], kKeywordCapacity);
}

std::string GetField(const LitRecord& record, Field field) {
  return std::string(FieldView(record, field));
}

std::string GetKeyword(const LitRecord& record, int k) {
  return std::string(KeywordView(record, k));
}

void SetField(LitRecord& record, Field field, std::string_view text) {
  const Slot slot = SlotOf(record, field);
  Store(slot.bytes, slot.capacity, text);
}

void SetKeyword(LitRecord& record, int k, std::string_view text) {
  Store(record.keywords[k], kKeywordCapacity, text);
}

size_t FieldCapacity(Field field) {
  LitRecord scratch;
  return SlotOf(scratch, field).capacity;
}

void ClearRecord(LitRecord& record) {
  std::memset(&record, 0, sizeof record);
  record.publicationType = 1;
  record.status = 2;
}

uint16_t RecordNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return 0;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  if (negative) value = ~value + 1;  // two's complement keeps the low 16 bits right
  return static_cast<uint16_t>(value & 0xFFFF);
}

uint16_t RecordNumber(const LitRecord& record) {
  return RecordNumber(GetField(record, Field::kNumber));
}

const char* PublicationTypeName(int code) {
  static const char* const kNames[] = {"Article", "Book", "Report", "Communication", "Other"};
  return code >= 1 && code <= 5 ? kNames[code - 1] : "";
}

const char* TemplateTypeName(int code) { return code == 3 ? "Manual" : PublicationTypeName(code); }

const char* StatusName(int code) { return code == 1 ? "In" : code == 2 ? "Out" : ""; }

}  // namespace litdex
