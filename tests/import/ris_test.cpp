/*
 * Feeds short RIS texts to the reader and checks the records, line numbers and notes that come
 * back. Ris() hands the text to the shared fixture, whose Read result holds the records and the
 * report of one reading. Several tests are tables: the loop completes a row to one RIS record,
 * asserts that exactly one record came out before indexing it, and prints the row when a check
 * fails. Expected text is in Windows-1252, so a two-byte UTF-8 letter in the input is a single
 * byte there. The last test compares 500 generated citations with records built straight from
 * them.
 */
#include <gtest/gtest.h>

#include "cli/corpus.h"
#include "import/citation.h"
#include "import/interchange_fixture.h"
#include "records/identifiers.h"

namespace litdex {
namespace {

using testing::Read;

// `limit` is how many records the sink takes before it stops the reading: 0 keeps none, 1 keeps
// the first. The default of -1 sets no limit, which the test of 500 records relies on.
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
  // The literal is split after \xED because a hex escape takes in as many hex digits as follow,
  // and the "a" of the name is one. The A1 line must add no third author.
  EXPECT_EQ(r.Field(0, Field::kAuthors),
            "Smith, John; Garc\xED"
            "a, Ana");
  EXPECT_EQ(r.Field(0, Field::kYear), "2003");
  EXPECT_EQ(r.Field(0, Field::kTitle), "A title");
  // The full journal name (JF), not its abbreviation (JO).
  EXPECT_EQ(r.Field(0, Field::kJournal), "Cell full name, 12(3): 100-110");
  EXPECT_EQ(r.Keywords(0), (std::vector<std::string>{"growth", "cell cycle"}));
  // The untagged line "that goes on." continues AB and is joined with one blank, while the UR
  // value starts a line of its own after CRLF.
  EXPECT_EQ(r.Field(0, Field::kAbstract), "An abstract that goes on.\r\nURL: http://example.org/");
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
  // Two kinds of joining are told apart here: a wrapped line continues its value after a blank,
  // but a second AB starts a new line. "US - based tools" looks like a tag with one blank before
  // the dash and must stay text, although "TY - JOUR" in that same shape must be read as a tag. In
  // the last row the en dash has a byte (\x96), the fi ligature becomes two letters, and the
  // Chinese character, which Windows-1252 lacks, becomes "?".
  const Case cases[] = {
      {"TY  - BOOK\nT1  - Book title\n", Field::kTitle, "Book title", 2},
      {"TY  - CHAP\nTI  - C\nT2  - In this book\n", Field::kJournal, "In this book", 2},
      {"TY  - RPRT\nTI  - R\nY1  - 1999/05/01\n", Field::kYear, "1999", 3},
      {"TY  - CONF\nTI  - C\nDA  - 2001/02/03\n", Field::kYear, "2001", 4},
      {"TY  - CPAPER\nA1  - Doe, J\n", Field::kAuthors, "Doe, J", 4},
      {"TY  - THES\nTI  - A thesis\n", Field::kTitle, "A thesis", 3},
      {"TY  - WHATEVER\nTI  - X\nJA  - Abbr\n", Field::kJournal, "Abbr", 5},
      {"TY  - JOUR\nTI  - X\nN2  - Notes as abstract\n", Field::kAbstract, "Notes as abstract", 1},
      {"TY  - JOUR\nTI  - X\nAB  - Wrapped by\nUS - based tools\n", Field::kAbstract,
       "Wrapped by US - based tools", 1},
      {"TY  - JOUR\nTI  - X\nAB  - First part\nAB  - Second part\n", Field::kAbstract,
       "First part\r\nSecond part", 1},
      {"TY  - JOUR\nTI  - X\nSP  - 5-9\n", Field::kJournal, "5-9", 1},
      {"TY  - JOUR\nTI  - X\nJO  - Nature\nSP  - 5\n", Field::kJournal, "Nature, 5", 1},
      {"TY  - JOUR\nTI  - X\nCN  - QA76.9\n", Field::kNumber, "", 1},     // not a number
      {"TY  - JOUR\nTI  - X\nCN  - 123456789\n", Field::kNumber, "", 1},  // over 8 digits
      {"TY - JOUR\nTI - One blank before the dash\n", Field::kTitle, "One blank before the dash",
       1},
      {"TY  - JOUR\nTI  - Cr\xC3\xB4ne \xE2\x80\x93 \xEF\xAC\x81nal \xE4\xB8\xAD\n", Field::kTitle,
       "Cr\xF4ne \x96 final ?", 1},
  };
  for (const Case& c : cases) {
    // ER is written without the blank after its dash, so these rows also check that a bare "ER  -"
    // closes a record.
    const Read r = Ris(c.body + "ER  -\n");
    ASSERT_EQ(r.records.size(), 1u) << c.body;
    EXPECT_EQ(r.Field(0, c.field), c.expected) << c.body;
    EXPECT_EQ(r[0].publicationType, c.type) << c.body;
  }
}

// The numbers beside the input are its line numbers, which the expected notes cite. A record is
// closed by ER, by the next TY or by the end of the text, and is kept only if something was in it.
// Adding or removing an input line shifts the expectations below.
TEST(RisReader, ARecordWithoutItsErLineIsKeptAndTold) {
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
          "TY  - JOUR\n"             // 11: nothing before the next TY either
          "TI  - Cut off by the end\n");
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.Field(0, Field::kTitle), "Missing its ER");
  EXPECT_EQ(r.Field(1, Field::kTitle), "Good");
  EXPECT_EQ(r.Field(2, Field::kTitle), "Cut off by the end");
  EXPECT_EQ(r.lines, (std::vector<int>{3, 5, 11}));
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{"line 1: text outside a record (before TY) ignored",
                                      "line 3: no ER line before the next TY, entry kept",
                                      "line 8: no authors, title or journal, entry skipped",
                                      "line 10: no authors, title or journal, entry skipped",
                                      "line 11: no ER line at the end, entry kept"}));
  EXPECT_EQ(r.report.Count(ImportNote::Kind::kSkipped), 2);
  EXPECT_EQ(r.report.Count(ImportNote::Kind::kWarning), 3);
  EXPECT_EQ(r.report.Summary(), "3 records imported; 2 entries skipped");
  // A sink that stops at a record without ER stops the reading there.
  const Read stopped = Ris("TY  - JOUR\nTI  - A\nTY  - JOUR\nTI  - B\nER  -\n", 0);
  // With a limit of 0 the sink refuses record A, which is handed over when the second TY is met. B
  // is complete, yet must not arrive after the refusal.
  EXPECT_TRUE(stopped.records.empty());
  EXPECT_TRUE(stopped.report.stopped);
}

