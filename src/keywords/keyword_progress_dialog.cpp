#include "keywords/keyword_progress_dialog.h"

#include <utility>

#include "ui/routines.h"

namespace litdex {

KeywordProgressDialog::KeywordProgressDialog(ui::Window* parent,
                                             const ui::DialogTemplate& dialogTemplate, int startId,
                                             std::string helpKeyword)
    : ProgressDialog(parent, dialogTemplate, 1, false), helpKeyword_(std::move(helpKeyword)) {
  OnClicked(startId, &KeywordProgressDialog::Start);
  OnClicked(ui::kCommandCancel, &KeywordProgressDialog::Cancel);
  OnClicked(905, &KeywordProgressDialog::Help);
}

void KeywordProgressDialog::Cancel() {
  if (running_) {
    // The walk is inside a pump of this dialog; it sees the flag and returns to Start, which
    // ends the dialog.
    running_ = false;
    cancelPressed_ = true;
    return;
  }
  EndDialog(ui::kCommandCancel);
}

void KeywordProgressDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, helpKeyword_); }

}  // namespace litdex
