/*
 * Runs ProgressDialog and two derived dialogs over one shared template and checks positions,
 * painting, cancelling, status lines and event pumping. Checks that depend on set-up controls run
 * in a callback handed to RunModalOn or RunModal. That callback has to end the dialog, through
 * EndDialog or a button that leads to it, and the value given there comes back as the result.
 * Position and status checks work on a dialog that was not run.
 */
#include "ui/progress_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "gui_support/modal_driver.h"
#include "ui/gauge.h"

namespace litdex::ui {
namespace {

using testing::RunModal;

const DialogTemplate kWork{"WORK",
                           "Working",
                           {0, 0, 160, 80},
                           {
                               StaticText(101, "", {4, 4, 150, 8}),
                               Gauge(201, {4, 40, 150, 4}),
                               Gauge(202, {4, 50, 150, 4}),
                               PushButton(2, "&Cancel", {55, 60, 50, 14}),
                           }};

// Counts what RefreshGauges paints.
class Work : public ProgressDialog {
 public:
  explicit Work(Window* parent = nullptr, int gauges = 1)
      : ProgressDialog(parent, kWork, gauges, false) {}

  // Notes the gauge before the base class paints it, so the list keeps call order. Tests clear it
  // just before the step they measure, since opening the dialog may paint too.
  void PaintGauge(int gauge) override {
    painted.push_back(gauge);
    ProgressDialog::PaintGauge(gauge);
  }
  std::vector<int> painted;
};

// A derived dialog with a caption of its own and a Cancel that works.
class Stoppable : public ProgressDialog {
 public:
  Stoppable() : ProgressDialog(nullptr, kWork, 1, false) { OnClicked(2, &Stoppable::Stop); }

 protected:
  // The base setup has to come first: it turns the caption into a blank, which would overwrite a
  // caption set before it.
  void SetupWindow() override {
    ProgressDialog::SetupWindow();
    SetCaption("Own caption");
  }

