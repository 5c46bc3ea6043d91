/*
 * Runs the subclass's Work once from a timer, with the counter starting at zero, then closes the
 * dialog.
 */
#include "import/counter_dialog.h"

#include "resources/import_templates.h"

namespace litdex {

CounterDialog::CounterDialog(ui::Window* parent, const ui::DialogTemplate& dialogTemplate)
    : Dialog(parent, dialogTemplate) {
  OnTimer(kWorkTimer, &CounterDialog::Start);
}

void CounterDialog::SetupWindow() {
  Dialog::SetupWindow();
  CentreOnScreen();
  ShowCount(0);
  SetTimer(kWorkTimer, 50);
}

void CounterDialog::ShowCount(int count) { SetItemText(import::kCounter, std::to_string(count)); }

void CounterDialog::Start() {
  // Stopped first, as a Work that pumps messages could otherwise be started again by the next
  // tick.
  KillTimer(kWorkTimer);
  Work();
  EndDialog(1);
}

}  // namespace litdex
