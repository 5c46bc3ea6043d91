// litdex-cli next to grep and sort: messages that name the file, standard input, datafiles of any
// name, tables out of list and search, and encodings.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "data/io.h"
#include "support/datafile_fixture.h"
#include "support/temp_dir.h"

namespace litdex::cli {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Standard input for the runs of one scope: a pipe holding `bytes`, as a shell gives it, or a
// file opened as `< path` would.
class StandardInput {
 public:
  // The text is written before anything reads, so it must fit into the pipe's buffer, or the write
  // would block for good. The write end is then closed, which is what lets the reader see the end
  // of the input.
  static StandardInput Piped(const std::string& bytes) {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    EXPECT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(ends[1]);
    // The object is built directly in the caller's variable, with no copy or move. A copy would
    // run the destructor twice and close the saved descriptor twice.
    return StandardInput(ends[0]);
  }
  static StandardInput From(const std::string& path) {
    return StandardInput(::open(path.c_str(), O_RDONLY));
  }
  ~StandardInput() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }

 private:
  // The old standard input is duplicated in the initializer, before dup2 replaces it. After that
  // fd is a second descriptor for the same input and can be closed.
  explicit StandardInput(int fd) : saved_(::dup(STDIN_FILENO)) {
    ::dup2(fd, STDIN_FILENO);
    ::close(fd);
  }
  // Holds the former standard input until the destructor puts it back. Objects of this class must
  // therefore end in the reverse order of their making, as scopes ensure.
  int saved_;
};

// Runs in the test's directory, so that paths are given as a user gives them.
class UnixToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The working directory belongs to the whole process, so it is kept here for TearDown to
    // restore.
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
  }
  void TearDown() override {
    // This happens before the fixture's members are destroyed, so the process has left the
    // temporary directory by the time dir goes.
    std::filesystem::current_path(cwd_);
    io::ClearFaults();
    // One test shortens the wait for a lock; the others get the longer one again.
    io::SetLockWait(10'000);
  }

  // Two records with a type and status each: Zorn (a book, in) first in the file, Müller (an
  // article, out) first in the list.
  void WriteTwoRecords(const std::string& path) {
    // The quotes, the tab, the backslash and the control character are there for the tests of
    // escaping, and for the dump that has to come back unchanged.
    testing::WriteDatafile(path, {{"Zorn, Z.", "7", "Cell \"growth\"\tand\\ more",
                                   std::string("Cell\x01"), "", "1993"},
                                  {"M\xFCller, K.", "12", "The catalog", "Lancet", "", "1990"}});
    std::string bytes = ReadBytes(path);
    // The first record starts at byte 0, so the offsets of the members are offsets in the file
    // too. The second record is left as WriteDatafile made it, an article that is out.
    bytes[offsetof(LitRecord, publicationType)] = 2;
    bytes[offsetof(LitRecord, status)] = 1;
    WriteBytes(path, bytes);
  }

  TempDir dir;

 private:
  std::filesystem::path cwd_;
};

