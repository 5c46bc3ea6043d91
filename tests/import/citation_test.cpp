#include "import/citation.h"

#include <gtest/gtest.h>

#include "import/interchange.h"

namespace litdex {
namespace {

TEST(Journal, ComposedAndSplitAgain) {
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

TEST(Journal, TextsNotComposedThatWayStayWhole) {
  for (const char* text :
       {"J Biol Chem. 1993 Jan 5; 268(1): 123 30", "Annual Report, Part Two", "Nature, 12 (3)",
        "Nature: 5", "", "Proc, (Suppl 1)", "Nature, 12(3):"}) {
    EXPECT_EQ(SplitJournal(text), (JournalParts{text, "", "", ""})) << text;
    EXPECT_EQ(ComposeJournal(SplitJournal(text)), text);
  }
}

TEST(Authors, SplitIntoNames) {
  EXPECT_EQ(SplitAuthors("Smith, J.; Jones, K.;;\r\n Doe"),
            (std::vector<std::string>{"Smith, J.", "Jones, K.", "Doe"}));
  EXPECT_TRUE(SplitAuthors(" ; ").empty());
}

TEST(SourceText, EncodingsAreRecognised) {
  using std::string_literals::operator""s;
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    const char* name;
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
  t.title = std::string(299, 'x') + "\nmore";
  std::string cut;
  const LitRecord r = StoreCitation(t, cut);
  EXPECT_EQ(GetField(r, Field::kTitle), std::string(299, 'x'));
  EXPECT_EQ(cut, "title");
}

TEST(FirstYear, FindsAFourDigitNumber) {
  EXPECT_EQ(FirstYear("2019 Mar 15"), "2019");
  EXPECT_EQ(FirstYear("Spring 1998-1999"), "1998");
  EXPECT_EQ(FirstYear("12345"), "");
  EXPECT_EQ(FirstYear("n.d."), "");
}

}  // namespace
}  // namespace litdex
