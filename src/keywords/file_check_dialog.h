#pragma once
// "Chec&k": walks every record of the current datafile and stops at each keyword that is not in
// the keyword list, for the keyword checker to add, replace or leave it.

#include "keywords/keyword_progress_dialog.h"

namespace litdex {

class FileCheckDialog : public KeywordProgressDialog {
 public:
  static constexpr int kChecked = 1;
  static constexpr int kCancelled = 2;

  explicit FileCheckDialog(ui::Window* parent);

 protected:
  void SetupWindow() override;
  void Start() override;
};

int RunFileCheckDialog(ui::Window* parent);

}  // namespace litdex
