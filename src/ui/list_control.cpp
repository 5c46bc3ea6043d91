/*
 * Gives list boxes and drop-down lists one set of line operations, so callers need not know which
 * widget stands behind a control. The constructor finds out which it is; after that list_ or
 * combo_ is set, or neither, and with neither the calls touch no widget and report no lines. Bytes
 * become Qt text on the way in and are turned back on the way out, except for name lines, whose
 * original bytes travel along as item data. Changes to the lines and the selection run with the
 * widget's signals blocked, and a full list tells the dialog instead of growing.
 */
#include "ui/list_control.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

#include "data/text_codec.h"
#include "ui/control.h"
#include "ui/dialog.h"

namespace litdex::ui {
namespace {

QString ToQt(std::string_view bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }
std::string FromQt(const QString& text) { return Utf8ToWindows1252(text.toStdString()); }

// Sorted lists order their lines without regard to the case of A to Z.
int CompareFolded(std::string_view a, std::string_view b) {
  // Folds to upper case and compares as unsigned, so bytes from 0x80 up sort after the letters,
  // and "_" (0x5F) sorts after "Z" (0x5A). Accented letters are not folded.
  const auto fold = [](char c) {
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
  }
  // When one line is the start of the other, the shorter comes first: "item" and "Items" agree
  // over four bytes, then 4 < 5 gives -1.
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

// Keeps plain pointers and deletes neither, so the dialog and the control must outlive this
// object. A null control is allowed: both widgets stay null and the warning gives id 0.
ListControl::ListControl(Dialog& dialog, Control* control) : dialog_(&dialog), control_(control) {
  if (control_) {
    list_ = qobject_cast<QListWidget*>(control_->widget);
    combo_ = qobject_cast<QComboBox*>(control_->widget);
  }
  if (!list_ && !combo_) {
    qWarning("dialog %s: control %d is no list", dialog.Name().c_str(),
             control_ ? control_->entry.id : 0);
  }
}

int ListControl::Count() const {
  if (list_) return list_->count();
  if (combo_) return combo_->count();
  return 0;
}

std::vector<std::string> ListControl::Lines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < Count(); ++i) lines.push_back(Text(i));
  return lines;
}

std::vector<std::string> ListControl::LinesUtf8() const {
  std::vector<std::string> lines;
  for (int i = 0; i < Count(); ++i) {
    // Text gives a name line's stored bytes, so they need the same name conversion that Insert
    // used for the text on show.
    lines.push_back(control_->names ? NameToUtf8(Text(i)) : Windows1252ToUtf8(Text(i)));
  }
  return lines;
}

std::string ListControl::Text(int line) const {
  // With no widget the count is 0 and any line is turned back here, before control_ is read.
  if (line < 0 || line >= Count()) return {};
  if (control_->names) {
    // A name line keeps the bytes it was given beside the text it shows.
    const QVariant bytes = list_ ? list_->item(line)->data(Qt::UserRole) : combo_->itemData(line);
    return bytes.toByteArray().toStdString();
  }
  return FromQt(list_ ? list_->item(line)->text() : combo_->itemText(line));
}

bool ListControl::Full() const { return control_ && Count() >= control_->capacity; }

// A binary search, so the lines must already be in folded order; an Insert at a chosen line can
// break that. With "Apple" and "banana" in the list, "BANANA" compares equal at mid 1, low becomes
// 2, and the new line goes after its equal.
int ListControl::SortedPlace(std::string_view text) const {
  // After every line that does not sort after the new one.
  int low = 0;
  int high = Count();
  while (low < high) {
    const int mid = (low + high) / 2;
    if (CompareFolded(Text(mid), text) <= 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

int ListControl::Add(std::string_view text) {
  const bool sorted = control_ && (control_->entry.style & kSorted);
  return Insert(sorted ? SortedPlace(text) : -1, text);
}

int ListControl::Insert(int line, std::string_view text) {
  if (!list_ && !combo_) return -1;
  if (Full()) {
    dialog_->Notify(control_->entry.id, Notification::kOutOfSpace);
    return -1;
  }
  if (line < 0 || line > Count()) line = Count();
  const QSignalBlocker blocker(control_->widget);
  const QString shown = control_->names ? QString::fromStdString(NameToUtf8(text)) : ToQt(text);
  // QByteArray copies the bytes, so the caller's view need not last beyond the call. Lines that
  // are not names get an empty value, and Text reads their shown text instead.
  const QVariant bytes =
      control_->names ? QVariant(QByteArray(text.data(), static_cast<qsizetype>(text.size())))
                      : QVariant();
  if (list_) {
    list_->insertItem(line, shown);
    list_->item(line)->setData(Qt::UserRole, bytes);
  } else {
    // A drop-down list gets no selection from its lines arriving.
    const bool none = combo_->currentIndex() < 0;
    combo_->insertItem(line, shown, bytes);
    // Qt makes the first line put into an empty combo box the current one. This takes that back,
    // but leaves an existing selection alone.
    if (none) combo_->setCurrentIndex(-1);
  }
  return line;
}

int ListControl::AddLines(const std::vector<std::string>& lines) {
  if (!list_ && !combo_) return 0;
  const bool sorted = control_->entry.style & kSorted;
  // A sorted list needs a place found for each line, and a drop-down list needs Insert's care for
  // the selection, so both go line by line. The first refusal ends the loop, which keeps the
  // notification to one.
  if (sorted || combo_) {
    int added = 0;
    for (const std::string& line : lines) {
      if (Add(line) < 0) break;
      ++added;
    }
    return added;
  }
  // With capacity 100 and 98 lines present, five new ones find room 2: two are added, the dialog
  // is told once and 2 is returned. The max covers a capacity set below the present count, where
  // the room would be negative.
  const int room = std::max(0, control_->capacity - Count());
  const int fitting = std::min(room, static_cast<int>(lines.size()));
  QStringList texts;
  texts.reserve(fitting);
  for (int i = 0; i < fitting; ++i) {
    texts.push_back(control_->names ? QString::fromStdString(NameToUtf8(lines[i]))
                                    : ToQt(lines[i]));
  }
  {
    const QSignalBlocker blocker(list_);
    const int first = list_->count();
    list_->addItems(texts);
    // Name lines keep their bytes beside the text they show, as Insert's do.
    for (int i = 0; control_->names && i < fitting; ++i) {
      list_->item(first + i)->setData(
          Qt::UserRole, QByteArray(lines[i].data(), static_cast<qsizetype>(lines[i].size())));
    }
  }
  if (fitting < static_cast<int>(lines.size())) {
    dialog_->Notify(control_->entry.id, Notification::kOutOfSpace);
  }
  return fitting;
}

void ListControl::DeleteLines(const std::vector<int>& lines) {
  if (lines.empty()) return;
  if (!list_) {
    // From the last to the first, so that a removal does not shift the lines still to be deleted.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) Delete(*it);
    return;
  }
  const QSignalBlocker blocker(list_);
  // The lines that stay selected, at the places they move up to.
  std::vector<int> kept;
  size_t gone = 0;
  for (int selected : SelectedLines()) {
    while (gone < lines.size() && lines[gone] < selected) ++gone;
    if (gone < lines.size() && lines[gone] == selected) continue;
    kept.push_back(selected - static_cast<int>(gone));
  }
  // The runs of neighbouring lines; each goes in one removal, the last run first. Many runs
  // (a scattered selection) cost the list a pass over all its lines each: then the lines that
  // stay are put in anew, in one step.
  std::vector<std::pair<int, int>> runs;  // first line, count
  // Walks back from the end: 2, 3, 4, 8 gives the runs (8, 1) and (2, 3). Removing the later run
  // first leaves the line numbers of the earlier one valid.
  for (size_t end = lines.size(); end > 0;) {
    size_t start = end - 1;
    while (start > 0 && lines[start - 1] == lines[start] - 1) --start;
    runs.emplace_back(lines[start], static_cast<int>(end - start));
    end = start;
  }
  QAbstractItemModel* model = list_->model();
  constexpr size_t kRunsRemovedOneByOne = 16;
  if (runs.size() <= kRunsRemovedOneByOne) {
    for (const auto& [first, count] : runs) {
      if (first >= 0 && first + count <= Count()) model->removeRows(first, count);
    }
  } else {
    const int current = list_->currentRow();
    int newCurrent = -1;
    QStringList staying;
    staying.reserve(Count());
    size_t gone = 0;
    for (int line = 0; line < Count(); ++line) {
      if (gone < lines.size() && lines[gone] == line) {
        ++gone;
      } else {
        if (line >= current && newCurrent < 0) newCurrent = static_cast<int>(staying.size());
        staying.push_back(list_->item(line)->text());
      }
    }
    list_->clear();
    list_->addItems(staying);
    if (newCurrent < 0) newCurrent = static_cast<int>(staying.size()) - 1;
    if (current >= 0 && newCurrent >= 0) {
      list_->setCurrentRow(newCurrent, QItemSelectionModel::NoUpdate);
    }
  }
  // The removal may have changed the selection, so it is set anew from kept in one call.
  // Neighbours share a range: 0, 1, 3 becomes 0 to 1 and 3 to 3. When nothing was kept, the empty
  // selection just clears.
  QItemSelection selection;
  for (size_t i = 0; i < kept.size();) {
    size_t j = i;
    while (j + 1 < kept.size() && kept[j + 1] == kept[j] + 1) ++j;
    selection.select(model->index(kept[i], 0), model->index(kept[j], 0));
    i = j + 1;
  }
  list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ListControl::SetText(int line, std::string_view text) {
  if (line < 0 || line >= Count()) return;
  const QSignalBlocker blocker(control_->widget);
  if (list_) {
    list_->item(line)->setText(ToQt(text));
  } else {
    combo_->setItemText(line, ToQt(text));
  }
}

void ListControl::Delete(int line) {
  if (line < 0 || line >= Count()) return;
  const QSignalBlocker blocker(control_->widget);
  // The other lines keep their selection; the widget must not select a neighbour instead.
  std::vector<int> kept;
  for (int selected : SelectedLines()) {
    // Lines after the deleted one move up: deleting 1 turns a selected 3 into 2.
    if (selected != line) kept.push_back(selected > line ? selected - 1 : selected);
  }
  if (list_) {
    // takeItem hands the item over to the caller, who must delete it.
    delete list_->takeItem(line);
    list_->clearSelection();
    for (int selected : kept) {
      list_->selectionModel()->select(list_->model()->index(selected, 0),
                                      QItemSelectionModel::Select);
    }
  } else {
    combo_->removeItem(line);
    combo_->setCurrentIndex(kept.empty() ? -1 : kept.front());
  }
}

void ListControl::Clear() {
  if (!list_ && !combo_) return;
  const QSignalBlocker blocker(control_->widget);
  if (list_) {
    list_->clear();
  } else {
    combo_->clear();
  }
}

int ListControl::Selection() const {
  if (combo_) return combo_->currentIndex();
  const std::vector<int> selected = SelectedLines();
  return selected.empty() ? -1 : selected.front();
}

void ListControl::Select(int line) {
  if (!list_ && !combo_) return;
  if (line >= Count()) line = -1;
  const QSignalBlocker blocker(control_->widget);
  if (combo_) {
    combo_->setCurrentIndex(line);
  } else if (line < 0) {
    // The current row is not touched, so CaretLine still gives the old line.
    list_->clearSelection();
  } else {
    list_->setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
  }
}

std::vector<int> ListControl::SelectedLines() const {
  std::vector<int> lines;
  if (combo_) {
    if (combo_->currentIndex() >= 0) lines.push_back(combo_->currentIndex());
  } else if (list_) {
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes()) {
      lines.push_back(index.row());
    }
    // The selection model promises no order for its indexes, while Selection and DeleteLines rely
    // on ascending lines.
    std::sort(lines.begin(), lines.end());
  }
  return lines;
}

void ListControl::SetSelected(int line, bool selected) {
  if (!list_ || line >= Count()) return;
  const QSignalBlocker blocker(list_);
  if (line < 0) {
    if (selected) {
      list_->selectAll();
    } else {
      list_->clearSelection();
    }
    return;
  }
  const auto command = selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
  // Goes to the selection model directly, so the caret does not move and the other lines keep
  // their state.
  list_->selectionModel()->select(list_->model()->index(line, 0), command);
}

int ListControl::CaretLine() const {
  if (combo_) return combo_->currentIndex();
  return list_ ? list_->currentRow() : -1;
}

void ListControl::SetCaretLine(int line) {
  if (!list_ || line < 0 || line >= Count()) return;
  const QSignalBlocker blocker(list_);
  list_->setCurrentRow(line, QItemSelectionModel::NoUpdate);
}

void ListControl::ShowDropDown(bool show) {
  if (!combo_) return;
  if (show) {
    combo_->showPopup();
  } else {
    combo_->hidePopup();
  }
}

void ListControl::SetCapacity(int lines) {
  // Lines beyond a lowered limit stay; it is further adding that Full then refuses.
  if (control_) control_->capacity = lines;
}

}  // namespace litdex::ui