// The type codes are matched with their case: "JOUR" gives 1, but "jour" falls to 5, the same type
// an unknown code such as WHATEVER gets in the test above.
TEST(RisReader, TypesAsATable) {
  const struct {
    const char* ty;
    int type;
  } cases[] = {{"JOUR", 1},   {"EJOUR", 1}, {"MGZN", 1},   {"NEWS", 1},   {"INPR", 1}, {"BOOK", 2},
               {"CHAP", 2},   {"EBOOK", 2}, {"ECHAP", 2},  {"EDBOOK", 2}, {"RPRT", 3}, {"THES", 3},
               {"GOVDOC", 3}, {"CONF", 4},  {"CPAPER", 4}, {"ELEC", 5},   {"GEN", 5},  {"jour", 5}};
  for (const auto& c : cases) {
    const Read r = Ris(std::string("TY  - ") + c.ty + "\nTI  - T\nER  -\n");
    ASSERT_EQ(r.records.size(), 1u) << c.ty;
    EXPECT_EQ(r[0].publicationType, c.type) << c.ty;
  }
}

// Where a row has two tags, the one that must win comes second, so a reader that kept the first
// name it met would fail. Read together, the rows rank JF before T2, then JO, JA, J2 and J1; the
// publisher in PB gives way to JO and serves when it is alone.
TEST(RisReader, TheFullJournalNameWinsOverItsAbbreviations) {
  const struct {
    const char* tags;
    const char* journal;
  } cases[] = {
      {"JO  - J Cell Sci\nJF  - Journal of Cell Science\n", "Journal of Cell Science"},
      {"JO  - J Cell Sci\nT2  - Journal of Cell Science\n", "Journal of Cell Science"},
      {"J2  - J Cell Sci\nT2  - Journal of Cell Science\n", "Journal of Cell Science"},
      {"T2  - Secondary\nJF  - Full\n", "Full"},
      {"JA  - Abbr A\nJO  - Abbr O\n", "Abbr O"},
      {"J2  - Abbr 2\nJA  - Abbr A\n", "Abbr A"},
      {"J2  - Abbr 2\n", "Abbr 2"},
      {"J1  - Abbr 1\nJ2  - Abbr 2\n", "Abbr 2"},
      {"PB  - Publisher\nJO  - Abbr O\n", "Abbr O"},
      {"PB  - Publisher\n", "Publisher"},
  };
  for (const auto& c : cases) {
    const Read r = Ris(std::string("TY  - JOUR\nTI  - T\n") + c.tags + "ER  -\n");
    ASSERT_EQ(r.records.size(), 1u) << c.tags;
    EXPECT_EQ(r.Field(0, Field::kJournal), c.journal) << c.tags;
  }
}

