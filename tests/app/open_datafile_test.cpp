// Opening, creating and switching datafiles from the main window.

#include "app/open_datafile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/main_dialog.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/record.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "support/datafile_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"
#include "ui/file_dialog.h"

namespace litdex {
namespace {

using testing::IoErrorText;
using testing::ModalDriver;
using testing::ReadBytes;
using testing::ScriptedMessages;
using testing::TempDir;
using testing::WriteBytes;
using testing::WriteDatafile;
using Lines = std::vector<std::string>;

// Spelt exactly as the program shows it, blank before the question mark included. Tests pass it to
// Expect together with the button that answers it.
constexpr const char* kCreateQuestion = "File does not exist. Do you want to create a new file ?";

// Two datafiles of different length lie on disk before each test, books with 3 records and second
// with 1, so the index count alone tells which of them was loaded.
class OpenDatafileTest : public ::testing::Test {
 protected:
  // The members, main window included, are built before this body runs. The settings must point at
  // the temporary directory because the tests type bare names such as "books", which are looked up
  // there.
  OpenDatafileTest() {
    ResetApp();
    App().settings.datafileDirectory.Set(dir.Path());
    WriteDatafile(dir.File("books.lxf"), {{"Smith, J.", "1"}, {"Adams, B.", "2"}, {"Cole", "3"}});
    WriteDatafile(dir.File("second.lxf"), {{"Young, A.", "9"}});
  }
  // Injected faults outlive a test object, so they are cleared here, where it also happens after
  // an ASSERT has ended a test early.
  ~OpenDatafileTest() override { io::ClearFaults(); }

  // Runs "&Open datafile" with a name typed into the OPENFILE dialog.
  void Open(const std::string& typed) {
    // The handler has to be registered before the command runs: the dialog is modal, so nothing
    // after OpenDatafileCommand can reach it while it is open. The name is copied into the
    // handler, which the driver keeps.
    driver.On("OPENFILE", [typed](ui::Dialog& d) {
      d.TypeItem(ui::kFileNameId, typed);
      d.ClickItem(1);
    });
    OpenDatafileCommand(main);
  }
  // The same, with the LOADING dialog that follows when a datafile is made current.
  void OpenAndLoad(const std::string& typed) {
    // The handler does nothing, since loading ends without input. Tests that call Open alone
    // register none, which makes an unexpected LOADING dialog a failure.
    driver.On("LOADING", [](ui::Dialog&) {});
    Open(typed);
  }
  // Lines count from 0, and -1 stands for no selection. The command is not told the line, so the
  // selection has to be made first.
  void SwitchTo(int line) {
    main.List(MainDialog::kDatafileCombo).Select(line);
    SwitchDatafileCommand(main);
  }
  Lines Combo() { return main.List(MainDialog::kDatafileCombo).Lines(); }
  // Gives the path without its extension, or an empty string when none is open, so comparing it
  // with a path checks openFlag as well.
  std::string Current() const {
    return App().datafile.openFlag ? App().datafile.Directory() + App().datafile.BaseName() : "";
  }

