// The dialogs that walk the current datafile after "&Start": Make list, Check and Index list.
// The walks themselves are tested in the core; here their ends: the file dialogs, the report,
// Cancel in the middle of a run, and what each leaves behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "data/io.h"
#include "data/messages.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "keywords/file_check_dialog.h"
#include "keywords/index_list_dialog.h"
#include "keywords/keyword_records.h"
#include "keywords/make_keywords_dialog.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"
#include "ui/file_dialog.h"

namespace litdex {
namespace {

using ::testing::ElementsAre;
using testing::ModalDriver;
using testing::TempDir;

// Runs the three dialogs modally against a real two-record datafile in a temporary directory, with
// scripted answers standing in for the user. SetUp puts the datafile, its index, the keyword list
// and the old list name into the global App() state, which the dialogs then read and change. A
// test first queues its answers to nested dialogs and its expected messages, since the modal call
// comes back only when the dialog has ended. Run then presses the start button and hands back the
// end code, after which the test looks at App(), the recorded messages and the files on disk.
class KeywordRunDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetApp();
    AppState& app = App();
    app.workingDirectory = dir.Path();
    app.currentRecord = std::make_unique<LitRecord>();
    // Smith's two keywords differ only in case, so the file has 3 uses but 2 different keywords.
    // File order is Smith, Jones and index order is Jones, Smith; the tests of read faults and of
    // file contents depend on that difference.
    testing::WriteKeywordDatafile(
        dir.File("books.lxf"),
        {{"Smith", "12", {"Cancer", "cancer"}, "Cellular growth"}, {"Jones", "7", {"Tumour"}}});
    app.datafile.Name(dir.Path(), "books");
    app.datafile.openFlag = true;
    NoProgress progress;
    LoadDatafile(app.datafile, app.index, progress);
    // A list name is in place from the start, so that a test can tell a replaced name ("new") from
    // a cleared one (empty).
    app.settings.keywordFileDirectory.Set(dir.Path());
    app.settings.keywordFileName.Set("old");
    // "cancer" is left out on purpose: it is what Check has to stop at. "cell" is no keyword of
    // either record and can be found only in Smith's title, "Cellular growth".
    for (const char* k : {"cell", "tumour"}) app.keywordList.Insert(k);
  }

  // The next STOREFILE dialog: checks its caption, then takes the typed name (or is cancelled).
  void Store(const char* caption, const char* typed) {
    // The handler runs long after Store has returned, so it copies both pointers; the texts they
    // point to must still exist then, as string literals do. Handlers for the same dialog answer
    // in the order they were queued.
    driver.On("STOREFILE", [=](ui::Dialog& d) {
      EXPECT_EQ(d.Caption(), caption);
      if (!typed) return d.ClickItem(2), void();
      d.TypeItem(ui::kFileNameId, typed);
      d.ClickItem(1);
    });
  }
  // Presses "&Start"; with `cancel`, "&Cancel" comes as soon as the walk lets events through.
  template <class D>
  int Run(int startId, bool cancel = false) {
    return testing::RunModal<D>(
        [&](D& d) {
          // The timer has to be set before the start button is clicked, because that click does
          // not return until the walk is over. It can fire only when the walk processes events, so
          // a cancelled run also needs settings.timeSlicing.
          if (cancel) QTimer::singleShot(0, d.Widget(), [&d] { d.ClickItem(2); });
          d.ClickItem(startId);
          // A start that failed may leave the dialog open; pressing Cancel here lets the modal
          // call return, with code 2.
          if (!d.IsEnded()) d.ClickItem(2);
        },
        nullptr);
  }

  TempDir dir;
  ModalDriver driver;
  testing::ScriptedMessages messages;
};

