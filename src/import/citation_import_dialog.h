#pragma once
// The progress of a PubMed, RIS or BibTeX import: a counter and a gauge while the file is read,
// then the report of what was taken, skipped and cut.

#include <string>

#include "import/import_progress_dialog.h"
#include "import/interchange.h"

namespace litdex {

class CitationImportDialog : public ImportProgressDialog {
 public:
  CitationImportDialog(ui::Window* parent, const std::string& path, InterchangeFormat format);

  // What the import did; read once the dialog has ended.
  const ImportReport& Report() const { return report_; }
  // False when nothing could be read (the file's message has been shown).
  bool Read() const { return read_; }

 private:
  void Import() override;

  std::string path_;
  InterchangeFormat format_;
  ImportReport report_;
  bool read_ = false;
};

// Runs the import in its dialog, then shows the report (when the file could be read).
void RunCitationImportDialog(ui::Window* parent, const std::string& path, InterchangeFormat format);

}  // namespace litdex
