/*
 * Lets a test script modal dialogs through the ui open and close hooks. Opened records each window
 * and hands a modal dialog to the step set for that very object, or else to the first step queued
 * under its name. RunModalOn registers the drive function and then enters the dialog's own event
 * loop.
 */
#include "gui_support/modal_driver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

namespace litdex::testing {
namespace {

ModalDriver*& Current() {
  static ModalDriver* driver = nullptr;
  return driver;
}

constexpr int kWatchdogMilliseconds = 10000;

}  // namespace

ModalDriver::ModalDriver() : previous_(Current()) {
  Current() = this;
  // The hook looks up Current() at each call instead of capturing this, so a nested driver takes
  // over at once and the outer one resumes after it.
  ui::SetOpenHook([](ui::Window& window) { Current()->Opened(window); });
  ui::SetCloseHook([](ui::Window& window, int result) {
    Current()->events.push_back("close " + window.Name() + " " + std::to_string(result));
  });
}

ModalDriver::~ModalDriver() {
  for (const auto& [name, step] : steps_) ADD_FAILURE() << "dialog " << name << " never opened";
  Current() = previous_;
  // Only the outermost driver removes the hooks. Drivers must be destroyed in reverse order of
  // creation, or Current() is left pointing at a dead one.
  if (!previous_) {
    ui::SetOpenHook(nullptr);
    ui::SetCloseHook(nullptr);
  }
}

ModalDriver* ModalDriver::Active() { return Current(); }

void ModalDriver::OnDialog(const ui::Dialog& dialog, Step step) {
  firstDialog_ = &dialog;
  firstStep_ = std::move(step);
}

void ModalDriver::Opened(ui::Window& window) {
  events.push_back("open " + window.Name());
  auto* dialog = dynamic_cast<ui::Dialog*>(&window);
  if (!dialog || !dialog->IsModal()) return;
  if (dialog == firstDialog_) {
    firstDialog_ = nullptr;
    const Step step = std::move(firstStep_);
    step(*dialog);
    return;
  }
  for (auto it = steps_.begin(); it != steps_.end(); ++it) {
    if (it->first == window.Name()) {
      // Moved out and erased before the call, because the step may open another dialog, which
      // re-enters Opened and changes steps_.
      const Step step = std::move(it->second);
      steps_.erase(it);
      step(*dialog);
      return;
    }
  }
  ADD_FAILURE() << "unexpected dialog " << window.Name() << " \"" << window.Caption() << "\"";
  dialog->EndDialog(ui::kCommandCancel);
}

int RunModalOn(ui::Dialog& dialog, const std::function<void(ui::Dialog&)>& drive) {
  std::unique_ptr<ModalDriver> own;
  if (!ModalDriver::Active()) own = std::make_unique<ModalDriver>();
  ModalDriver::Active()->OnDialog(dialog, drive);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&dialog] {
    ADD_FAILURE() << "dialog " << dialog.Name() << " did not end";
    dialog.EndDialog(-1);
  });
  watchdog.start(kWatchdogMilliseconds);
  return dialog.Execute();
}

bool PumpUntil(const std::function<bool()>& condition, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace litdex::testing
