/*
 * Runs the Qt event loop for one pass from inside long work, with a filter that turns a quit event
 * into ExitProgram. The filter lives on the stack, so it is removed before the function returns.
 */
#include "ui/pump.h"

#include <QCoreApplication>
#include <QEvent>

#include "ui/routines.h"

namespace litdex::ui {
namespace {

class QuitWatch : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::Quit || receiver != QCoreApplication::instance()) return false;
    ExitProgram(0);
    return true;
  }
};

}  // namespace

void PumpMessages() {
  static bool pumping = false;
  if (pumping) return;
  pumping = true;
  QuitWatch watch;
  QCoreApplication::instance()->installEventFilter(&watch);
  QCoreApplication::processEvents();
  QCoreApplication::instance()->removeEventFilter(&watch);
  pumping = false;
}

}  // namespace litdex::ui

namespace litdex::ui {

void TimeSlicer::Slice() {
  const std::int64_t now = TickCount();
  // After a pump at 1000, a call at 1004 returns and one at 1005 pumps.
  if (now - lastPump_ < kIntervalMs) return;
  lastPump_ = now;
  PumpMessages();
}

}  // namespace litdex::ui
