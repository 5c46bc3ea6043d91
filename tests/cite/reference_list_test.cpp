// Reference lists: records of each type through an author-date, a numeric and a note style,
// formatted by pandoc (skipped where it is not installed), and the run around it with a stand-in.

#include "cite/reference_list.h"

#include <gtest/gtest.h>

#include "cite/cite_fixture.h"
#include "cite/styles.h"
#include "data/messages.h"
#include "data/paths.h"
#include "export/record_writer.h"

namespace litdex {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

// Goes through the real exporter, so FormatReferences is fed the same CSL JSON that an export
// writes, not JSON written by hand.
std::string Json(const std::vector<testing::RecordSpec>& specs) {
  return ExportRecords(ExportFormat::kCslJson, testing::Records(specs));
}

// Runs the installed pandoc on the installed styles, with the language variables pinned so that
// the expected text does not depend on the machine's locale.
class PandocTest : public ::testing::Test {
 protected:
  // A skip raised in SetUp keeps the test body from running, so Cite can take pandoc and the
  // styles for granted. No directory is passed to ResolveStyle, so the probe for apa looks in the
  // same default repository that the tests use.
  void SetUp() override {
    if (!testing::HavePandoc()) GTEST_SKIP() << "pandoc is not installed";
    ResolvedStyle style;
    if (ResolveStyle("apa", style) != StyleProblem::kNone)
      GTEST_SKIP() << "citation-style-language-styles is not installed";
  }

  // The records' list in the style, in text unless told otherwise.
  std::string Cite(const std::string& style, const std::string& locale = "",
                   ReferenceFormat format = ReferenceFormat::kText) {
    // The format is passed twice, here to the setup and below to the run, and both must get the
    // same value.
    const CiteSetup setup = PrepareCitation({style, locale, format});
    // EXPECT and not ASSERT: a fatal assertion needs a function returning void. After a failure
    // the run goes on, and the caller compares whatever output came back.
    EXPECT_EQ(setup.problem, CiteProblem::kNone) << setup.detail;
    NoProgress progress;
    const ReferenceList list =
        FormatReferences(Json(testing::RecordsOfEachType()), setup, format, progress);
    EXPECT_EQ(list.problem, CiteProblem::kNone) << list.detail;
    return list.output;
  }