TEST_F(UnixToolTest, AFailureIsOneLineNamingTheFileAsGivenAndTheSystemsReason) {
  testing::WriteDatafile("f.lxf", {{"Lee", "1"}});
  WriteBytes("notes.txt", "not records\n");
  WriteBytes("l.kwl", "cell\r\n");
  // A directory and a FIFO have to be recognised by their kind. An ordinary blocking open of a
  // FIFO for reading would wait for a writer, and none ever comes here.
  ASSERT_EQ(::mkdir("sub", 0777), 0);
  ASSERT_EQ(::mkfifo("fifo.lxf", 0666), 0);
  const std::string notDatafile =
      ": Not a datafile (its size is not a whole number of 2448-byte records)\n";
  // Search fails with 2 and the other subcommands with 1. Names appear in the messages exactly as
  // typed, without the directory, because the test runs inside it.
  const struct {
    std::vector<std::string> words;
    int status;
    std::string err;
  } cases[] = {
      {{"list", "gone.lxf"}, 1, "litdex-cli: gone.lxf: No such file or directory\n"},
      {{"dump", "sub"}, 1, "litdex-cli: sub: Is a directory\n"},
      {{"format", "fifo.lxf"}, 1, "litdex-cli: fifo.lxf: Not a regular file\n"},
      {{"list", "notes.txt"}, 1, "litdex-cli: notes.txt" + notDatafile},
      {{"compact", "gone.lxf"}, 1, "litdex-cli: gone.lxf: No such file or directory\n"},
      {{"doubles", "gone.lxf"}, 1, "litdex-cli: gone.lxf: No such file or directory\n"},
      {{"replace", "--fields", "title", "gone.lxf", "a", "b"},
       1,
       "litdex-cli: gone.lxf: No such file or directory\n"},
      {{"keywords", "gone.lxf", "k.kwl"}, 1, "litdex-cli: gone.lxf: No such file or directory\n"},
      {{"index", "f.lxf", "gone.kwl", "-"}, 1, "litdex-cli: gone.kwl: No such file or directory\n"},
      {{"export", "ris", "sub"}, 1, "litdex-cli: sub: Is a directory\n"},
      {{"search", "-k", "a", "f.lxf", "gone.lxf"},
       2,
       "litdex-cli: gone.lxf: No such file or directory\n"},
      {{"search", "-k", "a", "notes.txt"}, 2, "litdex-cli: notes.txt" + notDatafile},
      {{"import", "ris", "gone.ris", "f.lxf"},
       1,
       "litdex-cli: gone.ris: No such file or directory\n"},
      {{"import", "medline", "sub", "f.lxf"}, 1, "litdex-cli: sub: Is a directory\n"},
      {{"merge", "gone.lxf", "f.lxf"}, 1, "litdex-cli: gone.lxf: No such file or directory\n"},
      {{"merge", "notes.txt", "f.lxf"}, 1, "litdex-cli: notes.txt" + notDatafile},
      {{"from-tsv", "gone.tsv", "new.lxf"}, 1, "litdex-cli: gone.tsv: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli(c.words);
    SCOPED_TRACE(::testing::PrintToString(c.words));
    EXPECT_EQ(r.status, c.status);
    // Both streams are compared whole, so a second line or a partial result would fail the case.
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
  // Several rows had f.lxf as their target. It still has its one record, and from-tsv has left no
  // new.lxf behind.
  EXPECT_EQ(testing::AuthorsInFile("f.lxf"), std::vector<std::string>{"Lee"});
  EXPECT_FALSE(io::Exists("new.lxf"));
}

TEST_F(UnixToolTest, ADatafileAnotherProgramHoldsIsNamedWithTheReason) {
  // The two records are equal and contain Lee, so doubles and replace would both have something to
  // change if they got past the lock.
  testing::WriteDatafile("books.lxf", {{"Lee", "1"}, {"Lee", "1"}});
  const std::string before = ReadBytes("books.lxf");
  // Another program's lock: an open file description of its own, as a second process has.
  const int other = ::open("books.lxf", O_RDWR);
  // Zero start and length mean the whole file, and this kind of lock requires a process id of
  // zero, so the empty braces matter.
  struct flock region {};
  region.l_type = F_WRLCK;
  region.l_whence = SEEK_SET;
  // The lock belongs to the open file description and not to the process. A classic F_SETLK lock
  // would not stand in the way of the runs below, since they happen in the process that holds it.
  ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &region), 0);
  // Four runs wait for the lock in turn, so the wait is made short.
  io::SetLockWait(20);
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"compact", "books.lxf"},
           {"doubles", "books.lxf"},
           {"replace", "--fields", "author", "books.lxf", "Lee", "Kim"},
           {"merge", "books.lxf.bak", "books.lxf"}}) {
    // The source of the merge is made just before its own run. It has the name under which doubles
    // keeps its copy, so it is not there while the earlier rows run.
    if (words[0] == "merge") testing::WriteDatafile("books.lxf.bak", {{"Kim", "2"}});
    const CliRun r = Cli(words);
    EXPECT_EQ(r.status, 1) << words[0];
    EXPECT_EQ(r.err,
              "litdex-cli: books.lxf: Locked by another program, which did not finish in time\n")
        << words[0];
  }
  ::close(other);
  // None of the four refused runs may have changed a byte.
  EXPECT_EQ(ReadBytes("books.lxf"), before);
}

