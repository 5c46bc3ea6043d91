#pragma once
// The MEDLINE importer's dialog: a counter and a gauge while the download is read.

#include <string>

#include "ui/progress_dialog.h"

namespace litdex {

class MedlineImportDialog : public ui::ProgressDialog {
 public:
  static constexpr int kWorkTimer = 9999;

  MedlineImportDialog(ui::Window* parent, const std::string& path);

 protected:
  void SetupWindow() override;

 private:
  // The work starts once the dialog is on the screen.
  void Start();
  void Import();
  void ShowCount(int count);

  std::string path_;
};

void RunMedlineImportDialog(ui::Window* parent, const std::string& path);

}  // namespace litdex
