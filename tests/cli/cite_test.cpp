// litdex-cli cite: the records (all, or a search's hits) as a reference list, its output, the
// style list and the errors, with a stand-in for pandoc where the processor's own work is not
// what is tested.

#include <gtest/gtest.h>

#include "cite/cite_fixture.h"
#include "cli/cli_run.h"

namespace litdex::cli {
namespace {

using testing::ReadBytes;
using testing::ScopedEnv;
using testing::WriteBytes;

class CiteTest : public ::testing::Test {
 protected:
  CiteTest() {
    testing::WriteTypedDatafile(path, testing::RecordsOfEachType());
    // A single record whose author sorts after those of the first file, so a test can tell the
    // order of the files from the order by author.
    testing::WriteTypedDatafile(other,
                                {{"Zorn, Z.", "9", "Late work", "Cell, 7: 1-2", "", "2010"}});
    io::MakeDirectories(repo + "dependent");
    WriteBytes(repo + "apa.csl", testing::StyleText("American Psychological Association"));
    WriteBytes(repo + "vancouver.csl", testing::StyleText("Vancouver"));
    WriteBytes(repo + "dependent/lancet.csl",
               testing::StyleText("The Lancet", testing::ParentLink("vancouver")));
  }
  // Faults outlive the test that set them, so they are cleared here, also when the test stopped
  // early.
  ~CiteTest() override { io::ClearFaults(); }

  CliRun Cite(std::vector<std::string> words) {
    words.insert(words.begin(), "cite");
    return Cli(words);
  }
  // The titles of the records the stand-in was given, in order.
  std::vector<std::string> TitlesGiven() const {
    std::vector<std::string> titles;
    const std::string json = ReadBytes(dir.File("JSON"));
    // Each title starts 10 characters after the match, the length of the key, colon, space and
    // opening quote, and runs to the next quote. A title holding a quote would come back cut
    // short, so the records used here have none.
    for (size_t at = json.find("\"title\": \""); at != std::string::npos;
         at = json.find("\"title\": \"", at + 1)) {
      const size_t start = at + 10;
      titles.push_back(json.substr(start, json.find('"', start) - start));
    }
    return titles;
  }

