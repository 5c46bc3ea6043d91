/*
 * Shows the history's entries in a list and relies on a line's number being the entry's index in
 * the history. Insert copies the selected line to the caller's string and closes the dialog, while
 * a deletion changes the caller's history at once, however the dialog then ends.
 */
#include "search/history_dialog.h"

#include "resources/search_templates.h"

namespace litdex {

HistoryDialog::HistoryDialog(ui::Window* parent, HistoryList& history, std::string& choice)
    : Dialog(parent, kHistListTemplate), history_(history), choice_(choice) {
  OnClicked(histlist::kInsert, &HistoryDialog::Insert);
  OnDoubleClicked(histlist::kList, &HistoryDialog::Insert);
  OnClicked(histlist::kDelete, &HistoryDialog::Delete);
}

void HistoryDialog::SetupWindow() {
  Dialog::SetupWindow();
  ui::ListControl list = List(histlist::kList);
  for (const std::string& entry : history_.Entries()) list.Add(entry);
  if (list.Count() > 0) list.Select(0);
}

void HistoryDialog::Insert() {
  const ui::ListControl list = List(histlist::kList);
  const int line = list.Selection();
  if (line < 0) return;
  choice_ = list.Text(line).substr(0, kMaxHistoryEntryLength);
  EndDialog(kInserted);
}

void HistoryDialog::Delete() {
  ui::ListControl list = List(histlist::kList);
  const int line = list.Selection();
  if (line < 0) return;
  list.Delete(line);
  history_.RemoveAt(static_cast<size_t>(line));
  list.Select(line < list.Count() ? line : -1);  // the line that moved up into its place
}

HistoryChoice RunHistoryDialog(ui::Window* parent, HistoryList& history) {
  std::string choice;
  HistoryDialog dialog(parent, history, choice);
  const int code = dialog.Execute();
  return {code, choice};
}

}  // namespace litdex
