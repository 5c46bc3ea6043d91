/*
 * Checks the helpers behind record entry: number parsing, the list of used and unused record
 * numbers, and the exchange between a record's fixed-size fields and a set of editable strings.
 * The number tests build an index through IndexOf and query it. The field tests start from Stored,
 * read it with FieldsOf, edit the strings, then compare with DiffersFrom or write back with
 * StoreFields. Used numbers are 16-bit words, while parsed input and range bounds are 32-bit, so
 * several cases sit on the wrap at 65536.
 */
#include "records/record_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace litdex {
namespace {

// Each entry gets its own authors text and its place i as position; the number goes through
// RecordNumber, which turns an empty text or one such as "x" into 0.
RecordIndex IndexOf(const std::vector<std::string>& numbers) {
  RecordIndex index;
  LitRecord r;
  ClearRecord(r);
  for (size_t i = 0; i < numbers.size(); ++i) {
    SetField(r, Field::kAuthors, "A" + std::to_string(i));
    index.Insert(IndexEntry(r, static_cast<int>(i), RecordNumber(numbers[i])));
  }
  return index;
}

LitRecord Stored() {
  LitRecord r;
  ClearRecord(r);
  SetField(r, Field::kAuthors, "Smith, J.\r\nJones, K.");
  SetField(r, Field::kYear, "1995");
  SetField(r, Field::kTitle, "A title");
  SetField(r, Field::kJournal, "A journal");
  SetKeyword(r, 0, "cancer");
  SetKeyword(r, 9, "cell");
  SetField(r, Field::kNumber, "12");
  SetField(r, Field::kAbstract, "An abstract.");
  r.publicationType = 3;
  r.status = 1;
  return r;
}

// The maximum is taken after the wrap to 16 bits, so 65537 counts as 1 and loses to 3. An empty
// index gives 0, and the result is right-aligned to six characters.
TEST(HighestNumberUsed, IsTheLargestUnsignedNumberShownInSixCharacters) {
  const struct {
    std::vector<std::string> numbers;
    const char* shown;
  } cases[] = {
      {{}, "     0"},
      {{"1", "2", "3", "7"}, "     7"},
      {{"5", "", "abc"}, "     5"},
      {{"42", "-1"}, " 65535"},    // -1 is the word 65535
      {{"65537", "3"}, "     3"},  // 65537 wraps to 1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatHighestNumber(HighestNumberUsed(IndexOf(c.numbers))), c.shown) << c.shown;
  }
}

// The bounds are full 32-bit values, so one outside 0..65535 is compared after the same wrap as
// the stored numbers. A range with first above last is empty, the limit ends the search after that
// many gaps, and a range up to 2147483647 must end without overflowing its counter.
TEST(UnusedNumbers, ListsTheGapsOfTheRangeAscending) {
  const struct {
    std::vector<std::string> numbers;
    int32_t first;
    int32_t last;
    size_t limit;
    std::vector<int32_t> unused;
  } cases[] = {
      {{}, 1, 0, 100, {}},
      {{"5"}, 1, 5, 100, {1, 2, 3, 4}},
      {{"7", "1", "3", "2", "3"}, 1, 7, 100, {4, 5, 6}},
      {{"2"}, 4, 3, 100, {}},
      {{"2"}, -1, 3, 100, {-1, 0, 1, 3}},
      {{""}, 0, 1, 100, {1}},                      // an empty number is 0
      {{"1"}, 65535, 65537, 100, {65535, 65536}},  // 65537 is stored as 1
      {{"65535"}, -2, 0, 100, {-2, 0}},            // -1 is stored as 65535
      {{"3"}, 1, 1000, 4, {1, 2, 4, 5}},
      {{}, 2147483646, 2147483647, 100, {2147483646, 2147483647}},
  };
  for (const auto& c : cases) {
    // Going through UsedNumbers gives the search a sorted list without duplicates, whatever order
    // the entries were inserted in.
    const std::vector<uint16_t> used = UsedNumbers(IndexOf(c.numbers));
    EXPECT_EQ(UnusedNumbers(used, c.first, c.last, c.limit), c.unused) << c.first << ".." << c.last;
  }
}

TEST(UsedNumbers, HoldsEachNumberOnce) {
  EXPECT_EQ(UsedNumbers(IndexOf({"7", "3", "7", "", "x"})), (std::vector<uint16_t>{0, 3, 7}));
}

TEST(NumberInUse, ComparesTheSixteenBitNumbers) {
  const RecordIndex index = IndexOf({"4", "65537", ""});
  EXPECT_TRUE(NumberInUse(index, 4));
  EXPECT_TRUE(NumberInUse(index, 1));
  EXPECT_TRUE(NumberInUse(index, 0));
  EXPECT_FALSE(NumberInUse(index, 5));
}

// Only leading blanks are skipped: a tab or a trailing blank makes the text invalid. A value
// beyond the 32-bit range gives no result instead of a clamped one.
TEST(ParseInteger, AcceptsBlanksSignAndDigitsOnly) {
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"12", 12},
      {"  17", 17},
      {"+3", 3},
      {"-4", -4},
      {"007", 7},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"12a", std::nullopt},
      {"1 ", std::nullopt},
      {"\t5", std::nullopt},
      {"1.5", std::nullopt},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483648", INT32_MIN},
      {"99999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(RecordFields, RoundTripThroughARecordAndCutAtTheCapacities) {
  const LitRecord stored = Stored();
  RecordFields f = FieldsOf(stored);
  EXPECT_EQ(f.authors, "Smith, J.\r\nJones, K.");
  EXPECT_EQ(f.keywords[9], "cell");
  EXPECT_EQ(f.publicationType, 3);
  EXPECT_EQ(f.status, 1);

  // Each text is longer than its field, so StoreFields has to cut: authors to 150 characters, a
  // keyword to 30, the number to 8, the abstract to 1499. Keyword 4 must stay empty beside the
  // overlong keyword 3.
  f.authors = std::string(200, 'a');
  f.keywords[3] = std::string(40, 'k');
  f.number = "1234567890";
  f.abstract = std::string(2000, 'x');
  f.publicationType = 5;
  f.status = 2;
  LitRecord r = stored;
  StoreFields(f, r);
  EXPECT_EQ(GetField(r, Field::kAuthors), std::string(150, 'a'));
  EXPECT_EQ(GetKeyword(r, 3), std::string(30, 'k'));
  EXPECT_EQ(GetKeyword(r, 4), "");
  EXPECT_EQ(GetField(r, Field::kNumber), "12345678");
  EXPECT_EQ(GetField(r, Field::kAbstract), std::string(1499, 'x'));
  EXPECT_EQ(r.publicationType, 5);
  EXPECT_EQ(r.status, 2);
}

