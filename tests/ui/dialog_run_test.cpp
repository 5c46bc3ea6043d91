// Running dialogs: the modal loop, the open and close hooks, timers, modeless windows.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>
#include <vector>

#include "gui_support/modal_driver.h"
#include "logging_dialog.h"
#include "ui/dialog.h"

namespace litdex::ui {
namespace {

using testing::LoggingDialog;
using testing::ModalDriver;
using Events = std::vector<std::string>;

// Runs small dialogs modally, nested and modeless, and checks the window stack, the focus, the
// set-up and close hooks, the timers and the placing. Outer opens an inner dialog from its button,
// Timed ends itself during set-up or by its timer, and Guarded refuses to close until allowed. A
// ModalDriver created before the dialog records open and close events under the template's name,
// and can act on a dialog by that name as it opens.
const DialogTemplate kOuter{"OUTER",
                            "Outer",
                            {0, 0, 100, 50},
                            {
                                PushButton(300, "&Inner", {4, 4, 40, 14}),
                            }};
const DialogTemplate kInner{"INNER",
                            "Inner",
                            {10, 10, 80, 40},
                            {
                                PushButton(1, "&Ok", {4, 4, 40, 14}),
                            }};

// Opens INNER from its button and records what it returned.
class Outer : public Dialog {
 public:
  Outer() : Dialog(nullptr, kOuter) { OnClicked(300, &Outer::RunInner); }
  int innerResult = 0;

 private:
  // Execute does not return until the inner dialog has ended, so the outer handler waits inside a
  // nested loop and the local object outlives its window.
  void RunInner() {
    Dialog inner(this, kInner);
    innerResult = inner.Execute();
  }
};

// Ends itself in its set-up, or on the third tick of a timer set there.
class Timed : public Dialog {
 public:
  // The handler is bound once here, while the timer itself is set in SetupWindow and so starts
  // anew with each run.
  explicit Timed(bool endInSetup) : Dialog(nullptr, kInner), endInSetup_(endInSetup) {
    OnTimer(5, &Timed::Tick);
  }
  int setups = 0;
  int ticks = 0;

 protected:
  void SetupWindow() override {
    ++setups;
    if (endInSetup_) {
      EndDialog(3);
    } else {
      SetTimer(5, 1);
    }
  }

 private:
  void Tick() {
    // The ticks are not reset between runs: the first run ends at tick 3 with 33 and the second at
    // tick 6 with 36.
    if (++ticks % 3 == 0) {
      // The timer is stopped before the dialog ends, so no further tick can count after the result
      // is given.
      KillTimer(5);
      EndDialog(30 + ticks);
    }
  }
  bool endInSetup_;
};

// A modeless window that closes only when allowed.
class Guarded : public Dialog {
 public:
  Guarded() : Dialog(nullptr, kOuter) {}
  bool allow = false;
  int asked = 0;

