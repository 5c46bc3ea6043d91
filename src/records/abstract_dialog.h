#pragma once
// Edits the abstract of the record being entered, with whole-text copy and paste.

#include <string>

#include "ui/dialog.h"

namespace litdex {

class AbstractDialog : public ui::Dialog {
 public:
  // Works on `buffer` (the program's abstract buffer): OK replaces it, Cancel leaves it.
  AbstractDialog(ui::Window* parent, std::string& buffer);

 protected:
  void SetupWindow() override;

 private:
  void Ok();
  void Paste();
  void Copy();
  void Help();

  std::string& buffer_;
};

}  // namespace litdex