TEST_F(UnixToolTest, AMinusReadsStandardInputWhereASubcommandReadsAText) {
  // Most of these readers bring an author to the form "Abel, A"; medline keeps "Smith J". The
  // sources differ in their line endings as well.
  const struct {
    const char* kind;
    std::string text;
    std::vector<std::string> authors;
  } sources[] = {
      {"medline", "AU: Smith J\nTI: T\nSO: Lancet\n", {"Smith J"}},
      {"dsi", " Au:    J Roe\r\n Ti:    T\r\n So:    S\r\n", {"Roe, J"}},
      {"pubmed", "PMID- 1\nAU  - Abel A\nTI  - T\n", {"Abel, A"}},
      {"ris", "TY  - JOUR\nAU  - Zorn, Z\nTI  - T\nER  - \n", {"Zorn, Z"}},
      {"bibtex", "@article{k, author = {Kim, K}, title = {T}}\n", {"Kim, K"}},
  };
  for (const auto& source : sources) {
    SCOPED_TRACE(source.kind);
    // The file of the previous round goes first, so that each import makes a new datafile and the
    // authors come from this source alone.
    std::filesystem::remove("into.lxf");
    CliRun r;
    {
      // The inner scope ends right after the run, which gives back the real standard input before
      // the result is checked.
      const StandardInput input = StandardInput::Piped(source.text);
      r = Cli({"import", source.kind, "-", "into.lxf"});
    }
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(testing::AuthorsInFile("into.lxf"), source.authors);
  }
  // A dump read back from a pipe is the very datafile.
  WriteTwoRecords("two.lxf");
  // The dump is taken before standard input is replaced, and its text is then what the pipe holds.
  const CliRun dump = Cli({"dump", "two.lxf"});
  {
    const StandardInput input = StandardInput::Piped(dump.out);
    EXPECT_EQ(Cli({"from-tsv", "-", "copy.lxf"}).status, 0);
  }
  // Equal bytes mean that type, status and the control character survive too, not just the visible
  // text.
  EXPECT_EQ(ReadBytes("copy.lxf"), ReadBytes("two.lxf"));
  // Standard input that is the datafile itself is refused, as SOURCE would be.
  const std::string into = ReadBytes("into.lxf");
  CliRun itself;
  {
    // The argument "-" has no file name to compare with the target, yet the input is recognised as
    // the same file. Appending to a file while reading it could go on without end.
    const StandardInput input = StandardInput::From("into.lxf");
    itself = Cli({"import", "ris", "-", "into.lxf"});
  }
  EXPECT_EQ(itself.status, 2);
  EXPECT_EQ(itself.err, "litdex-cli import: standard input is into.lxf itself\n");
  EXPECT_EQ(ReadBytes("into.lxf"), into);
  // A datafile is no stream.
  EXPECT_EQ(Cli({"list", "-"}).status, 2);
  EXPECT_EQ(Cli({"merge", "-", "into.lxf"}).status, 2);
}

