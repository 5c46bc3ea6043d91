/*
 * Does an import's work behind a record counter: SetupWindow arms a 50 ms timer, and its first
 * tick runs Work(), then ends the dialog with 1.
 */
#include "import/counter_dialog.h"

#include <string>

#include "resources/import_templates.h"

namespace litdex {

CounterDialog::CounterDialog(ui::Window* parent, const ui::DialogTemplate& dialogTemplate)
    : Dialog(parent, dialogTemplate), counter_(*this, import::kCounter) {
  OnTimer(kWorkTimer, &CounterDialog::Start);
}

void CounterDialog::SetupWindow() {
  Dialog::SetupWindow();
  CentreOnScreen();
  counter_.Show("0");
  SetTimer(kWorkTimer, 50);
}

void CounterDialog::ShowCount(int count) { counter_.Update(std::to_string(count)); }

void CounterDialog::Start() {
  // Stopped first, so that no later tick can start the work again.
  KillTimer(kWorkTimer);
  Work();
  counter_.Flush();
  EndDialog(1);
}

}  // namespace litdex