  // The tests get en-US from LANG. LC_ALL and LC_MESSAGES take precedence over LANG, so they have
  // to be unset, or a value from the developer's shell would decide the language.
  const ScopedEnv lang_{"LANG", "en_US.UTF-8"};
  const ScopedEnv all_{"LC_ALL", std::nullopt};
  const ScopedEnv messages_{"LC_MESSAGES", std::nullopt};
};

// Each style's key parts of every record: names, year, title, container, volume, pages and the
// DOI of the article (kept as the abstract's last line).
TEST_F(PandocTest, EachTypeInTheThreeKindsOfStyle) {
  // Parts are matched as substrings of the whole list, so a failure names the one reference that
  // differs and not the entire output.
  struct Case {
    std::string style;
    std::vector<std::string> parts;
  };
  // A part runs over a whole entry or most of it with single spaces, so a line wrapped inside an
  // entry would break the match. Letter case belongs to the style: the same record gives "Insulin
  // and the liver" in apa and "Insulin and the Liver" in the Chicago style.
  const std::vector<Case> cases = {
      {"apa",
       {"Smith, J. A., & Brown, K. (1995). Insulin and the liver. Diabetes Care, 12(3), 4\u20137. "
        "https://doi.org/10.2337/dc95-0004",
        "Adams, Z. (1990). The big book of cells. Oxford University Press.",
        "Clark, R. (2001). Water quality in rivers. Environment Agency.",
        "Dunn, D., & Evans, E. (1999). Fast sorting. Proceedings of the Sorting Conference, "
        "45\u201352.",
        "Evora, E. (2003). Notes on islands."}},
      {"vancouver",
       {"1. Smith JA, Brown K. Insulin and the liver. Diabetes Care. 1995;12(3):4\u20137.",
        "2. Adams Z. The big book of cells. Oxford University Press; 1990.",
        "3. Clark R. Water quality in rivers. Environment Agency; 2001.",
        "4. Dunn D, Evans E. Fast sorting. In: Proceedings of the Sorting Conference. 1999. "
        "p. 45\u201352.",
        "5. Evora E. Notes on islands. Geo Notes. 2003."}},
      {"chicago-note-bibliography",
       {"Smith, J. A., and K. Brown. \u201cInsulin and the Liver.\u201d Diabetes Care 12, no. 3 "
        "(1995): 4\u20137.",
        "Adams, Z. The Big Book of Cells. Oxford University Press, 1990.",
        "Clark, R. \u201cWater Quality in Rivers.\u201d Environment Agency, 2001.",
        "Dunn, D., and E. Evans. \u201cFast Sorting.\u201d In Proceedings of the Sorting "
        "Conference, 45\u201352, 1999.",
        "Evora, E. \u201cNotes on Islands.\u201d Geo Notes, 2003."}},
  };
  // One pandoc run per style; its parts are then looked up in that one result. Their order is not
  // checked here.
  for (const Case& c : cases) {
    const std::string list = Cite(c.style);
    for (const std::string& part : c.parts)
      EXPECT_NE(list.find(part), std::string::npos) << c.style << " lacks " << part << " in\n"
                                                    << list;
  }
}

TEST_F(PandocTest, TheOrderIsTheStylesOwn) {
  // Numbered in the order given; sorted by author.
  const std::string numeric = Cite("vancouver");
  EXPECT_LT(numeric.find("1. Smith"), numeric.find("2. Adams"));
  // Smith is the first record given but the last one in the sorted list, so this order cannot
  // simply be that of the input.
  const std::string sorted = Cite("apa");
  EXPECT_LT(sorted.find("Adams"), sorted.find("Clark"));
  EXPECT_LT(sorted.find("Evora"), sorted.find("Smith"));
}

// Shows the precedence: the locale asked for, then the style's own default, then the environment.
TEST_F(PandocTest, TheLocaleAskedForTheStylesAndTheEnvironmentsGiveTheLanguage) {
  // LANG is still en_US here, so the German "und" can only come from the argument.
  EXPECT_NE(Cite("chicago-note-bibliography", "de").find("Smith, J. A., und K. Brown"),
            std::string::npos);
  // No locale is given and LANG is English, so the German comes from the style itself.
  EXPECT_NE(Cite("chicago-author-date-de").find(" und "), std::string::npos);
  // Hides the fixture's LANG until the end of this test. The next check names neither a locale nor
  // a style with a German default, which leaves the environment to decide.
  const ScopedEnv lang("LANG", "de_DE.UTF-8");
  EXPECT_NE(Cite("chicago-note-bibliography").find(" und "), std::string::npos);
  // LANG is still German, yet the locale asked for brings back ", and".
  EXPECT_NE(Cite("chicago-note-bibliography", "en-US").find(", and K. Brown"), std::string::npos);
}

// The style sent to pandoc is the parent's file, while the title shown stays that of the style the
// user chose.
TEST_F(PandocTest, ADependentStyleIsFormattedInItsInstalledParent) {
  const CiteSetup setup = PrepareCitation({"plos-one"});
  ASSERT_EQ(setup.problem, CiteProblem::kNone);
  EXPECT_EQ(SplitPath(setup.styleFile).baseName, "plos");
  EXPECT_EQ(setup.styleTitle, "PLOS ONE");
  // The entry comes out in the parent's form, with initials after the name and no comma between
  // them.
  EXPECT_NE(Cite("plos-one").find("Smith JA, Brown K. Insulin and the liver."), std::string::npos);
}

// Cite returns a single string holding both forms, and SplitClipboardOutput takes it apart, so
// pandoc is not run a second time for the HTML.
TEST_F(PandocTest, TheClipboardGetsPlainTextAndHtmlFromOneRun) {
  const ClipboardForms forms =
      SplitClipboardOutput(Cite("vancouver", "", ReferenceFormat::kClipboard));
  // rfind with position 0 can match at index 0 alone, so a result of 0 means "starts with". The
  // same idiom is used below for the file signatures.
  EXPECT_EQ(forms.text.rfind("1. Smith JA, Brown K. Insulin and the liver.", 0), 0u) << forms.text;
  // A '<' here would mean that part of the HTML had ended up in the plain text.
  EXPECT_EQ(forms.text.find('<'), std::string::npos);
  EXPECT_NE(forms.html.find("csl-entry"), std::string::npos) << forms.html;
  // The number and the text of an entry are one paragraph, as pasted text should be.
  EXPECT_EQ(forms.html.find("csl-left-margin"), std::string::npos) << forms.html;
  // The HTML form has to keep the italics, which the plain text cannot carry.
  EXPECT_NE(SplitClipboardOutput(Cite("apa", "", ReferenceFormat::kClipboard))
                .html.find("<em>Diabetes Care</em>"),
            std::string::npos);
}

// Formats are told by marks that a bare list of entries would lack, such as the RTF header, the
// html element or the LaTeX document environment. Markdown has no such frame and is known by its
// emphasis.
TEST_F(PandocTest, StandaloneFormatsAreWholeDocuments) {
  EXPECT_EQ(Cite("apa", "", ReferenceFormat::kRtf).rfind("{\\rtf1", 0), 0u);
  const std::string html = Cite("apa", "", ReferenceFormat::kHtml);
  EXPECT_NE(html.find("<html"), std::string::npos);
  // The language follows from the fixture's LANG: en_US.UTF-8 becomes the tag en-US.
  EXPECT_NE(html.find("lang=\"en-US\""), std::string::npos);
  EXPECT_NE(Cite("apa", "", ReferenceFormat::kLatex).find("\\begin{document}"), std::string::npos);
  EXPECT_NE(Cite("apa", "", ReferenceFormat::kMarkdown).find("*Diabetes Care*, *12*(3), 4\u20137"),
            std::string::npos);
  // A .docx is a ZIP archive, which begins with these four bytes. The output is binary here, so it
  // must travel as a counted string and not as text ending at a zero byte.
  EXPECT_EQ(Cite("apa", "", ReferenceFormat::kDocx).rfind("PK\x03\x04", 0), 0u);
}

// Without pandoc: a stand-in shows what the processor is given and what becomes of its answer.
class ProcessorRunTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the environment already points at these
  // directories when they are made. The locales directory is left out on purpose; the one test
  // that needs it makes it.
  ProcessorRunTest() {
    io::MakeDirectories(repo);
    testing::WriteBytes(repo + "apa.csl", testing::StyleText("APA"));
    io::MakeDirectories(tmp);
  }
  ReferenceList Run(const std::string& json = Json(testing::RecordsOfEachType()),
                    ReferenceFormat format = ReferenceFormat::kText) {
    const CiteSetup setup = PrepareCitation({"apa", "", format});
    EXPECT_EQ(setup.problem, CiteProblem::kNone);
    NoProgress progress;
    return FormatReferences(json, setup, format, progress);
  }