// The tag decides before the order of lines does: PY 2015 beats a DA 2016 that stands above it,
// and Y1 or DA is used when PY holds no year. A year must be a number by itself or the start of a
// valid eight-digit date. So 20170812 gives 2017, 20171312 fails on month 13, and in "12345 2010"
// the five-digit run is passed over. 0999 and 3001 are out of range.
TEST(RisReader, TheYearIsTheFirstPlausibleYearOfItsDates) {
  // The note cites the record's TY line, not the line of the date. It is expected only when a date
  // tag has text without a year in it; an empty PY or no date at all is silent.
  const std::string none = "line 1: no year in PY, Y1 or DA, year left empty";
  const struct {
    const char* dates;
    const char* year;
    std::vector<std::string> notes;
  } cases[] = {
      {"PY  - 2018/04\n", "2018", {}},
      {"DA  - Start date: 20170812\n", "2017", {}},
      {"PY  - c2001\n", "2001", {}},
      {"PY  - 2018 Apr-Jun\n", "2018", {}},
      {"Y1  - 1999///\n", "1999", {}},
      {"PY  - in press\nDA  - 2019/01/02/\n", "2019", {}},
      {"PY  - n.d.\nY1  - 2004\n", "2004", {}},
      {"DA  - 2016\nPY  - 2015\n", "2015", {}},
      {"PY  - 12345 2010\n", "2010", {}},
      {"PY  - 0999\n", "", {none}},
      {"PY  - 3001\n", "", {none}},
      {"DA  - 20171312\n", "", {none}},
      {"PY  - in press\n", "", {none}},
      {"PY  - \n", "", {}},
      {"", "", {}},
  };
  for (const auto& c : cases) {
    const Read r = Ris(std::string("TY  - JOUR\nTI  - T\n") + c.dates + "ER  -\n");
    ASSERT_EQ(r.records.size(), 1u) << c.dates;
    EXPECT_EQ(r.Field(0, Field::kYear), c.year) << c.dates;
    EXPECT_EQ(r.report.Lines(), c.notes) << c.dates;
  }
}

