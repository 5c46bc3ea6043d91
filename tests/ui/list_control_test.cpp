// The lines of list boxes and drop-down lists.

#include "ui/list_control.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "logging_dialog.h"

namespace litdex::ui {
namespace {

using Lines = std::vector<std::string>;
using testing::LoggingDialog;

constexpr int kPlain = 104;     // single selection, unsorted
constexpr int kMultiple = 105;  // multiple selection, sorted
constexpr int kDropDown = 106;

TEST(DialogList, AddingKeepsOrderOrSortsIgnoringCaseOfAToZ) {
  LoggingDialog d;
  // The accented line is given as Windows-1252 bytes, the form in which Add takes text and Lines
  // returns it.
  for (const char* line : {"beta", "Alpha", "gamma", "alpha", "\xE9t\xE9"}) {
    d.List(kPlain).Add(line);
    d.List(kMultiple).Add(line);
  }
  EXPECT_EQ(d.List(kPlain).Lines(), (Lines{"beta", "Alpha", "gamma", "alpha", "\xE9t\xE9"}));
  // Equal lines keep the order they came in; bytes above 127 sort after the letters.
  EXPECT_EQ(d.List(kMultiple).Lines(), (Lines{"Alpha", "alpha", "beta", "gamma", "\xE9t\xE9"}));
  // The new line goes behind its equal "beta" at 2, hence 3.
  EXPECT_EQ(d.List(kMultiple).Add("Beta"), 3);
  // The widget itself holds Unicode, so the byte E9 must have become é on the way in.
  EXPECT_EQ(static_cast<QListWidget*>(d.Item(kPlain))->item(4)->text(), QString::fromUtf8("été"));
}

TEST(DialogList, InsertDeleteClearAndText) {
  LoggingDialog d;
  ListControl list = d.List(kPlain);
  list.Add("b");
  EXPECT_EQ(list.Insert(0, "a"), 0);
  // Line -1 means the end: "d" lands at 2 behind "a" and "b", and the next call pushes it down to
  // 3.
  EXPECT_EQ(list.Insert(-1, "d"), 2);
  EXPECT_EQ(list.Insert(2, "c"), 2);
  EXPECT_EQ(list.Lines(), (Lines{"a", "b", "c", "d"}));
  list.Delete(1);
  // A line number past the end changes nothing here, and Text answers one with an empty string.
  list.Delete(7);
  EXPECT_EQ(list.Lines(), (Lines{"a", "c", "d"}));
  EXPECT_EQ(list.Text(2), "d");
  EXPECT_EQ(list.Text(3), "");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // Inserting by number into a sorted list puts the line where it is told.
  EXPECT_EQ(d.List(kMultiple).Add("b"), 0);
  EXPECT_EQ(d.List(kMultiple).Insert(1, "a"), 1);
  EXPECT_EQ(d.List(kMultiple).Lines(), (Lines{"b", "a"}));
}

TEST(DialogList, SelectionOfASingleSelectionList) {
  LoggingDialog d;
  ListControl list = d.List(kPlain);
  EXPECT_EQ(list.Selection(), -1);
  for (const char* line : {"a", "b", "c"}) list.Add(line);
  EXPECT_EQ(list.Selection(), -1);
  list.Select(2);
  EXPECT_EQ(list.Selection(), 2);
  // Selecting a line also moves the caret to it.
  EXPECT_EQ(list.CaretLine(), 2);
  list.Select(-1);
  EXPECT_EQ(list.Selection(), -1);
  EXPECT_TRUE(list.SelectedLines().empty());
  list.Select(1);
  list.Delete(1);
  EXPECT_EQ(list.Selection(), -1);  // deleting the selected line leaves none selected
  list.Select(1);
  list.Delete(0);
  EXPECT_EQ(list.Selection(), 0);  // the selection moves up with its line
  // The program's changes send no notification.
  EXPECT_TRUE(d.log.empty());
}

TEST(DialogList, SelectionOfAMultipleSelectionList) {
  LoggingDialog d;
  ListControl list = d.List(kMultiple);
  for (const char* line : {"a", "b", "c", "d"}) list.Add(line);
  // The lines are selected in the order 3, 1 to show that SelectedLines still answers in ascending
  // order.
  list.SetSelected(3, true);
  list.SetSelected(1, true);
  EXPECT_EQ(list.SelectedLines(), (std::vector<int>{1, 3}));
  EXPECT_EQ(list.Selection(), 1);
  list.SetSelected(3, false);
  EXPECT_EQ(list.SelectedLines(), (std::vector<int>{1}));
  // Line -1 stands for every line, both for selecting here and for clearing further down.
  list.SetSelected(-1, true);
  EXPECT_EQ(list.SelectedLines(), (std::vector<int>{0, 1, 2, 3}));
  list.SetCaretLine(2);
  EXPECT_EQ(list.CaretLine(), 2);
  EXPECT_EQ(list.SelectedLines().size(), 4u);  // moving the caret keeps the selection
  // All four lines were selected, so the three that remain are renumbered 0 to 2 and stay
  // selected.
  list.Delete(1);
  EXPECT_EQ(list.SelectedLines(), (std::vector<int>{0, 1, 2}));
  list.SetSelected(-1, false);
  EXPECT_TRUE(list.SelectedLines().empty());
  list.Select(0);
  EXPECT_EQ(list.SelectedLines(), (std::vector<int>{0}));
  EXPECT_TRUE(d.log.empty());
}

TEST(DialogList, DropDownLinesArriveWithoutSelection) {
  LoggingDialog d;
  ListControl list = d.List(kDropDown);
  list.Add("x");
  list.Add("y");
  EXPECT_EQ(list.Selection(), -1);
  EXPECT_EQ(d.ItemText(kDropDown), "");
  list.Select(1);
  EXPECT_EQ(d.ItemText(kDropDown), "y");
  EXPECT_EQ(list.SelectedLines(), (std::vector<int>{1}));
  list.Insert(0, "w");
  EXPECT_EQ(list.Selection(), 2);  // the selected line moved down with its text
  list.Delete(2);
  EXPECT_EQ(list.Selection(), -1);
  // The lines are now "w" and "x"; with "x" selected, deleting "w" moves the selection from 1 to
  // 0.
  list.Select(1);
  list.Delete(0);
  EXPECT_EQ(list.Selection(), 0);
  EXPECT_TRUE(d.log.empty());
}

TEST(DialogList, AFullListRefusesTheLineAndReportsOutOfSpace) {
  LoggingDialog d;
  ListControl list = d.List(kPlain);
  // The capacity counts lines. At the limit, Add and Insert both return -1, leave the list alone
  // and send one notification per refused call.
  list.SetCapacity(2);
  EXPECT_EQ(list.Add("a"), 0);
  EXPECT_EQ(list.Add("b"), 1);
  EXPECT_EQ(list.Add("c"), -1);
  EXPECT_EQ(list.Insert(0, "d"), -1);
  EXPECT_EQ(list.Lines(), (Lines{"a", "b"}));
  EXPECT_EQ(d.log, (std::vector<std::string>{"outofspace 104", "outofspace 104"}));
}

TEST(DialogList, AddingManyLinesAtOnceReportsOutOfSpaceOnce) {
  LoggingDialog d;
  ListControl list = d.List(kPlain);
  list.Add("first");
  list.SetCapacity(3);
  // The result is the number of lines taken, not a line number: "b" and "a" fit beside "first",
  // "c" does not. The sorted list below also gives 2, though its last line is 1.
  EXPECT_EQ(list.AddLines({"b", "a", "c"}), 2);
  EXPECT_EQ(list.Lines(), (Lines{"first", "b", "a"}));
  EXPECT_EQ(d.log, (std::vector<std::string>{"outofspace 104"}));
  // A sorted list places each line.
  EXPECT_EQ(d.List(kMultiple).AddLines({"b", "a"}), 2);
  EXPECT_EQ(d.List(kMultiple).Lines(), (Lines{"a", "b"}));
}

TEST(DialogList, DeletingManyLinesKeepsTheOthersAndTheirSelection) {
  // Few runs of lines go one by one, many are rebuilt: both end the same.
  const std::vector<std::vector<int>> cases = {
      {1, 2, 3, 9}, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36}};
  // The first case has two runs, 1 to 3 and 9; the second has nineteen runs of one line each.
  for (const std::vector<int>& gone : cases) {
    LoggingDialog d;
    ListControl list = d.List(kMultiple);
    Lines lines;
    // Counting from 100 gives every number three digits, so the sorted list keeps the lines in the
    // order of i.
    for (int i = 0; i < 40; ++i) lines.push_back("line " + std::to_string(100 + i));
    list.AddLines(lines);
    for (int i : {2, 5, 7, 39}) list.SetSelected(i, true);
    list.SetCaretLine(7);
    list.DeleteLines(gone);
    Lines staying;
    std::vector<int> selected;
    for (int i = 0; i < 40; ++i) {
      if (std::find(gone.begin(), gone.end(), i) != gone.end()) continue;
      // The new number of a line is the count of staying lines before it. In the first case 5, 7
      // and 39 become 2, 4 and 35, in the second 2, 3 and 20.
      if (i == 5 || i == 7 || i == 39) selected.push_back(static_cast<int>(staying.size()));
      staying.push_back(lines[i]);
    }
    EXPECT_EQ(list.Lines(), staying) << gone.size();
    EXPECT_EQ(list.SelectedLines(), selected) << gone.size();
    EXPECT_EQ(list.Text(list.CaretLine()), "line 107") << gone.size();
    EXPECT_TRUE(d.log.empty());
  }
}

TEST(DialogList, ANewTextKeepsTheLinesSelection) {
  LoggingDialog d;
  ListControl list = d.List(kMultiple);
  list.AddLines({"a", "b"});
  list.SetSelected(1, true);
  // The new text still sorts behind "a", so the line keeps its number and the selection can be
  // checked at 1.
  list.SetText(1, "z\xE9");
  EXPECT_EQ(list.Lines(), (Lines{"a", "z\xE9"}));
  EXPECT_EQ(list.SelectedLines(), (std::vector<int>{1}));
  EXPECT_TRUE(d.log.empty());
}

}  // namespace
}  // namespace litdex::ui
