/*
 * Runs litdex-cli subcommands inside the test process and checks the exit status, the captured
 * output and the files left on disk. Tests write small datafiles into a temporary directory, pass
 * command words to Cli() and compare the CliRun it returns; several feed the output of one run to
 * the next. The statuses follow one scheme: 0 for success, 1 when a file or its data fails, 2 when
 * the request itself is refused. Injected I/O faults and the current directory belong to the whole
 * process, so whatever a test changes there has to be undone before the next one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "cli/cli_run.h"
#include "cli/commands.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/settings.h"
#include "support/datafile_fixture.h"
#include "support/temp_dir.h"

namespace litdex::cli {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Standard output on a full disk: nothing it is given can be written.
class FullDisk : public std::streambuf {
 protected:
  // With no buffer area set, each single character put to the stream arrives here; eof makes the
  // stream set its badbit.
  int_type overflow(int_type) override { return traits_type::eof(); }
  // Strings come by this path instead of overflow. Reporting 0 characters taken counts as a failed
  // write, so both overrides are needed to fail every kind of output.
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Each test gets a fresh `dir`, so the fixed file names used below cannot clash between tests.
class CliTest : public ::testing::Test {
 protected:
  // Runs even after a failed ASSERT, so a fault that was injected but never hit cannot reach the
  // next test.
  void TearDown() override { io::ClearFaults(); }
  TempDir dir;
};

TEST_F(CliTest, ListsInIndexOrderWithEscapes) {
  testing::WriteDatafile(dir.File("b.lxf"),
                         {{"Smith\tJ.", "-1"}, {"M\xFCller\r\nA.", " 7"}, {"back\\slash", "x"}});
  const CliRun r = Cli({"list", dir.File("b.lxf")});
  EXPECT_EQ(r.status, 0);
  // Columns are position in the file, number and authors. "back" sorts first though it was written
  // last, hence 2, 1, 0. The numbers show the 16-bit reading: "-1" wraps to 65535, " 7" skips its
  // blank and gives 7, "x" gives 0. Byte FC comes out as the UTF-8 pair C3 BC.
  EXPECT_EQ(r.out, "2\t0\tback\\\\slash\n1\t7\tM\xC3\xBCller\\r\\nA.\n0\t65535\tSmith\\tJ.\n");
}

TEST_F(CliTest, DumpAndFromTsvRoundTripTheBytes) {
  // One record has line ends, an accented byte and a backslash, the other has empty fields: the
  // values a line-based text format loses most easily.
  testing::WriteDatafile(dir.File("a.lxf"), {{"Zeta\r\n", "12", "T\xE9t\\e"}, {"Alpha", "", ""}});
  CliRun dump = Cli({"dump", dir.File("a.lxf")});
  ASSERT_EQ(dump.status, 0);
  EXPECT_EQ(dump.out.substr(0, dump.out.find('\n')),
            "number\ttype\tstatus\tauthors\tyear\ttitle\tjournal\tkeyword1\tkeyword2\tkeyword3"
            "\tkeyword4\tkeyword5\tkeyword6\tkeyword7\tkeyword8\tkeyword9\tkeyword10\tabstract");
  // Number 12, type 1 and status 2 are followed by authors, an empty year and the title. The two
  // adjacent tabs hold the place of the empty year, without which the title would slip into its
  // column.
  EXPECT_NE(dump.out.find("12\t1\t2\tZeta\\r\\n\t\tT\xC3\xA9t\\\\e\t"), std::string::npos);
  WriteBytes(dir.File("a.tsv"), dump.out);
  EXPECT_EQ(Cli({"from-tsv", dir.File("a.tsv"), dir.File("copy.lxf")}).status, 0);
  EXPECT_EQ(Cli({"dump", dir.File("copy.lxf")}).out, dump.out);
  // A datafile is its records and nothing else, so two records make exactly twice kRecordSize.
  EXPECT_EQ(ReadBytes(dir.File("copy.lxf")).size(), 2 * kRecordSize);
}

TEST_F(CliTest, FromTsvWritesNothingForAMalformedLine) {
  testing::WriteDatafile(dir.File("one.lxf"), {{"A", "1"}});
  const std::string firstLines = Cli({"dump", dir.File("one.lxf")}).out;  // header, one record
  // A line needs 18 columns, that is 17 tabs. Apart from "columns", each case pads to that count
  // so that only its own defect can cause the refusal: "escape" has 3 tabs of its own plus 14.
  // "capacity" puts 9 characters in the year, which holds 8, and "codec" uses a character that
  // Windows-1252 lacks.
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"columns", "1\t1\t2\tonly four"},
      {"escape", "1\t1\t2\ta\\q" + std::string(14, '\t')},
      {"type", "1\t300\t2" + std::string(15, '\t')},
      {"capacity", "1\t1\t2\t\t123456789" + std::string(13, '\t')},
      {"codec", "1\t1\t2\t\xE4\xB8\xAD" + std::string(14, '\t')},
      {"nul", "1\t1\t2\tSmith" + std::string(1, '\0') + "Jones" + std::string(14, '\t')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir.File("bad.tsv"), firstLines + c.line + "\n");
    const CliRun r = Cli({"from-tsv", dir.File("bad.tsv"), dir.File("out.lxf")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("bad.tsv:3:"), std::string::npos) << r.err;
    EXPECT_FALSE(io::Exists(dir.File("out.lxf")));
    // The temporary name is checked as well, since a half-written output would be left there.
    EXPECT_FALSE(io::Exists(dir.File("out.lxf.tmp")));
  }
}

TEST_F(CliTest, FromTsvNeverReplacesADatafileUnasked) {
  testing::WriteDatafile(dir.File("keep.lxf"), {{"Mine", "1"}});
  const std::string before = ReadBytes(dir.File("keep.lxf"));
  WriteBytes(dir.File("in.tsv"), Cli({"dump", dir.File("keep.lxf")}).out);
  // The target grows to two records while in.tsv still describes one, so the file size tells
  // whether it was replaced.
  testing::WriteDatafile(dir.File("keep.lxf"), {{"Mine", "1"}, {"More", "2"}});
  EXPECT_EQ(Cli({"from-tsv", dir.File("in.tsv"), dir.File("keep.lxf")}).status, 1);
  EXPECT_EQ(ReadBytes(dir.File("keep.lxf")).size(), 2 * kRecordSize);
  // The same command with --force goes through and brings back the one-record bytes exactly.
  EXPECT_EQ(Cli({"from-tsv", "--force", dir.File("in.tsv"), dir.File("keep.lxf")}).status, 0);
  EXPECT_EQ(ReadBytes(dir.File("keep.lxf")), before);
}

TEST_F(CliTest, FromTsvRefusesAnInputThatIsNoDumpAndLeavesOutAlone) {
  testing::WriteDatafile(dir.File("keep.lxf"), {{"Mine", "1"}});
  const std::string before = ReadBytes(dir.File("keep.lxf"));
  const std::string dump = Cli({"dump", dir.File("keep.lxf")}).out;
  const struct {
    const char* what;
    std::string input;
    const char* message;
  } cases[] = {
      {"empty", "", "is empty"},
      {"no header", dump.substr(dump.find('\n') + 1), ":1: expected the header line"},
  };
  // --force is given in each case, so the refusal comes from the input and not from the existing
  // target.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir.File("in.tsv"), c.input);
    const CliRun r = Cli({"from-tsv", "--force", dir.File("in.tsv"), dir.File("keep.lxf")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(dir.File("keep.lxf")), before);
    EXPECT_FALSE(io::Exists(dir.File("keep.tmp")));
  }
  // A header alone is a dump of an empty datafile.
  WriteBytes(dir.File("in.tsv"), dump.substr(0, dump.find('\n') + 1));
  // Here the target really is replaced: no records make a file of zero bytes.
  EXPECT_EQ(Cli({"from-tsv", "--force", dir.File("in.tsv"), dir.File("keep.lxf")}).status, 0);
  EXPECT_EQ(ReadBytes(dir.File("keep.lxf")), "");
}

TEST_F(CliTest, FromTsvForceReplacesALinkedTargetKeepingLinkAndPermissions) {
  namespace fs = std::filesystem;
  testing::WriteDatafile(dir.File("real.lxf"), {{"Old", "1"}, {"Older", "2"}});
  // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so permissions
  // that were not carried over would show.
  fs::permissions(dir.File("real.lxf"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(dir.File("real.lxf"), dir.File("link.lxf"));
  testing::WriteDatafile(dir.File("new.lxf"), {{"New", "3"}});
  WriteBytes(dir.File("in.tsv"), Cli({"dump", dir.File("new.lxf")}).out);
  // A plain rename onto link.lxf would put a regular file in place of the link and leave real.lxf
  // with its old records; the checks below rule out both.
  ASSERT_EQ(Cli({"from-tsv", "--force", dir.File("in.tsv"), dir.File("link.lxf")}).status, 0);
  EXPECT_TRUE(fs::is_symlink(dir.File("link.lxf")));
  EXPECT_EQ(ReadBytes(dir.File("real.lxf")), ReadBytes(dir.File("new.lxf")));
  EXPECT_EQ(fs::status(dir.File("real.lxf")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(CliTest, DumpOfADamagedDatafileIsAcceptedBackByFromTsv) {
  // Records of a damaged or foreign file: fields filled to their last byte without a NUL, and
  // every byte value from 1 to 255 in them. Each field reads up to its capacity only, so what
  // dump writes fits the fields again.
  std::string bytes(2 * kRecordSize, 'x');
  // 1 + i % 255 runs from 1 to 255 and starts again, so it never yields the NUL that would end a
  // field early. It also covers 81, 8D, 8F, 90 and 9D (hex), which Windows-1252 leaves unassigned
  // and which still have to survive the way to UTF-8 and back.
  for (size_t i = kRecordSize; i < bytes.size(); ++i) bytes[i] = static_cast<char>(1 + i % 255);
  WriteBytes(dir.File("damaged.lxf"), bytes);
  const CliRun dump = Cli({"dump", dir.File("damaged.lxf")});
  ASSERT_EQ(dump.status, 0);
  WriteBytes(dir.File("d.tsv"), dump.out);
  const CliRun back = Cli({"from-tsv", dir.File("d.tsv"), dir.File("copy.lxf")});
  ASSERT_EQ(back.status, 0) << back.err;
  // The dumps are compared, not the datafiles: what has to survive is each field as it reads, not
  // each byte of the damaged file.
  EXPECT_EQ(Cli({"dump", dir.File("copy.lxf")}).out, dump.out);
  EXPECT_EQ(ReadBytes(dir.File("copy.lxf")).size(), 2 * kRecordSize);
  // The all-x record, as every reader shows it.
  EXPECT_NE(
      Cli({"list", dir.File("damaged.lxf")}).out.find("0\t0\t" + std::string(150, 'x') + "\n"),
      std::string::npos);
  // Ten full keywords of 30 characters joined by " / " make 10 * 30 + 9 * 3 = 327 characters. A
  // field read past its capacity would run into its neighbour and lengthen this text.
  std::string keywords = std::string(30, 'x');
  for (int k = 1; k < kKeywordCount; ++k) keywords += " / " + std::string(30, 'x');
  const std::string formatted =
      Cli({"format", "--template", "A|Y|N|K", dir.File("damaged.lxf")}).out;
  // Only the first line, up to its CR, is compared: it belongs to the all-x record. Authors take
  // 150 bytes, year and number 8 each.
  EXPECT_EQ(formatted.substr(0, formatted.find('\r')), std::string(150, 'x') + "|" +
                                                           std::string(8, 'x') + "|" +
                                                           std::string(8, 'x') + "|" + keywords);
}

TEST_F(CliTest, CompactRewritesInIndexOrderAndDropsAPartialRecord) {
  testing::WriteDatafile(dir.File("c.lxf"), {{"B", "1"}, {"A", "2"}});
  // Seven stray bytes after the second record stand for a write that was cut short.
  WriteBytes(dir.File("c.lxf"), ReadBytes(dir.File("c.lxf")) + "partial");
  EXPECT_EQ(Cli({"compact", dir.File("c.lxf")}).status, 0);
  // AuthorsInFile shows the order on disk: B, A has become A, B.
  EXPECT_EQ(testing::AuthorsInFile(dir.File("c.lxf")), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(ReadBytes(dir.File("c.lxf")).size(), 2 * kRecordSize);
}

TEST_F(CliTest, CompactLeavesAFileItCouldNotReadWhole) {
  testing::WriteDatafile(dir.File("c.lxf"), {{"B", "1"}, {"A", "2"}, {"C", "3"}});
  const std::string before = ReadBytes(dir.File("c.lxf"));
  // The read fails partway. Saving what had been read up to then would silently drop the remaining
  // records, so compact has to give up before it replaces anything.
  io::InjectFault(io::Op::kRead, 2, 100);
  const CliRun r = Cli({"compact", dir.File("c.lxf")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "litdex-cli: " + dir.File("c.lxf") + ": Input/output error\n");
  EXPECT_EQ(ReadBytes(dir.File("c.lxf")), before);
}

TEST_F(CliTest, FormatUsesTheGivenOrTheStoredTemplate) {
  testing::WriteDatafile(dir.File("f.lxf"), {{"Zed", "2", "Last"}, {"Abel", "1", "First"}});
  // N, T and A stand for number, title and authors, other characters are copied, and each record
  // ends in CR LF. Abel comes first although Zed was written first.
  EXPECT_EQ(Cli({"format", "--template", "N:T", dir.File("f.lxf")}).out, "1:First\r\n2:Last\r\n");
  // The literals are split because the A after \xA9 would otherwise be read as one more hex digit.
  // The template arrives in UTF-8 and its C3 A9 is written as the single byte E9.
  EXPECT_EQ(Cli({"format", dir.File("f.lxf"),
                 "--template=[\xC3\xA9"
                 "A]"})
                .out,
            "[\xE9"
            "Abel]\r\n[\xE9Zed]\r\n");  // bytes, as the file holds them
  // The INI file is the Settings struct byte for byte, so the test builds one from the defaults
  // and changes the template alone.
  Settings stored = DefaultSettings(dir.Path());
  stored.outputTemplate.Set("A (N)");
  WriteBytes(dir.File("LITDEX36.INI"),
             std::string(reinterpret_cast<char*>(&stored), sizeof stored));
  // format looks for LITDEX36.INI in the current directory, so the test has to move there. Both
  // runs are captured first and the old directory restored before anything is compared.
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const CliRun storedRun = Cli({"format", "f.lxf"});
  // Without the INI file the next run falls back to the default template.
  std::filesystem::remove(dir.File("LITDEX36.INI"));
  const CliRun defaultRun = Cli({"format", "f.lxf"});
  std::filesystem::current_path(cwd);
  EXPECT_EQ(storedRun.out, "Abel (1)\r\nZed (2)\r\n");
  EXPECT_EQ(defaultRun.out, "Abel, . First \r\nZed, . Last \r\n");
}

TEST_F(CliTest, FormatRefusesATemplateTheOptionsDialogWouldNotTake) {
  testing::WriteDatafile(dir.File("f.lxf"), {{"Abel", "1"}});
  // 254 is the longest length accepted. Each N prints the number 1, so 254 ones prove that the
  // template was used whole and not cut.
  const CliRun longest = Cli({"format", "--template", std::string(254, 'N'), dir.File("f.lxf")});
  EXPECT_EQ(longest.status, 0);
  EXPECT_EQ(longest.out, std::string(254, '1') + "\r\n");
  const CliRun over = Cli({"format", "--template", std::string(255, 'N'), dir.File("f.lxf")});
  // One character more is a refusal with status 2, before any record is printed.
  EXPECT_EQ(over.status, 2);
  EXPECT_EQ(over.out, "");
  EXPECT_NE(over.err.find("longer than 254 characters"), std::string::npos) << over.err;
}

TEST_F(CliTest, ReadingSubcommandsOpenTheDatafileForReadingOnly) {
  // The fault stands for a read-only file: it refuses every open that asks for writing.
  testing::WriteDatafile(dir.File("ro.lxf"), {{"Abel", "1"}});
  // compact rewrites its file and is the one case that has to fail. It also proves that the fault
  // works, without which the three zeros would mean little.
  const struct {
    std::vector<std::string> words;
    int status;
  } cases[] = {{{"list", dir.File("ro.lxf")}, 0},
               {{"dump", dir.File("ro.lxf")}, 0},
               {{"format", "--template", "A", dir.File("ro.lxf")}, 0},
               {{"compact", dir.File("ro.lxf")}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words[0]);
    io::ClearFaults();
    io::InjectPathFault(dir.File("ro.lxf"), io::Op::kOpenForWriting, io::kAccessDenied);
    const CliRun r = Cli(c.words);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0) {
      // Status 0 alone could hide an empty result; the author shows that the record was read.
      EXPECT_NE(r.out.find("Abel"), std::string::npos);
    }
  }
}

TEST_F(CliTest, OutputThatCannotBeWrittenIsAFailure) {
  testing::WriteDatafile(dir.File("f.lxf"), {{"Abel", "1"}});
  // Help and version texts are included because they too must reach standard output before the run
  // may report success.
  for (const auto& words : std::vector<std::vector<std::string>>{{"list", dir.File("f.lxf")},
                                                                 {"dump", dir.File("f.lxf")},
                                                                 {"format", dir.File("f.lxf")},
                                                                 {"--help"},
                                                                 {"--version"},
                                                                 {"format", "--help"}}) {
    SCOPED_TRACE(words[0]);
    FullDisk full;
    // The failed writes leave error bits set in std::cout; Cli() clears them after each run, or
    // later tests would find the stream already broken.
    const CliRun r = Cli(words, &full);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "litdex-cli: standard output: No space left on device\n");
  }
}

TEST_F(CliTest, UsageErrorsExitWithTwoAndNameTheWrongOption) {
  // The datafiles named here are never created. A subcommand that opened its file before checking
  // the command line would fail with status 1 instead of 2.
  for (const auto& words : std::vector<std::vector<std::string>>{{},
                                                                 {"frobnicate"},
                                                                 {"list"},
                                                                 {"list", "a.lxf", "b.lxf"},
                                                                 {"list", "--bogus", "a.lxf"},
                                                                 {"list", "-"}}) {
    EXPECT_EQ(Cli(words).status, 2) << ::testing::PrintToString(words);
  }
  // The problem comes first, named by the subcommand, then the usage.
  const struct {
    std::vector<std::string> words;
    const char* message;
  } named[] = {
      {{"list", "--bogus", "a.lxf"}, "litdex-cli list: unknown option --bogus\nusage: "},
      {{"list", "-x", "a.lxf"}, "litdex-cli list: unknown option -x\n"},
      {{"list", "a.lxf", "-x"}, "litdex-cli list: unknown option -x\n"},
      {{"list", "a.lxf", "b.lxf"}, "litdex-cli list: 1 argument expected, 2 given\nusage: "},
      {{"list", "--output", "xml", "a.lxf"}, "litdex-cli list: unknown output xml"},
      {{"dump", "--encoding", "latin1", "a.lxf"}, "litdex-cli dump: unknown encoding latin1"},
      {{"list", "--output", "json", "--encoding", "windows-1252", "a.lxf"},
       "litdex-cli list: tsv and json are written in UTF-8 only"},
      {{"list", "-"}, "litdex-cli list: -: a datafile is read from a file"},
      {{"--bogus"}, "litdex-cli: unknown option --bogus"},
      {{"from-tsv", "--force=yes", "a.tsv", "b.lxf"},
       "litdex-cli from-tsv: option --force takes no value\n"},
      {{"format", "a.lxf", "--template"}, "litdex-cli format: option --template needs a value\n"},
  };
  for (const auto& c : named) {
    const CliRun r = Cli(c.words);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(c.words);
    // rfind with position 0 tests for a prefix: the message has to open the error output, not
    // merely occur in it.
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
  }
  // A name that begins with '-' is given after "--".
  testing::WriteDatafile(dir.File("-odd.lxf"), {{"Abel", "1"}});
  // The test moves into the directory because a full path would begin with '/', and the leading
  // dash would go untested.
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const CliRun odd = Cli({"list", "--", "-odd.lxf"});
  std::filesystem::current_path(cwd);
  EXPECT_EQ(odd.status, 0) << odd.err;
  EXPECT_EQ(Cli({"--version"}).out, "litdex-cli 3.64\n");
  // Help that was asked for goes to standard output, while the usage text after an error goes to
  // standard error.
  EXPECT_NE(Cli({"dump", "--help"}).out.find("usage: litdex-cli dump [--encoding E] FILE.lxf"),
            std::string::npos);
  EXPECT_NE(Cli({"dump", "-h"}).out.find("usage: litdex-cli dump [--encoding E] FILE.lxf"),
            std::string::npos);
}

TEST_F(CliTest, DoublesErasesWithoutAskingAfterABackup) {
  // Records 0 and 3 agree in authors and title, record 1 differs from them in title only, and
  // record 2 has another author.
  testing::WriteDatafile(
      dir.File("d.lxf"),
      {{"Lee", "1", "T"}, {"Lee", "2", "Other"}, {"Zed", "3", "T"}, {"Lee", "4", "T"}});
  const std::string before = ReadBytes(dir.File("d.lxf"));
  const CliRun titled = Cli({"doubles", "--title", dir.File("d.lxf")});
  EXPECT_EQ(titled.status, 0);
  // The pair erased: the record that stays, then the one that went.
  EXPECT_EQ(titled.err, "3\tLee\t\tT\t0\tLee\t\tT\n1 doubles erased\n");
  EXPECT_EQ(titled.out, "");
  EXPECT_EQ(ReadBytes(dir.File("d.lxf.bak")), before);
  // Survivors are saved in list order, where equal authors come with the later position first: old
  // 3, 1, 2 become 0, 1, 2, so number 4 now stands at 0. Listed again, position 1 precedes 0 by
  // the same rule.
  EXPECT_EQ(Cli({"list", dir.File("d.lxf")}).out, "1\t2\tLee\n0\t4\tLee\n2\t3\tZed\n");

  const std::string once = ReadBytes(dir.File("d.lxf"));
  EXPECT_EQ(Cli({"doubles", dir.File("d.lxf"), "--title"}).err, "0 doubles erased\n");
  EXPECT_EQ(ReadBytes(dir.File("d.lxf")), once);
  // A new backup would hold the three remaining records and overwrite the only copy of the erased
  // one.
  EXPECT_EQ(ReadBytes(dir.File("d.lxf.bak")), before);  // nothing erased, no new backup
  // Without --title a pair whose titles differ is kept all the same, unless asked.
  EXPECT_EQ(Cli({"doubles", dir.File("d.lxf")}).err,
            "1 pair with different titles kept (--ignore-title erases them)\n0 doubles erased\n");
  EXPECT_EQ(ReadBytes(dir.File("d.lxf")), once);
  // Position 1 stays and 0 goes, since the earlier one in list order is kept. The erased record
  // differs in title, which is why this has to be asked for.
  EXPECT_EQ(Cli({"doubles", "--ignore-title", dir.File("d.lxf")}).err,
            "1\tLee\t\tOther\t0\tLee\t\tT\n1 doubles erased\n");
  EXPECT_EQ(Cli({"list", dir.File("d.lxf")}).out, "0\t2\tLee\n1\t3\tZed\n");
  EXPECT_EQ(Cli({"doubles", dir.File("d.lxf"), dir.File("x.lxf")}).status, 2);
  // The two options contradict each other, so giving both is refused.
  EXPECT_EQ(Cli({"doubles", "--title", "--ignore-title", dir.File("d.lxf")}).status, 2);
}

TEST_F(CliTest, ReplaceWorksOnTheNamedFieldsAfterABackup) {
  testing::WriteDatafile(dir.File("r.lxf"),
                         {{"Colour, A.", "1", "colour and COLOUR"}, {"B", "2", "grey"}});
  const std::string before = ReadBytes(dir.File("r.lxf"));
  const CliRun dry = Cli({"replace", "--dry-run", "--ignore-case", "--fields", "author,title",
                          dir.File("r.lxf"), "colour", "color"});
  EXPECT_EQ(dry.status, 0);
  // One hit in the authors and two in the title make 3; "grey" adds none.
  EXPECT_EQ(dry.err, "3 replacements would be made\n");
  EXPECT_EQ(ReadBytes(dir.File("r.lxf")), before);
  EXPECT_FALSE(io::Exists(dir.File("r.lxf.bak")));

  const CliRun run =
      Cli({"replace", dir.File("r.lxf"), "colour", "col\xC3\xB6r", "--fields=title"});
  EXPECT_EQ(run.status, 0);
  // Without --ignore-case and on the title alone just one hit is left: "Colour" is in the authors
  // and "COLOUR" differs in case.
  EXPECT_EQ(run.err, "1 replacements made\n");
  EXPECT_EQ(ReadBytes(dir.File("r.lxf.bak")), before);
  EXPECT_NE(Cli({"dump", dir.File("r.lxf")}).out.find("\tcol\xC3\xB6r and COLOUR\t"),
            std::string::npos);
}

// The texts come in as every text does: "Łukasz" finds the "Lukasz" an import stored, and a
// replacement is stored as near as Windows-1252 can; each change is noted.
TEST_F(CliTest, ReplaceTextsTakeTheFormTheProgramStores) {
  testing::WriteDatafile(dir.File("r.lxf"), {{"Lukasz, A.", "1", "t"}});
  const CliRun run =
      Cli({"replace", "--fields", "author", dir.File("r.lxf"), "\xC5\x81ukasz", "\xC5\x81ucja"});
  EXPECT_EQ(run.status, 0);
  // Both notes come before the count and leave the status at 0: a changed letter is reported, not
  // refused.
  EXPECT_EQ(run.err,
            "litdex-cli: find text \"\xC5\x81ukasz\" is searched as \"Lukasz\"\n"
            "litdex-cli: replacement text \"\xC5\x81ucja\" is stored as \"Lucja\"\n"
            "1 replacements made\n");
  EXPECT_EQ(Cli({"list", dir.File("r.lxf")}).out, "0\t1\tLucja, A.\n");
}

TEST_F(CliTest, ReplaceRefusesWhatTheDialogWouldNotRun) {
  testing::WriteDatafile(dir.File("r.lxf"), {{"A", "1", "t"}});
  const std::string file = dir.File("r.lxf");
  // In turn: no fields, one unknown field beside a good one, an empty field list, an empty find
  // text, one of 150 characters, a replacement and a find text with no form in Windows-1252, and a
  // missing replacement.
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"replace", file, "a", "b"},
           {"replace", "--fields", "title,colour", file, "a", "b"},
           {"replace", "--fields", "", file, "a", "b"},
           {"replace", "--fields", "title", file, "", "b"},
           {"replace", "--fields", "title", file, std::string(150, 'a'), "b"},
           {"replace", "--fields", "title", file, "a", "\xE4\xB8\xAD"},
           {"replace", "--fields", "title", file, "\xE4\xB8\xAD", "b"},
           {"replace", "--fields", "title", file, "a"}}) {
    EXPECT_EQ(Cli(words).status, 2) << ::testing::PrintToString(words);
  }
  // A refused request must stop before the backup step, so not even a .bak file may appear.
  EXPECT_FALSE(io::Exists(dir.File("r.lxf.bak")));
}

TEST_F(CliTest, AToolThatCannotBackUpChangesNothing) {
  // The two records are doubles and both titles contain "t", so either tool would change the file
  // if it went on without its backup.
  testing::WriteDatafile(dir.File("t.lxf"), {{"Lee", "1", "t"}, {"Lee", "2", "t"}});
  const std::string before = ReadBytes(dir.File("t.lxf"));
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"doubles", dir.File("t.lxf")},
           {"replace", "--fields", "title", dir.File("t.lxf"), "t", "u"}}) {
    // The backup is first written under a .tmp name, so refusing to create that file stops it at
    // its first step.
    io::InjectPathFault(dir.File("t.lxf.bak.tmp"), io::Op::kCreate, io::kAccessDenied);
    const CliRun r = Cli(words);
    EXPECT_EQ(r.status, 1) << words[0];
    EXPECT_EQ(r.err, "litdex-cli: " + dir.File("t.lxf.bak.tmp") + ": Permission denied\n");
    EXPECT_EQ(ReadBytes(dir.File("t.lxf")), before) << words[0];
  }
}

TEST_F(CliTest, AToolRefusesADatafileItCannotWriteBeforeTheBackup) {
  // The fault stands for a read-only file, which doubles' save by rename would replace.
  testing::WriteDatafile(dir.File("t.lxf"), {{"Lee", "1", "t"}, {"Lee", "2", "t"}});
  const std::string before = ReadBytes(dir.File("t.lxf"));
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"doubles", dir.File("t.lxf")},
           {"replace", "--fields", "title", dir.File("t.lxf"), "t", "u"}}) {
    io::InjectPathFault(dir.File("t.lxf"), io::Op::kOpenForWriting, io::kAccessDenied);
    const CliRun r = Cli(words);
    io::ClearFaults();
    EXPECT_EQ(r.status, 1) << words[0];
    // The error names the datafile and not the .bak, which shows that write access is tested
    // first. Otherwise the rename, which needs rights on the directory only, would get past a
    // read-only file.
    EXPECT_EQ(r.err, "litdex-cli: " + dir.File("t.lxf") + ": Permission denied\n") << words[0];
    EXPECT_FALSE(io::Exists(dir.File("t.lxf.bak"))) << words[0];
    EXPECT_EQ(ReadBytes(dir.File("t.lxf")), before) << words[0];
  }
}

// Links of either kind to an input, FIFOs and devices as paths: nothing is written over what a
// subcommand reads, nothing waits on a FIFO, and a device is written into, never replaced.
TEST_F(CliTest, PathsOfEveryKindAsInputsAndOutputs) {
  ::alarm(20);  // a subcommand that waited on the FIFO would hang the test
  testing::WriteDatafile(dir.File("f.lxf"), {{"Lee", "1", "tumour"}, {"Kim", "2", "cell"}});
  WriteBytes(dir.File("l.kwl"), "cell\r\ntumour\r\n");
  // A hard link shares the file but not the path, so comparing names cannot reveal that input and
  // output are the same.
  ASSERT_EQ(::link(dir.File("f.lxf").c_str(), dir.File("hard.lxf").c_str()), 0);
  ASSERT_EQ(::link(dir.File("l.kwl").c_str(), dir.File("hard.txt").c_str()), 0);
  ASSERT_EQ(::symlink("f.lxf", dir.File("soft.kwl").c_str()), 0);
  ASSERT_EQ(::mkfifo(dir.File("fifo.lxf").c_str(), 0666), 0);
  ASSERT_EQ(::mkfifo(dir.File("fifo.ris").c_str(), 0666), 0);
  const std::string datafile = ReadBytes(dir.File("f.lxf"));
  const std::string list = ReadBytes(dir.File("l.kwl"));
  // The first five cases would write over one of their own inputs through a link. --force rules
  // out a refusal merely because the output exists. The FIFOs have no writer, so a plain blocking
  // open for reading would wait for ever. /dev/null accepts the output, while /dev/full fails each
  // write for lack of space.
  const struct {
    std::vector<std::string> words;
    int status;
  } cases[] = {
      {{"merge", dir.File("hard.lxf"), dir.File("f.lxf")}, 2},
      {{"import", "ris", dir.File("hard.lxf"), dir.File("f.lxf")}, 2},
      {{"keywords", "--force", dir.File("f.lxf"), dir.File("soft.kwl")}, 2},
      {{"index", "--force", dir.File("f.lxf"), dir.File("l.kwl"), dir.File("hard.txt")}, 2},
      {{"export", "ris", dir.File("f.lxf"), "-o", dir.File("hard.lxf")}, 2},
      {{"search", "-k", "a", dir.File("fifo.lxf")}, 2},
      {{"list", dir.File("fifo.lxf")}, 1},
      {{"import", "ris", dir.File("fifo.ris"), dir.File("f.lxf")}, 1},
      {{"merge", dir.File("fifo.lxf"), dir.File("f.lxf")}, 1},
      {{"export", "ris", dir.File("f.lxf"), "-o", "/dev/null"}, 0},
      {{"index", "--force", dir.File("f.lxf"), dir.File("l.kwl"), "/dev/full"}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cli(c.words).status, c.status) << c.words[0] << " " << c.words.back();
    // Checked after each case, so a failure names the command that did the damage; the same bytes
    // are also seen through the links.
    EXPECT_EQ(ReadBytes(dir.File("f.lxf")), datafile) << c.words[0] << " " << c.words.back();
    EXPECT_EQ(ReadBytes(dir.File("l.kwl")), list) << c.words[0] << " " << c.words.back();
  }
  ::alarm(0);
  for (const char* device : {"/dev/null", "/dev/full"}) {
    struct stat st;
    ASSERT_EQ(::stat(device, &st), 0);
    // Run as root, a rename over a device would succeed and leave a regular file in its place.
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << device;
  }
}

}  // namespace
}  // namespace litdex::cli
