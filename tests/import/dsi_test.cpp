/*
 * Checks the reader for DSI downloads, whose lines carry labels such as "Au:" and "Ti:" and may
 * continue on indented lines. A parameterised suite reads whole downloads and compares the
 * citations with expected records built from two samples. The remaining tests call the text
 * helpers directly for author order, year, blanks and keywords.
 */
#include "import/dsi.h"

#include <gtest/gtest.h>

#include "support/keeping_sink.h"

namespace litdex {
namespace {

using testing::Fields;
using testing::ReadRecordFields;

std::vector<ReadRecordFields> Read(const std::string& download) {
  return testing::ReadAll(ReadDsi, download);
}

const std::string kFirst =
    " Au:    J Smith, K Doe\r\n"
    " Ti:    A long\r\n"
    "        title\r\n"
    " So:    Nature 361, 12-15 (Jan 1993)\r\n"
    " Kwd:   cancer; Tumour Cells; x\r\n"
    " Abs:   Some\r\n"
    "        text.\r\n";
// Only the first author is turned round, the title's two lines are joined with one blank, and the
// year is taken from the end of the source.
const ReadRecordFields kFirstRecord =
    Fields("Smith, J, K Doe", "1993", "A long title", "Nature 361, 12-15 (Jan 1993)", "Some text.",
           {"cancer", "tumour cells", "x"});
const std::string kSecond =
    " Au:    JA Roe\r\n"
    " Ti:    Short\r\n"
    " So:    J Biol 1993; 268: 12\r\n";
// The year is empty although the source contains 1993, because no closing parenthesis follows it.
const ReadRecordFields kSecondRecord = Fields("Roe, JA", "", "Short", "J Biol 1993; 268: 12");

struct DsiCase {
  const char* what;
  std::string download;
  std::vector<ReadRecordFields> records;
};

class DsiDownloads : public ::testing::TestWithParam<DsiCase> {};

TEST_P(DsiDownloads, GiveTheirCitations) {
  EXPECT_EQ(Read(GetParam().download), GetParam().records) << GetParam().what;
}

// LfOnly and CrOnly each drop one half of every CR LF, so the same download can be read with
// either line end. Form feeds stay.
std::string LfOnly(std::string s) {
  std::string out;
  for (char c : s) {
    if (c != '\r') out.push_back(c);
  }
  return out;
}

std::string CrOnly(std::string s) {
  std::string out;
  for (char c : s) {
    if (c != '\n') out.push_back(c);
  }
  return out;
}

// A citation begins at its "Au:" line: text before the first one yields nothing, and a new one
// ends the citation before it even without a form feed. In the long-line case, 10 characters
// precede the b's, so 245 of them fit within 255. The expected author has only 140, because the
// author text has a shorter limit of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, DsiDownloads,
    ::testing::Values(
        DsiCase{"form feeds and blank lines after the last citation",
                kFirst + "\f\r\n" + kSecond + "\f\r\n\r\n\r\n",
                {kFirstRecord, kSecondRecord}},
        DsiCase{"LF only", LfOnly(kFirst + "\f\r\n" + kSecond), {kFirstRecord, kSecondRecord}},
        DsiCase{"CR only", CrOnly(kFirst + "\f\r\n" + kSecond), {kFirstRecord, kSecondRecord}},
        DsiCase{"no \"Au:\" line", " Ti:    x\r\n So:    y\r\n", {}},
        DsiCase{"lines before the first citation are passed over",
                "header\r\n\r\n" + kSecond,
                {kSecondRecord}},
        DsiCase{"an abstract running to the very end is kept",
                kSecond + " Abs:   last words",
                {Fields("Roe, JA", "", "Short", "J Biol 1993; 268: 12", "last words")}},
        DsiCase{"a citation without abstract leaves the next one whole",
                kSecond + kFirst,
                {kSecondRecord, kFirstRecord}},
        DsiCase{"a Kwd+: block is passed over",
                kSecond + " Kwd+:   more; words\r\n Abs:   Text\r\n\f\r\n",
                {Fields("Roe, JA", "", "Short", "J Biol 1993; 268: 12", "Text")}},
        DsiCase{"eleven keywords store ten",
                kSecond + " Kwd:   a; b; c; d; e; f; g; h; i; j; k\r\n",
                {Fields("Roe, JA", "", "Short", "J Biol 1993; 268: 12", "",
                        {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})}},
        DsiCase{"a line over 255 characters loses its rest",
                " Au:    A " + std::string(300, 'b') + "\r\n Ti:    T\r\n So:    S\r\n",
                {Fields(std::string(142 - 2, 'b') + ", A", "", "T", "S")}},
        DsiCase{"bytes from 0x80 kept",
                " Au:    J M\xFCller\r\n Ti:    \xC9t\xE9\r\n So:    S\r\n",
                {Fields("M\xFCller, J", "", "\xC9t\xE9", "S")}}));

TEST(DsiText, FirstAuthorReordered) {
  // The initials move behind the family name with a comma; a single word has nothing to move and
  // stays as it is.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"J Smith, K Doe", "Smith, J, K Doe"},
      {"JA Smith", "Smith, JA"},
      {"Smith", "Smith"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReorderFirstAuthor(c.in), c.out) << c.in;
}

TEST(DsiText, YearOnlyBeforeAClosingParenthesis) {
  // The year must stand between a blank and a closing parenthesis, so "Vol 1901 (May 1875)" gives
  // 1875 and not the earlier number.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Nature 361, 12-15 (Jan 1993)", "1993"},
      {"J Biol 1993; 268: 12", ""},
      {"Vol 1901 (May 1875)", "1875"},
      {"Rev 2001 (2003)", ""},  // "(2003)" has no blank before it
      {"Acta (Mar 2004)", "2004"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DsiYear(c.in), c.out) << c.in;
}

TEST(DsiText, CleaningAndKeywords) {
  // The label is removed and runs of blanks shrink to one; a line with only a label gives an empty
  // text.
  EXPECT_EQ(CleanDsiText(" Ti:    A   b  c"), "A b c");
  EXPECT_EQ(CleanDsiText(" Ti:"), "");
  EXPECT_EQ(SplitDsiKeywords(" Kwd:   cancer; Tumour Cells; x"),
            (std::vector<std::string>{"cancer", "tumour cells", "x"}));
  // Keywords are lowered and cut to 30 characters, so 40 capitals become 30 small letters.
  EXPECT_EQ(SplitDsiKeywords(" Kwd:   " + std::string(40, 'Q')),
            std::vector<std::string>{std::string(30, 'q')});
  EXPECT_TRUE(SplitDsiKeywords(" Kwd:").empty());
}

}  // namespace
}  // namespace litdex
