/*
 * Tests the export subcommand, which turns the records of a datafile into RIS, BibTeX or CSL-JSON.
 * The fixture writes a two-record datafile before each test, and Export() puts the subcommand's
 * name before the words and runs them through Cli(). Results are compared as whole RIS texts held
 * in two constants, so the order of records, the encoding and the line ends are checked together.
 * Injected faults stay set across runs and are cleared after each test.
 */
#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "data/io.h"
#include "support/datafile_fixture.h"
#include "support/temp_dir.h"

namespace litdex::cli {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // File order: Zorn, M\xFCller; list order: M\xFCller, Zorn.
    testing::WriteDatafile(path, {{"Zorn, Z.", "7", "Cell growth", "Cell, 12(3): 5-9", "", "1993"},
                                  {"M\xFCller, K.", "12", "The catalog", "Lancet", "", "1990"}});
  }
  void TearDown() override { io::ClearFaults(); }

  // `words` is taken by value, so inserting the name at the front leaves the caller's list as it
  // was.
  CliRun Export(std::vector<std::string> words) {
    words.insert(words.begin(), "export");
    return Cli(words);
  }

  TempDir dir;
  // Its initializer calls dir.File(), so it has to stay declared after `dir`: members are built in
  // the order of declaration.
  const std::string path = dir.File("a.lxf");
};

const char kMullerRis[] =
    "TY  - JOUR\r\nAU  - M\xC3\xBCller, K.\r\nPY  - 1990\r\nTI  - The catalog\r\nJO  - Lancet\r\n"
    "CN  - 12\r\nER  - \r\n\r\n";
// The journal field "Cell, 12(3): 5-9" is taken apart into JO Cell, VL 12, IS 3, SP 5 and EP 9.
// The record's number, 7, goes to CN.
const char kZornRis[] =
    "TY  - JOUR\r\nAU  - Zorn, Z.\r\nPY  - 1993\r\nTI  - Cell growth\r\nJO  - Cell\r\nVL  - 12\r\n"
    "IS  - 3\r\nSP  - 5\r\nEP  - 9\r\nCN  - 7\r\nER  - \r\n\r\n";

TEST_F(ExportTest, WritesTheRecordsInListOrderOrTheHitsOfASearch) {
  const CliRun all = Export({"ris", path});
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(all.out, std::string(kMullerRis) + kZornRis);
  EXPECT_EQ(all.err, "2 records exported\n");
  const CliRun hits = Export({"-k", "growth", "-f", "title", "ris", path});
  EXPECT_EQ(hits.out, kZornRis);
  EXPECT_EQ(hits.err, "1 record exported\n");
  EXPECT_EQ(Export({"ris", path, "--type", "book"}).out, "");
  // "zorn" and "catalog" each match a different record, so both come out only because --or joins
  // the two keys.
  EXPECT_EQ(Export({"ris", "--key=zorn", "--or", "-k", "catalog", path}).out, all.out);
  // Every format has its own shape; the details are the writers' tests.
  EXPECT_EQ(Export({"bibtex", path, "-k", "zorn"}).out.rfind("@article{zorn1993cell,\n", 0), 0u);
  EXPECT_EQ(
      Export({"csl-json", path, "-k", "zorn"}).out.rfind("[\n  {\n    \"id\": \"zorn1993cell\"", 0),
      0u);
}

TEST_F(ExportTest, AnOutputFileIsReplacedOnlyWhenTheExportIsWhole) {
  const std::string out = dir.File("out.ris");
  const CliRun r = Export({"ris", path, "-o", out});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ReadBytes(out), std::string(kMullerRis) + kZornRis);

  // A recognisable old content shows below that neither failed export touched the file.
  WriteBytes(out, "older export");
  io::InjectFault(io::Op::kRead, 1, 100);  // the datafile cannot be read
  const CliRun unread = Export({"ris", path, "--output", out});
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.err, "litdex-cli: " + path + ": Input/output error\n");
  io::InjectFault(io::Op::kWrite, 1, 101);  // the disk is full
  const CliRun unwritten = Export({"ris", path, "--output=" + out});
  EXPECT_EQ(unwritten.status, 1);
  // The path in the message is the temporary one: the export is written beside its target and
  // takes its place only when complete.
  EXPECT_EQ(unwritten.err, "litdex-cli: " + out + ".tmp: No space left on device\n");
  EXPECT_EQ(ReadBytes(out), "older export");
  EXPECT_FALSE(io::Exists(out + ".tmp"));
}

TEST_F(ExportTest, UsageErrorsAndAMissingDatafile) {
  const std::vector<std::vector<std::string>> usage = {
      {},
      {"ris"},
      {path},
      {"pdf", path},
      {"ris", path, path},
      {"ris", "-"},
      {"ris", path, "-k", ""},
      {"ris", path, "--count"},
      {"ris", path, "-o"},
      {"ris", path, "-o", path},  // would put text in place of the datafile
  };
  for (const auto& words : usage) {
    const CliRun r = Export(words);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(words);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage: litdex-cli export"), std::string::npos)
        << ::testing::PrintToString(words) << r.err;
  }
  // Shows that the refused "-o" onto the datafile left it alone, with the records still in file
  // order.
  EXPECT_EQ(testing::AuthorsInFile(path), (std::vector<std::string>{"Zorn, Z.", "M\xFCller, K."}));
  const CliRun missing = Export({"ris", dir.File("gone.lxf")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "litdex-cli: " + dir.File("gone.lxf") + ": No such file or directory\n");
  EXPECT_NE(Export({"--help"}).out.find("usage: litdex-cli export"), std::string::npos);
  EXPECT_NE(Cli({"--help"}).out.find("export ris|bibtex|csl-json"), std::string::npos);
}

TEST_F(ExportTest, RecordsBeyondTheRecordListAreExportedToo) {
  // The records are alike except for the last, whose title alone matches the key. It is found only
  // if the export reads past the end of the list. Its empty number and year leave out the CN and
  // PY lines.
  std::vector<testing::RecordSpec> many(16381, testing::RecordSpec{"Same, S.", ""});
  many.back().title = "beyond the list";
  testing::WriteDatafile(path, many);
  const CliRun r = Export({"ris", "-k", "beyond", path});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "TY  - JOUR\r\nAU  - Same, S.\r\nTI  - beyond the list\r\nER  - \r\n\r\n");
  EXPECT_EQ(r.err, "1 record exported\n");  // and no warning about the list
}

}  // namespace
}  // namespace litdex::cli
