#pragma once
// Editing the keyword list by hand: add, delete and change keywords. Every change goes into the
// list at once; the list reaches its file when it is next saved.

#include "keywords/keyword_list.h"
#include "ui/dialog.h"

namespace litdex {

class KeywordEditDialog : public ui::Dialog {
 public:
  KeywordEditDialog(ui::Window* parent, KeywordList& list);

 protected:
  void SetupWindow() override;

 private:
  void Add();
  void Delete();
  void Change();
  void Help();
  // Shows the list again, line i being entry i.
  void Fill();
  // Selects the line again, or the first line when the box has become shorter.
  void SelectAgain(int line);

  KeywordList& list_;
};

// Runs the dialog on the program's keyword list.
void RunKeywordEditDialog(ui::Window* parent);

}  // namespace litdex
