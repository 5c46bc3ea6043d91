// Erase doubles from its dialog: the options, the pair dialog, the count, Cancel, the backup
// and the save that follows only when records were removed.

#include "tools/doubles_dialog.h"

#include <gtest/gtest.h>

#include "resources/tools_templates.h"
#include "tools/tools_dialog_fixture.h"

namespace litdex {
namespace {

using testing::RecordSpec;
using Events = std::vector<std::string>;

class DoublesDialogTest : public testing::ToolsDialogTest<DoublesDialog> {
 protected:
  // Three doubles of Lee and one Zed; the file holds their positions as numbers.
  void UseLees() {
    UseDatafile({{"Lee", "0", "T", "J"},
                 {"Zed", "1", "T", "J"},
                 {"Lee", "2", "T", "J"},
                 {"Lee", "3", "T", "J"}});
    before = FileBytes();
  }
  std::vector<std::string> NumbersInFile() const { return FieldInFile(Field::kNumber); }
};

TEST_F(DoublesDialogTest, WithoutConfirmationEveryLaterDoubleGoesAndTheFileIsSaved) {
  UseLees();
  driver.On("SAVING", [](ui::Dialog&) {});
  const int result = Run([](DoublesDialog& d) {
    EXPECT_EQ(d.Caption(), " ");
    EXPECT_EQ(d.ItemText(doubles::kErased), "waiting");
    for (int id : {doubles::kAuthor, doubles::kJournal, doubles::kConfirmation}) {
      EXPECT_TRUE(d.IsItemChecked(id)) << id;
    }
    for (int id : {doubles::kAbstract, doubles::kTitle, doubles::kNumber}) {
      EXPECT_FALSE(d.IsItemChecked(id)) << id;
    }
    EXPECT_FALSE(d.IsItemEnabled(doubles::kAuthor));
    EXPECT_FALSE(d.IsItemEnabled(doubles::kJournal));
    d.ClickItem(doubles::kConfirmation);
    d.ClickItem(doubles::kStart);
    EXPECT_EQ(d.ItemText(doubles::kErased), "2");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(driver.events,
            (Events{"open DOUBLES", "open SAVING", "close SAVING 1", "close DOUBLES 1"}));
  // The record that stays is the last in the file; the file is rewritten in index order.
  EXPECT_EQ(NumbersInFile(), (std::vector<std::string>{"3", "1"}));
  EXPECT_EQ(App().index.Count(), 2);
  EXPECT_EQ(testing::ReadBytes(BackupPath()), before);
}

TEST_F(DoublesDialogTest, EachPairIsShownAndAnswered) {
  RecordSpec first{"Lee, A.", "7", "Title", "Journal", "Abstract", "1995"};
  first.keywords = {"alpha", "beta", std::string(30, 'k'), "gamma"};
  RecordSpec second = first;
  second.number = "8";
  second.year = "1996";
  second.keywords = {"delta"};
  UseDatafile({first, second, first});
  driver.On("DBFOUND", [](ui::Dialog& d) {
    EXPECT_EQ(d.Caption(), "Double records found");
    // The later record in the file comes first in the index.
    const Events firstTexts = {"7",     "Lee, A.", "1995",
                               "Title", "Journal", "alphabeta" + std::string(30, 'k') + "gamma"};
    for (int row = 0; row < 6; ++row) {
      EXPECT_EQ(d.ItemText(dbfound::kFirstNumber + row), firstTexts[row]) << row;
    }
    EXPECT_EQ(d.ItemText(dbfound::kFirstNumber + 6), "Abstract");
    EXPECT_EQ(d.ItemText(dbfound::kSecondNumber), "8");
    EXPECT_EQ(d.ItemText(dbfound::kSecondNumber + 2), "1996");
    EXPECT_EQ(d.ItemText(dbfound::kSecondNumber + 5), "delta");
    d.ClickItem(2);  // keep both
  });
  driver.On("DBFOUND", [](ui::Dialog& d) { d.ClickItem(dbfound::kDeleteSecond); });
  driver.On("SAVING", [](ui::Dialog&) {});
  EXPECT_EQ(Run([](DoublesDialog& d) {
              d.ClickItem(doubles::kStart);
              EXPECT_EQ(d.ItemText(doubles::kErased), "1");
            }),
            1);
  EXPECT_EQ(NumbersInFile(), (std::vector<std::string>{"7", "8"}));
}

TEST_F(DoublesDialogTest, ARunThatRemovesNothingLeavesTheFileAlone) {
  UseDatafile({{"Lee", "0", "T", "J"}, {"Lee", "1", "Other", "J"}, {"Zed", "2", "T", "J"}});
  before = FileBytes();
  EXPECT_EQ(Run([](DoublesDialog& d) {
              d.ClickItem(doubles::kTitle);
              d.ClickItem(doubles::kStart);
            }),
            1);
  EXPECT_EQ(driver.events, (Events{"open DOUBLES", "close DOUBLES 1"}));  // no SAVING
  EXPECT_EQ(FileBytes(), before);
  EXPECT_FALSE(io::Exists(BackupPath()));
  EXPECT_EQ(App().index.Count(), 3);
}

// Cancel while a pair is shown: the scan stops after that pair, what was removed stays out of
// the index, and nothing is written.
TEST_F(DoublesDialogTest, CancelStopsTheScanWithoutSaving) {
  UseLees();
  DoublesDialog* doubles = nullptr;
  driver.On("DBFOUND", [&](ui::Dialog& d) {
    doubles->ClickItem(2);
    d.ClickItem(dbfound::kDeleteSecond);
  });
  const int result = Run([&](DoublesDialog& d) {
    doubles = &d;
    d.ClickItem(doubles::kStart);
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(App().index.Count(), 3);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_FALSE(io::Exists(BackupPath()));
}

TEST_F(DoublesDialogTest, AFailedBackupKeepsEveryRecord) {
  UseLees();
  io::InjectPathFault(BackupPath() + ".tmp", io::Op::kCreate, io::kAccessDenied);
  const int result = Run([](DoublesDialog& d) {
    d.ClickItem(doubles::kConfirmation);
    d.ClickItem(doubles::kStart);
    EXPECT_FALSE(d.IsEnded());
    EXPECT_TRUE(d.IsItemEnabled(doubles::kStart));
    EXPECT_EQ(d.ItemText(doubles::kErased), "waiting");
    d.ClickItem(2);
  });
  EXPECT_EQ(result, 2);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].text, testing::IoErrorText(93, io::kAccessDenied, 111));
  EXPECT_EQ(App().index.Count(), 4);
  EXPECT_EQ(FileBytes(), before);
}

// A datafile that cannot be closed after the scan is reported, and the removed records still
// leave the file through the save.
TEST_F(DoublesDialogTest, AFailedCloseAfterTheScanIsReportedAndTheSaveStillFollows) {
  UseLees();
  io::InjectFault(io::Op::kClose, 1, io::kDiskWrite);
  driver.On("SAVING", [](ui::Dialog&) {});
  const int result = Run([](DoublesDialog& d) {
    d.ClickItem(doubles::kConfirmation);
    d.ClickItem(doubles::kStart);
  });
  EXPECT_EQ(result, 1);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].text, testing::IoErrorText(41, io::kDiskWrite, 2));
  EXPECT_EQ(NumbersInFile(), (std::vector<std::string>{"3", "1"}));
  EXPECT_EQ(testing::ReadBytes(BackupPath()), before);
}

TEST_F(DoublesDialogTest, AFailedReadEndsTheScanAndLeavesOnlyCancel) {
  UseLees();
  io::InjectFault(io::Op::kRead, 1, io::kDiskRead);
  const int result = Run([](DoublesDialog& d) {
    d.ClickItem(doubles::kStart);
    EXPECT_FALSE(d.IsEnded());
    EXPECT_FALSE(d.IsItemEnabled(doubles::kStart));
    d.ClickItem(2);
  });
  EXPECT_EQ(result, 2);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].text, testing::IoErrorText(72, io::kDiskRead, 100));
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace litdex
