// litdex-cli import pubmed|ris|bibtex.

#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "data/io.h"
#include "support/datafile_fixture.h"
#include "support/temp_dir.h"

namespace litdex::cli {
namespace {

using testing::AuthorsInFile;
using testing::TempDir;
using testing::WriteBytes;

class CitationImportTest : public ::testing::Test {
 protected:
  // Faults are shared by the process; clearing them here also covers a test that stops at a
  // failure.
  void TearDown() override { io::ClearFaults(); }
  TempDir dir;
  const std::string into = dir.File("into.lxf");
};

TEST_F(CitationImportTest, ImportsEachFormatAndTellsWhatWasSkippedOrCut) {
  WriteBytes(dir.File("a.ris"),
             "TY  - JOUR\nAU  - Zorn, Z\nTI  - T\nCN  - 17\nER  - \nTY  - JOUR\nPY  - 2001\n");
  // The LaTeX umlaut becomes the single byte FC in the datafile and the UTF-8 pair C3 BC when
  // listed.
  WriteBytes(dir.File("a.bib"), "@article{k, author = {M{\\\"u}ller, K}, title = {T}}\n");
  // 310 characters are more than the title field holds, so the record is kept with its title cut.
  WriteBytes(dir.File("a.nbib"), "PMID- 1\nAU  - Abel A\nTI  - " + std::string(310, 't') + "\n");
  CliRun r = Cli({"import", "ris", dir.File("a.ris"), into});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, dir.File("a.ris") + ":6: no authors, title or journal, entry skipped\n" +
                       "1 record imported; 1 entry skipped\n");
  r = Cli({"import", "bibtex", dir.File("a.bib"), into});
  EXPECT_EQ(r.err, "1 record imported\n");
  r = Cli({"import", "pubmed", dir.File("a.nbib"), into});
  EXPECT_EQ(r.err,
            dir.File("a.nbib") + ":1: title cut to fit\n1 record imported; 1 record cut to fit\n");
  // The three imports append to one file, so the authors stand in order of import. The list
  // command sorts by author but shows the place in the file first: Abel, imported last, is 2.
  EXPECT_EQ(AuthorsInFile(into), (std::vector<std::string>{"Zorn, Z", "M\xFCller, K", "Abel, A"}));
  // The call number of the RIS record is its number, in the list as well.
  EXPECT_EQ(Cli({"list", into}).out, "2\t0\tAbel, A\n1\t0\tM\xC3\xBCller, K\n0\t17\tZorn, Z\n");
}

TEST_F(CitationImportTest, AFileThatCannotBeReadImportsNothing) {
  WriteBytes(dir.File("a.ris"), "TY  - JOUR\nTI  - T\nER  - \n");
  // The first read fails, so the command must end without a record added.
  io::InjectFault(io::Op::kRead, 1, 100);
  const CliRun r = Cli({"import", "ris", dir.File("a.ris"), into});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "litdex-cli: " + dir.File("a.ris") + ": Input/output error\n");
  EXPECT_TRUE(AuthorsInFile(into).empty());
  const CliRun gone = Cli({"import", "bibtex", dir.File("gone.bib"), into});
  EXPECT_EQ(gone.status, 1);
}

TEST_F(CitationImportTest, AFullRecordListStopsTheImportAndKeepsWhatCameBefore) {
  // 16379 records leave room for one more. The first entry makes it 16380 and the second is
  // refused, so the status is 1 although one record was imported and kept.
  testing::WriteDatafile(into, std::vector<testing::RecordSpec>(16379, {"Same", ""}));
  WriteBytes(dir.File("a.ris"), "TY  - JOUR\nTI  - A\nER  -\nTY  - JOUR\nTI  - B\nER  -\n");
  const CliRun r = Cli({"import", "ris", dir.File("a.ris"), into});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Records imported: 1"), std::string::npos) << r.err;
  EXPECT_EQ(AuthorsInFile(into).size(), 16380u);
}

}  // namespace
}  // namespace litdex::cli
