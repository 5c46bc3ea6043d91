#pragma once
// The dialog shown while the program starts: it reads the settings and loads the datafile and
// the keyword list, moving its gauge as the datafile loads.

#include "ui/progress_dialog.h"

namespace litdex {

class StartDialog : public ui::ProgressDialog {
 public:
  static constexpr int kStartTimer = 9998;

  explicit StartDialog(ui::Window* parent);

 protected:
  void SetupWindow() override;

 private:
  void Start();
};

}  // namespace litdex
