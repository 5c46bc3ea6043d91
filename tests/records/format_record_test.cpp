/*
 * Checks the two steps from a record to printable lines. FormatRecord expands a template into text
 * that ends in CR LF unless the size limit is reached, and PrintedLines splits such text at its
 * CRs. The FormatRecord tests start from one sample record and change just the fields they are
 * about.
 */
#include "records/format_record.h"

#include <gtest/gtest.h>

namespace litdex {
namespace {

LitRecord Sample() {
  LitRecord r;
  // Clearing first leaves keywords 3 to 9 empty, which the keyword cases rely on.
  ClearRecord(r);
  SetField(r, Field::kAuthors, "Smith, J.");
  SetField(r, Field::kYear, "1995");
  SetField(r, Field::kTitle, "A study on the use of nosepicking as occupation therapy.");
  SetField(r, Field::kJournal, "Am. J. Usel. Sc. 12: 45-93");
  SetKeyword(r, 0, "nosepicking");
  SetKeyword(r, 1, "therapy");
  SetKeyword(r, 2, "study");
  SetField(r, Field::kAbstract, "This study has been done.");
  SetField(r, Field::kNumber, "1313");
  r.publicationType = 1;
  r.status = 1;
  return r;
}

// Capital letters that name a field are replaced; lower case letters, digits and punctuation pass
// through. Nothing is put between adjacent fields, as ArticleIn shows.
TEST(FormatRecord, FollowsTheTemplateLetters) {
  const struct {
    const char* templ;
    const char* text;
  } cases[] = {
      {"", "\r\n"},
      {"A, Y. T J",
       "Smith, J., 1995. A study on the use of nosepicking as occupation therapy. Am. J. Usel. "
       "Sc. 12: 45-93\r\n"},
      {"K", "nosepicking / therapy / study\r\n"},
      {"PS", "ArticleIn\r\n"},
      {"N: R", "1313: This study has been done.\r\n"},
      {"a y, 9!", "a y, 9!\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatRecord(Sample(), c.templ), c.text) << c.templ;
}

TEST(FormatRecord, KeywordsLeaveNoTraceOfEmptyFields) {
  LitRecord r = Sample();
  SetKeyword(r, 0, "");
  SetKeyword(r, 1, "alpha");
  SetKeyword(r, 2, "");
  SetKeyword(r, 9, "omega");
  EXPECT_EQ(FormatRecord(r, "[K]"), "[alpha / omega]\r\n");
}

TEST(FormatRecord, WritesTypeThreeAsManualAndNothingForUnknownCodes) {
  LitRecord r = Sample();
  r.publicationType = 3;
  r.status = 2;
  EXPECT_EQ(FormatRecord(r, "P S"), "Manual Out\r\n");
  r.publicationType = 0;
  r.status = 9;
  EXPECT_EQ(FormatRecord(r, "<P><S>"), "<><>\r\n");
}

TEST(FormatRecord, StopsAtTheLimitWithoutLineEnd) {
  LitRecord r = Sample();
  SetField(r, Field::kAbstract, std::string(100, 'x') + "\r\n");
  // One copy of the field takes 102 characters, so 254 copies would need 25908. The 2500 that fit
  // are 24 whole copies and 52 letters of the next.
  const std::string out = FormatRecord(r, std::string(254, 'R'));
  EXPECT_EQ(out.size(), 2500u);
  EXPECT_EQ(out.substr(0, 103), std::string(100, 'x') + "\r\nx");
  EXPECT_NE(out.substr(2498), "\r\n");
  // Exactly at the limit: the line end no longer fits.
  SetField(r, Field::kAbstract, std::string(1250, 'y'));
  EXPECT_EQ(FormatRecord(r, "RR"), std::string(2500, 'y'));
}

// A text cut at the limit can end in a bare CR, which still ends a line. Text after the last CR is
// dropped, so "no end" gives no lines.
TEST(PrintedLines, EndsALineAtEachCrAndDropsWhatFollowsTheLast) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"Smith, J., 1995.\r\n", {"Smith, J., 1995."}},
      {"Abstract\r\nwith\r\n\r\nbreaks.\r\n", {"Abstract", "with", "", "breaks."}},
      {"no end", {}},
      {"one\r\nrest", {"one"}},
      {"\r\n", {""}},
      {"cut\r", {"cut"}},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintedLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace litdex