 private:
  void Stop() { EndDialog(2); }
};

struct MoveCase {
  const char* name;
  int start;
  int step;  // SetGauge(start) then this step (positive: StepGauge, negative: StepGaugeBack)
  int expected;
};

class ProgressMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ProgressMove, PositionsStayWithinMinimumAndMaximum) {
  const MoveCase c = GetParam();
  Work work;
  work.SetGauge(c.start);
  // A step of 0 goes through StepGauge(0), so the two "set" cases show the limits of SetGauge
  // alone: 150 becomes 100 and -5 becomes 0.
  if (c.step >= 0) {
    work.StepGauge(c.step);
  } else {
    // StepGaugeBack takes a positive distance. For start 5 and step -10 it gets 10, and the
    // position stops at 0 instead of reaching -5.
    work.StepGaugeBack(-c.step);
  }
  EXPECT_EQ(work.Position(1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Progress, ProgressMove,
                         ::testing::Values(MoveCase{"set_beyond", 150, 0, 100},
                                           MoveCase{"set_below", -5, 0, 0},
                                           MoveCase{"back_past_zero", 5, -10, 0},
                                           MoveCase{"step_past_full", 95, 10, 100},
                                           MoveCase{"step", 40, 2, 42},
                                           MoveCase{"back", 40, -2, 38}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressGauges, CountIsCutToTwoAndUnknownGaugesAreIgnored) {
  Work work(nullptr, 5);
  EXPECT_EQ(work.GaugeCount(), 2);
  // Gauges are numbered from 1, so 3 and 0 both lie outside the two that exist. Both positions
  // staying 0 shows that neither call landed on a neighbouring gauge.
  work.SetGauge(30, 3);
  work.SetGauge(30, 0);
  EXPECT_EQ(work.Position(1), 0);
  EXPECT_EQ(work.Position(2), 0);
}

TEST(ProgressSetup, CaptionBecomesABlankAndGaugesTakeTheirStrips) {
  Work work(nullptr, 2);
  EXPECT_EQ(work.Caption(), "Working");
  const int result = testing::RunModalOn(work, [](Dialog& d) {
    auto& w = static_cast<Work&>(d);
    EXPECT_EQ(w.Caption(), " ");
    EXPECT_EQ(w.GaugeRect(1), w.Item(201)->geometry());
    EXPECT_EQ(w.GaugeRect(2), w.Item(202)->geometry());
    w.EndDialog(7);
  });
  EXPECT_EQ(result, 7);
}

TEST(ProgressSetup, DerivedSetupMaySetACaptionAgain) {
  RunModal<Stoppable>([](Stoppable& s) {
    EXPECT_EQ(s.Caption(), "Own caption");
    s.ClickItem(2);
  });
}

TEST(ProgressCancel, CancelEscapeAndCloseOnlyRequestCancel) {
  Work work;
  EXPECT_FALSE(work.Cancelled());
  const int result = testing::RunModalOn(work, [](Dialog& d) {
    auto& w = static_cast<Work&>(d);
    // Escape, closing and the button each leave the dialog open and just set the flag.
    // EndDialog(1) is what ends the run, and the flag is still set afterwards.
    w.KeyItem(2, Key::kEscape);
    EXPECT_TRUE(w.Cancelled());
    w.Close();
    w.ClickItem(2);
    EXPECT_TRUE(w.IsOpen());
    w.EndDialog(1);
  });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(work.Cancelled());
}

TEST(ProgressCancel, ADerivedCancelHandlerReplacesTheRequest) {
  // No EndDialog is needed in this callback: Escape on item 2 reaches Stop, which ends the dialog
  // with 2.
  EXPECT_EQ(RunModal<Stoppable>([](Stoppable& s) { s.KeyItem(2, Key::kEscape); }), 2);
}

TEST(ProgressRefresh, PaintsOnlyChangedGaugesAndTheEmptyLastGaugeAlways) {
  Work work(nullptr, 2);
  testing::RunModalOn(work, [](Dialog& d) {
    auto& w = static_cast<Work&>(d);
    w.painted.clear();
    w.SetGauge(40, 1);
    EXPECT_EQ(w.painted, (std::vector<int>{1, 2}));  // gauge 2 is empty, so painted again
    w.painted.clear();
    w.SetGauge(40, 1);
    EXPECT_EQ(w.painted, (std::vector<int>{2}));
    w.painted.clear();
    // The first call moves gauge 2 from 0 to 10 and paints it. The second finds it unchanged and
    // no longer empty, so the list holds a single 2.
    w.SetGauge(10, 2);
    w.SetGauge(10, 2);
    EXPECT_EQ(w.painted, (std::vector<int>{2}));
    w.EndDialog(1);
  });
}

TEST(ProgressRefresh, RepaintingTheDialogPaintsEveryGaugeAgain) {
  Work work(nullptr, 2);
  testing::RunModalOn(work, [](Dialog& d) {
    auto& w = static_cast<Work&>(d);
    w.SetGauge(50, 1);
    w.SetGauge(70, 2);
    w.painted.clear();
    // QWidget::repaint paints before it returns, so the list can be checked on the next line;
    // update would only queue the painting.
    w.Widget()->repaint();
    EXPECT_EQ(w.painted, (std::vector<int>{1, 2}));
    // Painting the gauges does not repaint the dialog again and again.
    w.painted.clear();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.painted.empty());
    w.EndDialog(1);
  });
}

TEST(ProgressPaint, StripsShowWhatTheGaugeDraws) {
  Work work(nullptr, 2);
  testing::RunModalOn(work, [](Dialog& d) {
    auto& w = static_cast<Work&>(d);
    const auto drawn = [&w](int gauge, int position) {
      QImage image(w.GaugeRect(gauge).size(), QImage::Format_RGB32);
      QPainter painter(&image);
      DrawGauge(painter, image.width(), image.height(), {0, 100, position}, gauge == 2);
      return image;
    };
    const auto shown = [&w](int gauge) {
      // Both images are brought to RGB32 because QImage treats images of different formats as
      // unequal, even when they look the same.
      return w.Item(200 + gauge)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(1), drawn(1, 0));
    w.SetGauge(100, 1);
    w.SetGauge(40, 2);
    EXPECT_EQ(shown(1), drawn(1, 100));
    EXPECT_EQ(shown(2), drawn(2, 40));
    w.EndDialog(1);
  });
}

TEST(ProgressPaint, PercentageIsWrittenOnTheLastGaugeInNavy) {
  const auto navyPixels = [](bool percentage) {
    ProgressDialog work(nullptr, kWork, 2, percentage);
    int navy = 0;
    testing::RunModalOn(work, [&navy](Dialog& d) {
      auto& w = static_cast<ProgressDialog&>(d);
      w.SetGauge(50, 2);
      const QImage image = w.Item(202)->grab().toImage();
      for (int y = 0; y < image.height(); ++y) {
        // Each comparison adds 1 for a pixel that is exactly dark blue. The run without a
        // percentage must count 0, which proves that the colour comes from the text and not from
        // the bar.
        for (int x = 0; x < image.width(); ++x) navy += QColor(image.pixel(x, y)) == Qt::darkBlue;
      }
      w.EndDialog(1);
    });
    return navy;
  };
  EXPECT_GT(navyPixels(true), 0);
  EXPECT_EQ(navyPixels(false), 0);
}

TEST(ProgressStatus, LineZeroIsTheCaptionOthersAreControls) {
  Work work;
  work.SetStatusText("Loading", 0);
  EXPECT_EQ(work.Caption(), "Loading");
  // Of the 150 characters 101 remain. The overload without a text, used below, leaves a single
  // blank in the line.
  work.SetStatusText(std::string(150, 'x'), 1);
  EXPECT_EQ(work.ItemText(101), std::string(101, 'x'));
  work.SetStatusText(1);
  EXPECT_EQ(work.ItemText(101), " ");
}

TEST(ProgressPump, GaugeChangesLetEventsThroughOnlyWithAParent) {
  Work owner;
  for (Window* parent : {static_cast<Window*>(nullptr), static_cast<Window*>(&owner)}) {
    Work work(parent);
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    work.StepGauge(1);
    EXPECT_EQ(ran, parent != nullptr);
    // Without a parent the timer is still waiting here. It must fire before the loop body ends,
    // because its lambda refers to the local ran.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
  }
}

}  // namespace
}  // namespace litdex::ui
