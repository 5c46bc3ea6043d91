// The DSI importer's dialog, "Importing DSI-file".

#include "app/app_state.h"
#include "data/busy.h"
#include "data/messages.h"
#include "import/counter_dialog.h"
#include "import/dsi.h"
#include "import/import_target.h"
#include "resources/import_templates.h"
#include "ui/pump.h"

namespace litdex {
namespace {

class DsiImportDialog : public CounterDialog {
 public:
  DsiImportDialog(ui::Window* parent, const std::string& path)
      : CounterDialog(parent, kDsiTemplate), path_(path) {}

 private:
  void Work() override {
    AppState& app = App();
    io::File file;
    file.Open(path_, io::File::Mode::kReadOnly);
    if (CheckIO(80, 78)) return;
    BusyCursor busy;
    ImportTarget target(app.datafile, app.index);
    TargetSink::Options options;
    ui::TimeSlicer slicer;
    options.between = [&slicer] { slicer.Slice(); };
    options.appended = [this](int count) { ShowCount(count); };
    TargetSink sink(target, std::move(options));
    ReadDsi(FileBlocks(file), sink);
    file.Close();
    io::TakeError();
    target.Flush();
    // A stop on a failure has shown its message; the end of the download beeps.
    if (!sink.Failed()) Beep(0);
  }

  std::string path_;
};

}  // namespace

void RunDsiImportDialog(ui::Window* parent, const std::string& path) {
  DsiImportDialog(parent, path).Execute();
}

}  // namespace litdex
