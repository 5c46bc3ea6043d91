#pragma once
// "&Make list": builds the keyword list anew from the keywords the records of the current
// datafile use, asks where the list is to be stored and reports what it found.

#include "keywords/keyword_progress_dialog.h"

namespace litdex {

class MakeKeywordsDialog : public KeywordProgressDialog {
 public:
  static constexpr int kMade = 1;  // the caller saves the list
  static constexpr int kCancelled = 2;

  explicit MakeKeywordsDialog(ui::Window* parent);

 protected:
  void Start() override;
};

int RunMakeKeywordsDialog(ui::Window* parent);

}  // namespace litdex
