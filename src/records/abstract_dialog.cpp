/*
 * Shows the caller's string in an edit and writes it back only in Ok, so until then paste and
 * typing change just the control.
 */
#include "records/abstract_dialog.h"

#include <optional>

#include "app/edit_font.h"
#include "data/messages.h"
#include "data/record.h"
#include "resources/records_templates.h"
#include "ui/routines.h"

namespace litdex {

// buffer_ is a reference, so the caller's string must outlive the dialog.
AbstractDialog::AbstractDialog(ui::Window* parent, std::string& buffer)
    : Dialog(parent, kAbstractTemplate), buffer_(buffer) {
  OnClicked(1, &AbstractDialog::Ok);
  OnClicked(abstract::kPaste, &AbstractDialog::Paste);
  OnClicked(abstract::kCopy, &AbstractDialog::Copy);
  OnClicked(abstract::kHelp, &AbstractDialog::Help);
}

void AbstractDialog::SetupWindow() {
  ApplyDialogEditFont(*this, {abstract::kText});
  SetItemText(abstract::kText, buffer_);
}

// A pasted text may be longer than the edit lets the user type; the record holds no more.
void AbstractDialog::Ok() {
  buffer_ = ItemText(abstract::kText).substr(0, kAbstractCapacity);
  EndDialog(1);
}

void AbstractDialog::Paste() {
  const std::optional<std::string> text = ui::ClipboardText();
  if (!text) {
    Beep(0);
    return;
  }
  // Replaces the whole text, not the selection; the length is not cut until Ok.
  SetItemText(abstract::kText, *text);
}

void AbstractDialog::Copy() {
  const std::string text = ItemText(abstract::kText);
  // An empty edit leaves the clipboard alone, so a stray Copy does not wipe what is there.
  if (!text.empty()) ui::SetClipboardText(text);
}

void AbstractDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Abstract"); }

}  // namespace litdex
