#pragma once
// A current datafile for the tools' dialogs, run modally, with what they leave in the file and
// in its backup.

#include <functional>
#include <string>
#include <vector>

#include "records/input_dialog_fixture.h"
#include "tools/backup.h"

namespace litdex::testing {

template <class D>
class ToolsDialogTest : public InputDialogTest {
 protected:
  ToolsDialogTest() { App().secondRecord = std::make_unique<LitRecord>(); }

  // Runs the dialog; one that `drive` leaves open ends with kStillOpen.
  int Run(const std::function<void(D&)>& drive) {
    return RunModal<D>(
        [&](D& d) {
          drive(d);
          EndIfOpen(d);
        },
        nullptr);
  }
  // One field of every record in the file, in file order.
  std::vector<std::string> FieldInFile(Field field) const {
    std::vector<std::string> out;
    for (const LitRecord& r : FileRecords()) out.push_back(GetField(r, field));
    return out;
  }
  std::string BackupPath() const { return BackupName(DatafilePath()); }

  std::string before;  // the file's bytes before the run
};

}  // namespace litdex::testing