  testing::TempDir dir;
  const std::string path = dir.File("a.lxf");
  const std::string other = dir.File("b.lxf");
  const std::string repo = dir.File("styles/");
  const ScopedEnv styles_{"LITDEX_CSL_STYLES", repo};
  const ScopedEnv locales_{"LITDEX_CSL_LOCALES", dir.File("locales/")};
  // The script is written while the fixture is being built. A test that needs another answer sets
  // LITDEX_PANDOC again for its own scope.
  const ScopedEnv processor_{"LITDEX_PANDOC", testing::WriteFakeProcessor(dir, "the list\\n")};
};

TEST_F(CiteTest, CitesTheRecordsOrTheHitsOfTheSearchOptionsInOneRun) {
  const CliRun all = Cite({"--style", "apa", path});
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(all.out, "the list\n");
  EXPECT_EQ(all.err, "5 records formatted\n");
  // The record list's order: by author.
  EXPECT_EQ(TitlesGiven(), (std::vector<std::string>{"The big book of cells",
                                                     "Water quality in rivers", "Fast sorting",
                                                     "Notes on islands", "Insulin and the liver"}));
  // Two searches joined by --or: "liver" in the title finds one record and "book" the other. The
  // result keeps the order by author, not the order of the search terms.
  const CliRun hits =
      Cite({"-k", "liver", "-f", "title", "--or", "-k", "book", "--style=apa", path});
  EXPECT_EQ(hits.err, "2 records formatted\n");
  EXPECT_EQ(TitlesGiven(),
            (std::vector<std::string>{"The big book of cells", "Insulin and the liver"}));
  // One hit is reported in the singular.
  EXPECT_EQ(Cite({"--style", "apa", "--type", "report", path}).err, "1 record formatted\n");
  EXPECT_EQ(TitlesGiven(), (std::vector<std::string>{"Water quality in rivers"}));
  // Several datafiles: each in turn, still one run.
  WriteBytes(dir.File("ARGS"), "");
  // ARGS was emptied just before, so the count below covers this command alone.
  EXPECT_EQ(Cite({"--style", "apa", "-k", "a", other, path}).status, 0);
  // Zorn sorts last by author, yet comes first here: the files are taken in the order given and
  // sorted within themselves.
  EXPECT_EQ(TitlesGiven().front(), "Late work");
  const std::string args = ReadBytes(dir.File("ARGS"));
  // The option's first and last positions agree, so both datafiles went through one processor run.
  EXPECT_EQ(args.find("--citeproc"), args.rfind("--citeproc"));
}

// Follows one output file through a good save, two failures at different stages and a good save
// again.
TEST_F(CiteTest, TheOutputsExtensionGivesTheFormatAndItIsReplacedOnlyWhenWhole) {
  const std::string out = dir.File("refs.docx");
  // lancet is a dependent style, so the processor is given its parent's file, vancouver.csl. The
  // format comes from the .docx ending alone.
  EXPECT_EQ(Cite({"--style", "lancet", path, "-o", out}).status, 0);
  EXPECT_EQ(ReadBytes(out), "the list\n");
  const std::string args = ReadBytes(dir.File("ARGS"));
  EXPECT_NE(args.find("--to=docx\n"), std::string::npos);
  EXPECT_NE(args.find("--csl=" + repo + "vancouver.csl\n"), std::string::npos);

  WriteBytes(out, "older list");
  // Fails before anything is formatted, so this checks that a bad input does not touch the output.
  io::InjectPathFault(path, io::Op::kRead, 100);  // the datafile cannot be read
  const CliRun unread = Cite({"--style", "apa", path, "-o", out});
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.err, "litdex-cli: " + path + ": Input/output error\n");
  // The list is first written to a hidden file beside the output, and that is where this fault
  // strikes. The path is resolved because the fault is matched against the name actually opened.
  io::InjectPathFault(io::RealPath(dir.Path()) + "/.refs.docx.tmp", io::Op::kWrite, 101);
  const CliRun unwritten = Cite({"--style", "apa", path, "--output=" + out});
  EXPECT_EQ(unwritten.status, 1);
  EXPECT_NE(unwritten.err.find("cannot write " + out + " (I/O error 101)"), std::string::npos)
      << unwritten.err;
  // Neither the failed read nor the failed write has changed the file. The faults are spent by
  // now, so the next run succeeds without clearing them.
  EXPECT_EQ(ReadBytes(out), "older list");
  const CliRun again = Cite({"--style", "apa", path, "-o", out});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadBytes(out), "the list\n");
}

