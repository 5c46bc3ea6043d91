/*
 * Checks that settings can be stored and loaded, and that a start takes its datafile from the
 * command line, the settings file or the defaults. The tests lay out files in a temporary
 * directory of their own and then call LoadSettings or StoreSettings on it. A load is handed the
 * datafile object rather than the settings, yet its outcome is read from `settings`, on which that
 * datafile object was built. Messages land in a recorder, and disk errors are raised with
 * InjectFault and cleared before the next case runs.
 */
#include "data/settings_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/io.h"
#include "data/messages.h"
#include "support/datafile_fixture.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::FakeProgress;
using testing::IoErrorText;
using testing::MessageRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The settings file is the memory image of the struct, so the same bytes serve to prepare a file
// for a load and to check what a store wrote. Padding, if the struct has any, is compared too.
std::string Bytes(const Settings& s) {
  return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // `datafile` is built on `settings`, so `settings` must stay declared before it: members are
  // initialised in order of declaration. "/nowhere/" differs from the test directory, so a
  // directory that a load failed to set would show.
  SettingsFileTest() : settings(DefaultSettings("/nowhere/")), datafile(settings) {}

  // The test directory is passed both as the place of the settings file and as the working
  // directory for bare names. A second call in one test starts again from the settings file, not
  // from what the first call left in memory.
  void Start(std::vector<std::string> args = {}, bool shift = false) {
    LoadSettings({dir.Path(), shift, std::move(args)}, datafile, index, progress);
  }
  // A settings file naming a datafile, with one option changed from the default.
  void StoreNamed(const std::string& directory, const std::string& base) {
    Settings s = DefaultSettings(dir.Path());
    s.datafileDirectory.Set(directory);
    s.datafileName.Set(base);
    // The default is 1, so a 0 seen after a load proves that the file was read and not replaced by
    // the defaults.
    s.ignoreCase = 0;
    WriteBytes(dir.File("LITDEX36.INI"), Bytes(s));
  }

  MessageRecorder rec;
  TempDir dir;
  Settings settings;
  CurrentDatafile datafile;
  RecordIndex index;
  FakeProgress progress;
};

TEST_F(SettingsFileTest, FirstStartTakesTheDefaults) {
  Start();
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_EQ(settings.datafileName.Get(), "");
  EXPECT_EQ(settings.keywordFileName.Get(), "");
  EXPECT_EQ(settings.datafileDirectory.Get(), dir.Path());
  EXPECT_EQ(settings.keywordFileDirectory.Get(), dir.Path());
  EXPECT_EQ(settings.outputTemplate.Get(), "A, Y. T J");
  EXPECT_EQ(settings.outputScreen, 1);
  EXPECT_EQ(settings.ignoreCase, 1);
  EXPECT_EQ(settings.exitAfterSearch, 1);
  EXPECT_EQ(settings.loadSearchResult, 1);
  EXPECT_EQ(settings.timeSlicing, 1);
  EXPECT_EQ(settings.keywordCheck, 1);
  // Flags that hold 0 or 1 add up to 0 only when each of them is off.
  EXPECT_EQ(settings.outputDatafile + settings.outputPrinter + settings.outputAscii +
                settings.searchActiveFile + settings.wholeWords + settings.outputClipboard +
                settings.ignoreAccents,
            0);
  EXPECT_EQ(settings.reserved, 2);
  EXPECT_EQ(settings.fontHeight, -11);
  EXPECT_EQ(settings.fontWeight, 600);
  EXPECT_EQ(settings.charSet, 0);
  EXPECT_EQ(settings.pitchAndFamily, 34);
  EXPECT_FALSE(datafile.openFlag);
}

TEST_F(SettingsFileTest, StoredSettingsLoadTheirDatafile) {
  testing::WriteDatafile(dir.File("books.lxf"), {{"A", "1"}, {"B", "2"}});
  StoreNamed(dir.Path(), "books");
  Start();
  EXPECT_EQ(settings.ignoreCase, 0);
  EXPECT_TRUE(datafile.openFlag);
  EXPECT_EQ(index.Count(), 2);
}

