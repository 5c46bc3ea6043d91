// User actions go through the widgets, and the widgets' own signals reach the handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "gui_support/modal_driver.h"
#include "logging_dialog.h"
#include "ui/dialog.h"

namespace litdex::ui {
namespace {

using Log = std::vector<std::string>;
using testing::LoggingDialog;
using testing::RunModal;

// Runs the logging dialog, performs the actions, and returns its log and result.
struct Outcome {
  // Drives a LoggingDialog the way a user would, by clicks, keys, typing and selection, and
  // compares what its handlers logged, in order. Drive runs the dialog modally, clears the log of
  // what opening it produced, performs the test's actions inside the loop and hands back the log
  // and the result. Control 101 has the focus at the start, so moving to another control usually
  // logs "killfocus 101" first. Expectations about the controls' state sit inside the actions,
  // while the dialog is still open.
  Log log;
  // 99 means that the actions left the dialog open, since Drive then ends it with that code.
  int result;
};

// The log is copied before the dialog is ended, and the closing code is given only if the actions
// have not ended it already. Without that last step the modal loop would go on waiting.
Outcome Drive(const std::function<void(LoggingDialog&)>& actions) {
  LoggingDialog dialog;
  Log log;
  const int result = testing::RunModalOn(dialog, [&](Dialog&) {
    dialog.log.clear();  // what the set-up and showing reported is not the test's
    actions(dialog);
    log = dialog.log;  // closing moves the focus away, which the tests do not look at
    if (!dialog.IsEnded()) dialog.EndDialog(99);
  });
  return {log, result};
}

TEST(DialogClick, ButtonsReachTheirHandlerOrTheCommandFallback) {
  const Outcome run = Drive([](LoggingDialog& d) {
    EXPECT_TRUE(d.ClickItem(111));
    EXPECT_TRUE(d.ClickItem(107));
    EXPECT_TRUE(d.IsItemChecked(107));  // a check box checks itself
    EXPECT_FALSE(d.ClickItem(112));     // disabled
    EXPECT_FALSE(d.ClickItem(101));     // no button
    // Control 108 has no click handler of its own, so its click arrives as a command.
    d.ClickItem(108);
  });
  // A click moves the focus to the button.
  EXPECT_EQ(run.log, (Log{"killfocus 101", "clicked 111", "clicked 107", "command 108"}));
}

// One way of ending the dialog and the result it must give: 1 for the default button and 2 for
// Cancel.
struct EndCase {
  const char* name;
  std::function<void(LoggingDialog&)> action;
  int result;
};

class DialogEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(DialogEnd, OkAndCancelEndTheDialog) {
  // Drive's 99 would show here if an action had failed to end the dialog.
  EXPECT_EQ(Drive(GetParam().action).result, GetParam().result);
}

// Escape and closing the window both count as Cancel. Enter presses the default button from an
// edit, but on a button it presses that button, so on control 2 it gives 2 and not 1. The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Dialog, DialogEnd,
    ::testing::Values(
        EndCase{"ok", [](LoggingDialog& d) { d.ClickItem(1); }, 1},
        EndCase{"cancel", [](LoggingDialog& d) { d.ClickItem(2); }, 2},
        EndCase{"escape", [](LoggingDialog& d) { d.KeyItem(101, Key::kEscape); }, 2},
        EndCase{"close", [](LoggingDialog& d) { d.Close(); }, 2},
        EndCase{"enter_default", [](LoggingDialog& d) { d.KeyItem(101, Key::kEnter); }, 1},
        EndCase{"enter_on_button", [](LoggingDialog& d) { d.KeyItem(2, Key::kEnter); }, 2},
        EndCase{"end_dialog", [](LoggingDialog& d) { d.EndDialog(42); }, 42}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogKeys, EnterInAMultiLineEditPressesTheDefaultButtonUnlessItWantsReturn) {
  EXPECT_EQ(Drive([](LoggingDialog& d) { d.KeyItem(102, Key::kEnter); }).result, 1);
  const Outcome run = Drive([](LoggingDialog& d) {
    d.SetItemText(103, "ab");
    // The line break goes in at the cursor, so the cursor is first put behind "ab".
    static_cast<QPlainTextEdit*>(d.Item(103))->moveCursor(QTextCursor::End);
    d.KeyItem(103, Key::kEnter);
    EXPECT_EQ(d.ItemText(103), "ab\r\n");
  });
  // The dialog was still open when the actions were done: Enter in 103 did not reach the default
  // button.
  EXPECT_EQ(run.result, 99);
}

TEST(DialogKeys, AnEnterHandlerTakesTheKeyFromTheEdit) {
  const Outcome run = Drive([](LoggingDialog& d) {
    // These handlers are added while the dialog runs and take effect at once. Control 101 would
    // otherwise end the dialog with 1, and 103 would insert a line break.
    d.OnEnterKey(101, &LoggingDialog::EnterIn);
    d.OnEnterKey(103, &LoggingDialog::EnterIn);
    d.SetItemText(103, "ab");
    d.KeyItem(101, Key::kEnter);
    d.KeyItem(103, Key::kEnter);
    EXPECT_EQ(d.ItemText(103), "ab");
  });
  EXPECT_EQ(run.result, 99);
  // The killfocus entry in between comes from sending the second key to 103, which moves the focus
  // there.
  EXPECT_EQ(run.log, (Log{"enter 101", "killfocus 101", "enter 103"}));
}

TEST(DialogKeys, TabAndFocusNextMoveAlongTheTemplateOrder) {
  Drive([](LoggingDialog& d) {
    d.KeyItem(101, Key::kTab);
    EXPECT_EQ(d.FocusedItem(), 102);
    d.FocusNextItem();
    EXPECT_EQ(d.FocusedItem(), 103);
  });
}

TEST(DialogFocus, TheFirstControlHasTheFocusAndChangesAreReported) {
  const Outcome run = Drive([](LoggingDialog& d) {
    EXPECT_EQ(d.FocusedItem(), 101);
    d.FocusItem(102);
    d.FocusItem(101);
    // Focusing the control that already has the focus adds no entry to the log.
    d.FocusItem(101);
    EXPECT_EQ(d.FocusedItem(), 101);
  });
  EXPECT_EQ(run.log, (Log{"killfocus 101", "setfocus 102", "setfocus 101"}));
}

TEST(DialogType, TypingReplacesTheTextAndNotifiesOnce) {
  const Outcome run = Drive([](LoggingDialog& d) {
    d.SetItemText(101, "old");
    // Setting the text of this single-line edit also logs a change, which must not be mixed up
    // with the one from typing.
    d.log.clear();
    EXPECT_TRUE(d.TypeItem(101, "Gr\xFC\xDF"));
    EXPECT_TRUE(d.TypeItem(102, "a\r\nb"));
    EXPECT_EQ(d.ItemText(102), "a\r\nb");
  });
  // Each typed text gives one change with its final contents, not one per character, and "old" is
  // gone rather than added to.
  EXPECT_EQ(run.log,
            (Log{"changed 101 Gr\xFC\xDF", "killfocus 101", "setfocus 102", "changed 102 a\r\nb"}));
}

TEST(DialogType, TypingStopsAtTheLimitCountingLineBreaksAsTwo) {
  Drive([](LoggingDialog& d) {
    // The edit is limited to 8 characters, so the ninth is dropped.
    d.TypeItem(101, "123456789");
    EXPECT_EQ(d.ItemText(101), "12345678");
    d.TypeItem(102, "1234\r\n5678\r\n9");  // limit 10: "1234" CR LF "5678" is 10
    EXPECT_EQ(d.ItemText(102), "1234\r\n5678");
  });
}

TEST(DialogType, ReadOnlyDisabledAndOtherControlsRefuseTyping) {
  Dialog dialog(nullptr, {"T",
                          "",
                          {0, 0, 100, 60},
                          {
                              Edit(1, {0, 0, 50, 12}, 0, kReadOnly),
                              Edit(2, {0, 14, 50, 12}, 0, kDisabled),
                              PushButton(3, "&B", {0, 28, 40, 14}),
                          }});
  // The edits refuse because one is read-only and the other disabled, and the button because it
  // holds no typed text. The dialog is never shown here.
  for (int id : {1, 2, 3}) EXPECT_FALSE(dialog.TypeItem(id, "x")) << id;
  EXPECT_EQ(dialog.ItemText(1), "");
}

TEST(DialogSelect, SelectingAListLineNotifies) {
  const Outcome run = Drive([](LoggingDialog& d) {
    for (const char* line : {"a", "b", "c"}) d.List(104).Add(line);
    EXPECT_TRUE(d.SelectItem(104, 2));
    EXPECT_FALSE(d.SelectItem(104, 3));
    EXPECT_EQ(d.List(104).Selection(), 2);
  });
  EXPECT_EQ(run.log, (Log{"killfocus 101", "selection 104 2"}));
}

TEST(DialogSelect, SelectingAComboLineNotifiesThenClosesUp) {
  const Outcome run = Drive([](LoggingDialog& d) {
    d.List(106).Add("Author");
    d.List(106).Add("Title");
    EXPECT_TRUE(d.SelectItem(106, 1));
  });
  // By the time the close-up is reported the combo box already shows the new text.
  EXPECT_EQ(run.log, (Log{"killfocus 101", "selection 106 1", "closeup 106 Title"}));
}

TEST(DialogSelect, ClosingTheDropDownReportsCloseUpWithTheChosenLine) {
  const Outcome run = Drive([](LoggingDialog& d) {
    d.List(106).Add("Author");
    d.List(106).Add("Title");
    d.List(106).ShowDropDown(true);
    // The list opens through the event loop, so the test waits for the popup before choosing a
    // line in it.
    testing::PumpUntil([] { return QApplication::activePopupWidget() != nullptr; });
    d.List(106).Select(1);
    d.List(106).ShowDropDown(false);
    // The close-up also arrives later; without the wait Drive could copy the log before it is
    // there.
    testing::PumpUntil([&d] { return std::ranges::count(d.log, "closeup 106 Title") > 0; });
  });
  // The close-up comes once, after the list has closed on its line. (The offscreen platform
  // moves the focus about as the popup window comes and goes, which is not looked at here.)
  EXPECT_EQ(
      std::ranges::count_if(run.log, [](const std::string& e) { return e.starts_with("closeup"); }),
      1);
  // Together with the count above, this shows that the single close-up is the one with the chosen
  // line.
  EXPECT_EQ(std::ranges::count(run.log, "closeup 106 Title"), 1);
}

TEST(DialogSelect, TogglingFlipsLinesOfAMultipleSelectionList) {
  const Outcome run = Drive([](LoggingDialog& d) {
    for (const char* line : {"a", "b", "c"}) d.List(105).Add(line);
    EXPECT_TRUE(d.ToggleItem(105, 0));
    EXPECT_TRUE(d.ToggleItem(105, 2));
    EXPECT_TRUE(d.ToggleItem(105, 0));
    EXPECT_EQ(d.List(105).SelectedLines(), (std::vector<int>{2}));
    EXPECT_EQ(d.List(105).CaretLine(), 0);
    EXPECT_FALSE(d.ToggleItem(104, 0));  // single selection
  });
  // The number logged is the lowest line selected after each toggle, not the line toggled: {0}
  // gives 0, {0, 2} gives 0 again, and {2} gives 2.
  EXPECT_EQ(run.log,
            (Log{"killfocus 101", "selection 105 0", "selection 105 0", "selection 105 2"}));
}

TEST(DialogSelect, DoubleClickSelectsTheLineThenReportsTheDoubleClick) {
  const Outcome run = Drive([](LoggingDialog& d) {
    for (const char* line : {"a", "b", "c"}) d.List(104).Add(line);
    EXPECT_TRUE(d.DoubleClickItem(104, 1));
  });
  // A double click selects first, so its handler can rely on the selection being the line that was
  // clicked.
  EXPECT_EQ(run.log, (Log{"killfocus 101", "selection 104 1", "double 104"}));
}

TEST(DialogMouse, RightButtonOnTheSurfaceButNotOnAControl) {
  const Outcome run = Drive([](LoggingDialog& d) {
    EXPECT_TRUE(d.RightClick());
    // Released over a button, the right button is the button's.
    QWidget* button = d.Item(111);
    // The release is built by hand with the button's own coordinates. No button is listed as still
    // held, because a release event gives the state after it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        button->mapToGlobal(QPointF(5, 5)), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so an event on the stack will do;
    // postEvent would need one on the heap.
    QApplication::sendEvent(button, &release);
  });
  // One entry stands for the click on the surface; the release over the button added none.
  EXPECT_EQ(run.log, (Log{"rbuttonup"}));
}

}  // namespace
}  // namespace litdex::ui
