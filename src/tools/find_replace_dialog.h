#pragma once
// "Ed&it": replaces a text by another in the chosen fields of every record of the current
// datafile, writing each record back in place.

#include "ui/progress_dialog.h"

namespace litdex {

class FindReplaceDialog : public ui::ProgressDialog {
 public:
  explicit FindReplaceDialog(ui::Window* parent);

  // The run polls this: Cancel clears the running flag.
  bool Cancelled() const override { return !running_; }

 protected:
  void SetupWindow() override;

 private:
  void Ok();
  void Cancel();
  void Help();

  bool running_ = false;
};

// Runs the dialog on the current datafile; 1 when the run went through every record.
int RunFindReplaceDialog(ui::Window* parent);

}  // namespace litdex
