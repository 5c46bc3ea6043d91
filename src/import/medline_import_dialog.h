#pragma once
// The MEDLINE importer's dialog: a counter and a gauge while the download is read.

#include <string>

#include "import/import_progress_dialog.h"

namespace litdex {

class MedlineImportDialog : public ImportProgressDialog {
 public:
  MedlineImportDialog(ui::Window* parent, const std::string& path);

 private:
  void Import() override;

  std::string path_;
};

void RunMedlineImportDialog(ui::Window* parent, const std::string& path);

}  // namespace litdex
