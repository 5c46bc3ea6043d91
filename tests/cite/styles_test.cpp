// The style repository: heads read, names and paths resolved, dependent styles sent to their
// installed parent.

#include "cite/styles.h"

#include <gtest/gtest.h>

#include "cite/cite_fixture.h"

namespace litdex {
namespace {

using testing::ParentLink;
using testing::StyleText;
using testing::TempDir;
using testing::WriteBytes;

// The input holds near misses next to the real values: a short title, a link that is not to a
// parent, and a category without a citation format. None of them may be taken.
TEST(StyleHead, TakesTheTitleParentLocaleAndFormatFromTheInfo) {
  const StyleHead head = ParseStyleHead(StyleText(
      "Journal of &amp; Things &#x2013; &#233;d.",
      "    <title-short>JT</title-short>\n" + ParentLink("elsevier-harvard") +
          "    <link href=\"http://example.org/doc\" rel=\"documentation\"/>\n"
          "    <category citation-format=\"author-date\"/>\n    <category field=\"biology\"/>\n",
      " default-locale=\"de-DE\""));
  EXPECT_TRUE(head.isStyle);
  // Named, hexadecimal and decimal references are all decoded to UTF-8: &#x2013; gives E2 80 93
  // and &#233; gives C3 A9. The literal is split because 'd' is a hex digit and would be read as
  // part of the \xA9 escape.
  EXPECT_EQ(head.title,
            "Journal of & Things \xE2\x80\x93 \xC3\xA9"
            "d.");
  EXPECT_EQ(head.parent, "elsevier-harvard");
  EXPECT_EQ(head.defaultLocale, "de-DE");
  EXPECT_EQ(head.citationFormat, "author-date");
}

TEST(StyleHead, OnlyACslStyleIsOne) {
  // These fail for different reasons: no text, no style element, a style element in another
  // namespace, and an element whose name merely begins with "style".
  const char* const notStyles[] = {
      "",
      "<?xml version=\"1.0\"?><html><title>Not a style</title></html>",
      "<style xmlns=\"http://www.w3.org/1999/xhtml\"><info><title>X</title></info></style>",
      "<stylesheet xmlns=\"http://purl.org/net/xbiblio/csl\"/>",
  };
  for (const char* text : notStyles) EXPECT_FALSE(ParseStyleHead(text).isStyle) << text;
  // Single quotes around the namespace are as good as double ones. A style without a title is
  // still a style, and its short title is not used in place of the missing one.
  const StyleHead untitled = ParseStyleHead(
      "<style xmlns='http://purl.org/net/xbiblio/csl'><info><title-short>S</title-short>"
      "</info></style>");
  EXPECT_TRUE(untitled.isStyle);
  EXPECT_EQ(untitled.title, "");
}

// A small repository with independent styles at the top and dependent ones in their subdirectory,
// as the tests below expect.
class RepositoryTest : public ::testing::Test {
 protected:
  // One file per outcome: orphan names a parent that is not there, chain names one that is itself
  // dependent, and dependent/apa.csl has the same name as an independent style. The last two files
  // are no styles.
  RepositoryTest() {
    io::MakeDirectories(repo + "dependent");
    WriteBytes(repo + "apa.csl", StyleText("American Psychological Association"));
    WriteBytes(repo + "vancouver.csl", StyleText("Vancouver", "", " default-locale=\"en-GB\""));
    WriteBytes(repo + "dependent/lancet-x.csl",
               StyleText("The Lancet X", ParentLink("vancouver"), " default-locale=\"fr-FR\""));
    WriteBytes(repo + "dependent/orphan.csl", StyleText("Orphan", ParentLink("gone")));
    WriteBytes(repo + "dependent/chain.csl", StyleText("Chain", ParentLink("lancet-x")));
    WriteBytes(repo + "dependent/apa.csl", StyleText("A dependent apa", ParentLink("vancouver")));
    WriteBytes(repo + "notes.txt", "no style");
    WriteBytes(repo + "broken.csl", "<html/>");
  }

  TempDir dir;
  const std::string repo = dir.File("styles/");
};

// Six styles are written but five are listed, since the dependent apa is hidden by the independent
// one. An orphan is listed although it cannot be resolved.
TEST_F(RepositoryTest, ListsEveryStyleByNameTheIndependentOneFirst) {
  std::vector<std::string> listed;
  // The star marks a dependent style, so the expected list also shows which of the two apa files
  // was taken.
  for (const StyleEntry& s : ListStyles(repo)) {
    listed.push_back(s.name + (s.dependent ? "*" : "") + " " + s.head.title);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"apa American Psychological Association",
                                              "chain* Chain", "lancet-x* The Lancet X",
                                              "orphan* Orphan", "vancouver Vancouver"}));
  // A repository that does not exist gives an empty list and no error.
  EXPECT_TRUE(ListStyles(dir.File("nothing/")).empty());
}