 protected:
  bool CanClose() override {
    // Counts the question even when the answer is no, so a test can tell a refused close from one
    // that was never asked.
    ++asked;
    return allow;
  }
};

TEST(DialogRun, TheObserverSeesTheDialogShownInsideItsLoop) {
  ModalDriver driver;
  LoggingDialog dialog;
  const int result = testing::RunModalOn(dialog, [](Dialog& d) {
    EXPECT_TRUE(d.Widget()->isVisible());
    EXPECT_TRUE(d.IsModal());
    EXPECT_EQ(TopWindow(), &d);
    d.EndDialog(5);
    // EndDialog marks the dialog as ended at once, although the loop is still running around this
    // callback.
    EXPECT_TRUE(d.IsEnded());
  });
  EXPECT_EQ(result, 5);
  EXPECT_FALSE(dialog.Widget()->isVisible());
  EXPECT_EQ(TopWindow(), nullptr);
  EXPECT_EQ(driver.events, (Events{"open LOGGING", "close LOGGING 5"}));
}

TEST(DialogRun, NestedDialogsStackAndAreDrivenByName) {
  ModalDriver driver;
  Outer outer;
  // The action must be registered before button 300 is clicked: that click does not return until
  // INNER has ended, and nothing else here would end it.
  driver.On("INNER", [&outer](Dialog& inner) {
    EXPECT_EQ(OpenWindows(), (std::vector<Window*>{&outer, &inner}));
    EXPECT_EQ(inner.Parent(), &outer);
    inner.ClickItem(1);
  });
  testing::RunModalOn(outer, [](Dialog& d) {
    d.ClickItem(300);
    d.EndDialog(2);
  });
  EXPECT_EQ(outer.innerResult, 1);
  // INNER opens and closes wholly within OUTER, and the numbers are the results of each.
  EXPECT_EQ(driver.events, (Events{"open OUTER", "open INNER", "close INNER 1", "close OUTER 2"}));
}

TEST(DialogRun, TheOwnerIsActiveAgainWithItsFocusWhenANestedDialogEnds) {
  ModalDriver driver;
  Outer outer;
  driver.On("INNER", [](Dialog& inner) {
    EXPECT_EQ(inner.FocusedItem(), 1);
    inner.ClickItem(1);
  });
  testing::RunModalOn(outer, [](Dialog& d) {
    d.ClickItem(300);
    EXPECT_EQ(d.FocusedItem(), 300);
    d.EndDialog(2);
  });
}

TEST(DialogRun, EndingInTheSetUpNeverShows) {
  ModalDriver driver;
  Timed timed(true);
  // Execute is called directly, with no action to close the dialog, since the set-up has already
  // ended it with 3.
  EXPECT_EQ(timed.Execute(), 3);
  EXPECT_TRUE(driver.events.empty());
}

TEST(DialogRun, TimersTickInsideTheModalLoopUntilKilled) {
  Timed timed(false);
  // The empty action leaves the ending to the timer.
  EXPECT_EQ(testing::RunModalOn(timed, [](Dialog&) {}), 33);
  EXPECT_EQ(timed.ticks, 3);
  // A second run sets the dialog up again.
  EXPECT_EQ(testing::RunModalOn(timed, [](Dialog&) {}), 36);
  EXPECT_EQ(timed.setups, 2);
}

TEST(DialogRun, CentresOnTheScreen) {
  LoggingDialog dialog;
  dialog.CentreOnScreen();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = dialog.Widget()->frameGeometry();
  // Halving whole pixels can lose one, hence the tolerance.
  EXPECT_NEAR(frame.x() + frame.width() / 2, screen.width() / 2, 1);
  EXPECT_NEAR(frame.y() + frame.height() / 2, screen.height() / 2, 1);
}

TEST(DialogRun, ThePositionIsRelativeToTheOwner) {
  Dialog owner(nullptr, kOuter);
  // Moving the owner away from the corner keeps an absolute position from passing as a relative
  // one.
  owner.Widget()->move(200, 100);
  Dialog inner(&owner, kInner);
  // INNER sits 10 units right of and below its owner's corner; its button is 40 by 14 units.
  const QPoint offset = inner.Widget()->pos() - owner.Widget()->mapToGlobal(QPoint(0, 0));
  // The button serves as the ruler, so the test does not depend on the font: 10 units are a
  // quarter of its 40 across and 10/14 of its height.
  EXPECT_NEAR(offset.x(), inner.Item(1)->width() / 4.0, 1);
  EXPECT_NEAR(offset.y(), inner.Item(1)->height() * 10 / 14.0, 1);
}

TEST(DialogModeless, ShowRunsTheSetUpAndReportsOpenAfterwards) {
  ModalDriver driver;
  Timed timed(true);
  timed.Show();
  EXPECT_EQ(timed.setups, 1);
  // The set-up calls EndDialog, yet the modeless window stays open, where a modal one would never
  // have shown.
  EXPECT_TRUE(timed.IsOpen());
  EXPECT_FALSE(timed.IsModal());
  // The open event is not sent from within Show; it comes once the event loop has run.
  EXPECT_TRUE(driver.events.empty());
  testing::PumpUntil([&driver] { return !driver.events.empty(); });
  EXPECT_EQ(driver.events, (Events{"open INNER"}));
  timed.Show();  // showing again does not set it up again
  EXPECT_EQ(timed.setups, 1);
}

TEST(DialogModeless, CloseAsksCanCloseFirst) {
  ModalDriver driver;
  Guarded window;
  window.Show();
  testing::PumpUntil([&driver] { return !driver.events.empty(); });
  window.Close();
  window.KeyItem(300, Key::kEscape);  // Escape is Cancel, which closes a modeless dialog
  // Close and Escape each asked once, and both were refused.
  EXPECT_EQ(window.asked, 2);
  EXPECT_TRUE(window.IsOpen());
  window.allow = true;
  window.Close();
  EXPECT_FALSE(window.IsOpen());
  EXPECT_FALSE(window.Widget()->isVisible());
  // A refused close leaves no event. The one that went through is reported with 0, as no result
  // was given.
  EXPECT_EQ(driver.events, (Events{"open OUTER", "close OUTER 0"}));
}

}  // namespace
}  // namespace litdex::ui
