#include "import/medline_import_dialog.h"

#include "app/app_state.h"
#include "data/messages.h"
#include "import/import_target.h"
#include "import/medline.h"
#include "resources/import_templates.h"
#include "ui/pump.h"

namespace litdex {

MedlineImportDialog::MedlineImportDialog(ui::Window* parent, const std::string& path)
    : ImportProgressDialog(parent, kMedlineTemplate), path_(path) {}

void MedlineImportDialog::Import() {
  AppState& app = App();
  if (!OpenDatafile(app.datafile)) return;
  // A download that cannot be opened or read is read as an empty one.
  io::File file;
  file.Open(path_, io::File::Mode::kReadOnly);
  const long estimate = MedlineEstimate(file.IsOpen() ? file.Size() : -1);
  io::TakeError();
  GaugeSteps gauge(*this, estimate);
  ImportTarget target(app.datafile, app.index);
  TargetSink::Options options;
  options.heldOpen = true;
  options.goOnAfterWriteFailure = true;
  // Between lines: a pass through the event loop costs far more than a line.
  ui::TimeSlicer slicer;
  options.between = [&slicer] { slicer.Slice(); };
  options.appended = [this, &gauge](int count) {
    gauge.Show(count);
    ShowCount(count);
  };
  TargetSink sink(target, std::move(options));
  if (file.IsOpen()) ReadMedline(FileBlocks(file), sink);
  file.Close();
  io::TakeError();
  target.Flush();
  CloseDatafile(app.datafile);
  Beep(0);
}

void RunMedlineImportDialog(ui::Window* parent, const std::string& path) {
  MedlineImportDialog(parent, path).Execute();
}

}  // namespace litdex
