// litdex-cli import and merge.

#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "data/io.h"
#include "support/datafile_fixture.h"
#include "support/temp_dir.h"

namespace litdex::cli {
namespace {

using testing::AuthorsInFile;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Each test works in a directory of its own. Injected faults are state shared by the tests, so
// they are cleared at the end; one left by a test that stopped early would fail the file
// operations of the next.
class CliImportTest : public ::testing::Test {
 protected:
  void TearDown() override { io::ClearFaults(); }
  TempDir dir;
};

TEST_F(CliImportTest, ImportsDownloadsIntoANewOrAnExistingDatafile) {
  // The second record has no TI line and still counts. These lines end in LF and those of the dsi
  // text in CRLF.
  WriteBytes(dir.File("m.doc"), "AU: Smith J\nTI: T\nSO: Lancet, 1993, 1\nAU: Doe K\nSO: X\n");
  WriteBytes(dir.File("d.txt"), " Au:    J Roe\r\n Ti:    T\r\n So:    S (Jan 1990)\r\n");
  const std::string into = dir.File("into.lxf");
  CliRun r = Cli({"import", "medline", dir.File("m.doc"), into});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "2 records imported\n");
  r = Cli({"import", "dsi", dir.File("d.txt"), into});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "1 records imported\n");
  // The second import appends to what the first one made. The dsi reader turns "J Roe" into "Roe,
  // J", while the medline reader keeps "Smith J" as it stands.
  EXPECT_EQ(AuthorsInFile(into), (std::vector<std::string>{"Smith J", "Doe K", "Roe, J"}));
  // The lines are in order of author but begin with the position in the file: Doe K is the second
  // record there, so its line starts with 1. The imported records have number 0.
  EXPECT_EQ(Cli({"list", into}).out, "1\t0\tDoe K\n2\t0\tRoe, J\n0\t0\tSmith J\n");
}

TEST_F(CliImportTest, MergesAllOrChosenRecords) {
  testing::WriteDatafile(dir.File("s.lxf"), {{"A", "12"}, {"B", "x"}, {"C", "3"}, {"D", "4"}});
  const std::string into = dir.File("into.lxf");
  // The list names 3, 0, 1 and then 1 again. The repeated 1 counts once, so three records are
  // taken, and they arrive in the order of the source, not in that of the list.
  CliRun r = Cli({"merge", "--records", "3,0-1,1", dir.File("s.lxf"), into});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "3 records imported\n");
  EXPECT_EQ(AuthorsInFile(into), (std::vector<std::string>{"A", "B", "D"}));
  EXPECT_EQ(Cli({"merge", dir.File("s.lxf"), into}).status, 0);
  const std::string bytes = ReadBytes(into);
  // INTO held three records before, so the whole merge starts at byte 3 * kRecordSize, and its
  // records equal those of the source byte for byte.
  EXPECT_EQ(bytes.substr(3 * kRecordSize), ReadBytes(dir.File("s.lxf")));
  // Both copies of A have number 12, at positions 0 and 3, and the later one is listed first.
  EXPECT_EQ(Cli({"list", into}).out.substr(0, 14), "3\t12\tA\n0\t12\tA\n");
}

TEST_F(CliImportTest, UsageErrorsAndRefusals) {
  testing::WriteDatafile(dir.File("s.lxf"), {{"A", "1"}});
  WriteBytes(dir.File("m.doc"), "AU: A\r\nSO: S\r\n");
  // Status 2 stands for refused arguments, status 1 for a file operation that failed. The range
  // 2-1 runs backwards, and position 1 is past the end of a datafile whose one record is at 0.
  // S.LXF differs from the source in letter case alone and is refused as the source itself.
  const struct {
    std::vector<std::string> words;
    int status;
    const char* says;
  } rows[] = {
      {{"import", "pdf", dir.File("m.doc"), dir.File("i.lxf")}, 2, "not a kind of file to import"},
      {{"import", "medline", dir.File("m.doc"), dir.File("i.txt")},
       2,
       "a new datafile is named NAME.lxf"},
      {{"import", "medline", dir.File("m.doc")}, 2, "usage:"},
      {{"merge", "--records", "2-1", dir.File("s.lxf"), dir.File("i.lxf")}, 2, "--records"},
      {{"merge", "--records", "70000", dir.File("s.lxf"), dir.File("i.lxf")}, 2, "--records"},
      {{"merge", "--records", "1", dir.File("s.lxf"), dir.File("i.lxf")}, 2, "no record at"},
      {{"merge", dir.File("s.lxf"), dir.File("S.LXF")}, 2, "into itself"},
      {{"import", "medline", dir.File("s.lxf"), dir.File("s.lxf")}, 2, "into itself"},
      {{"import", "dsi", dir.File("none.txt"), dir.File("i.lxf")},
       1,
       ": No such file or directory\n"},
  };
  for (const auto& row : rows) {
    const CliRun r = Cli(row.words);
    EXPECT_EQ(r.status, row.status) << row.words[0] << " " << row.says;
    EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
  }
  EXPECT_FALSE(io::Exists(dir.File("i.lxf")));  // refused before anything was made
  EXPECT_EQ(AuthorsInFile(dir.File("s.lxf")), std::vector<std::string>{"A"});
}

