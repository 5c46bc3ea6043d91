/*
 * Checks how a citation becomes the texts a record keeps. Tables of inputs first try the helpers
 * for journal texts, author lists, encodings, years and standard numbers. StoreCitation is then
 * given a filled CitationTexts, and its LitRecord is read back with GetField and GetKeyword, while
 * `cut` names what did not fit.
 */
#include "import/citation.h"

#include <gtest/gtest.h>

#include "import/interchange.h"
#include "import/source_identifiers.h"

namespace litdex {
namespace {

TEST(Journal, ComposedAndSplitAgain) {
  // A colon sets the pages off after a volume; without one a comma does, as in "Nature, 5-9". In
  // the last row the name has a comma of its own, so the split must keep "Lancet, 1993" together
  // and take 341 as the volume.
  const struct {
    JournalParts parts;
    const char* text;
  } cases[] = {
      {{"Nature", "12", "3", "123-130"}, "Nature, 12(3): 123-130"},
      {{"Nature", "12", "", "5"}, "Nature, 12: 5"},
      {{"Nature", "12", "", ""}, "Nature, 12"},
      {{"Nature", "", "", "5-9"}, "Nature, 5-9"},
      {{"Nature", "", "4", ""}, "Nature, (4)"},
      {{"", "12", "3", ""}, "12(3)"},
      {{"Nature", "", "", ""}, "Nature"},
      {{"Lancet, 1993", "341", "", "12"}, "Lancet, 1993, 341: 12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComposeJournal(c.parts), c.text);
    EXPECT_EQ(SplitJournal(c.text), c.parts) << c.text;
  }
}

// A space before the parenthesis, a colon without pages or plain words after the comma leave the
// whole text in the first part, so composing it again loses nothing.
TEST(Journal, TextsNotComposedThatWayStayWhole) {
  for (const char* text :
       {"J Biol Chem. 1993 Jan 5; 268(1): 123 30", "Annual Report, Part Two", "Nature, 12 (3)",
        "Nature: 5", "", "Proc, (Suppl 1)", "Nature, 12(3):"}) {
    EXPECT_EQ(SplitJournal(text), (JournalParts{text, "", "", ""})) << text;
    EXPECT_EQ(ComposeJournal(SplitJournal(text)), text);
  }
}

TEST(Authors, SplitIntoNames) {
  // Names end at semicolons, since the comma belongs inside a name; empty pieces and surrounding
  // white space are dropped.
  EXPECT_EQ(SplitAuthors("Smith, J.; Jones, K.;;\r\n Doe"),
            (std::vector<std::string>{"Smith, J.", "Jones, K.", "Doe"}));
  EXPECT_TRUE(SplitAuthors(" ; ").empty());
}

TEST(SourceText, EncodingsAreRecognised) {
  using std::string_literals::operator""s;
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    const char* name;
    // Strings with a length, because a const char* would end at the first NUL of the UTF-16 rows.
    // In the surrogate row D83D DE00 is U+1F600, four bytes in UTF-8.
    std::string bytes, text;
  } cases[] = {
      {"UTF-8", "M\xC3\xBCller", "M\xC3\xBCller"},
      {"UTF-8 with a mark", mark + "M\xC3\xBCller", "M\xC3\xBCller"},
      {"Windows-1252", "M\xFCller \x80", "M\xC3\xBCller \xE2\x82\xAC"},
      {"UTF-16 with a surrogate pair", "\xFF\xFEM\0\xFC\0=\xD8\x00\xDE"s,
       "M\xC3\xBC\xF0\x9F\x98\x80"},
      {"UTF-16 LE without a mark", "T\0Y\0 \0-\0\xFC\0\n\0"s, "TY -\xC3\xBC\n"},
      {"UTF-16 BE without a mark", "\0T\0Y\0 \0-\0\xFC\0\n"s, "TY -\xC3\xBC\n"},
      {"UTF-16 LE of one character", "@\0"s, "@"},
      {"a NUL in 8-bit text", "ab\0cdefgh"s, "ab\0cdefgh"s},
      {"marks in a row", mark + mark + mark + "TY" + mark + mark, "TY"},
      {"a mark on each joined part", mark + "ER\n" + mark + "TY\n" + mark + "ER", "ER\nTY\nER"},
      {"UTF-16 parts joined",
       "\xFF\xFE"
       "E\0R\0\n\0\xFF\xFET\0Y\0"s,
       "ER\nTY"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SourceText(c.bytes), c.text) << c.name;
}

TEST(StoreCitation, StoresEachTextAsTheRecordKeepsIt) {
  CitationTexts t;
  t.authors = {"  Smith, J.  ", "", "D\xC3\xB6\xC5\x82\xC4\x85"};
  t.title = "Two\nlines\r\nof title\t(tab)";
  t.year = "1999\n";
  // Repeats are found after lowering, so the first two make one keyword, and the blank one takes
  // no place.
  t.keywords = {"Cell Growth", "cell growth", "  ", "\xC3\x89TAT", std::string(40, 'K')};
  t.abstract = "para one\n\npara two";
  t.type = 9;
  std::string cut;
  const LitRecord r = StoreCitation(t, cut);
  EXPECT_EQ(GetField(r, Field::kAuthors), "Smith, J.; D\xF6la");
  EXPECT_EQ(GetField(r, Field::kTitle), "Two\r\nlines\r\nof title (tab)");
  EXPECT_EQ(GetField(r, Field::kYear), "1999");
  EXPECT_EQ(GetKeyword(r, 0), "cell growth");
  EXPECT_EQ(GetKeyword(r, 1), "\xC9tat");  // only A to Z are lowered
  EXPECT_EQ(GetKeyword(r, 2), std::string(30, 'k'));
  EXPECT_EQ(GetKeyword(r, 3), "");
  EXPECT_EQ(GetField(r, Field::kAbstract), "para one\r\n\r\npara two");
  EXPECT_EQ(r.publicationType, 5);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(cut, "keyword");
}

TEST(StoreCitation, ACutNeverSplitsALineBreak) {
  CitationTexts t;
  // A line break is stored as two characters. After 299 letters one place of the 300 is left, so
  // the break goes as a whole instead of leaving a lone CR.
  t.title = std::string(299, 'x') + "\nmore";
  std::string cut;
  const LitRecord r = StoreCitation(t, cut);
  EXPECT_EQ(GetField(r, Field::kTitle), std::string(299, 'x'));
  EXPECT_EQ(cut, "title");
}

// Years run from 1000 to 2999 and need a run of exactly four digits, or eight read as a date:
// 20170800 passes with its day of 00, 20171312 fails on month 13.
TEST(FirstYear, FindsTheFirstPlausibleYear) {
  const struct {
    const char* text;
    const char* year;
  } cases[] = {
      {"2019 Mar 15", "2019"},
      {"Spring 1998-1999", "1998"},
      {"12345", ""},
      {"n.d.", ""},
      {"Start date: 20170812", "2017"},
      {"20170800", "2017"},
      {"20171312", ""},
      {"c2001", "2001"},
      {"2018/04", "2018"},
      {"2018 Apr-Jun", "2018"},
      {"vol 0999, 2004", "2004"},
      {"3000 or 1000", "1000"},
      {"123 2999", "2999"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstYear(c.text), c.year) << c.text;
}

// The shape decides, not the check digit: 1234-5678 is taken although its weighted sum, 112, would
// ask for a 9. The first number of a kind stays, and an ISSN is stored with its hyphen and a
// capital X.
TEST(StandardNumbers, IsbnAndIssnByTheirShapes) {
  const struct {
    const char* text;
    bool found;
    const char* isbn;
    const char* issn;
  } cases[] = {
      {"0021-9533", true, "", "0021-9533"},
      {"0021953x (Print)", true, "", "0021-953X"},
      {"ISBN 978-3-16-148410-0", true, "978-3-16-148410-0", ""},
      {"0-306-40615-2", true, "0-306-40615-2", ""},
      {"9780306406157; 1234-5678; 0-306-40615-2", true, "9780306406157", "1234-5678"},
      {"2018-07-15", false, "", ""},
      {"123-4567", false, "", ""},
      {"12345678901", false, "", ""},
      {"978030640615X", false, "", ""},
      {"0021-9533abc", false, "", ""},
      {"TR-2018-07", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    RecordIdentifiers ids;
    EXPECT_EQ(ReadStandardNumbers(c.text, ids), c.found) << c.text;
    EXPECT_EQ(ids.isbn, c.isbn) << c.text;
    EXPECT_EQ(ids.issn, c.issn) << c.text;
  }
}

TEST(StoreCitation, IdentifiersAreKeptWholeOnTheAbstractsLastLines) {
  // With "URL: " in front this makes 14 + 1480 + 5 = 1499 characters, the whole field, so beside a
  // DOI line it is left out.
  const std::string longUrl = "https://x.org/" + std::string(1480, 'u');
  const struct {
    const char* name;
    std::string abstract;
    std::string pmid, doi, url, key;  // the reader's
    std::string stored;
    // A DOI line with its break takes 13 characters here, so 1490 letters of abstract shrink to
    // 1486 and "abstract" is reported.
    std::string cut;
  } cases[] = {
      {"the reader's", "Text.", "", "10.1/a", "", "k", "Text.\r\nDOI: 10.1/a\r\nKey: k", ""},
      // Lines the abstract ends with stay; the reader's fill only what they lack.
      {"the abstract's own first", "Text.\nDOI: 10.1/own\nKey: own", "", "10.1/a", "https://x.org",
       "", "Text.\r\nDOI: 10.1/own\r\nURL: https://x.org\r\nKey: own", ""},
      {"made storable", "", " 12 3", "https://dx.doi.org/10.1/\xC3\xA9 x",
       "http://x.org/a b\xC3\xA9", "",
       "PMID: 123\r\nDOI: 10.1/%C3%A9x\r\nURL: http://x.org/a%20b%C3%A9", ""},
      {"the abstract gives way", std::string(1490, 'a'), "", "10.1/a", "", "",
       std::string(1499 - 13, 'a') + "\r\nDOI: 10.1/a", "abstract"},
      {"an identifier too long is left out", "Text.", "", "10.1/a", longUrl, "",
       "Text.\r\nDOI: 10.1/a", "URL"},
  };
  for (const auto& c : cases) {
    CitationTexts t;
    t.title = "T";
    t.abstract = c.abstract;
    t.ids.pmid = c.pmid;
    t.ids.doi = c.doi;
    t.ids.url = c.url;
    t.ids.key = c.key;
    std::string cut;
    const LitRecord r = StoreCitation(t, cut);
    EXPECT_EQ(GetField(r, Field::kAbstract), c.stored) << c.name;
    EXPECT_EQ(cut, c.cut) << c.name;
  }
}

}  // namespace
}  // namespace litdex
