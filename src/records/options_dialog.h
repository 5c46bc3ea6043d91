#pragma once
// The options dialog: the output template with a live example, the keyword check, time-slicing,
// and the four values the dialogs' edit font is built from.

#include "ui/dialog.h"

namespace litdex {

class OptionsDialog : public ui::Dialog {
 public:
  explicit OptionsDialog(ui::Window* parent);

 protected:
  // Puts the sample record into App().currentRecord, which must exist.
  void SetupWindow() override;

 private:
  void FillFontLists();
  void ShowExample();
  void TemplateChanged();
  void FontChosen(int id);
  void Ok();
  void Help();
};

// Runs the options dialog modally: 1 after OK, 2 after Cancel. The template and the font
// choices are stored as they are made, so Cancel drops only the keyword check and time-slicing.
int RunOptionsDialog(ui::Window* parent);

}  // namespace litdex