// A failure leaves INTO as it was, or with whole records appended.
TEST_F(CliImportTest, FailuresExitOneWithWholeRecords) {
  WriteBytes(dir.File("m.doc"), "AU: A\r\nSO: S\r\nAU: B\r\nSO: S\r\nAU: C\r\nSO: S\r\n");
  testing::WriteDatafile(dir.File("into.lxf"), {{"Old", "1"}});
  // The write of record A succeeds and the second write, for B, fails, so C is not tried. The
  // message counts 1 record, and the file ends after Old and A with nothing of B.
  io::InjectFault(io::Op::kWrite, 2, io::kDiskWrite);
  CliRun r = Cli({"import", "medline", dir.File("m.doc"), dir.File("into.lxf")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "litdex-cli: " + dir.File("into.lxf") +
                       ": No space left on device\n1 records imported\n");
  EXPECT_EQ(AuthorsInFile(dir.File("into.lxf")), (std::vector<std::string>{"Old", "A"}));
  EXPECT_EQ(ReadBytes(dir.File("into.lxf")).size(), 2 * kRecordSize);

  // A download that cannot be read to its end is no whole import, for either reader.
  WriteBytes(dir.File("d.txt"), " Au:    J Roe\r\n Ti:    T\r\n So:    S\r\n");
  for (const char* kind : {"medline", "dsi"}) {
    const std::string source = dir.File(kind[0] == 'm' ? "m.doc" : "d.txt");
    // The fault is tied to the path of the source, so the use of INTO is not disturbed.
    io::InjectPathFault(source, io::Op::kRead, io::kDiskRead);
    r = Cli({"import", kind, source, dir.File("into.lxf")});
    io::ClearFaults();
    EXPECT_EQ(r.status, 1) << kind;
    EXPECT_EQ(r.err, "litdex-cli: " + source + ": Input/output error\n0 records imported\n");
  }

  // A datafile made for an import that fails before it takes a record is taken away again;
  // one that was there stays.
  testing::WriteDatafile(dir.File("s.lxf"), {{"A", "1"}});
  // The member source names the file whose opening fails. The ris row can use the medline text,
  // since the run does not get as far as its content.
  const struct {
    std::vector<std::string> words;
    const char* source;
  } failing[] = {
      {{"import", "medline", dir.File("m.doc"), dir.File("new.lxf")}, "m.doc"},
      {{"import", "dsi", dir.File("d.txt"), dir.File("new.lxf")}, "d.txt"},
      {{"import", "ris", dir.File("m.doc"), dir.File("new.lxf")}, "m.doc"},
      {{"merge", dir.File("s.lxf"), dir.File("new.lxf")}, "s.lxf"},
      {{"merge", "--records", "0", dir.File("s.lxf"), dir.File("new.lxf")}, "s.lxf"},
  };
  for (const auto& row : failing) {
    io::InjectPathFault(dir.File(row.source), io::Op::kOpen, io::kAccessDenied);
    EXPECT_EQ(Cli(row.words).status, 1) << row.words[0] << " " << row.words[1];
    io::ClearFaults();
    EXPECT_FALSE(io::Exists(dir.File("new.lxf"))) << row.words[0] << " " << row.words[1];
  }
  io::InjectPathFault(dir.File("m.doc"), io::Op::kOpen, io::kAccessDenied);
  EXPECT_EQ(Cli({"import", "medline", dir.File("m.doc"), dir.File("into.lxf")}).status, 1);
  io::ClearFaults();
  EXPECT_EQ(AuthorsInFile(dir.File("into.lxf")), (std::vector<std::string>{"Old", "A"}));

  // Here the target cannot be made, so no import starts and the message has no line with a count.
  io::InjectPathFault(dir.File("new.lxf"), io::Op::kCreate, io::kAccessDenied);
  r = Cli({"import", "medline", dir.File("m.doc"), dir.File("new.lxf")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "litdex-cli: " + dir.File("new.lxf") + ": Permission denied\n");
}

}  // namespace
}  // namespace litdex::cli
