#include "import/select_records_dialog.h"

#include <memory>

#include "app/app_state.h"
#include "data/busy.h"
#include "data/datafile.h"
#include "data/messages.h"
#include "import/merge.h"
#include "records/record_manager.h"
#include "records/record_manager_dialog.h"
#include "resources/import_templates.h"
#include "resources/records_templates.h"

namespace litdex {
namespace {

// Only the help topic and the details' read site count here: the commands that use the rest
// are not on this dialog.
const RecordManagerDialog::Mode kSelectRecordsMode{"Import selected records", "", 37, 0, 0, false};

constexpr int kMostSelections = 10000;

// The record manager over the records of another datafile, in file order: its list, search
// line, details, "Select all" and "&Options", with "&Import" writing the chosen positions into
// the selections file.
class SelectRecordsDialog : public RecordManagerDialog {
 public:
  static constexpr int kSelected = 1;
  static constexpr int kCancelled = 2;

  SelectRecordsDialog(ui::Window* parent, const std::string& source,
                      const std::string& selectionsPath)
      : RecordManagerDialog(parent, kSelectRecordsMode, kSelectRecordsTemplate),
        sourcePath_(source),
        selectionsPath_(selectionsPath) {
    OnClicked(1, &SelectRecordsDialog::Import);
    OnDoubleClicked(select::kList, &SelectRecordsDialog::Import);
    OnClicked(2, &SelectRecordsDialog::Cancel);
    OnRightButtonUp(&SelectRecordsDialog::NothingToEdit);
  }

 protected:
  bool Open() override {
    SetCaption("Select records in file to merge");
    // Over the merge's small counter it would open far to the right: in the middle instead.
    CentreOnScreen();
    const BusyCursor busy;
    source_.Open(sourcePath_, io::File::Mode::kReadOnly);
    const int count = source_.IsOpen() ? RecordCount(source_) : -1;
    if (CheckIO(65, 22)) return true;  // an empty list
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count));
    auto record = std::make_unique<LitRecord>();
    for (int k = 0; k < count; ++k) {
      ReadRecord(source_, k, *record);
      if (CheckIO(71, 38)) {
        source_.Close();
        io::TakeError();
        EndDialog(kCancelled);
        return false;
      }
      lines.push_back(ManagerLineText(GetField(*record, Field::kAuthors)));
    }
    count_ = count;
    return AddLines(std::move(lines));
  }

  // A line stands for the source record at its own position.
  int IndexPositionOf(int line) const override { return line >= 0 && line < count_ ? line : -1; }

  bool ReadDetailsRecord(int line) override {
    ReadRecord(source_, line, *App().currentRecord);
    return !CheckIO(71, 37);
  }

 private:
  void Import() {
    std::vector<uint16_t> positions;
    for (const int line : List(select::kList).SelectedLines()) {
      if (positions.size() == kMostSelections) break;
      positions.push_back(static_cast<uint16_t>(line));
    }
    // The selections are written while the source is still open, so that a failure leaves the
    // dialog as it was and the choice can be made again.
    if (!WriteSelections(selectionsPath_, positions)) return;
    CloseSource(21);
    EndDialog(kSelected);
  }

  void Cancel() {
    CloseSource(23);
    EndDialog(kCancelled);
  }

  // A source that could not be opened has nothing to close.
  void CloseSource(int site) {
    if (!source_.IsOpen()) return;
    source_.Close();
    CheckIO(66, site);
  }

  // The record manager's right-click edit has nothing to edit here.
  void NothingToEdit() {}

  std::string sourcePath_;
  std::string selectionsPath_;
  io::File source_;
  int count_ = 0;
};

}  // namespace

int RunSelectRecordsDialog(ui::Window* parent, const std::string& source,
                           const std::string& selectionsPath) {
  SelectRecordsDialog dialog(parent, source, selectionsPath);
  return dialog.Execute();
}

}  // namespace litdex