TEST_F(UnixToolTest, ADatafileArgumentIsTheFileOfAnyNameTheUserNames) {
  // The two names differ in letter case alone, so this test needs a file system that tells them
  // apart.
  testing::WriteDatafile("BOOKS.LXF", {{"Upper", "1"}});
  testing::WriteDatafile("books.lxf", {{"Lower", "2"}});
  testing::WriteDatafile("books.lxf.bak", {{"Backup", "3"}});
  // Zero bytes are a whole number of records, so this is a datafile with an empty list.
  WriteBytes("empty.dat", "");
  const struct {
    std::vector<std::string> words;
    const char* out;
  } reads[] = {
      {{"list", "BOOKS.LXF"}, "0\t1\tUpper\n"},  // that very file, though books.lxf is there
      {{"list", "books.lxf.bak"}, "0\t3\tBackup\n"},
      {{"format", "--template", "A", "books.lxf.bak"}, "Backup\r\n"},
      {{"search", "-k", "back", "books.lxf.bak"}, "0\t3\tBackup\n"},
      {{"list", "empty.dat"}, ""},
  };
  for (const auto& c : reads) {
    const CliRun r = Cli(c.words);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(c.words) << r.err;
    EXPECT_EQ(r.out, c.out) << ::testing::PrintToString(c.words);
  }
  // The tabs on both sides show that the author fills a whole column.
  EXPECT_NE(Cli({"dump", "books.lxf.bak"}).out.find("\tBackup\t"), std::string::npos);
  // The copy doubles makes is the datafile again, as the help says to use it.
  EXPECT_EQ(Cli({"compact", "books.lxf.bak"}).status, 0);
  EXPECT_EQ(testing::AuthorsInFile("books.lxf.bak"), std::vector<std::string>{"Backup"});

  // A datafile a subcommand makes keeps the name the program opens, in any letter case.
  WriteBytes("m.doc", "AU: Smith J\nSO: S\n");
  const std::string dump = Cli({"dump", "books.lxf"}).out;
  // This input stays in place until the end of the test; the runs after from-tsv read from named
  // files and do not need it.
  const StandardInput input = StandardInput::Piped(dump);
  const CliRun made = Cli({"from-tsv", "-", "NEW.LXF"});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_TRUE(io::Exists("NEW.LXF"));
  // The ending is kept as typed and not turned into lower case.
  EXPECT_FALSE(io::Exists("NEW.lxf"));
  // The name of the target is judged before the source: m.doc is no table, yet from-tsv complains
  // about out.tsv.
  const struct {
    std::vector<std::string> words;
    const char* err;
  } refused[] = {
      {{"import", "medline", "m.doc", "new.txt"},
       "litdex-cli import: new.txt: a new datafile is named NAME.lxf, so that Litdex can open "
       "it\n"},
      {{"merge", "books.lxf", "new.lxf.bak"},
       "litdex-cli merge: new.lxf.bak: a new datafile is named NAME.lxf, so that Litdex can open "
       "it\n"},
      {{"from-tsv", "m.doc", "out.tsv"},
       "litdex-cli from-tsv: out.tsv: a new datafile is named NAME.lxf, so that Litdex can open "
       "it\n"},
  };
  for (const auto& c : refused) {
    const CliRun r = Cli(c.words);
    EXPECT_EQ(r.status, 2) << c.words[0];
    // More text may follow the message, so its first line alone is compared. If there were no line
    // end, npos + 1 would wrap to 0 and the empty result would fail the check.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.err);
    // The last word is the target, which a refused run must not create.
    EXPECT_FALSE(io::Exists(c.words.back()));
  }
  // An existing datafile of another name takes records like any other.
  EXPECT_EQ(Cli({"import", "medline", "m.doc", "books.lxf.bak"}).status, 0);
  EXPECT_EQ(testing::AuthorsInFile("books.lxf.bak"),
            (std::vector<std::string>{"Backup", "Smith J"}));
}

