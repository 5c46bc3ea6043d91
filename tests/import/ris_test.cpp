#include <gtest/gtest.h>

#include "cli/corpus.h"
#include "import/citation.h"
#include "import/interchange_fixture.h"

namespace litdex {
namespace {

using testing::Read;

Read Ris(const std::string& text, int limit = -1) {
  return testing::ReadSource(InterchangeFormat::kRis, text, limit);
}

TEST(RisReader, ReadsTheCommonTags) {
  const Read r =
      Ris("TY  - JOUR\r\n"
          "AU  - Smith, John\r\n"
          "A1  - ignored, as AU came first\r\n"
          "AU  - Garc\xC3\xAD"
          "a, Ana\r\n"
          "PY  - 2003///\r\n"
          "TI  - A title\r\n"
          "JO  - Cell\r\n"
          "JF  - Cell full name\r\n"
          "VL  - 12\r\n"
          "IS  - 3\r\n"
          "SP  - 100\r\n"
          "EP  - 110\r\n"
          "KW  - Growth\r\n"
          "KW  - Cell cycle\r\n"
          "AB  - An abstract\r\n"
          "that goes on.\r\n"
          "CN  - 17\r\n"
          "UR  - http://example.org/\r\n"
          "ER  - \r\n");
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.Field(0, Field::kAuthors),
            "Smith, John; Garc\xED"
            "a, Ana");
  EXPECT_EQ(r.Field(0, Field::kYear), "2003");
  EXPECT_EQ(r.Field(0, Field::kTitle), "A title");
  EXPECT_EQ(r.Field(0, Field::kJournal), "Cell, 12(3): 100-110");
  EXPECT_EQ(r.Keywords(0), (std::vector<std::string>{"growth", "cell cycle"}));
  EXPECT_EQ(r.Field(0, Field::kAbstract), "An abstract that goes on.");
  EXPECT_EQ(r.Field(0, Field::kNumber), "17");
  EXPECT_EQ(r[0].status, 2);
  EXPECT_TRUE(r.report.notes.empty());
}

TEST(RisReader, TypesAndTagAlternatives) {
  struct Case {
    std::string body;
    Field field;
    std::string expected;
    int type;
  };
  const Case cases[] = {
      {"TY  - BOOK\nT1  - Book title\n", Field::kTitle, "Book title", 2},
      {"TY  - CHAP\nTI  - C\nT2  - In this book\n", Field::kJournal, "In this book", 2},
      {"TY  - RPRT\nTI  - R\nY1  - 1999/05/01\n", Field::kYear, "1999", 3},
      {"TY  - CONF\nTI  - C\nDA  - 2001/02/03\n", Field::kYear, "2001", 4},
      {"TY  - CPAPER\nA1  - Doe, J\n", Field::kAuthors, "Doe, J", 4},
      {"TY  - THES\nTI  - A thesis\n", Field::kTitle, "A thesis", 5},
      {"TY  - WHATEVER\nTI  - X\nJA  - Abbr\n", Field::kJournal, "Abbr", 5},
      {"TY  - JOUR\nTI  - X\nN2  - Notes as abstract\n", Field::kAbstract, "Notes as abstract", 1},
      {"TY  - JOUR\nTI  - X\nAB  - Wrapped by\nUS - based tools\n", Field::kAbstract,
       "Wrapped by US - based tools", 1},
      {"TY  - JOUR\nTI  - X\nAB  - First part\nAB  - Second part\n", Field::kAbstract,
       "First part\r\nSecond part", 1},
      {"TY  - JOUR\nTI  - X\nSP  - 5-9\n", Field::kJournal, "5-9", 1},
      {"TY  - JOUR\nTI  - X\nJO  - Nature\nSP  - 5\n", Field::kJournal, "Nature, 5", 1},
      {"TY  - JOUR\nTI  - X\nPY  - in press\n", Field::kYear, "in press", 1},
      {"TY  - JOUR\nTI  - X\nCN  - QA76.9\n", Field::kNumber, "", 1},     // not a number
      {"TY  - JOUR\nTI  - X\nCN  - 123456789\n", Field::kNumber, "", 1},  // over 8 digits
      {"TY - JOUR\nTI - One blank before the dash\n", Field::kTitle, "One blank before the dash",
       1},
      {"TY  - JOUR\nTI  - Cr\xC3\xB4ne \xE2\x80\x93 \xEF\xAC\x81nal \xE4\xB8\xAD\n", Field::kTitle,
       "Cr\xF4ne \x96 final ?", 1},
  };
  for (const Case& c : cases) {
    const Read r = Ris(c.body + "ER  -\n");
    ASSERT_EQ(r.records.size(), 1u) << c.body;
    EXPECT_EQ(r.Field(0, c.field), c.expected) << c.body;
    EXPECT_EQ(r[0].publicationType, c.type) << c.body;
  }
}

TEST(RisReader, BrokenRecordsAreSkippedWithTheirLinesAndTheRestIsRead) {
  const Read r =
      Ris("Exported by some tool\n"  // 1
          "\n"                       // 2
          "TY  - JOUR\n"             // 3
          "TI  - Missing its ER\n"   // 4
          "TY  - JOUR\n"             // 5
          "TI  - Good\n"             // 6
          "ER  - \n"                 // 7
          "TY  - JOUR\n"             // 8
          "ER  - \n"                 // 9: nothing in it
          "TY  - JOUR\n"             // 10
          "TI  - Cut off by the end\n");
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.Field(0, Field::kTitle), "Good");
  EXPECT_EQ(r.lines, (std::vector<int>{5}));
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{"line 1: text outside a record (before TY) ignored",
                                      "line 3: no ER line before the next TY, entry skipped",
                                      "line 8: no authors, title or journal, entry skipped",
                                      "line 10: no ER line at the end, entry skipped"}));
  EXPECT_EQ(r.report.Count(ImportNote::Kind::kSkipped), 3);
  EXPECT_EQ(r.report.Count(ImportNote::Kind::kWarning), 1);
  EXPECT_EQ(r.report.Summary(), "1 record imported; 3 entries skipped");
}