TEST_F(KeywordRunDialogTest, MakeListStoresTheNameChosenAndReports) {
  // The typed name is relative to the working directory and its folder must exist. It ends up
  // split in the settings: "lists/" under the working directory as the directory, and "new"
  // without ".txt" as the name.
  io::MakeDirectories(dir.File("lists"));
  Store("Save keywordfile as", "lists/new.txt");
  // 2 of 3 is 66.7 percent, reported as 67.
  messages.Expect(
      "Keyword list is saved. Of 3 keywords total used in the datafile, 2 unique keywords are "
      "stored. This is an efficiency rate of 67%",
      1);
  EXPECT_EQ(Run<MakeKeywordsDialog>(203), 1);
  const AppState& app = App();
  EXPECT_THAT(app.keywordList.Entries(), ElementsAre("cancer", "tumour"));
  EXPECT_EQ(app.settings.keywordFileDirectory.Get(), dir.File("lists/"));
  EXPECT_EQ(app.settings.keywordFileName.Get(), "new");
  EXPECT_EQ(messages.shown[0].caption, "Result");
  EXPECT_EQ(messages.shown[0].style, 0x40u);
}

TEST_F(KeywordRunDialogTest, MakeListWarnsOfKeywordsBeyondTheListsCapacityBeforeAskingForAFile) {
  AppState& app = App();
  // One keyword too many: 16381 keywords at ten to a record make 1639 records, the last with a
  // single keyword. The index still describes the two records of SetUp, so the datafile must be
  // loaded again before the run.
  testing::WriteKeywordDatafile(dir.File("books.lxf"),
                                testing::RecordsWithDistinctKeywords(kMaxKeywords + 1));
  NoProgress progress;
  LoadDatafile(app.datafile, app.index, progress);
  messages.Expect(MessageText(95), 1);
  // The order can be checked only from inside the handler: by the time the file dialog opens, the
  // capacity warning must already be the one message shown.
  driver.On("STOREFILE", [this](ui::Dialog& d) {
    EXPECT_EQ(messages.shown.size(), 1u);
    d.TypeItem(ui::kFileNameId, "new");
    d.ClickItem(1);
  });
  messages.ExpectPart("16380 unique keywords are stored", 1);
  EXPECT_EQ(Run<MakeKeywordsDialog>(203), 1);
  EXPECT_EQ(app.keywordList.Count(), kMaxKeywords);
  EXPECT_EQ(messages.shown[0].caption, "Warning");
}

TEST_F(KeywordRunDialogTest, MakeListWithoutAChosenFileLeavesTheListUnnamed) {
  Store("Save keywordfile as", nullptr);
  messages.ExpectPart("Of 3 keywords", 1);
  EXPECT_EQ(Run<MakeKeywordsDialog>(203), 1);
  // Cancelling the file dialog does not undo the walk: the list holds "cancer" and "tumour" from
  // the records, and the run still reports and ends with 1.
  EXPECT_EQ(App().keywordList.Count(), 2u);
  EXPECT_TRUE(App().settings.keywordFileName.Empty());  // a save asks for a name
}

TEST_F(KeywordRunDialogTest, MakeListClosesTheDatafileAfterTheFileDialogAndStillReports) {
  // The fault is tied to closing this one path, so it shows when the close happens. No message
  // inside the file dialog means the datafile is still open there; the error then comes ahead of
  // the report.
  io::InjectPathFault(App().datafile.FullName(), io::Op::kClose, io::kDiskWrite);
  driver.On("STOREFILE", [this](ui::Dialog& d) {
    EXPECT_TRUE(messages.shown.empty());  // the datafile is not closed yet
    d.TypeItem(ui::kFileNameId, "new");
    d.ClickItem(1);
  });
  messages.Expect(testing::IoErrorText(41, io::kDiskWrite, 2), 1);
  messages.ExpectPart("disk space", 1);
  messages.ExpectPart("Of 3 keywords", 1);
  EXPECT_EQ(Run<MakeKeywordsDialog>(203), 1);
  EXPECT_EQ(App().settings.keywordFileName.Get(), "new");
  EXPECT_FALSE(App().datafile.file.IsOpen());
}