TEST(RecordFields, ADamagedRecordShowsWhatItsFieldsCanHoldAndStoresBackUnchanged) {
  LitRecord damaged;
  // Without a terminator, reading has to stop at the size of each field instead of running on into
  // the next.
  std::memset(&damaged, 'd', sizeof damaged);  // no NUL in any field
  const RecordFields f = FieldsOf(damaged);
  EXPECT_EQ(f.authors, std::string(150, 'd'));
  EXPECT_EQ(f.year, std::string(8, 'd'));
  EXPECT_EQ(f.keywords[9], std::string(30, 'd'));
  EXPECT_EQ(f.abstract, std::string(1499, 'd'));
  EXPECT_FALSE(DiffersFrom(f, damaged));
  LitRecord r = damaged;
  StoreFields(f, r);
  const RecordFields again = FieldsOf(r);
  EXPECT_EQ(again.authors, f.authors);
  EXPECT_EQ(again.title, f.title);
  EXPECT_EQ(again.journal, f.journal);
  EXPECT_EQ(again.number, f.number);
  EXPECT_EQ(again.keywords, f.keywords);
  EXPECT_EQ(again.abstract, f.abstract);
}

// A code no button stands for becomes 0 in the fields, and StoreFields takes 0 as "leave the
// stored code". Saving such a record therefore keeps its 9.
TEST(RecordFields, ACodeWithoutAButtonShowsNoneAndIsKept) {
  LitRecord stored = Stored();
  stored.publicationType = 9;
  stored.status = 0;
  const RecordFields f = FieldsOf(stored);
  EXPECT_EQ(f.publicationType, 0);
  EXPECT_EQ(f.status, 0);
  EXPECT_FALSE(DiffersFrom(f, stored));
  LitRecord r = stored;
  StoreFields(f, r);
  EXPECT_EQ(r.publicationType, 9);
  EXPECT_EQ(r.status, 0);
}

TEST(DiffersFrom, AnyFieldChangedCounts) {
  const LitRecord stored = Stored();
  EXPECT_FALSE(DiffersFrom(FieldsOf(stored), stored));
  // The comparison is exact: a trailing blank, a change of case or " 12" for "12" each count as a
  // change.
  const std::vector<std::pair<const char*, std::function<void(RecordFields&)>>> edits = {
      {"authors", [](RecordFields& f) { f.authors += " "; }},
      {"year", [](RecordFields& f) { f.year = "1996"; }},
      {"title", [](RecordFields& f) { f.title = "a title"; }},
      {"journal", [](RecordFields& f) { f.journal.clear(); }},
      {"keyword 1", [](RecordFields& f) { f.keywords[0] = "Cancer"; }},
      {"keyword 6", [](RecordFields& f) { f.keywords[5] = "new"; }},
      {"keyword 10", [](RecordFields& f) { f.keywords[9].clear(); }},
      {"number", [](RecordFields& f) { f.number = " 12"; }},
      {"type", [](RecordFields& f) { f.publicationType = 1; }},
      {"status", [](RecordFields& f) { f.status = 2; }},
      {"abstract", [](RecordFields& f) { f.abstract = "An abstract"; }},
  };
  for (const auto& [name, edit] : edits) {
    // Starting from fresh fields leaves exactly one difference for each edit to be found by.
    RecordFields f = FieldsOf(stored);
    edit(f);
    EXPECT_TRUE(DiffersFrom(f, stored)) << name;
  }
}

// A single blank in the abstract is enough, while a chosen type and status alone are not.
TEST(HasInput, AnyTextCountsButNotTheButtons) {
  RecordFields f;
  f.publicationType = 4;
  f.status = 2;
  EXPECT_FALSE(HasInput(f));
  const std::vector<std::function<void(RecordFields&)>> edits = {
      [](RecordFields& f) { f.authors = "a"; },     [](RecordFields& f) { f.year = "1"; },
      [](RecordFields& f) { f.title = "t"; },       [](RecordFields& f) { f.journal = "j"; },
      [](RecordFields& f) { f.keywords[7] = "k"; }, [](RecordFields& f) { f.number = "3"; },
      [](RecordFields& f) { f.abstract = " "; },
  };
  for (size_t i = 0; i < edits.size(); ++i) {
    RecordFields g;
    edits[i](g);
    EXPECT_TRUE(HasInput(g)) << i;
  }
}

}  // namespace
}  // namespace litdex