TEST(RisReader, EncodingsOfTheSource) {
  const std::string body = "TY  - JOUR\r\nAU  - M\xC3\xBCller, K\xC3\xA5re\r\nER  - \r\n";
  std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
  for (unsigned char c : std::string("TY  - JOUR\nAU  - M\xFCller, K\xE5re\nER  - \n")) {
    utf16le += static_cast<char>(c);
    utf16le += '\0';
    utf16be += '\0';
    utf16be += static_cast<char>(c);
  }
  // Two exports joined with cat: the second keeps its byte-order mark.
  const Read joined = Ris("\xEF\xBB\xBF" + body + "\xEF\xBB\xBF" + body);
  EXPECT_EQ(joined.records.size(), 2u);
  EXPECT_TRUE(joined.report.notes.empty());
  // UTF-16 without its byte-order mark too, as some programs write it.
  const std::string sources[] = {body,
                                 "\xEF\xBB\xBF" + body,
                                 "TY  - JOUR\r\nAU  - M\xFCller, K\xE5re\r\nER  - \r\n",
                                 utf16le,
                                 utf16be,
                                 utf16le.substr(2),
                                 utf16be.substr(2)};
  for (const std::string& source : sources) {
    const Read r = Ris(source);
    ASSERT_EQ(r.records.size(), 1u) << &source - sources;
    EXPECT_EQ(r.Field(0, Field::kAuthors), "M\xFCller, K\xE5re");
  }
}

TEST(RisReader, TheSinkCanStopTheReading) {
  const Read r = Ris("TY  - JOUR\nTI  - A\nER  -\nTY  - JOUR\nTI  - B\nER  -\n", 1);
  EXPECT_EQ(r.records.size(), 1u);
  EXPECT_TRUE(r.report.stopped);
  EXPECT_TRUE(r.report.notes.empty());
}

}  // namespace
}  // namespace litdex

namespace litdex {
namespace {

TEST(RisReader, ReadsAReferenceManagersExportWhole) {
  cli::Corpus corpus(3);
  std::string ris;
  std::vector<LitRecord> expected;
  for (int i = 0; i < 500; ++i) {
    const cli::Citation c = corpus.Next(i);
    ris += cli::RisCitation(c);
    expected.push_back(cli::CitationRecord(c));
  }
  const testing::Read r = Ris(ris);
  ASSERT_EQ(r.records.size(), expected.size());
  EXPECT_TRUE(r.report.notes.empty());
  for (size_t i = 0; i < expected.size(); ++i) {
    for (Field f : {Field::kAuthors, Field::kYear, Field::kTitle}) {
      EXPECT_EQ(r.Field(i, f), GetField(expected[i], f));
    }
    for (int k = 0; k < kKeywordCount; ++k)
      EXPECT_EQ(GetKeyword(r[i], k), GetKeyword(expected[i], k));
    EXPECT_EQ(r[i].publicationType, expected[i].publicationType);
    // The datafile's journal has the year in it; the RIS export has it in PY alone.
    EXPECT_EQ(SplitJournal(r.Field(i, Field::kJournal)).pages,
              SplitJournal(GetField(expected[i], Field::kJournal)).pages);
  }
}

}  // namespace
}  // namespace litdex
