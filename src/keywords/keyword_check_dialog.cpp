/*
 * Shows one unlisted keyword beside the whole keyword list and lets the user add, replace or
 * discard it. Each choice ends the dialog with its own code, and a replacement is stored before
 * that, for RunKeywordCheckDialog to return both. An addition goes straight into the list passed
 * in, not into a copy.
 */
#include "keywords/keyword_check_dialog.h"

#include <algorithm>
#include <utility>

#include "app/app_state.h"
#include "app/edit_font.h"
#include "data/messages.h"
#include "data/paths.h"
#include "resources/keywords_templates.h"
#include "ui/routines.h"

namespace litdex {

KeywordCheckDialog::KeywordCheckDialog(ui::Window* parent, KeywordList& list, std::string keyword,
                                       size_t insertPosition)
    : Dialog(parent, kKeywordCheckTemplate),
      list_(list),
      keyword_(std::move(keyword)),
      insertPosition_(insertPosition) {
  OnSelectionChanged(kwcheck::kList, &KeywordCheckDialog::CopySelection);
  OnDoubleClicked(kwcheck::kList, &KeywordCheckDialog::ReplaceBySelection);
  OnOutOfSpace(kwcheck::kList, &KeywordCheckDialog::OutOfSpace);
  OnClicked(kwcheck::kAdd, &KeywordCheckDialog::AddToList);
  OnClicked(kwcheck::kReplace, &KeywordCheckDialog::Replace);
  OnClicked(kwcheck::kDiscard, &KeywordCheckDialog::Discard);
  OnClicked(kwcheck::kHelp, &KeywordCheckDialog::Help);
}

void KeywordCheckDialog::SetupWindow() {
  ApplyDialogEditFont(*this, {kwcheck::kReplacement});
  ui::ListControl box = List(kwcheck::kList);
  for (const std::string& entry : list_.Entries()) {
    if (box.Add(entry) < 0) return;  // OutOfSpace has ended the dialog
  }
  // The position is where the keyword would go: 1 in a list of three selects the second row, the
  // entry it would come before.
  box.Select(static_cast<int>(std::min(insertPosition_, list_.Count())));
  // Fills the replacement field at once, without waiting for the user to move the selection.
  CopySelection();
  SetItemText(kwcheck::kKeyword, keyword_);
}

void KeywordCheckDialog::CopySelection() {
  ui::ListControl box = List(kwcheck::kList);
  if (box.Selection() >= 0) SetItemText(kwcheck::kReplacement, box.Text(box.Selection()));
}

void KeywordCheckDialog::ReplaceBySelection() {
  ui::ListControl box = List(kwcheck::kList);
  if (box.Selection() < 0) return;
  // Taken from the row, not from the replacement field, so an edit made there does not count.
  replacement_ = box.Text(box.Selection()).substr(0, kMaxKeywordLength);
  EndDialog(kReplaced);
}

void KeywordCheckDialog::AddToList() {
  // Only a full list refuses: the keyword is not in it.
  if (!list_.Insert(keyword_)) {
    Beep(0);
    return;
  }
  // Looked up again after the insertion, so that the new row matches the entry's place in the
  // list.
  List(kwcheck::kList).Insert(static_cast<int>(list_.Find(keyword_).index), LowerAZ(keyword_));
  EndDialog(kAdded);
}

void KeywordCheckDialog::Replace() {
  // An emptied field is accepted too and gives an empty replacement with kReplaced.
  replacement_ = ItemText(kwcheck::kReplacement).substr(0, kMaxKeywordLength);
  EndDialog(kReplaced);
}

void KeywordCheckDialog::Discard() { EndDialog(kDiscarded); }

void KeywordCheckDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Check keywords"); }

// Reached from within box.Add while SetupWindow is still filling the list, which is why that loop
// stops at a negative result.
void KeywordCheckDialog::OutOfSpace() {
  Beep(0);
  MessageBox(MessageText(64), MessageText(23), kMbOk | kMbIconInformation);
  EndDialog(kOutOfSpace);
}

KeywordCheckResult RunKeywordCheckDialog(ui::Window* parent, const std::string& keyword,
                                         size_t insertPosition) {
  // Uses the application's own list, so insertPosition must come from a lookup in that same list,
  // with no change to it in between.
  KeywordCheckDialog dialog(parent, App().keywordList, keyword, insertPosition);
  const int code = dialog.Execute();
  return {code, dialog.Replacement()};
}

}  // namespace litdex