  // The order of declaration matters: the paths are built from dir, and the variables from the
  // paths. Destruction goes the other way, so the variables are given up before the directory they
  // point to.
  TempDir dir;
  const std::string repo = dir.File("styles/");
  const std::string tmp = dir.File("tmp/");
  const ScopedEnv styles_{"LITDEX_CSL_STYLES", repo};
  const ScopedEnv locales_{"LITDEX_CSL_LOCALES", dir.File("no-locales/")};
  // A temporary directory of the test's own lets it list what a run leaves behind without meeting
  // files of other programs.
  const ScopedEnv tmpdir_{"TMPDIR", tmp};
  // The locale C names no language, so the run falls back to en-US, which the first test expects
  // in the processor's input.
  const ScopedEnv lang_{"LC_ALL", "C"};
};

TEST_F(ProcessorRunTest, OneRunReadsTheExportsCslJsonAndLeavesNoFileBehind) {
  const ScopedEnv processor("LITDEX_PANDOC", testing::WriteFakeProcessor(dir, "the list\\n"));
  const std::string json = Json(testing::RecordsOfEachType());
  const ReferenceList list = Run(json);
  EXPECT_EQ(list.problem, CiteProblem::kNone);
  EXPECT_EQ(list.output, "the list\n");
  // Compared byte for byte: the exported JSON must reach the processor unchanged.
  EXPECT_EQ(testing::ReadBytes(dir.File("JSON")), json);
  EXPECT_EQ(testing::ReadBytes(dir.File("INPUT")), ProcessorInput("en-US"));
  const std::string args = testing::ReadBytes(dir.File("ARGS"));
  // The arguments are stored one to a line, so the newline at the end proves that the path stops
  // there.
  EXPECT_NE(args.find("--csl=" + repo + "apa.csl\n"), std::string::npos) << args;
  EXPECT_EQ(args.find("--from=markdown"), args.rfind("--from=markdown"));  // one run
  // The run works through files in TMPDIR, and these must be gone once it returns.
  std::vector<io::DirEntry> left;
  ASSERT_TRUE(io::ListDirectory(tmp, left));
  EXPECT_TRUE(left.empty());
}

TEST_F(ProcessorRunTest, AFailedRunSaysWhatTheProcessorSaid) {
  const ScopedEnv processor(
      "LITDEX_PANDOC", testing::WriteFakeProcessor(dir, "Error parsing references\\n' >&2 '", 64));
  const ReferenceList list = Run();
  EXPECT_EQ(list.problem, CiteProblem::kProcessorFailed);
  // The message was printed with a newline at its end; the detail has none, so it can be put into
  // a longer text.
  EXPECT_EQ(list.detail, "Error parsing references");
  EXPECT_EQ(CiteProblemText(list.problem, list.detail),
            "The citation processor could not make the reference list:\nError parsing references");
}

