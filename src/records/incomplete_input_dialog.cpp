/*
 * Asks how to fill an empty author field and hands the answer back as the dialog's result.
 */
#include "records/incomplete_input_dialog.h"

#include "data/messages.h"
#include "resources/records_templates.h"
#include "ui/routines.h"

namespace litdex {

IncompleteInputDialog::IncompleteInputDialog(ui::Window* parent)
    : Dialog(parent, kIncompleteTemplate) {
  OnClicked(incomplete::kLeaveBlank, &IncompleteInputDialog::Choose);
  OnClicked(incomplete::kAnonymous, &IncompleteInputDialog::Choose);
  OnClicked(incomplete::kUnknown, &IncompleteInputDialog::Choose);
  OnClicked(incomplete::kHelp, &IncompleteInputDialog::Help);
}

void IncompleteInputDialog::SetupWindow() {
  CentreOnScreen();
  Beep(0);
}

// Buttons 103 to 105 give the results 3 to 5.
void IncompleteInputDialog::Choose(int id) {
  // The button ids must stay consecutive and in the order of the results: 104 is one above the
  // first button, so it gives 3 + 1 = 4, kAnonymous.
  EndDialog(kLeaveBlank + (id - incomplete::kLeaveBlank));
}

void IncompleteInputDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Incomplete"); }

}  // namespace litdex
