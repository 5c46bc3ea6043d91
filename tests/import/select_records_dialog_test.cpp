// The merge's record selection over another datafile.

#include "import/select_records_dialog.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "data/io.h"
#include "data/messages.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "import/merge.h"
#include "resources/records_templates.h"
#include "support/datafile_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::IoErrorText;
using testing::ModalDriver;
using testing::ReadBytes;
using testing::ScriptedMessages;
using testing::TempDir;
using testing::WriteDatafile;
using Lines = std::vector<std::string>;

// Gives each test a temporary directory with two datafiles, the open one and the source to select
// from. The driver plays the user's part in the dialog, and the scripted messages answer its error
// boxes.
class SelectRecordsTest : public ::testing::Test {
 protected:
  SelectRecordsTest() {
    // The application state is global, so it is reset before this test's own datafile is set up in
    // it.
    ResetApp();
    App().currentRecord = std::make_unique<LitRecord>();
    // The open datafile holds other records: the details must never show them.
    WriteDatafile(dir.File("lit.lxf"), {{"Current, X.", "99"}});
    App().datafile.Name(dir.Path(), "lit");
    App().datafile.openFlag = true;
    WriteDatafile(source, {{"Baker, C. with a long name", "12", "First"},
                           {"\xC9mile, B.", "x"},
                           {"Zeta, A.", "3", "Third"}});
  }
  // Injected faults are global as well; one left over would strike in the next test.
  ~SelectRecordsTest() override { io::ClearFaults(); }

  // The steps must be registered before the dialog is run, because the modal call returns only
  // when they have closed it. The result is the dialog's own: 1 for import, 2 for cancel.
  int Run(const std::function<void(ui::Dialog&)>& drive) {
    driver.On("SELRECS", drive);
    return RunSelectRecordsDialog(nullptr, source, selections.Path());
  }

  // Must stay above the source path, which is built from it; members are initialized in the order
  // they are declared.
  TempDir dir;
  const std::string source = dir.File("other.lxf");
  SelectionsFile selections;
  ModalDriver driver;
  ScriptedMessages messages;
};

TEST_F(SelectRecordsTest, ListsTheSourceAndShowsItsDetails) {
  EXPECT_EQ(Run([](ui::Dialog& d) {
              EXPECT_EQ(d.Caption(), "Select records in file to merge");
              // The first name is cut to 21 of its 26 characters in the list, while the details
              // show it in full.
              EXPECT_EQ(d.List(select::kList).Lines(),
                        (Lines{"Baker, C. with a long", "\xC9mile, B.", "Zeta, A."}));
              EXPECT_EQ(d.ItemText(select::kAuthors), "Baker, C. with a long name");
              EXPECT_EQ(d.ItemText(select::kNumber), "12");
              EXPECT_EQ(d.ItemText(select::kType), "Article");
              // The dialog opens with one record already selected.
              EXPECT_EQ(d.ItemText(select::kSelections), "1");
              // Folded and without regard to case: "emile" finds line 1.
              d.TypeItem(select::kSearch, "emile");
              EXPECT_EQ(d.List(select::kList).SelectedLines(), std::vector<int>{1});
              EXPECT_EQ(d.ItemText(select::kAuthors), "\xC9mile, B.");
              d.ClickItem(select::kSelectAll);
              EXPECT_EQ(d.ItemText(select::kSelectAll), "&Unselect all");
              EXPECT_EQ(d.ItemText(select::kSelections), "3");
              // Selecting all leaves the details on the record the search had found.
              EXPECT_EQ(d.ItemText(select::kAuthors), "\xC9mile, B.");
              d.ClickItem(select::kSelectAll);
              EXPECT_EQ(d.ItemText(select::kSelections), "0");
              // Toggled in reverse on purpose: the file checked below must have them in list
              // order.
              d.ToggleItem(select::kList, 2);
              d.ToggleItem(select::kList, 0);
              d.ClickItem(1);
            }),
            1);
  EXPECT_EQ(ReadBytes(selections.Path()), std::string("\0\0\2\0", 4));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SelectRecordsTest, DoubleClickImportsAndCancelWritesNothing) {
  EXPECT_EQ(Run([](ui::Dialog& d) { d.DoubleClickItem(select::kList, 2); }), 1);
  EXPECT_EQ(ReadBytes(selections.Path()), std::string("\2\0", 2));
  // Removes the file of the first run, so that its absence after the cancel proves that nothing
  // was written.
  io::Erase(selections.Path());
  EXPECT_EQ(Run([](ui::Dialog& d) { d.ClickItem(2); }), 2);
  EXPECT_FALSE(io::Exists(selections.Path()));
}

// Each failure with its message and site code, and where the dialog stands afterwards.
TEST_F(SelectRecordsTest, FailureRows) {
  const std::string numbers = selections.Path();
  const struct {
    std::function<void()> inject;
    int message, error, site;
    int result;
    int clicks;  // on "&Import": a failure that stays in the dialog takes two; 0: it never shows
  } rows[] = {
      {[&] { io::InjectPathFault(source, io::Op::kOpen, 2); }, 65, 2, 22, 1, 1},
      {[] { io::InjectFault(io::Op::kRead, 2, 100); }, 71, 100, 38, 2, 0},
      {[&] { io::InjectPathFault(numbers, io::Op::kCreate, 5); }, 75, 5, 69, 1, 2},
      {[&] { io::InjectPathFault(numbers, io::Op::kWrite, 101); }, 76, 101, 70, 1, 2},
      {[&] { io::InjectPathFault(source, io::Op::kClose, 6); }, 66, 6, 21, 1, 1},
  };
  for (const auto& row : rows) {
    row.inject();
    messages.ExpectPart(IoErrorText(row.message, row.error, row.site), kIdOk);
    messages.ExpectPart("", kIdOk);  // each of these errors has its explanation
    const int clicks = row.clicks;
    // The failed read ends the call with 2 before any dialog appears, so that row needs no steps.
    if (clicks > 0) {
      driver.On("SELRECS", [clicks](ui::Dialog& d) {
        // After a failed create or write the dialog stays open, and the second click then
        // succeeds, as the fault strikes once. A failed open or close is reported too, but one
        // click still ends with 1.
        for (int i = 0; i < clicks; ++i) d.ClickItem(1);
      });
    }
    EXPECT_EQ(RunSelectRecordsDialog(nullptr, source, numbers), row.result) << row.site;
    // A fault that was not used up must not reach the next row.
    io::ClearFaults();
  }
  // Cancel reports a source that cannot be closed, and still ends.
  messages.ExpectPart(IoErrorText(66, 6, 23), kIdOk);
  messages.ExpectPart("", kIdOk);
  EXPECT_EQ(Run([&](ui::Dialog& d) {
              // Set while the dialog is running, so that it meets the close made on cancelling and
              // none before it.
              io::InjectPathFault(source, io::Op::kClose, 6);
              d.ClickItem(2);
            }),
            2);
  // A record that cannot be read for the details keeps what was shown.
  messages.ExpectPart(IoErrorText(71, 100, 37), kIdOk);
  messages.ExpectPart("", kIdOk);
  Run([](ui::Dialog& d) {
    io::InjectFault(io::Op::kRead, 1, 100);
    d.SelectItem(select::kList, 2);
    EXPECT_EQ(d.ItemText(select::kAuthors), "Baker, C. with a long name");
    d.ClickItem(2);
  });
}

}  // namespace
}  // namespace litdex
