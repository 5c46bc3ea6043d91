// The record manager, the search result view and the record input when another program has
// changed the datafile since its records were listed: nothing is done on the old list, the user
// is told, and the records are listed anew from the file as the other program left it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "input_dialog_fixture.h"
#include "records/record_input_dialog.h"
#include "records/record_manager_dialog.h"
#include "records/search_result_dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using testing::RunModal;
using Lines = std::vector<std::string>;
using Ints = std::vector<int>;

LitRecord Rec(const std::string& authors, const std::string& number) {
  return testing::MakeRecord({authors, number});
}

// In file order; the index lists Adams, Cole, Dunn, Evans, Smith.
std::vector<LitRecord> FiveRecords() {
  return {Rec("Smith", "1"), Rec("Adams", "2"), Rec("Cole", "3"), Rec("Dunn", "4"),
          Rec("Evans", "5")};
}

// What another program does to the datafile, and the list it leaves.
struct Change {
  const char* what;
  bool replaces;  // the file is written anew with the records, else they are appended
  std::vector<LitRecord> records;
  Lines lines;
  const char* firstNumber;  // of the record on line 0
};

const Change kAppended{"appended",
                       false,
                       {Rec("Baker", "6"), Rec("Fox", "7")},
                       {"Adams", "Baker", "Cole", "Dunn", "Evans", "Fox", "Smith"},
                       "2"};
// Adams deleted and the file compacted: every old position names another record or none.
const Change kCompacted{"compacted",
                        true,
                        {Rec("Cole", "3"), Rec("Dunn", "4"), Rec("Evans", "5"), Rec("Smith", "1")},
                        {"Cole", "Dunn", "Evans", "Smith"},
                        "3"};

class ChangedBehindTest : public testing::InputDialogTest {
 protected:
  ChangedBehindTest() {
    App().settings = DefaultSettings(dir.Path());
    ui::SetClipboardRoutines(
        {[] { return std::nullopt; },
         [this](const std::string&) { driver.events.push_back("clipboard"); }});
  }
  ~ChangedBehindTest() override { ui::SetClipboardRoutines({}); }

  // The other program's change; gives the file as it leaves it.
  std::string Make(const Change& change) {
    if (change.replaces) {
      ReplaceBehind(change.records);
    } else {
      AppendBehind(change.records);
    }
    return FileBytes();
  }
  // The warning and the new list, as the user sees them.
  Lines Relisting() {
    driver.On("LOADING", [](ui::Dialog&) {});
    return {"beep", ChangedWarning(), "open LOADING", "close LOADING 1"};
  }
  template <class D>
  int RunOn(const std::function<void(D&)>& drive) {
    App().editMode = true;
    return RunModal<D>(
        [&](D& d) {
          drive(d);
          EndIfOpen(d);
        },
        nullptr);
  }
  // The list and the details of line 0 come from the file as it is now.
  static void ExpectListed(ui::Dialog& d, const Change& change) {
    EXPECT_EQ(d.List(151).Lines(), change.lines);
    EXPECT_EQ(d.List(151).SelectedLines(), Ints{0});
    EXPECT_EQ(d.ItemText(70), "1");
    EXPECT_EQ(d.ItemText(258), change.firstNumber);
    EXPECT_EQ(d.ItemText(157), change.lines[0]);
    EXPECT_EQ(App().index.Count(), static_cast<int>(change.lines.size()));
  }
};

// Without the new list the details would show the record now at the old position, Edit would
// write there, Delete would take the wrong entry out, and the clipboard would get other records.
TEST_F(ChangedBehindTest, ACommandOnTheOldListDoesNothingAndTheFileIsListedAnew) {
  const struct {
    const char* what;
    bool selectsBefore;  // line 1 (Cole) is selected before the change
    std::function<void(ui::Dialog&)> act;
  } commands[] = {
      {"details", false, [](ui::Dialog& d) { d.SelectItem(151, 2); }},
      {"edit", true, [](ui::Dialog& d) { d.ClickItem(1); }},
      {"delete", true, [](ui::Dialog& d) { d.ClickItem(333); }},
      {"clipboard", true, [](ui::Dialog& d) { d.ClickItem(332); }},
  };
  for (const Change* change : {&kAppended, &kCompacted}) {
    for (const auto& command : commands) {
      SCOPED_TRACE(std::string(change->what) + ", " + command.what);
      UseRecords(FiveRecords());
      answers = {kIdYes};  // a delete question would be answered Yes
      std::string after;
      RunOn<RecordManagerDialog>([&](RecordManagerDialog& d) {
        if (command.selectsBefore) d.SelectItem(151, 1);
        after = Make(*change);
        const Lines expected = Relisting();
        driver.events.clear();
        command.act(d);
        EXPECT_EQ(driver.events, expected);
        ExpectListed(d, *change);
        driver.events.clear();
        d.ClickItem(2);
        EXPECT_TRUE(d.IsEnded());
        EXPECT_EQ(driver.events, Lines{});  // nothing to save
      });
      EXPECT_EQ(FileBytes(), after);
    }
  }
}

