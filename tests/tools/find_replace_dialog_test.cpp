// Find and replace from its dialog: the checks before a run, the run that closes the dialog,
// the backup, a failure that leaves only Cancel, Cancel, and the record list after a change of
// authors.

#include "tools/find_replace_dialog.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "resources/tools_templates.h"
#include "tools/tools_dialog_fixture.h"

namespace litdex {
namespace {

using Events = std::vector<std::string>;

// The field boxes have consecutive ids, so a field is reached by its offset from the first:
// authors at 0, title at 2.
constexpr int kAuthor = find::kFirstField;
constexpr int kTitle = find::kFirstField + 2;

class FindReplaceDialogTest : public testing::ToolsDialogTest<FindReplaceDialog> {
 protected:
  // The titles hold "colour" twice, not at all, and once with a capital, so an exact run finds two
  // places and one ignoring case finds three. The bytes are kept only after the file is written,
  // as later checks compare against them.
  void UseColours() {
    UseDatafile(
        {{"Brown", "1", "colour and colour"}, {"Adams", "2", "grey"}, {"Clark", "3", "Colours"}});
    before = FileBytes();
  }
  // Field 0 ticks no box, which leaves the run nowhere to look. The tests then click 1 to start or
  // 2 to cancel.
  static void Fill(ui::Dialog& d, const char* find, const char* replacement, int field) {
    d.TypeItem(find::kFind, find);
    d.TypeItem(find::kReplacement, replacement);
    if (field) d.ClickItem(field);
  }
  std::vector<std::string> TitlesInFile() const { return FieldInFile(Field::kTitle); }
};

TEST_F(FindReplaceDialogTest, NothingToFindOrNowhereToLookBeeps) {
  UseColours();
  const struct {
    const char* find;
    int field;
  } cases[] = {{"", kTitle}, {"colour", 0}};
  for (const auto& c : cases) {
    // Both cases share one driver, so without this the second would also see the events of the
    // first.
    driver.events.clear();
    EXPECT_EQ(Run([&](FindReplaceDialog& d) {
                EXPECT_EQ(d.Caption(), " ");
                EXPECT_EQ(d.ItemText(find::kReplacements), "");
                Fill(d, c.find, "x", c.field);
                d.ClickItem(1);
                EXPECT_FALSE(d.IsEnded());
                EXPECT_TRUE(d.IsItemEnabled(1));
              }),
              kStillOpen);
    EXPECT_EQ(driver.events, (Events{"open FIND", "beep", "close FIND 99"})) << c.find;
  }
  EXPECT_EQ(FileBytes(), before);
  EXPECT_FALSE(io::Exists(BackupPath()));
}

TEST_F(FindReplaceDialogTest, ARunCountsEveryOccurrenceAndClosesByItself) {
  UseColours();
  int shownCount = -1;
  EXPECT_EQ(Run([&](FindReplaceDialog& d) {
              Fill(d, "colour", "color", kTitle);
              d.ClickItem(1);
              // The count is read while the dialog object still exists; the click on 1 returns
              // only once the run is over.
              shownCount = std::stoi(d.ItemText(find::kReplacements));
            }),
            1);
  // Occurrences count, not records: both lie in Brown's title, and "Colours" differs in case.
  EXPECT_EQ(shownCount, 2);
  EXPECT_EQ(driver.events, (Events{"open FIND", "beep", "close FIND 1"}));
  EXPECT_EQ(TitlesInFile(), (std::vector<std::string>{"color and color", "grey", "Colours"}));
  EXPECT_EQ(testing::ReadBytes(BackupPath()), before);
}

TEST_F(FindReplaceDialogTest, IgnoreCaseMatchesEitherCase) {
  UseColours();
  Run([&](FindReplaceDialog& d) {
    Fill(d, "COLOUR", "color", kTitle);
    d.ClickItem(find::kIgnoreCase);
    d.ClickItem(1);
  });
  // The replacement goes in as typed, whatever the case of the match, so "Colours" becomes
  // "colors".
  EXPECT_EQ(TitlesInFile(), (std::vector<std::string>{"color and color", "grey", "colors"}));
}

TEST_F(FindReplaceDialogTest, ChangedAuthorsShowInTheRecordListInTheirNewOrder) {
  UseColours();
  Run([&](FindReplaceDialog& d) {
    Fill(d, "Brown", "Zorn", kAuthor);
    d.ClickItem(1);
  });
  ASSERT_EQ(App().index.Count(), 3);
  // Brown stood between Adams and Clark; as Zorn the record must move to the end, which shows that
  // the index is sorted again and not just relabelled.
  EXPECT_EQ(App().index.At(0).Key(), "Adams");
  EXPECT_EQ(App().index.At(1).Key(), "Clark");
  EXPECT_EQ(App().index.At(2).Key(), "Zorn");
}

// Typed texts take the form the program stores: "Łukasz" finds the "Lukasz" an import stored,
// and each edit beeps as it changes the letter.
TEST_F(FindReplaceDialogTest, TypedTextsFindWhatTheImportStored) {
  // The second record would change too if the typed letter were stored as a question mark.
  UseDatafile({{"Lukasz, A.", "1", "t"}, {"?ukasz, B.", "2", "t"}});
  Run([&](FindReplaceDialog& d) {
    // The two escapes are the UTF-8 bytes of the barred L. A hex escape takes in every hex digit
    // after it, so a next letter from a to f would need a split literal.
    d.TypeItemUtf8(find::kFind, "\xC5\x81ukasz");
    d.TypeItemUtf8(find::kReplacement, "\xC5\x81ucja");
    EXPECT_EQ(d.ItemText(find::kFind), "Lukasz");
    EXPECT_EQ(d.ItemText(find::kReplacement), "Lucja");
    d.ClickItem(kAuthor);
    d.ClickItem(1);
  });
  EXPECT_EQ(FieldInFile(Field::kAuthors), (std::vector<std::string>{"Lucja, A.", "?ukasz, B."}));
  // Two beeps come from the edited texts and the third from the run.
  EXPECT_EQ(driver.events, (Events{"open FIND", "beep", "beep", "beep", "close FIND 1"}));
}

TEST_F(FindReplaceDialogTest, AFailedBackupStartsNothing) {
  UseColours();
  // The fault hits the last step of the backup, the rename over the backup's own name, hence site
  // 112 below.
  io::InjectPathFault(BackupPath(), io::Op::kRename, io::kAccessDenied);
  EXPECT_EQ(Run([&](FindReplaceDialog& d) {
              Fill(d, "colour", "color", kTitle);
              d.ClickItem(1);
              // Nothing in the datafile has changed yet, so the run may be started again.
              EXPECT_TRUE(d.IsItemEnabled(1));
              d.ClickItem(2);
            }),
            2);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].text, testing::IoErrorText(93, io::kAccessDenied, 112));
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(FindReplaceDialogTest, AFailedWriteLeavesOnlyCancel) {
  UseColours();
  // The backup is written in one block; then records 0 and 1 are written back, and 1 fails.
  io::InjectFault(io::Op::kWrite, 3, io::kDiskWrite);
  EXPECT_EQ(Run([&](FindReplaceDialog& d) {
              Fill(d, "colour", "color", kTitle);
              d.ClickItem(1);
              EXPECT_FALSE(d.IsEnded());
              // Unlike after a failed backup, the start button stays disabled, since part of the
              // file is already rewritten.
              EXPECT_FALSE(d.IsItemEnabled(1));
              d.ClickItem(2);
            }),
            2);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].text, testing::IoErrorText(74, io::kDiskWrite, 77));
  // Record 0 keeps its new title: a failed run does not roll back what it wrote before.
  EXPECT_EQ(TitlesInFile(), (std::vector<std::string>{"color and color", "grey", "Colours"}));
}

// Cancel pressed while the run lets the desktop through, before its first record.
TEST_F(FindReplaceDialogTest, CancelStopsTheRun) {
  UseColours();
  // With time slicing on, the run handles waiting events, which lets the timer below fire in the
  // middle of it.
  App().settings.timeSlicing = true;
  EXPECT_EQ(Run([&](FindReplaceDialog& d) {
              Fill(d, "colour", "color", kTitle);
              // The timer must be queued before the click on 1, because that click does not return
              // until the run ends. The widget as context drops the call if the dialog is
              // destroyed first.
              QTimer::singleShot(0, d.Widget(), [&d] { d.ClickItem(2); });
              d.ClickItem(1);
            }),
            2);
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace litdex