// Identifiers come out in a fixed order whatever the order of the tags: ISBN stands before ISSN
// even when the ISSN was read first. One of each kind is kept, the first. Values are also
// normalised: 00219533 becomes 0021-9533, a final x becomes X, and a DOI loses its resolver
// address or "doi:" prefix. The date 2018-07-15 has the eight digits of an ISSN, but its hyphens
// do not split them four and four, so it is refused.
TEST(RisReader, IdentifiersGoOnTheAbstractsLastLines) {
  const std::string noNumber = "line 1: SN holds no ISBN or ISSN, left out";
  const struct {
    const char* tags;
    const char* ids;  // as their lines
    std::vector<std::string> notes;
  } cases[] = {
      {"DO  - 10.1000/abc\nUR  - https://x.org/a\nUR  - https://x.org/b\nSN  - 0021-9533\n",
       "DOI: 10.1000/abc\r\nURL: https://x.org/a\r\nISSN: 0021-9533",
       {}},
      {"SN  - 978-0-00-000000-2\n", "ISBN: 978-0-00-000000-2", {}},
      {"SN  - 0-8044-2957-x\n", "ISBN: 0-8044-2957-X", {}},
      {"SN  - 1234-567X (Print); 2345-6789 (Electronic)\n", "ISSN: 1234-567X", {}},
      {"SN  - 9780000000002; 00219533\n", "ISBN: 9780000000002\r\nISSN: 0021-9533", {}},
      {"SN  - 0021-9533\nSN  - 978-0-00-000000-2\n",
       "ISBN: 978-0-00-000000-2\r\nISSN: 0021-9533",
       {}},
      {"SN  - TR-2018-07\n", "", {noNumber}},
      {"SN  - 2018-07-15\n", "", {noNumber}},
      {"DO  - https://doi.org/10.1000/XYZ\n", "DOI: 10.1000/XYZ", {}},
      {"DO  - doi: 10.1000/x\n", "DOI: 10.1000/x", {}},
      // A DOI wrapped onto a second line; non-ASCII percent-encoded, never transliterated.
      {"DO  - 10.1000/\n  abc\n", "DOI: 10.1000/abc", {}},
      {"DO  - 10.1000/\xC5\x82\n", "DOI: 10.1000/%C5%82", {}},
      {"UR  - https://x.org/Z\xC3\xBCrich\n", "URL: https://x.org/Z%C3%BCrich", {}},
      {"UR  - https://x.org/1 https://x.org/2\n", "URL: https://x.org/1", {}},
      {"UR  - https://x.org/1\nhttps://x.org/2\n", "URL: https://x.org/1", {}},
      // An ID that is a citation key; a record number is none.
      {"ID  - Smith2019\n", "Key: Smith2019", {}},
      {"ID  - 17\n", "", {}},
      // L1 and L2 are the reference manager's links to files.
      {"L1  - file:///home/a/x.pdf\nL2  - https://x.org/full\n", "", {}},
  };
  for (const auto& c : cases) {
    const Read r = Ris(std::string("TY  - JOUR\nTI  - T\nAB  - Text.\n") + c.tags + "ER  -\n");
    ASSERT_EQ(r.records.size(), 1u) << c.tags;
    RecordIdentifiers ids;
    // SplitIdentifiers returns the abstract without its identifier lines and fills `ids` with
    // them. Getting exactly "Text." back shows that no identifier, nor a tag that was left out,
    // leaked into the text.
    EXPECT_EQ(SplitIdentifiers(r.Field(0, Field::kAbstract), ids), "Text.") << c.tags;
    EXPECT_EQ(IdentifierLines(ids), c.ids) << c.tags;
    EXPECT_EQ(r.report.Lines(), c.notes) << c.tags;
  }
}

TEST(RisReader, EncodingsOfTheSource) {
  const std::string body = "TY  - JOUR\r\nAU  - M\xC3\xBCller, K\xC3\xA5re\r\nER  - \r\n";
  std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
  // The code points below 256 are the Latin-1 bytes, so pairing each byte with a zero byte gives
  // valid UTF-16: the zero goes second in little-endian and first in big-endian. The loop variable
  // is unsigned to keep \xFC and \xE5 positive.
  for (unsigned char c : std::string("TY  - JOUR\nAU  - M\xFCller, K\xE5re\nER  - \n")) {
    utf16le += static_cast<char>(c);
    utf16le += '\0';
    utf16be += '\0';
    utf16be += static_cast<char>(c);
  }
  // Two exports joined with cat: the second keeps its byte-order mark.
  const Read joined = Ris("\xEF\xBB\xBF" + body + "\xEF\xBB\xBF" + body);
  // If the second mark were kept as text, the second TY line would begin with three stray bytes
  // and not with its tag.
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
    // `source` is a reference into the array, so the pointer difference is the index of the
    // failing encoding. Printing the text itself would be of little use for UTF-16.
    ASSERT_EQ(r.records.size(), 1u) << &source - sources;
    EXPECT_EQ(r.Field(0, Field::kAuthors), "M\xFCller, K\xE5re");
  }
}

// Being stopped by the sink is recorded in the `stopped` flag alone; it is not reported as a
// warning or as a skipped entry.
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
  // Each citation is used twice, as RIS text and as the record expected from it, so both lists
  // stay in the same order and can be compared by index.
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
    // The loop covers the keyword slots up to kKeywordCount, empty ones too, so a keyword too many
    // fails as well as a missing one.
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
