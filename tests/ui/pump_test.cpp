#include "ui/pump.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <vector>

#include "ui/routines.h"

namespace litdex::ui {
namespace {

// Records the exit instead of ending the test program.
class ExitRecorder {
 public:
  ExitRecorder() {
    SetExitRoutine([this](int code) { codes.push_back(code); });
  }
  ~ExitRecorder() { SetExitRoutine(nullptr); }
  std::vector<int> codes;
};

TEST(PumpMessages, LetsWaitingEventsThrough) {
  bool ran = false;
  QTimer::singleShot(0, [&ran] { ran = true; });
  PumpMessages();
  EXPECT_TRUE(ran);
}

TEST(PumpMessages, DoesNothingWhenAlreadyRunning) {
  std::vector<int> order;
  // The first event pumps again; the second event must wait for the outer pump.
  QTimer::singleShot(0, [&order] {
    order.push_back(1);
    QTimer::singleShot(0, [&order] { order.push_back(3); });
    PumpMessages();
    order.push_back(2);
  });
  PumpMessages();
  QCoreApplication::processEvents();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(PumpMessages, AQuitRequestEndsTheProgramWithZero) {
  ExitRecorder exits;
  QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
  PumpMessages();
  EXPECT_EQ(exits.codes, (std::vector<int>{0}));
}

TEST(TimeSlicer, PumpsAtOnceAndThenOnlyWhenFiveMillisecondsHavePassed) {
  std::int64_t now = 0;
  SetTickCountRoutine([&now] { return now; });
  const struct {
    std::int64_t at;
    bool pumps;
  } slices[] = {{1000, true}, {1001, false}, {1004, false},
                {1005, true}, {1009, false}, {1010, true}};
  TimeSlicer slicer;
  for (const auto& slice : slices) {
    now = slice.at;
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    slicer.Slice();
    EXPECT_EQ(ran, slice.pumps) << slice.at;
    // A waiting event is let through by the next slice that pumps.
    if (!ran) QCoreApplication::processEvents();
  }
  SetTickCountRoutine(nullptr);
}

}  // namespace
}  // namespace litdex::ui
