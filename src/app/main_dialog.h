#pragma once
// The main window: the datafile and keyword list in use, and one button per command.

#include <QObject>
#include <memory>
#include <string>

#include "ui/dialog.h"

namespace litdex {

class MainDialog : public ui::Dialog {
 public:
  static constexpr int kDatafileCombo = 569;
  static constexpr int kAnimationTimer = 1;

  MainDialog();

  // Brings the title, the record and keyword texts and the buttons up to date.
  void UpdateMainWindow();
  // Puts directory + base name of a datafile on top of the datafile combo box.
  void InsertDatafileEntry(const std::string& entry);
  // The desktop session is ending: asks as closing the window does; false keeps it running.
  bool EndSession();

 protected:
  void SetupWindow() override;
  bool CanClose() override;
  void CloseRequested() override;

 private:
  // Shows "No file is opened yet !" and returns false when there is no datafile.
  bool NeedsDatafile();
  // Beeps and returns false when the index is empty.
  bool NeedsRecords();

  void OpenDatafile();
  void SwitchDatafile();
  void Add();
  void Manage();
  void Search();
  void Import();
  void Edit();
  void Doubles();
  void OpenList();
  void MakeList();
  void Check();
  void ManageKeywords();
  void IndexList();
  void Quit();
  void Printer();
  void Editor();
  void About();
  void Options();
  void HelpContents();
  // Minimised: the icon animates on timer 1; restored: it stops.
  void WindowStateChanged(bool minimised);
  void NextIconFrame();

  std::unique_ptr<QObject> stateWatcher_;
  bool quitConfirmed_ = false;
  int iconFrame_ = 0;
};

}  // namespace litdex