TEST_F(ChangedBehindTest, LeavingAfterTheChangeSavesNothingOverTheOtherProgramsRecords) {
  UseRecords(FiveRecords());
  answers = {kIdYes};
  std::string after;
  const int result = RunOn<RecordManagerDialog>([&](RecordManagerDialog& d) {
    d.ClickItem(333);  // Adams, before the change: only in the index so far
    EXPECT_EQ(d.List(151).Count(), 4);
    after = Make(kAppended);
    Lines expected = {"open SAVING"};
    for (const std::string& e : Relisting()) expected.push_back(e);
    expected.push_back("close SAVING 1");
    driver.On("SAVING", [](ui::Dialog&) {});
    driver.events.clear();
    d.ClickItem(2);
    EXPECT_EQ(driver.events, expected);
    // Still open, on the file's records; the delete is gone with the old list.
    ASSERT_FALSE(d.IsEnded());
    ExpectListed(d, kAppended);
    driver.events.clear();
    d.ClickItem(2);
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(driver.events, Lines{});  // nothing to save
  });
  EXPECT_EQ(result, RecordManagerDialog::kLeft);
  EXPECT_EQ(FileBytes(), after);
  EXPECT_FALSE(std::filesystem::exists(dir.File("lit.tmp")));
}

TEST_F(ChangedBehindTest, TheResultViewLosesItsHitsWithTheOldList) {
  UseRecords(FiveRecords());
  App().searchHitList = {1, 3, 4};  // Cole, Evans, Smith
  RunOn<SearchResultDialog>([&](SearchResultDialog& d) {
    EXPECT_EQ(d.List(151).Lines(), (Lines{"Cole", "Evans", "Smith"}));
    Make(kCompacted);
    const Lines expected = Relisting();
    driver.events.clear();
    d.SelectItem(151, 1);
    EXPECT_EQ(driver.events, expected);
    EXPECT_EQ(d.List(151).Lines(), Lines{});
    EXPECT_EQ(d.ItemText(258), "");
    EXPECT_EQ(d.ItemText(70), "0");
  });
  EXPECT_EQ(App().searchHitList, Ints{});
  EXPECT_EQ(App().index.Count(), 4);
}

// The record being changed may be anywhere in the new list, or gone: OK writes nothing, and the
// dialog ends on the new list.
TEST_F(ChangedBehindTest, ChangingARecordWritesNothingOnceTheFileChangedUnderIt) {
  for (const bool fromManager : {false, true}) {
    SCOPED_TRACE(fromManager ? "from the manager" : "alone");
    UseRecords(FiveRecords());
    App().editMode = true;
    App().currentIndexPosition = IndexPosition("Adams");
    std::string after;
    const auto change = [&](ui::Dialog& d) {
      EXPECT_EQ(d.ItemText(131), "Adams");
      after = Make(kCompacted);
      const Lines expected = Relisting();
      driver.events.clear();
      d.TypeItem(131, "Zeta");
      d.ClickItem(1);
      EXPECT_EQ(driver.events, expected);
      EndIfOpen(d);
    };
    if (fromManager) {
      driver.On("ADD", change);
      RunOn<RecordManagerDialog>([&](RecordManagerDialog& d) {
        d.ClickItem(1);
        EXPECT_EQ(driver.events.back(), "close ADD 2");
        ExpectListed(d, kCompacted);
      });
    } else {
      EXPECT_EQ(RunModal<RecordInputDialog>(change, nullptr), 2);
      EXPECT_EQ(driver.events.back(), "close ADD 2");
      EXPECT_FALSE(App().editMode);
    }
    EXPECT_EQ(FileBytes(), after);
    driver.events.clear();
  }
}

TEST_F(ChangedBehindTest, AddingARecordAfterTheChangeKeepsTheOtherProgramsRecords) {
  UseRecords(FiveRecords());
  App().editMode = false;
  std::string after;
  const int result = RunModal<RecordInputDialog>(
      [&](RecordInputDialog& d) {
        EXPECT_EQ(d.ItemText(145), "5");
        d.TypeItem(131, "New");
        d.TypeItem(460, "9");
        after = Make(kAppended);
        const Lines expected = Relisting();
        driver.events.clear();
        d.ClickItem(1);
        EXPECT_EQ(driver.events, expected);
        // Still adding, with the figures of the new list; the next OK appends.
        ASSERT_FALSE(d.IsEnded());
        EXPECT_EQ(d.ItemText(145), "7");
        EXPECT_EQ(d.ItemText(468), "     7");
        EXPECT_EQ(FileBytes(), after);
        d.ClickItem(1);
        EndIfOpen(d);
      },
      nullptr);
  EXPECT_EQ(result, 1);
  const std::vector<LitRecord> records = FileRecords();
  ASSERT_EQ(records.size(), 8u);
  EXPECT_EQ(FileBytes().substr(0, after.size()), after);
  EXPECT_EQ(GetField(records[7], Field::kAuthors), "New");
  ASSERT_EQ(App().index.Count(), 8);
  EXPECT_EQ(App().index.At(IndexPosition("New")).position, 7);
}

}  // namespace
}  // namespace litdex