TEST_F(KeywordRunDialogTest, AMakeListThatStopsAtAnUnreadableRecordNeverReplacesTheOldFile) {
  // The records are read in file order: the first read is Smith's, the second in index order.
  io::InjectFault(io::Op::kRead, 1, io::kDiskRead);
  // Smith's read fails first, but the error counts only when the walk reaches that record in index
  // order, after Jones's keyword has gone into the list. No file dialog is scripted, as a failed
  // walk does not get that far.
  messages.Expect(testing::IoErrorText(72, io::kDiskRead, 50), 1);
  messages.ExpectPart("disk read error", 1);
  EXPECT_EQ(Run<MakeKeywordsDialog>(203), 2);
  // The list as far as it was built (Jones's record), but no longer under the old name.
  EXPECT_THAT(App().keywordList.Entries(), ElementsAre("tumour"));
  EXPECT_TRUE(App().settings.keywordFileName.Empty());
}

TEST_F(KeywordRunDialogTest, CancelInTheMiddleOfARunEndsWithTwoAndKeepsNothing) {
  App().settings.timeSlicing = true;  // the walks let events through between records
  EXPECT_EQ(Run<MakeKeywordsDialog>(203, true), 2);
  EXPECT_TRUE(App().keywordList.Empty());
  EXPECT_TRUE(App().settings.keywordFileName.Empty());
  EXPECT_FALSE(App().datafile.file.IsOpen());

  // The cancelled Make list emptied the list, so the keywords of SetUp are put back for the next
  // two dialogs.
  for (const char* k : {"cell", "tumour"}) App().keywordList.Insert(k);
  EXPECT_EQ(Run<FileCheckDialog>(195, true), 2);
  // The count runs from the start of the test, so it covers both runs so far.
  EXPECT_EQ(messages.beeps, 1);
  EXPECT_FALSE(App().datafile.file.IsOpen());

  EXPECT_EQ(Run<IndexListDialog>(195, true), 2);
  EXPECT_FALSE(App().datafile.file.IsOpen());
  EXPECT_FALSE(io::Exists(dir.File("INDEX.TMP")));
}

TEST_F(KeywordRunDialogTest, CheckStopsAtEachUnlistedKeywordAndWritesReplacements) {
  // Two stops, one for each of Smith's slots. The first replaces the keyword in the record only,
  // so "cancer" is still unlisted at the second slot, where button 183 adds it to the list.
  // "Tumour" causes no stop, because it is listed.
  driver.On("KWCHECK", [](ui::Dialog& d) {
    EXPECT_EQ(d.ItemText(182), "cancer");
    d.TypeItem(186, "carcinoma");
    d.ClickItem(184);
  });
  driver.On("KWCHECK", [](ui::Dialog& d) {
    EXPECT_EQ(d.ItemText(182), "cancer");
    d.ClickItem(183);
  });
  // Without the Cancel that Run falls back on, code 1 here means that Check ended the dialog by
  // itself.
  EXPECT_EQ(testing::RunModal<FileCheckDialog>(
                [](FileCheckDialog& d) {
                  EXPECT_EQ(d.Caption(), "Check keywords in file");
                  d.ClickItem(195);
                },
                nullptr),
            1);
  EXPECT_THAT(testing::KeywordsInFile(dir.File("books.lxf"))[0],
              ::testing::ElementsAreArray({"carcinoma", "cancer", "", "", "", "", "", "", "", ""}));
  EXPECT_THAT(App().keywordList.Entries(), ElementsAre("cancer", "cell", "tumour"));
}

