#pragma once
// The base of the keyword dialogs that walk a datafile after "&Start": a running flag that
// "&Cancel" (also Escape) clears, and which the walk reads as its cancel request. The walk
// stops at its next record; the dialog then tidies up and ends with 2.

#include <string>

#include "ui/progress_dialog.h"

namespace litdex {

class KeywordProgressDialog : public ui::ProgressDialog {
 public:
  KeywordProgressDialog(ui::Window* parent, const ui::DialogTemplate& dialogTemplate, int startId,
                        std::string helpKeyword);

  bool Cancelled() const override { return !running_; }

 protected:
  virtual void Start() = 0;
  // Starts a pass: the walk runs until "&Cancel" clears the flag.
  void BeginPass() { running_ = true; }
  void EndPass() { running_ = false; }
  // "&Cancel" was pressed while a pass was running: the walk stopped, or was about to end
  // anyway; either way the run is over.
  bool CancelPressed() const { return cancelPressed_; }

 private:
  void Cancel();
  void Help();

  std::string helpKeyword_;
  bool running_ = false;
  bool cancelPressed_ = false;
};

}  // namespace litdex
