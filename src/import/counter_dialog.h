#pragma once
// The DSI importer's and the merge's dialog: a counter of the records imported while the work,
// started once the dialog is on the screen, runs.

#include <string>

#include "ui/dialog.h"
#include "ui/throttled_text.h"

namespace litdex {

class CounterDialog : public ui::Dialog {
 public:
  static constexpr int kWorkTimer = 9999;

  CounterDialog(ui::Window* parent, const ui::DialogTemplate& dialogTemplate);

 protected:
  void SetupWindow() override;
  virtual void Work() = 0;
  // The records imported so far; shown a few times a second, and exactly at the end.
  void ShowCount(int count);

 private:
  void Start();

  ui::ThrottledText counter_;
};

// The DSI importer: the download's citations appended to the open datafile.
void RunDsiImportDialog(ui::Window* parent, const std::string& path);

// The merge: every record of the source datafile (`all`), or those chosen in the record
// selection, appended to the open datafile.
void RunMergeImportDialog(ui::Window* parent, const std::string& source, bool all);

}  // namespace litdex
