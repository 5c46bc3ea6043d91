/*
 * Shows two records as parallel blocks of text rows and ends with a code for the button pressed,
 * which the scan for doubles takes as its answer for the pair.
 */
#include "tools/double_found_dialog.h"

#include <QLabel>

#include "resources/tools_templates.h"
#include "tools/doubles.h"

namespace litdex {
namespace {

constexpr size_t kKeywordsShown = 50;

}  // namespace

// The cut may fall inside a keyword: of three with 20 characters each, the third keeps its first
// 10.
std::string JoinedKeywords(const LitRecord& record) {
  std::string joined;
  for (int k = 0; k < kKeywordCount; ++k) joined += GetKeyword(record, k);
  if (joined.size() > kKeywordsShown) joined.resize(kKeywordsShown);
  return joined;
}

// Only references to the records are kept, so both must outlive the dialog.
DoubleFoundDialog::DoubleFoundDialog(ui::Window* parent, const LitRecord& first,
                                     const LitRecord& second)
    : Dialog(parent, kDoubleFoundTemplate), first_(first), second_(second) {
  OnClicked(dbfound::kDeleteFirst, &DoubleFoundDialog::DeleteFirst);
  OnClicked(dbfound::kDeleteSecond, &DoubleFoundDialog::DeleteSecond);
}

void DoubleFoundDialog::DeleteFirst() { EndDialog(kDeleteFirst); }

void DoubleFoundDialog::DeleteSecond() { EndDialog(kDeleteSecond); }

void DoubleFoundDialog::SetupWindow() {
  Dialog::SetupWindow();
  ShowRecord(dbfound::kFirstNumber, first_);
  ShowRecord(dbfound::kSecondNumber, second_);
}

void DoubleFoundDialog::ShowRecord(int firstId, const LitRecord& record) {
  // The order here is the order of the control ids: text n goes to firstId + n, so the template's
  // rows must follow the same sequence.
  const std::string texts[dbfound::kRows] = {
      GetField(record, Field::kNumber),  GetField(record, Field::kAuthors),
      GetField(record, Field::kYear),    GetField(record, Field::kTitle),
      GetField(record, Field::kJournal), JoinedKeywords(record),
      GetField(record, Field::kAbstract)};
  for (int row = 0; row < dbfound::kRows; ++row) {
    SetItemText(firstId + row, texts[row]);
    // One line per field: a long text is cut at the edge, and shown whole as a tip.
    if (auto* label = qobject_cast<QLabel*>(Item(firstId + row))) {
      label->setWordWrap(false);
      // Read back from the label, so this has to come after SetItemText.
      label->setToolTip(label->text());
    }
  }
}

}  // namespace litdex