TEST_F(UnixToolTest, ListAndSearchWriteTablesForAScript) {
  WriteTwoRecords("a.lxf");
  testing::WriteDatafile("b.lxf", {{"Abel", "3", "cell"}});
  const std::string header = "position\tnumber\tyear\tauthors\ttitle\tjournal\ttype\tstatus\n";
  const std::string muller =
      "1\t12\t1990\tM\xC3\xBC"
      "ller, K.\tThe catalog\tLancet\tarticle\tout\n";
  // In a TSV cell a tab is written as \t and a backslash is doubled, so a row keeps its eight
  // columns. Quotes and the control character pass unchanged.
  const std::string zorn =
      "0\t7\t1993\tZorn, Z.\tCell \"growth\"\\tand\\\\ more\tCell\x01\tbook\tin\n";
  const std::string mullerJson =
      "{\"position\": 1, \"number\": 12, \"year\": \"1990\", \"authors\": \"M\xC3\xBC"
      "ller, K.\", \"title\": \"The catalog\", \"journal\": \"Lancet\", \"type\": \"article\", "
      "\"status\": \"out\"}";
  const std::string zornJson =
      "{\"position\": 0, \"number\": 7, \"year\": \"1993\", \"authors\": \"Zorn, Z.\", \"title\": "
      "\"Cell \\\"growth\\\"\\tand\\\\ more\", \"journal\": \"Cell\\u0001\", \"type\": \"book\", "
      "\"status\": \"in\"}";
  // Without records a TSV table is still its header line, and the JSON is an empty array.
  testing::WriteDatafile("none.lxf", {});
  // With several files a table gets the file's name as its first column or member. That is why one
  // expected JSON line leaves out the first character of mullerJson, its brace, and puts the file
  // member before the rest.
  const struct {
    std::vector<std::string> words;
    std::string out;
  } cases[] = {
      {{"list", "a.lxf"}, "1\t12\tM\xC3\xBCller, K.\n0\t7\tZorn, Z.\n"},
      {{"list", "--output", "lines", "--encoding", "windows-1252", "a.lxf"},
       "1\t12\tM\xFCller, K.\n0\t7\tZorn, Z.\n"},
      {{"list", "--output=tsv", "a.lxf"}, header + muller + zorn},
      {{"list", "--output", "json", "a.lxf"}, "[\n  " + mullerJson + ",\n  " + zornJson + "\n]\n"},
      {{"list", "--output", "tsv", "none.lxf"}, header},
      {{"list", "--output", "json", "none.lxf"}, "[]\n"},
      {{"search", "-k", "cell", "--output", "tsv", "a.lxf"}, header + zorn},
      {{"search", "-k", "catalog", "--output", "json", "a.lxf"}, "[\n  " + mullerJson + "\n]\n"},
      {{"search", "-k", "cell", "--output", "tsv", "b.lxf", "a.lxf"},
       "file\t" + header + "b.lxf\t0\t3\t\tAbel\tcell\t\tarticle\tout\na.lxf\t" + zorn},
      {{"search", "-k", "catalog", "--output", "json", "b.lxf", "a.lxf"},
       "[\n  {\"file\": \"a.lxf\", " + mullerJson.substr(1) + "\n]\n"},
      {{"search", "-k", "M\xC3\xBCller", "--encoding", "windows-1252", "a.lxf"},
       "1\t12\tM\xFCller, K.\n"},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli(c.words);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(c.words) << r.err;
    EXPECT_EQ(r.out, c.out) << ::testing::PrintToString(c.words);
  }
  // A table cannot be combined with --count or --format, and JSON is refused in windows-1252. Each
  // of these ends with 2 before any output.
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"search", "-k", "cell", "--output", "csv", "a.lxf"},
           {"search", "-k", "cell", "--output", "tsv", "--count", "a.lxf"},
           {"search", "-k", "cell", "--output", "json", "--format", "a.lxf"},
           {"search", "-k", "cell", "--output", "json", "--encoding", "windows-1252", "a.lxf"}}) {
    const CliRun r = Cli(words);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(words);
    EXPECT_EQ(r.out, "");
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix.
    EXPECT_EQ(r.err.rfind("litdex-cli search: ", 0), 0u) << r.err;
  }
}