TEST_F(CiteTest, ListsTheInstalledStylesWithTheirTitles) {
  const CliRun all = Cite({"--list-styles"});
  EXPECT_EQ(all.status, 0);
  // Sorted by name, with dependent styles among the others and not marked.
  EXPECT_EQ(all.out,
            "apa\tAmerican Psychological Association\nlancet\tThe Lancet\nvancouver\tVancouver\n");
  // The word is matched without regard to case, and against the title as well as the name:
  // "psychological" below occurs in the title of apa alone.
  EXPECT_EQ(Cite({"--list-styles", "LANC"}).out, "lancet\tThe Lancet\n");
  EXPECT_EQ(Cite({"--list-styles", "psychological"}).out,
            "apa\tAmerican Psychological Association\n");
  const ScopedEnv none("LITDEX_CSL_STYLES", dir.File("nothing/"));
  // Without a repository the command fails and says what to install, instead of printing an empty
  // list.
  const CliRun missing = Cite({"--list-styles"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "litdex-cli: cite: No citation styles are installed. Install them with: apt-get "
            "install citation-style-language-styles\n");
}

TEST_F(CiteTest, UsageErrorsAndWhatIsMissing) {
  // Status 2 stands for a wrong command line, including a style or locale that cannot be used, and
  // 1 for a datafile that cannot be opened.
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string message;
  };
  // The option forms matter: "--style=-o" gives "-o" as the style's name, where it is refused, and
  // does not start an output option. Naming a datafile as the output is refused before it could be
  // replaced.
  const std::vector<Case> cases = {
      {{path}, 2, "no style given (--style STYLE)"},
      {{"--style", "apa"}, 2, "no datafile given"},
      {{"--style", "apa", dir.File("a.txt")}, 1, dir.File("a.txt") + ": No such file or directory"},
      {{"--style", "apa", path, "-o", dir.File("refs.pdf")},
       2,
       "A reference list can be saved as .txt, .html, .md, .rtf, .odt, .docx or .tex, not as " +
           dir.File("refs.pdf")},
      {{"--style", "apa", path, "-o", path}, 2, "is a datafile cited"},
      {{"--style", "nature", path},
       2,
       "This citation style is not installed (apt-get install citation-style-language-styles "
       "installs the style repository; a .csl file can be given by its path): nature"},
      {{"--style=-o", path}, 2, "A citation style's name cannot begin with '-': -o"},
      {{"--style", dir.File("a.lxf.csl"), path}, 2, "not installed"},
      {{"--style", path, path}, 2, "This file is no citation style (CSL): " + path},
      {{"--style", "apa", "--locale", "de DE", path},
       2,
       "No locale of citation-style-language-locales is for this language: de DE"},
      {{"--list-styles", "a", "b"}, 2, "--list-styles takes one word at most"},
      {{"--style", "apa", "--bogus", path}, 2, "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    const CliRun r = Cite(c.words);
    EXPECT_EQ(r.status, c.status) << c.words[0] << " " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Errors go to standard error alone, so redirected output never holds a message in place of a
    // list.
    EXPECT_EQ(r.out, "");
  }
  // One of the cases above named this datafile as the output. It must still have its five records
  // of fixed size.
  EXPECT_EQ(ReadBytes(path).size(), 5 * sizeof(LitRecord));  // never written over

  // Unsetting the variable is not enough, since pandoc would then be found on the PATH of a
  // machine that has it.
  const ScopedEnv noSetting("LITDEX_PANDOC", std::nullopt);
  const ScopedEnv emptyPath("PATH", "/nonexistent");
  const CliRun missing = Cite({"--style", "apa", path});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "litdex-cli: cite: The citation processor pandoc is not installed. Install it with: "
            "apt-get install pandoc citation-style-language-styles\n");
}

TEST_F(CiteTest, AFailingProcessorFailsTheRun) {
  // The quote in the text ends the script's quoted string, so the message goes to standard error.
  // The exit status is 1.
  const ScopedEnv failing("LITDEX_PANDOC",
                          testing::WriteFakeProcessor(dir, "pandoc: out of memory\\n' >&2 '", 1));
  const std::string out = dir.File("refs.txt");
  WriteBytes(out, "older list");
  const CliRun r = Cite({"--style", "apa", path, "-o", out});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "litdex-cli: cite: The citation processor could not make the reference list:\n"
            "pandoc: out of memory\n");
  // The output file is left alone when the processor fails, so the older list survives.
  EXPECT_EQ(ReadBytes(out), "older list");
}

TEST_F(CiteTest, HelpTellsTheStylesTheFormatsAndWhatToInstall) {
  const CliRun help = Cite({"--help"});
  EXPECT_EQ(help.status, 0);
  // Looks for key phrases and not the full text, so the wording around them can change.
  for (const char* part : {"--style STYLE", "--locale L", ".docx", "--list-styles [WORD]",
                           "apt-get install pandoc citation-style-language-styles"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
  // The general help has to mention the command too, with its usage line.
  EXPECT_NE(Cli({"--help"}).out.find("cite --style STYLE [search options] FILE.lxf..."),
            std::string::npos);
}

}  // namespace
}  // namespace litdex::cli
