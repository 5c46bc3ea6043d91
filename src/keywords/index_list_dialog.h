#pragma once
// "Inde&x list": writes the keyword index of the current datafile into "INDEX.TMP" and copies it
// to a text file the user names.

#include "keywords/keyword_progress_dialog.h"

namespace litdex {

class IndexListDialog : public KeywordProgressDialog {
 public:
  static constexpr int kFinished = 1;   // whether or not the index was saved
  static constexpr int kCancelled = 2;  // also when the index could not be written

  explicit IndexListDialog(ui::Window* parent);

 protected:
  void SetupWindow() override;
  void Start() override;

 private:
  // Asks for a name that no file has yet; false when the user cancels.
  bool AskForName(std::string& path);
};

int RunIndexListDialog(ui::Window* parent);

}  // namespace litdex
