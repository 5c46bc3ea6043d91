#pragma once
// Lets the user pick a keyword of the keyword list, with a search line that selects the first
// keyword at or after the typed text, accents and the case of A to Z ignored.

#include <string>
#include <vector>

#include "keywords/keyword_list.h"
#include "ui/dialog.h"

namespace litdex {

class KeywordSelectDialog : public ui::Dialog {
 public:
  static constexpr int kInsertAndClose = 1;
  static constexpr int kCancelled = 2;
  static constexpr int kInsert = 3;  // the caller opens the dialog again
  static constexpr int kOutOfSpace = 4;

  KeywordSelectDialog(ui::Window* parent, const KeywordList& list);

  // After kInsertAndClose and kInsert: the selected keyword, empty when none is selected.
  const std::string& Keyword() const { return keyword_; }

 protected:
  void SetupWindow() override;

 private:
  void SearchChanged();
  void InsertAndClose();
  void Insert();
  void Help();
  void OutOfSpace();
  void TakeSelection();

  const KeywordList& list_;
  std::vector<std::string> folded_;  // the lines of the list box, accents folded
  std::string keyword_;
};

struct KeywordSelectResult {
  int code;
  std::string keyword;
};

// Runs the dialog on the program's keyword list.
KeywordSelectResult RunKeywordSelectDialog(ui::Window* parent);

}  // namespace litdex
