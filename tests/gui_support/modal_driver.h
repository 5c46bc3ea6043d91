#pragma once
// Drives modal dialogs from inside their event loops, the way a user would, for dialog tests.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialog.h"

namespace litdex::testing {

// While it lives, every dialog that opens is handed to the first step queued for its template
// name. A dialog with no step fails the test and is ended with 2. Steps are usually queued for
// the dialogs that the dialog under test opens itself.
class ModalDriver {
 public:
  using Step = std::function<void(ui::Dialog&)>;

  ModalDriver();   // installs the open and close hooks
  ~ModalDriver();  // removes them; fails the test for steps that never ran
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  void On(std::string name, Step step) { steps_.emplace_back(std::move(name), std::move(step)); }
  // The step for this very dialog, ahead of every step by name.
  void OnDialog(const ui::Dialog& dialog, Step step);

  // "open NAME" and "close NAME result", in order.
  std::vector<std::string> events;

  static ModalDriver* Active();

 private:
  void Opened(ui::Window& window);

  std::deque<std::pair<std::string, Step>> steps_;
  const ui::Dialog* firstDialog_ = nullptr;
  Step firstStep_;
  ModalDriver* previous_;
};

// Runs a dialog modally: `drive` gets it once it is on the screen, inside its event loop.
// Returns the dialog's result. A dialog still open 10 seconds later fails the test and is ended
// with -1. Uses the active ModalDriver, so steps queued on it answer nested dialogs.
int RunModalOn(ui::Dialog& dialog, const std::function<void(ui::Dialog&)>& drive);

template <class D, class... A>
int RunModal(const std::function<void(D&)>& drive, A&&... args) {
  D dialog(std::forward<A>(args)...);
  return RunModalOn(dialog, [&](ui::Dialog&) { drive(dialog); });
}

// Lets events through until the condition holds; false when it did not within the time.
bool PumpUntil(const std::function<bool()>& condition, int milliseconds = 5000);

}  // namespace litdex::testing