TEST_F(SettingsFileTest, ShiftIgnoresTheFileForThisRun) {
  testing::WriteDatafile(dir.File("books.lxf"), {{"A", "1"}});
  StoreNamed(dir.Path(), "books");
  Start({}, true);
  // Neither part of the stored file comes through: ignoreCase is back at 1 and nothing is indexed,
  // although books.lxf is there to be loaded.
  EXPECT_EQ(settings.ignoreCase, 1);
  EXPECT_FALSE(datafile.openFlag);
  EXPECT_EQ(index.Count(), 0);
}

TEST_F(SettingsFileTest, AMissingDatafileStartsWithoutOneSilently) {
  StoreNamed("/gone/", "books");
  Start();
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_FALSE(datafile.openFlag);
  // Name and directory are both emptied, unlike a first start, where the directory is the one the
  // program was started in.
  EXPECT_EQ(settings.datafileName.Get(), "");
  EXPECT_EQ(settings.datafileDirectory.Get(), "");
}

TEST_F(SettingsFileTest, AnLxfArgumentInAnyLetterCaseNamesTheDatafile) {
  // The three datafiles hold 1, 2 and 3 records, so the index count alone tells which one was
  // loaded.
  testing::WriteDatafile(dir.File("LIT.lxf"), {{"A", "1"}});
  testing::WriteDatafile(dir.File("other.lxf"), {{"X", "1"}, {"Y", "1"}});
  testing::WriteDatafile(dir.File("mylib.lxf"), {{"M", "1"}, {"N", "1"}, {"O", "1"}});
  StoreNamed(dir.Path(), "other");
  Start({dir.File("LIT.LXF")});
  EXPECT_EQ(settings.datafileName.Get(), "LIT");
  EXPECT_EQ(index.Count(), 1);
  Start({dir.File("mylib.lxf")});
  EXPECT_EQ(settings.datafileName.Get(), "mylib");
  EXPECT_EQ(index.Count(), 3);
  Start({dir.File("notes.txt")});  // another extension names nothing: the remembered one
  EXPECT_EQ(settings.datafileName.Get(), "other");
  Start({"LIT.LXF"});  // a name without directory is in the working directory
  EXPECT_EQ(settings.datafileDirectory.Get(), dir.Path());
  EXPECT_EQ(index.Count(), 1);
}

// A directory of more than 255 characters would be cut, naming another one: it is refused with
// a message, from the command line and as the working directory of a first start.
TEST_F(SettingsFileTest, ADirectoryTooLongForTheSettingsIsRefusedWithAMessage) {
  // The two parts give 150 + 1 + 150 + 1 = 302 characters before the temporary directory is added,
  // well over 255, while each single name stays short enough for the usual file systems.
  const std::string deep = dir.File(std::string(150, 'a') + "/" + std::string(150, 'b') + "/");
  ASSERT_TRUE(io::MakeDirectories(deep));
  testing::WriteDatafile(deep + "LIT.lxf", {{"A", "1"}});
  testing::WriteDatafile(dir.File("other.lxf"), {{"X", "1"}, {"Y", "1"}});
  StoreNamed(dir.Path(), "other");
  Start({deep + "LIT.LXF"});
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "Name too long");
  EXPECT_NE(rec.messages[0].text.find(" has " + std::to_string(deep.size()) + " characters"),
            std::string::npos);
  EXPECT_EQ(settings.datafileDirectory.Get(), dir.Path());  // the remembered datafile
  EXPECT_EQ(settings.datafileName.Get(), "other");
  EXPECT_EQ(index.Count(), 2);

  // Without this the count below would include the message of the first load.
  rec.messages.clear();
  // Start() always passes the short test directory, so the long one goes in directly. No settings
  // file was written there, which makes this a first start.
  LoadSettings({deep, false, {}}, datafile, index, progress);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].text.find(" has " + std::to_string(deep.size()) + " characters"),
            std::string::npos);
  EXPECT_EQ(settings.datafileDirectory.Get(), "");  // the current directory, not a cut one
  EXPECT_EQ(settings.keywordFileDirectory.Get(), "");
}