  // Declared first and therefore destroyed last: the directory is still there while the main
  // window and the driver are taken down.
  TempDir dir;
  ScriptedMessages messages;
  ModalDriver driver;
  MainDialog main;
};

TEST_F(OpenDatafileTest, OpeningAnExistingDatafileLoadsItAndPutsItOnTopOfTheCombo) {
  OpenAndLoad("books");
  // The number after "close" is the dialog's result: 3 for OPENFILE when a name was accepted, 1
  // for LOADING when the load went through.
  EXPECT_EQ(driver.events,
            (Lines{"open OPENFILE", "close OPENFILE 3", "open LOADING", "close LOADING 1"}));
  EXPECT_EQ(Current(), dir.File("books"));
  EXPECT_EQ(App().index.Count(), 3);
  // The caption shows the directory in lower case and the name with its extension, while the combo
  // keeps the spelling and drops the extension.
  EXPECT_EQ(main.Caption(), "Litdex - " + LowerAZ(dir.Path()) + "books.lxf");
  EXPECT_EQ(main.ItemText(122), "3");
  EXPECT_EQ(Combo(), Lines{dir.File("books")});

  OpenAndLoad("second.lxf");
  OpenAndLoad("books.lxf");
  // Opening books a second time adds a new line on top and leaves the older one at the bottom, so
  // the combo may hold duplicates.
  EXPECT_EQ(Combo(), (Lines{dir.File("books"), dir.File("second"), dir.File("books")}));
  EXPECT_EQ(App().index.Count(), 3);
  EXPECT_EQ(messages.beeps, 0);
}

TEST_F(OpenDatafileTest, ADatafileSpeltInCapitalsOnDiskOpensByItsLowerCaseName) {
  // On a file system that tells case apart no "old.lxf" exists, so the open has to find the file
  // whatever its case.
  WriteDatafile(dir.File("OLD.LXF"), {{"Brown", "4"}});
  OpenAndLoad("old.lxf");
  // The current name takes the spelling found on disk, OLD, not the one typed; the caption below
  // is still in lower case.
  EXPECT_EQ(Current(), dir.File("OLD"));
  EXPECT_EQ(App().index.Count(), 1);
  EXPECT_EQ(main.Caption(), "Litdex - " + LowerAZ(dir.Path()) + "old.lxf");
  // Still one record long: the file was opened, not created anew over the old contents.
  EXPECT_EQ(testing::ReadBytes(dir.File("OLD.LXF")).size(), kRecordSize);
}

TEST_F(OpenDatafileTest, AnsweringYesCreatesAnEmptyDatafileNamedWithoutExtension) {
  OpenAndLoad("books");
  messages.Expect(kCreateQuestion, kIdYes);
  OpenAndLoad("Fresh");
  // Must stop the test when it fails, because the next lines read shown[0]. The count of 1 also
  // proves that opening books showed no message.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Warning");
  EXPECT_EQ(messages.shown[0].style, 0x24u);
  EXPECT_TRUE(std::filesystem::exists(dir.File("Fresh.lxf")));
  EXPECT_EQ(std::filesystem::file_size(dir.File("Fresh.lxf")), 0u);
  EXPECT_EQ(Current(), dir.File("Fresh"));
  EXPECT_EQ(App().index.Count(), 0);
  // An empty datafile counts as open, so the window shows "0" here and not the dashes it shows
  // when none is open.
  EXPECT_EQ(main.ItemText(122), "0");
  EXPECT_TRUE(main.IsItemEnabled(106));
  EXPECT_EQ(Combo(), (Lines{dir.File("Fresh"), dir.File("books")}));
}

TEST_F(OpenDatafileTest, AnsweringNoBeepsAndKeepsTheCurrentDatafile) {
  OpenAndLoad("books");
  messages.Expect(kCreateQuestion, kIdNo);
  // Open without a LOADING handler, because after No there must be nothing to load.
  Open("missing");
  EXPECT_EQ(messages.beeps, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing.lxf")));
  EXPECT_EQ(Current(), dir.File("books"));
  EXPECT_EQ(App().index.Count(), 3);
  EXPECT_EQ(Combo(), Lines{dir.File("books")});
}

// Names that make nothing current: the current datafile, the index and the combo stay.
TEST_F(OpenDatafileTest, NamesThatOpenNothing) {
  WriteBytes(dir.File("notes.txt"), "text");
  WriteBytes(dir.File("lxfnotes.txt"), "text");
  struct Case {
    std::string typed;
    int beeps;
  };
  // Expected beeps per name. No message is scripted for any of them, so a question about creating
  // a file is not part of these paths, not even for the missing absent.txt.
  const std::vector<Case> cases = {
      {"*.txt", 0},         // no name accepted
      {"old/", 1},          // no such directory: the dialog beeps
      {"notes.txt", 1},     // not a datafile
      {"absent.txt", 1},    // not a datafile, and missing
      {"lxfnotes.txt", 0},  // names "lxf" but there is no lxfnotes.lxf
  };
  OpenAndLoad("books");
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    // Set back each round so that the count belongs to this name alone.
    messages.beeps = 0;
    Open(c.typed);
    EXPECT_EQ(messages.beeps, c.beeps);
    EXPECT_EQ(Current(), dir.File("books"));
    EXPECT_EQ(App().index.Count(), 3);
    EXPECT_EQ(Combo(), Lines{dir.File("books")});
  }
  // Button 2 leaves the dialog without a name, which must change as little as a refused name.
  driver.On("OPENFILE", [](ui::Dialog& d) { d.ClickItem(2); });
  OpenDatafileCommand(main);
  EXPECT_EQ(Current(), dir.File("books"));
}

// Cut to the 255 characters the settings hold, the directory would name another place: such a
// datafile is neither opened nor created, anywhere.
TEST_F(OpenDatafileTest, ADirectoryTooLongForTheSettingsIsRefusedAndNothingIsCreated) {
  // Each directory name has 150 characters, which file systems commonly accept, but two of them
  // with their slashes make 302 before the temporary path is added, well over the 255 the settings
  // hold.
  const std::string outer = dir.File(std::string(150, 'a') + "/");
  const std::string deep = outer + std::string(150, 'b') + "/";
  ASSERT_TRUE(io::MakeDirectories(deep));
  WriteDatafile(deep + "deep.lxf", {{"Deep", "1"}});
  // Gives the test a current datafile that a refusal could wrongly close or replace. The events of
  // this open are cleared next, so that the final list covers the two refusals only.
  OpenAndLoad("books");
  driver.events.clear();
  // One name exists and the other does not, which covers both the opening and the creating path.
  // For "fresh" the refusal has to come before the question about creating, since exactly one
  // message is allowed.
  for (const char* typed : {"deep.lxf", "fresh"}) {
    SCOPED_TRACE(typed);
    messages.shown.clear();
    // The length depends on where the temporary directory lies, so the expected number is computed
    // from the path.
    messages.ExpectPart("has " + std::to_string(deep.size()) + " characters, more than the 255",
                        kIdOk);
    // Too long to be typed: down the directory list, then the name.
    driver.On("OPENFILE", [typed](ui::Dialog& d) {
      // Each double-click goes one level down, first into the directory named with a's, then into
      // the one named with b's.
      d.DoubleClickItem(ui::kDirectoryListId, 1);
      d.DoubleClickItem(ui::kDirectoryListId, 1);
      d.TypeItem(ui::kFileNameId, typed);
      d.ClickItem(1);
    });
    OpenDatafileCommand(main);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Name too long");
    EXPECT_EQ(Current(), dir.File("books"));
    EXPECT_EQ(App().index.Count(), 3);
  }
  // Both dialogs close with 3, so the dialog itself accepts the name and the refusal comes
  // afterwards; no LOADING follows.
  EXPECT_EQ(driver.events,
            (Lines{"open OPENFILE", "close OPENFILE 3", "open OPENFILE", "close OPENFILE 3"}));
  // The one entry is the directory named with b's. Where the temporary path is short, a path cut
  // at 255 would end inside that name, and a file created from it would show up here as a second
  // entry.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outer), {}), 1);
  EXPECT_FALSE(std::filesystem::exists(deep + "fresh.lxf"));
}

// The old datafile is given up before the new one exists, so a failed create does not go back to
// books: the flag, the name and the directory are all reset.
TEST_F(OpenDatafileTest, ADatafileThatCannotBeCreatedLeavesNoneCurrent) {
  OpenAndLoad("books");
  const std::string caption = main.Caption();
  // The fault is tied to one path and one operation, so the other files of the test still work.
  io::InjectPathFault(dir.File("new.lxf"), io::Op::kCreate, io::kAccessDenied);
  messages.Expect(kCreateQuestion, kIdYes);
  // The arguments are the message number, the I/O error code and the place in the program that
  // reports it. The explanation of the code follows in a box of its own.
  messages.Expect(IoErrorText(55, io::kAccessDenied, 33), kIdOk);
  messages.Expect(ExplanationText(io::kAccessDenied), kIdOk);
  Open("new");
  EXPECT_FALSE(App().datafile.openFlag);
  EXPECT_TRUE(App().settings.datafileName.Empty());
  EXPECT_TRUE(App().settings.datafileDirectory.Empty());
  // The main window is not refreshed.
  EXPECT_EQ(main.Caption(), caption);
  EXPECT_EQ(Combo(), Lines{dir.File("books")});
}

// A file that cannot be opened is treated like a missing one, so the question about creating it
// appears although it exists. Answering Yes must then end in an error and leave the old bytes
// alone.
TEST_F(OpenDatafileTest, AnExistingDatafileThatCannotBeOpenedIsNeverEmptiedByTheCreate) {
  OpenAndLoad("books");
  const std::string before = ReadBytes(dir.File("books.lxf"));
  // As for a file without write permission: it is there, but not to be opened for writing.
  io::InjectPathFault(dir.File("books.lxf"), io::Op::kOpen, io::kAccessDenied);
  messages.Expect(kCreateQuestion, kIdYes);
  messages.Expect(IoErrorText(55, io::kAccessDenied, 33), kIdOk);
  messages.Expect(ExplanationText(io::kAccessDenied), kIdOk);
  Open("books");
  // Lifted before the comparison, so that the fault cannot get in the way of reading the file
  // back.
  io::ClearFaults();
  EXPECT_EQ(ReadBytes(dir.File("books.lxf")), before);
  EXPECT_FALSE(App().datafile.openFlag);
  EXPECT_TRUE(App().settings.datafileName.Empty());
}

TEST_F(OpenDatafileTest, ADatafileThatVanishesBeforeLoadingLeavesNoneCurrent) {
  // LOADING opens after the datafile has been accepted and before its records are read, so
  // removing the file in this handler makes the load itself fail.
  driver.On("LOADING", [this](ui::Dialog&) { std::filesystem::remove(dir.File("books.lxf")); });
  messages.Expect(IoErrorText(42, io::kFileNotFound, 1), kIdOk);
  // There may be no explanation for this code, in which case ExplanationText gives null and no
  // second box is expected.
  if (const char* explanation = ExplanationText(io::kFileNotFound)) {
    messages.Expect(explanation, kIdOk);
  }
  // Not OpenAndLoad, which would register its own LOADING handler beside the one that removes the
  // file.
  Open("books");
  EXPECT_FALSE(App().datafile.openFlag);
  EXPECT_EQ(App().index.Count(), 0);
  // After a failed load the window is refreshed to show that none is open, unlike after a failed
  // create.
  EXPECT_EQ(main.Caption(), "Litdex - no file opened");
  EXPECT_EQ(main.ItemText(122), "-----");
}

TEST_F(OpenDatafileTest, SwitchingLoadsAnotherEntryOfTheCombo) {
  OpenAndLoad("books");
  OpenAndLoad("second");
  driver.events.clear();
  driver.On("LOADING", [](ui::Dialog&) {});
  SwitchTo(1);
  EXPECT_EQ(driver.events, (Lines{"open LOADING", "close LOADING 1"}));
  EXPECT_EQ(Current(), dir.File("books"));
  EXPECT_EQ(App().index.Count(), 3);
  EXPECT_EQ(main.Caption(), "Litdex - " + LowerAZ(dir.Path()) + "books.lxf");
  // Switching leaves the order as it was, whereas opening through the dialog puts a line on top.
  // The selection is cleared afterwards.
  EXPECT_EQ(Combo(), (Lines{dir.File("second"), dir.File("books")}));
  EXPECT_EQ(main.List(MainDialog::kDatafileCombo).Selection(), -1);
}

TEST_F(OpenDatafileTest, AnEntryLongerThanAHundredCharactersSwitchesLikeAnyOther) {
  // The directory name alone has 120 characters, so the whole entry passes a hundred wherever the
  // temporary directory lies.
  const std::string deep = dir.File(std::string(120, 'n') + "/");
  std::filesystem::create_directory(deep);
  WriteDatafile(deep + "deep.lxf", {{"Deep", "1"}, {"Deeper", "2"}});
  OpenAndLoad("books");
  main.InsertDatafileEntry(deep + "deep");
  driver.On("LOADING", [](ui::Dialog&) {});
  SwitchTo(0);
  EXPECT_EQ(Current(), deep + "deep");
  EXPECT_EQ(App().index.Count(), 2);
}

// Each of these leaves "books" current without loading anything (a LOADING dialog would fail
// the test) and without a message or a beep.
TEST_F(OpenDatafileTest, SwitchingDoesNothingForTheCurrentOrAVanishedDatafile) {
  WriteDatafile(dir.File("gone.lxf"), {{"Grey", "5"}});
  OpenAndLoad("gone");
  OpenAndLoad("books");
  // The current datafile in another spelling: it must be recognised as current regardless of case.
  main.InsertDatafileEntry(dir.Path() + "BOOKS");
  std::filesystem::remove(dir.File("gone.lxf"));
  // The line numbers in the loop rely on this order, so the test stops if it differs.
  ASSERT_EQ(Combo(), (Lines{dir.File("BOOKS"), dir.File("books"), dir.File("gone")}));
  App().index.Clear();  // shows whether anything was loaded
  // In turn no selection, the current datafile as BOOKS, the same as books, and the one just
  // removed from disk.
  for (int line : {-1, 0, 1, 2}) {
    SCOPED_TRACE("line " + std::to_string(line));
    SwitchTo(line);
    EXPECT_EQ(Current(), dir.File("books"));
    EXPECT_EQ(App().index.Count(), 0);
  }
  EXPECT_EQ(messages.beeps, 0);
}

}  // namespace
}  // namespace litdex
