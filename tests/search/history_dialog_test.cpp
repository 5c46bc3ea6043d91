// The search history dialog: taking an entry back, and deleting entries.

#include "search/history_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui_support/list_fit.h"
#include "gui_support/modal_driver.h"

namespace litdex {
namespace {

using Lines = std::vector<std::string>;

// The dialog writes the text taken into the string it was given, while the end code comes from the
// modal run; both are paired here for the checks. The dialog works on the caller's list, so
// deletions show in `history` after the run.
HistoryChoice RunOn(HistoryList& history, const std::function<void(ui::Dialog&)>& drive) {
  std::string choice;
  HistoryDialog dialog(nullptr, history, choice);
  const int code = testing::RunModalOn(dialog, [&](ui::Dialog& d) {
    drive(d);
    // Steps that closed the dialog keep their own end code; 99 marks a dialog they left open,
    // distinct from the 1 of Insert and the 2 of Cancel.
    if (!d.IsEnded()) d.EndDialog(99);
  });
  return {code, choice};
}

TEST(HistoryDialogTest, WithoutHistoryTheListIsEmptyAndInsertDoesNothing) {
  HistoryList history;
  const HistoryChoice choice = RunOn(history, [](ui::Dialog& d) {
    EXPECT_EQ(d.Caption(), "Search history");
    EXPECT_EQ(d.List(101).Count(), 0);
    d.ClickItem(102);
    EXPECT_FALSE(d.IsEnded());
  });
  EXPECT_EQ(choice.code, 99);
}

TEST(HistoryDialogTest, InsertAndDoubleClickTakeTheSelectedEntry) {
  const struct {
    const char* name;
    std::function<void(ui::Dialog&)> action;
    HistoryChoice expected;
  } cases[] = {
      {"insert, first line selected at the start",
       [](ui::Dialog& d) { d.ClickItem(102); },
       {1, "cell"}},
      {"enter", [](ui::Dialog& d) { d.KeyItem(101, ui::Key::kEnter); }, {1, "cell"}},
      {"double click", [](ui::Dialog& d) { d.DoubleClickItem(101, 2); }, {1, "apoptosis"}},
      {"insert after selecting",
       [](ui::Dialog& d) {
         d.SelectItem(101, 1);
         d.ClickItem(102);
       },
       {1, "cancer"}},
      {"nothing selected",
       [](ui::Dialog& d) {
         // With the selection cleared, Insert has no line to take: the dialog stays open, the
         // helper ends it with 99 and the text stays empty.
         d.List(101).Select(-1);
         d.ClickItem(102);
       },
       {99, ""}},
      {"cancel", [](ui::Dialog& d) { d.ClickItem(2); }, {2, ""}},
  };
  for (const auto& c : cases) {
    HistoryList history;
    history.Assign({"cell", "cancer", "apoptosis"});
    const HistoryChoice choice = RunOn(history, [&](ui::Dialog& d) {
      EXPECT_EQ(d.List(101).Lines(), (Lines{"cell", "cancer", "apoptosis"}));
      EXPECT_EQ(d.List(101).Selection(), 0);
      c.action(d);
    });
    EXPECT_EQ(choice.code, c.expected.code) << c.name;
    EXPECT_EQ(choice.text, c.expected.text) << c.name;
    // Taking an entry or cancelling must not shorten the history.
    EXPECT_EQ(history.Entries().size(), 3u) << c.name;
  }
}

// A search key of the longest kind, 50 characters, shows whole.
TEST(HistoryDialogTest, TheLongestKeyShowsWhole) {
  const std::string key = "Programmed Cell Death and Tumour Growth in Mice 95";
  ASSERT_EQ(key.size(), 50u);
  HistoryList history;
  history.Add("cell");
  RunOn(history, [&](ui::Dialog& d) { EXPECT_TRUE(testing::ShowsWhole(d, 101, key)); });
}

TEST(HistoryDialogTest, DeleteSelectsTheLineThatMovesIntoItsPlace) {
  const struct {
    int line;  // selected before Delete; -1 for none
    Lines left;
    int selected;
  } cases[] = {
      {0, {"B", "C"}, 0},
      {1, {"A", "C"}, 1},
      {2, {"A", "B"}, -1},  // the last line: nothing selected afterwards
      {-1, {"A", "B", "C"}, -1},
  };
  for (const auto& c : cases) {
    HistoryList history;
    history.Assign({"A", "B", "C"});
    RunOn(history, [&](ui::Dialog& d) {
      d.List(101).Select(c.line);
      d.ClickItem(103);
      EXPECT_EQ(d.List(101).Lines(), c.left) << c.line;
      EXPECT_EQ(d.List(101).Selection(), c.selected) << c.line;
    });
    // The deletion has to reach the list behind the dialog, not just the lines shown.
    EXPECT_EQ(history.Entries(), c.left) << c.line;
  }
}

TEST(HistoryDialogTest, DeletingEveryLineEmptiesTheHistory) {
  HistoryList history;
  history.Assign({"A", "B"});
  RunOn(history, [](ui::Dialog& d) {
    d.ClickItem(103);
    d.ClickItem(103);
    d.ClickItem(103);  // nothing left to delete
    EXPECT_EQ(d.List(101).Count(), 0);
  });
  EXPECT_TRUE(history.Entries().empty());
}

}  // namespace
}  // namespace litdex