// --open takes a datafile whatever the case of its extension, as a desktop hands it over; it
// wins over a ".LXF" argument, and --keywords names the keyword list beside the stored datafile.
TEST_F(SettingsFileTest, OpenAndKeywordsOptionsNameTheFilesToStartWith) {
  testing::WriteDatafile(dir.File("lit.lxf"), {{"A", "1"}});
  testing::WriteDatafile(dir.File("OTHER.lxf"), {{"X", "1"}, {"Y", "1"}});
  StoreNamed(dir.Path(), "OTHER");
  Start({"--open", dir.File("lit.lxf")});
  EXPECT_EQ(settings.datafileName.Get(), "lit");
  EXPECT_EQ(index.Count(), 1);
  // Both arguments name a datafile that exists; one record instead of two shows that the option
  // won, although it comes second.
  Start({"OTHER.LXF", "--open=lit.LXF"});
  EXPECT_EQ(settings.datafileName.Get(), "lit");
  EXPECT_EQ(settings.datafileDirectory.Get(), dir.Path());
  EXPECT_EQ(index.Count(), 1);
  // The path is split after its last slash into "/lists/" and "words", the extension dropped.
  // "lit.txt" is no datafile name, so the stored OTHER is loaded beside the keyword list.
  Start({"--keywords", "/lists/words.kwl", "lit.txt"});
  EXPECT_EQ(settings.datafileName.Get(), "OTHER");
  EXPECT_EQ(settings.keywordFileName.Get(), "words");
  EXPECT_EQ(settings.keywordFileDirectory.Get(), "/lists/");
  // The datafile argument is still found when an option stands before it.
  Start({"--keywords=k.kwl", "LIT.LXF"});
  EXPECT_EQ(settings.datafileName.Get(), "LIT");
  // A command line with a usage error keeps to the ".LXF" rule for its first argument.
  Start({"--open", "lit.txt"});
  EXPECT_EQ(settings.datafileName.Get(), "OTHER");
  // The keyword list named in the earlier starts was for those runs only and does not carry over.
  EXPECT_EQ(settings.keywordFileName.Get(), "");
}

