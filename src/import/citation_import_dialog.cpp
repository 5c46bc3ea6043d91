/*
 * Imports one citation file behind a progress dialog, then shows a summary with the first notes.
 * Records go from the reader through a sink into the open datafile, while callbacks move the
 * gauge, show the count and run the time slicer. The report stays in the dialog object until the
 * box is built from it.
 */
#include "import/citation_import_dialog.h"

#include "app/app_state.h"
#include "data/messages.h"
#include "import/citation_import.h"
#include "import/import_target.h"
#include "resources/import_templates.h"
#include "ui/pump.h"

namespace litdex {
namespace {

const ui::DialogTemplate& TemplateOf(InterchangeFormat format) {
  switch (format) {
    case InterchangeFormat::kPubmed:
      return kPubmedImportTemplate;
    case InterchangeFormat::kRis:
      return kRisImportTemplate;
    case InterchangeFormat::kBibtex:
      return kBibtexImportTemplate;
  }
  // Reached only by a value outside the three cases.
  return kRisImportTemplate;
}

// The notes a report box shows before it says how many more there are.
constexpr size_t kNotesShown = 12;

}  // namespace

CitationImportDialog::CitationImportDialog(ui::Window* parent, const std::string& path,
                                           InterchangeFormat format)
    : ImportProgressDialog(parent, TemplateOf(format)), path_(path), format_(format) {}

void CitationImportDialog::Import() {
  AppState& app = App();
  std::string bytes;
  if (!ReadCitationFile(path_, bytes) || !OpenDatafile(app.datafile)) return;
  // Set before any record is stored, so an import that stops partway still counts as read and gets
  // its report; a failed read or open leaves it unset.
  read_ = true;
  ImportTarget target(app.datafile, app.index);
  TargetSink::Options options;
  options.heldOpen = true;
  options.keepNumber = true;
  // The sink's callback holds this by reference, so it has to be declared before the sink and
  // outlive it.
  ui::TimeSlicer slicer;
  options.between = [&slicer] { slicer.Slice(); };
  options.appended = [this](int count) { ShowCount(count); };
  TargetSink sink(target, std::move(options));
  GaugeSteps gauge(*this);
  report_ = ImportCitations(format_, bytes, sink,
                            [&gauge](int line, int lines) { gauge.Show(line, lines); });
  gauge.Show(1, 1);
  // Flushed while the datafile is still open, hence before the close.
  target.Flush();
  CloseDatafile(app.datafile);
  Beep(0);
}

void RunCitationImportDialog(ui::Window* parent, const std::string& path,
                             InterchangeFormat format) {
  CitationImportDialog dialog(parent, path, format);
  dialog.Execute();
  if (!dialog.Read()) return;
  MessageBox(ImportReportText(dialog.Report(), kNotesShown), MessageText(151),
             kMbOk | kMbIconInformation | kMbTaskModal);
}

}  // namespace litdex