TEST_F(ProcessorRunTest, TheRecordsFileThatCannotBeWrittenIsReported) {
  const ScopedEnv processor("LITDEX_PANDOC", testing::WriteFakeProcessor(dir, ""));
  std::vector<std::string> shown;
  // Collects the message instead of showing it. The lambda refers to the local vector, so the
  // routine must be taken out again before this test ends.
  SetMessageBoxRoutine([&](const std::string& text, const std::string&, unsigned) {
    shown.push_back(text);
    return kIdOk;
  });
  io::InjectFault(io::Op::kWrite, 1, io::kDiskWrite);
  const ReferenceList list = Run();
  // The faults and the message routine are shared by the whole process, so both are reset before
  // the assertions, one of which can end the test early.
  io::ClearFaults();
  SetMessageBoxRoutine(nullptr);
  EXPECT_EQ(list.problem, CiteProblem::kTemporaryFile);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0],
            "Problem writing the records for the citation processor\nI/O Error # 101\rCode: 180");
  EXPECT_FALSE(io::Exists(dir.File("ARGS")));  // nothing ran
}

TEST_F(ProcessorRunTest, ProblemsFoundBeforeAnythingRuns) {
  io::MakeDirectories(dir.File("no-locales"));
  // The only locale installed is de-DE. The bare language "de" is therefore accepted below, while
  // "xx" is not.
  testing::WriteBytes(dir.File("no-locales/locales-de-DE.xml"), "<locale/>");
  // A processor is present for the checks on styles and locales, so that its absence cannot be the
  // problem they report.
  const ScopedEnv processor("LITDEX_PANDOC", testing::WriteFakeProcessor(dir, ""));
  EXPECT_EQ(PrepareCitation({"nature"}).problem, CiteProblem::kUnknownStyle);
  EXPECT_EQ(PrepareCitation({"nature"}).detail, "nature");
  EXPECT_EQ(PrepareCitation({"-x"}).problem, CiteProblem::kBadStyleName);
  EXPECT_EQ(PrepareCitation({"apa", "xx"}).problem, CiteProblem::kUnknownLocale);
  EXPECT_EQ(PrepareCitation({"apa", "de'"}).problem, CiteProblem::kUnknownLocale);
  // The locale comes back as it was asked for, "de", and not widened to the de-DE of the file that
  // matched.
  EXPECT_EQ(PrepareCitation({"apa", "de"}).locale, "de");
  {
    // The braces end this override, so the last check sees the fixture's styles again and can fail
    // on nothing but the processor.
    const ScopedEnv none("LITDEX_CSL_STYLES", dir.File("nothing/"));
    EXPECT_EQ(PrepareCitation({"apa"}).problem, CiteProblem::kNoStyles);
  }
  // Both are needed: without the setting the processor is looked for on PATH, where an installed
  // pandoc would be found.
  const ScopedEnv noSetting("LITDEX_PANDOC", std::nullopt);
  const ScopedEnv path("PATH", "/nonexistent");
  const CiteSetup missing = PrepareCitation({"apa"});
  EXPECT_EQ(missing.problem, CiteProblem::kNoProcessor);
  EXPECT_EQ(CiteProblemText(missing.problem, missing.detail),
            "The citation processor pandoc is not installed. Install it with: apt-get install "
            "pandoc citation-style-language-styles");
}

// A failed save must leave the older list as it was, and a later one must still be able to replace
// it.
TEST(ReferenceFile, IsReplacedOnlyWhenWhole) {
  TempDir dir;
  const std::string path = dir.File("refs.docx");
  testing::WriteBytes(path, "older list");
  io::InjectFault(io::Op::kWrite, 1, io::kDiskWrite);
  EXPECT_FALSE(WriteReferenceFile(path, "new list"));
  io::ClearFaults();
  // The error is still there after ClearFaults, which drops the injected faults but not the error
  // already recorded.
  EXPECT_EQ(io::TakeError(), io::kDiskWrite);
  EXPECT_EQ(testing::ReadBytes(path), "older list");
  std::vector<io::DirEntry> entries;
  io::ListDirectory(dir.Path(), entries);
  // The one entry is refs.docx itself, so the failed attempt left no partial file beside it.
  EXPECT_EQ(entries.size(), 1u);
  EXPECT_TRUE(WriteReferenceFile(path, "new list"));
  EXPECT_EQ(testing::ReadBytes(path), "new list");
}

}  // namespace
}  // namespace litdex