// A row with error 0 injects nothing and uses a file of 100 bytes, too short for a settings
// record. In the other rows the middle number of the first text is the injected error, and a
// second text asks for a failing close as well.
TEST_F(SettingsFileTest, ReadFailuresReportThenStartWithTheDefaults) {
  const struct {
    const char* what;
    io::Op op;
    int error;
    std::vector<std::string> texts;
  } cases[] = {
      {"short file", io::Op::kRead, 0, {IoErrorText(72, 100, 39)}},
      {"seek", io::Op::kSeek, 100, {IoErrorText(53, 100, 9)}},
      {"seek and close", io::Op::kSeek, 100, {IoErrorText(53, 100, 9), IoErrorText(54, 6, 10)}},
      {"close after read", io::Op::kClose, 6, {IoErrorText(54, 6, 11)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rec.messages.clear();
    testing::WriteDatafile(dir.File("books.lxf"), {{"A", "1"}});
    // Stored anew for every row, since the short file row overwrites it.
    StoreNamed(dir.Path(), "books");
    if (c.error == 0) {
      WriteBytes(dir.File("LITDEX36.INI"), std::string(100, 'x'));
    } else {
      io::InjectFault(c.op, 1, c.error);
      // Two faults are pending now: the seek fails first, then closing the file after it fails
      // too, and the messages must come in that order.
      if (c.texts.size() == 2) io::InjectFault(io::Op::kClose, 1, 6);
    }
    Start();
    std::vector<std::string> firstBoxes;
    for (const auto& m : rec.messages) {
      // Only boxes with this caption are compared; a message under another caption does not fail
      // the test.
      if (m.caption == "Error") firstBoxes.push_back(m.text);
    }
    EXPECT_EQ(firstBoxes, c.texts);
    // A failed close after a good read keeps what was read; every other failure takes the
    // defaults, and the datafile step runs all the same.
    EXPECT_EQ(settings.ignoreCase, c.op == io::Op::kClose ? 0 : 1);
    EXPECT_EQ(datafile.openFlag, c.op == io::Op::kClose);
    io::ClearFaults();
  }
}

TEST_F(SettingsFileTest, StoreWritesTheRecordAndLeavesEveryOtherFile) {
  // Result datafiles too: which of them go is for the quit to decide, from what each holds.
  for (const char* name : {"search1.lxf", "SEARCH2.LXF", "searchlit.lxf"}) {
    WriteBytes(dir.File(name), "");
  }
  Settings s = DefaultSettings(dir.Path());
  // Differs from the default, so the comparison below would notice a store that wrote the defaults
  // instead of what it was given.
  s.wholeWords = 1;
  ASSERT_TRUE(StoreSettings(dir.Path(), s));
  EXPECT_EQ(ReadBytes(dir.File("LITDEX36.INI")), Bytes(s));
  for (const char* name : {"search1.lxf", "SEARCH2.LXF", "searchlit.lxf"}) {
    EXPECT_TRUE(io::Exists(dir.File(name))) << name;
  }
}

// A store that always used the upper case name would leave two settings files here, differing only
// in letter case.
TEST_F(SettingsFileTest, StoreUsesAnExistingLowerCaseFile) {
  WriteBytes(dir.File("litdex36.ini"), "old");
  ASSERT_TRUE(StoreSettings(dir.Path(), DefaultSettings(dir.Path())));
  EXPECT_EQ(ReadBytes(dir.File("litdex36.ini")).size(), kSettingsSize);
  EXPECT_FALSE(io::Exists(dir.File("LITDEX36.INI")));
}

// The new record goes to LITDEX36.INI.tmp and takes the final name by a rename as the last step.
// That is why the rows can fail at create, seek, write, close or rename without touching the
// stored file.
TEST_F(SettingsFileTest, StoreFailuresReportTheirSite) {
  const struct {
    io::Op op;
    int error;
    // Adds a failing close to the first fault, which gives a second message after the first. The
    // create row does without it: no file was opened that could be closed.
    bool closeFails;
    std::vector<std::string> texts;
  } cases[] = {
      {io::Op::kCreate, 5, false, {IoErrorText(32, 5, 5)}},
      {io::Op::kSeek, 100, true, {IoErrorText(53, 100, 6), IoErrorText(54, 6, 7)}},
      {io::Op::kWrite, 101, true, {IoErrorText(79, 101, 74), IoErrorText(54, 6, 8)}},
      {io::Op::kClose, 6, false, {IoErrorText(54, 6, 8)}},
      {io::Op::kRename, 5, false, {IoErrorText(79, 5, 74)}},
  };
  // The settings stored before stay whole, whatever step fails.
  Settings old = DefaultSettings(dir.Path());
  // The store under test writes wholeWords as 0, so old and new bytes differ and a file
  // overwritten too early is noticed.
  old.wholeWords = 1;
  ASSERT_TRUE(StoreSettings(dir.Path(), old));
  for (const auto& c : cases) {
    rec.messages.clear();
    io::InjectFault(c.op, 1, c.error);
    if (c.closeFails) io::InjectFault(io::Op::kClose, 1, 6);
    EXPECT_FALSE(StoreSettings(dir.Path(), DefaultSettings(dir.Path())));
    EXPECT_EQ(ReadBytes(dir.File("LITDEX36.INI")), Bytes(old));
    // A failed store also removes its temporary file, whichever step failed.
    EXPECT_FALSE(io::Exists(dir.File("LITDEX36.INI.tmp")));
    std::vector<std::string> firstBoxes;
    for (const auto& m : rec.messages) {
      if (m.caption == "Error") firstBoxes.push_back(m.text);
    }
    EXPECT_EQ(firstBoxes, c.texts);
    // A fault that was not used up would otherwise hit the store of the next row.
    io::ClearFaults();
  }
}

}  // namespace
}  // namespace litdex