TEST_F(RepositoryTest, ResolvesNamesPathsAndDependentStyles) {
  // The file, title and locale count only where the problem is kNone; elsewhere they stay empty
  // and are not compared.
  struct Case {
    std::string style;
    StyleProblem problem;
    std::string file, title, locale;
  };
  const std::vector<Case> cases = {
      {"apa", StyleProblem::kNone, repo + "apa.csl", "American Psychological Association", ""},
      // The parent is read instead; the dependent style's own locale still holds.
      {"lancet-x", StyleProblem::kNone, repo + "vancouver.csl", "The Lancet X", "fr-FR"},
      {repo + "dependent/lancet-x.csl", StyleProblem::kNone, repo + "vancouver.csl", "The Lancet X",
       "fr-FR"},
      {"vancouver", StyleProblem::kNone, repo + "vancouver.csl", "Vancouver", "en-GB"},
      {"orphan", StyleProblem::kParentMissing, "", "", ""},
      // A parent that is itself dependent would be fetched from the network.
      {"chain", StyleProblem::kParentMissing, "", "", ""},
      {"nature", StyleProblem::kUnknown, "", "", ""},
      {repo + "none.csl", StyleProblem::kUnknown, "", "", ""},
      {repo, StyleProblem::kUnknown, "", "", ""},
      {"broken", StyleProblem::kNotAStyle, "", "", ""},
      {repo + "notes.txt", StyleProblem::kNotAStyle, "", "", ""},
      {"-o/etc/passwd", StyleProblem::kBadName, "", "", ""},
      {"--help", StyleProblem::kBadName, "", "", ""},
  };
  for (const Case& c : cases) {
    ResolvedStyle style;
    // The repository is passed explicitly, so the result does not hang on LITDEX_CSL_STYLES.
    EXPECT_EQ(ResolveStyle(c.style, style, repo), c.problem) << c.style;
    if (c.problem != StyleProblem::kNone) continue;
    EXPECT_EQ(style.file, c.file) << c.style;
    EXPECT_EQ(style.title, c.title) << c.style;
    EXPECT_EQ(style.defaultLocale, c.locale) << c.style;
  }
  // The parent's name is filled in even though resolving fails, so a caller can say which style is
  // missing.
  ResolvedStyle orphan;
  ResolveStyle("orphan", orphan, repo);
  EXPECT_EQ(orphan.parent, "gone");
  ResolvedStyle none;
  // A missing repository is told apart from a style that is missing in an existing one.
  EXPECT_EQ(ResolveStyle("apa", none, dir.File("nothing/")), StyleProblem::kNoRepository);
}

TEST_F(RepositoryTest, ARelativePathBecomesAbsoluteSoItNeverReadsAsAnOption) {
  // The working directory belongs to the whole process, so it is put back before the result is
  // checked. A failed assertion then cannot leave later tests in a directory about to be removed.
  const std::string cwd = io::CurrentDirectory();
  ASSERT_EQ(::chdir(repo.c_str()), 0);
  ResolvedStyle style;
  const StyleProblem problem = ResolveStyle("apa.csl", style, repo);
  ASSERT_EQ(::chdir(cwd.c_str()), 0);
  EXPECT_EQ(problem, StyleProblem::kNone);
  // RealPath is needed where the temporary directory is reached through a symbolic link, as the
  // current directory is reported with links resolved.
  EXPECT_EQ(style.file, io::RealPath(repo) + "/apa.csl");
}

TEST(StyleName, IsLettersDigitsAndDashesNotStartingWithOne) {
  // A digit may come first, as in "3-biotech", though a dash may not.
  for (const char* name : {"apa", "chicago-author-date", "iso690-author-date-en", "3-biotech"})
    EXPECT_TRUE(IsStyleName(name)) << name;
  // A dot, a slash or a space makes it no name, so "../apa" cannot climb out of the repository as
  // one.
  for (const char* name : {"", "-apa", "apa.csl", "styles/apa", "apa style", "../apa"})
    EXPECT_FALSE(IsStyleName(name)) << name;
}

}  // namespace
}  // namespace litdex
