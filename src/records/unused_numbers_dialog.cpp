/*
 * Offers the numbers of a range that no record has and keeps the chosen one as text. The
 * constructor collects the used numbers once, so the list does not follow later changes of the
 * index. SetupWindow fills the list for 1 up to the caller's proposal, Search fills it for a typed
 * range, and UseNumber stores the selected line before it ends the dialog with 1.
 */
#include "records/unused_numbers_dialog.h"

#include <string>
#include <utility>

#include "app/edit_font.h"
#include "data/messages.h"
#include "records/record_input.h"
#include "resources/records_templates.h"
#include "ui/control.h"

namespace litdex {
namespace {

constexpr size_t kChosenLimit = 10;

}  // namespace

UnusedNumbersDialog::UnusedNumbersDialog(ui::Window* parent, const RecordIndex& index,
                                         std::string lastText)
    : Dialog(parent, kUnusedTemplate), used_(UsedNumbers(index)), lastText_(std::move(lastText)) {
  OnClicked(unused::kSearch, &UnusedNumbersDialog::Search);
  OnClicked(unused::kUseNumber, &UnusedNumbersDialog::UseNumber);
  OnDoubleClicked(unused::kNumbers, &UnusedNumbersDialog::UseNumber);
}

void UnusedNumbersDialog::SetupWindow() {
  CentreOnScreen();
  SetItemText(unused::kFirst, "1");
  SetItemText(unused::kLast, lastText_);
  first_ = 1;
  // Text that is no number makes the range 1 to 0, which holds nothing.
  last_ = ParseInteger(lastText_).value_or(0);
  Fill();
  ApplyDialogEditFont(*this, {unused::kFirst, unused::kLast});
}

void UnusedNumbersDialog::Search() {
  const auto first = ParseInteger(ItemText(unused::kFirst));
  const auto last = ParseInteger(ItemText(unused::kLast));
  // Every listed number must fit the record's number field, or choosing it would cut it.
  const auto fits = [](int32_t n) { return std::to_string(n).size() <= kNumberCapacity; };
  // Missing values are tested first, because the later tests dereference both. A minus sign counts
  // towards the length.
  if (!first || !last || *first > *last || !fits(*first) || !fits(*last)) {
    Beep(0);
    return;
  }
  first_ = *first;
  last_ = *last;
  Fill();
}

void UnusedNumbersDialog::Fill() {
  ui::ListControl list = List(unused::kNumbers);
  list.Clear();
  // No more than the list can show, however wide the range.
  for (int32_t n : UnusedNumbers(used_, first_, last_, ui::kListCapacity)) {
    if (list.Add(std::to_string(n)) < 0) break;
  }
}

void UnusedNumbersDialog::UseNumber() {
  ui::ListControl list = List(unused::kNumbers);
  const int line = list.Selection();
  // Without a selection the dialog stays open.
  if (line < 0) return;
  chosen_ = list.Text(line).substr(0, kChosenLimit);
  EndDialog(1);
}

}  // namespace litdex
