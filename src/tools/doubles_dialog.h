#pragma once
// "Do&ubles": finds the double records of the current datafile, asks about each pair when
// confirmation is on, and saves the datafile without the removed ones.

#include "ui/progress_dialog.h"

namespace litdex {

class DoublesDialog : public ui::ProgressDialog {
 public:
  explicit DoublesDialog(ui::Window* parent);

  // The scan polls this: Cancel clears the running flag.
  bool Cancelled() const override { return !running_; }

 protected:
  void SetupWindow() override;

 private:
  void Start();
  void Cancel();
  void Help();

  bool running_ = false;
};

// Runs the dialog on the current datafile; 1 after a complete run, 2 when cancelled.
int RunDoublesDialog(ui::Window* parent);

}  // namespace litdex
