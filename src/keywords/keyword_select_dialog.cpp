/*
 * Shows the keyword list for picking one keyword, with a search field that moves the selection.
 * Setup fills the box and, in step with it, a list of accent-folded texts, so an index found by
 * the search is also a line of the box. Both insert commands store the selected text before ending
 * the dialog, and differ only in the code the caller gets.
 */
#include "keywords/keyword_select_dialog.h"

#include "app/app_state.h"
#include "app/edit_font.h"
#include "data/messages.h"
#include "resources/keywords_templates.h"
#include "search/fold_accents.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr size_t kSearchLimit = 40;

}  // namespace

KeywordSelectDialog::KeywordSelectDialog(ui::Window* parent, const KeywordList& list)
    : Dialog(parent, kKeywordSelectTemplate), list_(list) {
  OnChanged(kwlist::kSearch, &KeywordSelectDialog::SearchChanged);
  OnDoubleClicked(kwlist::kList, &KeywordSelectDialog::InsertAndClose);
  OnOutOfSpace(kwlist::kList, &KeywordSelectDialog::OutOfSpace);
  OnClicked(kwlist::kInsertAndClose, &KeywordSelectDialog::InsertAndClose);
  OnClicked(kwlist::kInsert, &KeywordSelectDialog::Insert);
  OnClicked(kwlist::kHelp, &KeywordSelectDialog::Help);
}

void KeywordSelectDialog::SetupWindow() {
  ApplyDialogEditFont(*this, {kwlist::kSearch});
  ui::ListControl box = List(kwlist::kList);
  folded_.reserve(list_.Count());
  for (const std::string& entry : list_.Entries()) {
    // Stopping here keeps the folded texts to the lines that were really added.
    if (box.Add(entry) < 0) return;  // OutOfSpace has ended the dialog
    folded_.push_back(FoldAccents(entry));
  }
  box.Select(0);
}

void KeywordSelectDialog::SearchChanged() {
  const std::string search = FoldAccents(ItemText(kwlist::kSearch).substr(0, kSearchLimit));
  ui::ListControl box = List(kwlist::kList);
  if (search.empty()) {
    box.Select(0);
    return;
  }
  for (size_t i = 0; i < folded_.size(); ++i) {
    if (CompareKeywords(folded_[i], search) >= 0) {
      box.Select(static_cast<int>(i));
      return;
    }
  }
}

void KeywordSelectDialog::TakeSelection() {
  ui::ListControl box = List(kwlist::kList);
  // With nothing selected the keyword is empty, yet the dialog still ends with the code of the
  // chosen command.
  keyword_ = box.Selection() < 0 ? "" : box.Text(box.Selection()).substr(0, kMaxKeywordLength);
}

void KeywordSelectDialog::InsertAndClose() {
  TakeSelection();
  EndDialog(kInsertAndClose);
}

void KeywordSelectDialog::Insert() {
  TakeSelection();
  EndDialog(kInsert);
}

void KeywordSelectDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Select keyword"); }

void KeywordSelectDialog::OutOfSpace() {
  Beep(0);
  MessageBox(MessageText(64), MessageText(23), kMbOk | kMbIconInformation);
  EndDialog(kOutOfSpace);
}

KeywordSelectResult RunKeywordSelectDialog(ui::Window* parent) {
  KeywordSelectDialog dialog(parent, App().keywordList);
  const int code = dialog.Execute();
  return {code, dialog.Keyword()};
}

}  // namespace litdex
