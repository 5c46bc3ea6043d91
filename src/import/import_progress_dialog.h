#pragma once
// The base of the importers' dialogs with a gauge (MEDLINE, PubMed, RIS, BibTeX): centred, the
// counter at 0, and the import started once the dialog is on the screen; the dialog ends with 1
// when it is over, its counter at the number of records appended.

#include "ui/progress_dialog.h"
#include "ui/throttled_text.h"

namespace litdex {

class ImportProgressDialog : public ui::ProgressDialog {
 public:
  static constexpr int kWorkTimer = 9999;

  ImportProgressDialog(ui::Window* parent, const ui::DialogTemplate& dialogTemplate);

 protected:
  void SetupWindow() override;
  virtual void Import() = 0;
  // The records appended so far; shown a few times a second, and exactly at the end.
  void ShowCount(int count);

 private:
  void Start();

  ui::ThrottledText counter_;
};

}  // namespace litdex
