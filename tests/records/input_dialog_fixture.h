#pragma once
// A current datafile with a loaded index, and one log of everything the user sees: dialogs
// opening and closing, beeps and message boxes, in the order they happen.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "data/io.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "gui_support/modal_driver.h"
#include "support/datafile_fixture.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex::testing {

class InputDialogTest : public ::testing::Test {
 protected:
  InputDialogTest() {
    ResetApp();
    App().currentRecord = std::make_unique<LitRecord>();
    io::ClearFaults();
    io::TakeError();
    SetBeepRoutine([this](unsigned) { driver.events.push_back("beep"); });
    SetMessageBoxRoutine(
        [this](const std::string& text, const std::string& caption, unsigned style) {
          driver.events.push_back("message " + caption + ": " + text);
          shown.push_back({text, caption, style});
          if (answers.empty()) return (style & 0xF) == kMbYesNo ? kIdNo : kIdOk;
          const int answer = answers.front();
          answers.pop_front();
          return answer;
        });
  }
  ~InputDialogTest() override {
    SetBeepRoutine(nullptr);
    SetMessageBoxRoutine(nullptr);
    io::ClearFaults();
    io::TakeError();
  }

  // Makes a datafile of these records current and loads its index.
  void UseDatafile(const std::vector<RecordSpec>& fieldsList) {
    std::vector<LitRecord> records;
    for (const RecordSpec& fields : fieldsList) records.push_back(MakeRecord(fields));
    UseRecords(records);
  }
  void UseRecords(const std::vector<LitRecord>& records) {
    WriteBytes(DatafilePath(), RecordBytes(records));
    App().datafile.Name(dir.Path(), "lit");
    App().datafile.openFlag = true;
    FakeProgress progress;
    App().index.Clear();
    ASSERT_TRUE(LoadDatafile(App().datafile, App().index, progress));
  }
  // Another program appends records to the datafile, as litdex-cli import does.
  void AppendBehind(const std::vector<LitRecord>& records) const {
    std::ofstream(DatafilePath(), std::ios::binary | std::ios::app) << RecordBytes(records);
  }
  // Another program writes the datafile anew, as litdex-cli compact does: a new file takes its
  // name.
  void ReplaceBehind(const std::vector<LitRecord>& records) const {
    WriteBytes(dir.File("other.tmp"), RecordBytes(records));
    std::filesystem::rename(dir.File("other.tmp"), DatafilePath());
  }
  // The warning that the datafile changed behind the record list, as the event log has it.
  std::string ChangedWarning() const {
    return "message Warning: " + MessageText(170) + DatafilePath();
  }
  static std::string RecordBytes(const std::vector<LitRecord>& records) {
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * kRecordSize);
  }
  std::string DatafilePath() const { return dir.File("lit.lxf"); }
  std::string FileBytes() const { return ReadBytes(DatafilePath()); }
  std::vector<LitRecord> FileRecords() const {
    const std::string bytes = FileBytes();
    std::vector<LitRecord> records(bytes.size() / kRecordSize);
    bytes.copy(reinterpret_cast<char*>(records.data()), records.size() * kRecordSize);
    return records;
  }
  // The index position of the record with these authors.
  int IndexPosition(const std::string& authors) const {
    for (int i = 0; i < App().index.Count(); ++i) {
      if (App().index.At(i).Key() == authors) return i;
    }
    return -1;
  }
  // Ends a dialog that is still open, so that a test can tell it from one that ended.
  static void EndIfOpen(ui::Dialog& d) {
    if (!d.IsEnded()) d.EndDialog(kStillOpen);
  }
  static constexpr int kStillOpen = 99;

  TempDir dir;
  ModalDriver driver;
  std::vector<ShownMessage> shown;
  std::deque<int> answers;
};

}  // namespace litdex::testing