TEST_F(UnixToolTest, EncodingsAreTheFilesBytesOrUtf8AndDumpsComeBackExactly) {
  // Every byte a text may hold, the five Windows-1252 leaves undefined among them.
  std::string texts;
  // The counter is an int, since a byte could not exceed 0xFF and the loop would not end. It
  // yields 128 bytes.
  for (int b = 0x80; b <= 0xFF; ++b) texts += static_cast<char>(b);
  // The first 100 bytes go into one text and the remaining 28 into the next.
  testing::WriteDatafile("all.lxf", {{"M\xFCller", "1", texts.substr(0, 100), texts.substr(100)}});
  const std::string bytes = ReadBytes("all.lxf");
  for (const char* encoding : {"utf-8", "windows-1252"}) {
    SCOPED_TRACE(encoding);
    const CliRun dump = Cli({"dump", "--encoding", encoding, "all.lxf"});
    ASSERT_EQ(dump.status, 0);
    std::filesystem::remove("back.lxf");
    // Declared inside the loop, so the real standard input is back before the next encoding is
    // tried.
    const StandardInput input = StandardInput::Piped(dump.out);
    const CliRun back = Cli({"from-tsv", "--encoding", encoding, "-", "back.lxf"});
    EXPECT_EQ(back.status, 0) << back.err;
    // The way back must be exact for both encodings, the undefined bytes included.
    EXPECT_EQ(ReadBytes("back.lxf"), bytes);
  }
  // The bytes are no UTF-8: read as such, they are refused, and nothing is made.
  const CliRun raw = Cli({"dump", "--encoding", "windows-1252", "all.lxf"});
  // The windows-1252 dump has bytes such as FC, which cannot occur in UTF-8, and from-tsv is run
  // without naming an encoding.
  WriteBytes("raw.tsv", raw.out);
  EXPECT_EQ(Cli({"from-tsv", "raw.tsv", "wrong.lxf"}).status, 1);
  EXPECT_FALSE(io::Exists("wrong.lxf"));

  EXPECT_EQ(Cli({"format", "--template", "A", "all.lxf"}).out, "M\xFCller\r\n");  // not a terminal
  // When asked for, UTF-8 is used even though the output is no terminal.
  EXPECT_EQ(Cli({"format", "--template", "A", "--encoding", "utf-8", "all.lxf"}).out,
            "M\xC3\xBCller\r\n");
  EXPECT_EQ(
      Cli({"search", "-k", "ller", "--format", "--template", "A", "--encoding=utf-8", "all.lxf"})
          .out,
      "M\xC3\xBCller\r\n");
}

