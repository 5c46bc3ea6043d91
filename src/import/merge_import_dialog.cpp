// The merge's dialog, "Litdex import": the records of another datafile copied to the open one.

#include "app/app_state.h"
#include "import/counter_dialog.h"
#include "import/merge.h"
#include "import/select_records_dialog.h"
#include "resources/import_templates.h"
#include "ui/pump.h"

namespace litdex {
namespace {

// Passes itself as the merge's observer, so the copying loop drives this window: Between gives the
// event loop a turn before each record, and Copied shows the running count after it.
class MergeImportDialog : public CounterDialog, public MergeObserver {
 public:
  MergeImportDialog(ui::Window* parent, const std::string& source, bool all)
      : CounterDialog(parent, kMergeImportTemplate), source_(source), all_(all) {}

 private:
  void Work() override {
    AppState& app = App();
    ImportTarget target(app.datafile, app.index);
    // The result goes unused because the merge has given its own message when it stops early, and
    // the records copied by then stay.
    if (all_) {
      MergeAll(source_, target, *this);
      return;
    }
    // Lives until Work returns, since the selection dialog writes the file and MergeSelected reads
    // it afterwards; leaving this scope removes it.
    SelectionsFile selections;
    if (RunSelectRecordsDialog(this, source_, selections.Path()) != 1) return;
    MergeSelected(source_, selections.Path(), target, *this);
  }

  void Between() override { slicer_.Slice(); }
  void Copied(int count) override { ShowCount(count); }

  std::string source_;
  bool all_;
  ui::TimeSlicer slicer_;
};

}  // namespace

void RunMergeImportDialog(ui::Window* parent, const std::string& source, bool all) {
  MergeImportDialog(parent, source, all).Execute();
}

}  // namespace litdex