TEST_F(KeywordRunDialogTest, IndexListAsksAgainForAnExistingNameAndCopiesTheIndex) {
  testing::WriteBytes(dir.File("taken.txt"), "mine");
  // The answers are used in this order: a taken name, the warning, then a second file dialog with
  // a free name.
  Store("Save generated indexlist as", "taken.txt");
  messages.Expect("Filename does already exist. Please use a new name", 1);
  Store("Save generated indexlist as", "index");
  EXPECT_EQ(testing::RunModal<IndexListDialog>(
                [](IndexListDialog& d) {
                  EXPECT_EQ(d.Caption(), "Index list generator");
                  d.ClickItem(195);
                },
                nullptr),
            1);
  EXPECT_EQ(messages.shown[0].caption, "Warning");
  EXPECT_EQ(messages.shown[0].style, 0x10u);
  // Record 12 is listed under "cell" through its title, record 7 under "tumour" through its
  // keyword.
  EXPECT_EQ(testing::ReadBytes(dir.File("index.txt")), "cell\t12\r\ntumour\t7\r\n");
  EXPECT_EQ(testing::ReadBytes(dir.File("taken.txt")), "mine");
  EXPECT_FALSE(io::Exists(dir.File("INDEX.TMP")));
}

TEST_F(KeywordRunDialogTest, IndexListLeavesNoFileWhenCancelledOrWhenINDEXTMPFails) {
  Store("Save generated indexlist as", nullptr);
  // Cancelling the file dialog still ends the run with 1, as the index itself was completed; only
  // the temporary file has to go.
  EXPECT_EQ(Run<IndexListDialog>(195), 1);
  EXPECT_FALSE(io::Exists(dir.File("INDEX.TMP")));

  io::InjectFault(io::Op::kCreate, 1, io::kAccessDenied);
  messages.Expect("Problem writing to index-file5\rCode: 83", 1);
  messages.ExpectPart("Access to a file was denied", 1);
  EXPECT_EQ(Run<IndexListDialog>(195), 2);
  io::ClearFaults();

  // This time the file is created and the write fails, so there is something to delete afterwards.
  io::InjectFault(io::Op::kWrite, 1, io::kDiskWrite);
  messages.Expect("Problem writing to index-file101\rCode: 82", 1);
  messages.ExpectPart("disk space", 1);
  EXPECT_EQ(Run<IndexListDialog>(195), 2);
  io::ClearFaults();
  EXPECT_FALSE(io::Exists(dir.File("INDEX.TMP")));
}

TEST_F(KeywordRunDialogTest, ADatafileThatCannotBeOpenedIsReportedAndTheDialogStays) {
  const struct {
    const char* name;
    std::function<ui::Dialog*()> make;
    int start;
    bool startAgain;  // Make list and Index list can be started again; Check keeps only Cancel
  } cases[] = {
      {"make list", [] { return new MakeKeywordsDialog(nullptr); }, 203, true},
      {"check", [] { return new FileCheckDialog(nullptr); }, 195, false},
      {"index", [] { return new IndexListDialog(nullptr); }, 195, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    App().datafile.Name(dir.Path(), "books");
    io::InjectFault(io::Op::kOpen, 1, io::kFileNotFound);
    messages.ExpectPart("Problem accessing datafile", 1);
    messages.ExpectPart("The file to use caused a problem", 1);
    // make returns a bare pointer; the unique_ptr takes ownership, so each dialog is destroyed at
    // the end of its pass.
    std::unique_ptr<ui::Dialog> dialog(c.make());
    EXPECT_EQ(testing::RunModalOn(*dialog,
                                  [&](ui::Dialog& d) {
                                    d.ClickItem(c.start);
                                    EXPECT_FALSE(d.IsEnded());
                                    EXPECT_EQ(d.IsItemEnabled(c.start), c.startAgain);
                                    EXPECT_TRUE(d.IsItemEnabled(2));
                                    d.ClickItem(2);
                                  }),
              2);
    io::ClearFaults();
    // Messages pile up over the three passes and each pass adds two, so the second from the end is
    // the current pass's first.
    EXPECT_EQ(messages.shown[messages.shown.size() - 2].text,
              testing::IoErrorText(42, io::kFileNotFound, 1));
  }
}

}  // namespace
}  // namespace litdex