TEST_F(UnixToolTest, FormatWritesUtf8ForATerminalOfAUtf8LocaleOnly) {
  testing::WriteDatafile("m.lxf", {{"M\xFCller", "1"}});
  // The output has to look like a terminal, so a pseudo-terminal is opened. O_NOCTTY keeps it from
  // becoming the controlling terminal of the test.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  // The device must be unlocked before this open, and its name comes from the master.
  const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  const char* old = std::getenv("LC_ALL");
  // The value is copied because setenv may change or free the text that getenv points to. No value
  // is kept apart from an empty one.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  // LC_ALL overrides the other locale variables, so the environment the tests run in cannot change
  // the result. The terminal is handed to Cli, while the output still comes back in out.
  const auto onTerminal = [&](const char* locale) {
    ::setenv("LC_ALL", locale, 1);
    return Cli({"format", "--template", "A", "m.lxf"}, nullptr, terminal).out;
  };
  const std::string utf8 = onTerminal("C.UTF-8");
  const std::string latin = onTerminal("de_DE.ISO-8859-1");
  // The environment is restored before the results are checked: either the old value, or no
  // variable at all if there was none.
  if (saved) {
    ::setenv("LC_ALL", saved->c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
  ::close(terminal);
  ::close(master);
  EXPECT_EQ(utf8, "M\xC3\xBCller\r\n");
  EXPECT_EQ(latin, "M\xFCller\r\n");

  // The rule itself needs no terminal: UTF-8 takes both a terminal and a locale that names it,
  // spelled "UTF-8" or "utf8". A UTF-8 locale without a terminal is not enough.
  const struct {
    bool terminal;
    const char* locale;
    TextEncoding encoding;
  } rules[] = {{true, "en_US.UTF-8", TextEncoding::kUtf8},
               {true, "de_DE.utf8", TextEncoding::kUtf8},
               {true, "C", TextEncoding::kWindows1252},
               {true, "", TextEncoding::kWindows1252},
               {false, "C.UTF-8", TextEncoding::kWindows1252}};
  for (const auto& rule : rules) {
    EXPECT_EQ(FormattedEncoding(rule.terminal, rule.locale), rule.encoding) << rule.locale;
  }
}

TEST_F(UnixToolTest, DoublesShowsThePairsAndKeepsWorksWhoseTitlesDiffer) {
  // Two books of one author from one publisher (an import puts it in the journal field), and
  // one real double.
  testing::WriteDatafile("d.lxf", {{"Abel, A.", "1", "First book", "Springer", "", "1990"},
                                   {"Abel, A.", "2", "Second book", "Springer", "", "1995"},
                                   {"Kim, K.", "3", "Same", "Lancet", "", "2001"},
                                   {"Kim, K.", "4", "Same", "Lancet", "", "2001"}});
  const std::string before = ReadBytes("d.lxf");
  // The record that stays comes first and the one to be erased second. After the real run number 4
  // is left, which was at position 3 and has moved to 2.
  const std::string kim = "3\tKim, K.\t2001\tSame\t2\tKim, K.\t2001\tSame\n";
  const std::string abel = "1\tAbel, A.\t1995\tSecond book\t0\tAbel, A.\t1990\tFirst book\n";
  // The two books by Abel agree in author and publisher; their different titles are what saves
  // them.
  const std::string kept = "1 pair with different titles kept (--ignore-title erases them)\n";
  // A dry run only reads: a file it could not write does as well.
  io::InjectPathFault("d.lxf", io::Op::kOpenForWriting, io::kAccessDenied);
  // With --ignore-title the books count as doubles too. With --title they are no pair at all, so
  // the line about kept pairs is missing.
  const struct {
    std::vector<std::string> words;
    std::string out, err;
  } dryRuns[] = {
      {{"doubles", "--dry-run", "d.lxf"}, kim, kept + "1 doubles would be erased\n"},
      {{"doubles", "--dry-run", "--ignore-title", "d.lxf"},
       abel + kim,
       "2 doubles would be erased\n"},
      {{"doubles", "--dry-run", "--title", "d.lxf"}, kim, "1 doubles would be erased\n"},
  };
  for (const auto& c : dryRuns) {
    const CliRun r = Cli(c.words);
    SCOPED_TRACE(::testing::PrintToString(c.words));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
  io::ClearFaults();
  // The dry runs have left the datafile as it was and made no copy.
  EXPECT_EQ(ReadBytes("d.lxf"), before);
  EXPECT_FALSE(io::Exists("d.lxf.bak"));

  const CliRun run = Cli({"doubles", "d.lxf"});
  EXPECT_EQ(run.status, 0);
  // The real run reports the pair on standard error and leaves standard output empty, where a dry
  // run writes the pair to standard output.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, kim + kept + "1 doubles erased\n");  // the erased record told
  // The copy holds the datafile from before the erasure, so the erased record can be got back.
  EXPECT_EQ(ReadBytes("d.lxf.bak"), before);
  EXPECT_EQ(Cli({"list", "d.lxf"}).out, "1\t1\tAbel, A.\n0\t2\tAbel, A.\n2\t4\tKim, K.\n");
}

// The long options each subcommand lists (for completion) are those it takes, and its help names
// none it does not list.
TEST_F(UnixToolTest, EverySubcommandListsTheLongOptionsItTakes) {
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    const CliRun listed = Cli({command.name, "--options"});
    EXPECT_EQ(listed.status, 0);
    std::vector<std::string> options;
    // Takes one option from each line. The condition stores where the line ends, and the next
    // search starts just behind it; the loop stops when no line end is left.
    for (size_t start = 0, end; (end = listed.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
      options.push_back(listed.out.substr(start, end - start));
    }
    EXPECT_NE(std::find(options.begin(), options.end(), "--help"), options.end());
    for (const std::string& option : options) {
      if (option == "--help") continue;
      // The option is given with nothing else, so the run may well fail for missing arguments. The
      // check is merely that the option is known.
      const CliRun r = Cli({command.name, option});
      EXPECT_EQ(r.err.find("unknown option"), std::string::npos) << option << ": " << r.err;
    }
    const std::string help = Cli({command.name, "--help"}).out;
    // Walks through each "--" in the help text and takes the lower-case letters and hyphens after
    // it as one option.
    for (size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
      const size_t end = help.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
      // If the text ends with the option, end is npos and substr takes everything that is left.
      const std::string option = help.substr(at, end - at);
      // A bare "--" has two characters and is no option name.
      if (option.size() < 3) continue;
      EXPECT_NE(std::find(options.begin(), options.end(), option), options.end())
          << option << " is in the help but not listed";
      // The loop adds 2 again, so the search goes on at the end of this option. For "--dry-run" at
      // 10, end is 19 and at becomes 17. If end is npos, the next search starts at npos and finds
      // nothing, which ends the loop.
      at = end - 2;
    }
  }
}

}  // namespace
}  // namespace litdex::cli
