#pragma once
// The lines of a list box or drop-down list, by line number from 0, in Windows-1252 bytes.
// Changes made here send no notification, as with the messages a program sends to a list;
// the user-action calls of Dialog do.

#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QListWidget;

namespace litdex::ui {

class Dialog;
struct Control;

class ListControl {
 public:
  ListControl(Dialog& dialog, Control* control);

  int Count() const;
  std::vector<std::string> Lines() const;
  std::vector<std::string> LinesUtf8() const;  // as shown
  std::string Text(int line) const;            // empty for a line that does not exist

  // Adds at the end, or at its place in a sorted list. Returns the line, or -1 when the list is
  // full: the dialog then gets the out-of-space notification.
  int Add(std::string_view text);
  // Inserts before `line` (-1: at the end), sorted or not.
  int Insert(int line, std::string_view text);
  // Adds the lines at the end of an unsorted list in one step (one repaint, however many);
  // a sorted list places each. Returns how many were added: when not all fit, the dialog gets
  // the out-of-space notification once.
  int AddLines(const std::vector<std::string>& lines);
  void Delete(int line);
  // Deletes the lines (ascending, each once) in one step; the other lines keep their selection.
  void DeleteLines(const std::vector<int>& lines);
  // Replaces a line's text; its selection stays.
  void SetText(int line, std::string_view text);
  void Clear();

  // The selected line (the first one in a multiple-selection list), -1 when none.
  int Selection() const;
  // Makes `line` the only selected line and the caret line; -1 removes the selection.
  void Select(int line);
  std::vector<int> SelectedLines() const;
  // Multiple-selection lists: selects or unselects one line, or every line for -1.
  void SetSelected(int line, bool selected);
  // The line that has the focus rectangle.
  int CaretLine() const;
  void SetCaretLine(int line);

  // Drop-down lists: opens or closes the list.
  void ShowDropDown(bool show);
  // Lets a test make a list run out of space early.
  void SetCapacity(int lines);

 private:
  int SortedPlace(std::string_view text) const;
  bool Full() const;

  Dialog* dialog_;
  Control* control_;
  QListWidget* list_ = nullptr;
  QComboBox* combo_ = nullptr;
};

}  // namespace litdex::ui
