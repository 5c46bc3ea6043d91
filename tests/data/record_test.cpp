/*
 * Checks the fixed-size literature record: reading and writing its text fields, the conversion of
 * record numbers, the words shown for its codes, and its cleared state. Several tests first fill
 * the whole struct with one letter, so that a NUL or a default value can only come from the
 * function under test. Texts are cut to the capacity of their field when stored and read no
 * further than that capacity.
 */
#include "data/record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace litdex {
namespace {

// Leading blanks and a sign are accepted, but a trailing blank or other character makes the whole
// text 0. The result keeps the low 16 bits: 65537 gives 1, and 99999999 less 1525 times 65536
// gives 57599.
TEST(RecordNumber, ConvertsAsTheOldRuntimeDid) {
  const struct {
    const char* text;
    uint16_t number;
  } cases[] = {{"", 0},      {"17", 17},          {" 17", 17},   {"   5", 5}, {"12a", 0},
               {"17 ", 0},   {"+8", 8},           {"-1", 65535}, {"-", 0},    {"65536", 0},
               {"65537", 1}, {"99999999", 57599}, {"1 2", 0},    {"0x10", 0}};
  for (const auto& c : cases) EXPECT_EQ(RecordNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(Fields, ReadUpToTheFirstNulAndNeverShowAnOlderTail) {
  LitRecord r;
  ClearRecord(r);
  SetField(r, Field::kTitle, "A much longer earlier title");
  SetField(r, Field::kTitle, "Short");
  EXPECT_EQ(GetField(r, Field::kTitle), "Short");
  // "Short" and its NUL take bytes 0 to 5, so byte 7 onwards still holds the "longe" of "longer".
  EXPECT_EQ(std::string(r.title + 7, 5), "longe");  // the tail stays in the buffer
}

struct FieldCase {
  Field field;
  size_t capacity;
};
constexpr FieldCase kCapacities[] = {{Field::kAuthors, 150}, {Field::kYear, 8},
                                     {Field::kTitle, 300},   {Field::kJournal, 150},
                                     {Field::kNumber, 8},    {Field::kAbstract, 1499}};

TEST(Fields, AreCutToTheirCapacityWithTheNulInside) {
  for (const auto& c : kCapacities) {
    LitRecord r;
    // With no NUL in the buffer beforehand, a SetField that failed to write one would let the
    // filler show up in the text.
    std::memset(&r, 'z', sizeof r);
    SetField(r, c.field, std::string(c.capacity + 20, 'x'));
    EXPECT_EQ(GetField(r, c.field), std::string(c.capacity, 'x'));
  }
  LitRecord r;
  ClearRecord(r);
  // Keyword 1 is set first so that a keyword 0 running past its end would damage it.
  SetKeyword(r, 1, "next");
  SetKeyword(r, 0, std::string(30, 'k'));
  EXPECT_EQ(GetKeyword(r, 0), std::string(30, 'k'));
  EXPECT_EQ(r.keywords[0][30], '\0');
  EXPECT_EQ(GetKeyword(r, 1), "next");
  // Ten characters more than fit: the text must be cut at 30 and not spill into the neighbour.
  SetKeyword(r, 0, std::string(40, 'k'));
  EXPECT_EQ(GetKeyword(r, 1), "next");
}

TEST(Fields, AFieldWithoutNulIsReadUpToItsCapacityOnly) {
  // A damaged or foreign record: no NUL anywhere. The byte where the NUL belongs (and the
  // spare byte of the authors) never counts, so every text read could be stored back.
  LitRecord r;
  std::memset(&r, 'y', sizeof r);
  for (const auto& c : kCapacities) {
    EXPECT_EQ(GetField(r, c.field), std::string(c.capacity, 'y')) << c.capacity;
    EXPECT_EQ(FieldCapacity(c.field), c.capacity);
  }
  for (int k = 0; k < kKeywordCount; ++k) EXPECT_EQ(GetKeyword(r, k), std::string(30, 'y')) << k;
}

TEST(Words, TypeThreeIsAReportOnScreenAndAManualInOutput) {
  EXPECT_STREQ(PublicationTypeName(3), "Report");
  EXPECT_STREQ(TemplateTypeName(3), "Manual");
  EXPECT_STREQ(TemplateTypeName(4), "Communication");
  // Codes outside the table, such as 0 and 6, give an empty word.
  EXPECT_STREQ(TemplateTypeName(0), "");
  EXPECT_STREQ(TemplateTypeName(6), "");
  EXPECT_STREQ(StatusName(1), "In");
  EXPECT_STREQ(StatusName(2), "Out");
}

TEST(ClearRecord, StartsAsAnImportedRecord) {
  LitRecord r;
  std::memset(&r, 'q', sizeof r);
  ClearRecord(r);
  EXPECT_EQ(r.publicationType, 1);
  // Status 2 is the one StatusName calls "Out".
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(GetField(r, Field::kAuthors), "");
}

}  // namespace
}  // namespace litdex
