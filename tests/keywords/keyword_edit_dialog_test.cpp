// The keyword editor: add, delete and change through the input dialog, and where the selection
// goes afterwards.

#include "keywords/keyword_edit_dialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "data/messages.h"
#include "gui_support/list_fit.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "keywords/keyword_file.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using Lines = std::vector<std::string>;
using testing::ModalDriver;

// The dialog works on the fixture's own list, so a test can compare the lines in the box with the
// entries left after closing.
class KeywordEditDialogTest : public ::testing::Test {
 protected:
  KeywordEditDialogTest() {
    ResetApp();
    for (const char* k : {"abc", "cancer", "cell"}) list.Insert(k);
  }

  // The next input dialog: checks its texts, then types the answer and presses OK (or Cancel
  // when there is none).
  void Answer(const char* prompt, const char* preset, const char* typed) {
    // This only registers the handler, so it must come before the click that opens the input
    // dialog. The lambda copies the pointers and not the texts, which therefore have to stay alive
    // until then.
    driver.On("INPUT", [=](ui::Dialog& d) {
      EXPECT_EQ(d.Caption(), "Manage keyword list");
      EXPECT_EQ(d.ItemText(101), prompt);
      EXPECT_EQ(d.ItemText(102), preset);
      // The comma with void() drops whatever ClickItem gives back, so this path returns nothing,
      // just as the end of the lambda does.
      if (!typed) return d.ClickItem(2), void();
      d.TypeItem(102, typed);
      d.ClickItem(1);
    });
  }
  void Run(const std::function<void(ui::Dialog&)>& drive) {
    // The drive has to leave the dialog open, because button 2 is pressed after it and must be
    // what ends the dialog with 2.
    EXPECT_EQ(testing::RunModal<KeywordEditDialog>(
                  [&](KeywordEditDialog& d) {
                    drive(d);
                    d.ClickItem(2);
                  },
                  nullptr, list),
              2);
  }

  // An empty line is a line as high as the others.
  static void ExpectEvenLines(ui::Dialog& d) {
    auto* box = static_cast<QListWidget*>(d.Item(580));
    // Qt may put off laying out the items, so the layout is forced before any rectangle is
    // measured.
    box->doItemsLayout();
    // An empty keyword sorts first, so the last line has text in these cases and serves as the
    // measure for the others.
    const int height = box->visualItemRect(box->item(box->count() - 1)).height();
    EXPECT_GE(height, box->fontMetrics().height());
    for (int line = 0; line < box->count(); ++line) {
      EXPECT_EQ(box->visualItemRect(box->item(line)).height(), height) << line;
    }
  }

  KeywordList list;
  ModalDriver driver;
  testing::ScriptedMessages messages;
};

TEST_F(KeywordEditDialogTest, AddPutsANewKeywordInItsPlaceAndKeepsTheSelection) {
  const struct {
    const char* typed;
    int selectedBefore;
    Lines lines;
    int selectedAfter;
  } cases[] = {
      {"Carcinoma", 2, {"abc", "cancer", "carcinoma", "cell"}, 2},
      {"CANCER", 1, {"abc", "cancer", "cell"}, 1},  // already there in another case
      {"", 2, {"", "abc", "cancer", "cell"}, 2},    // an empty entry, first in the order
      {nullptr, 0, {"abc", "cancer", "cell"}, 0},   // cancelled
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "cancel");
    // The cases share one list, so each has to start again from the same three entries.
    list.Clear();
    for (const char* k : {"abc", "cancer", "cell"}) list.Insert(k);
    Answer("Please give keyword to add:", "", c.typed);
    Run([&](ui::Dialog& d) {
      EXPECT_EQ(d.Caption(), "Manage Keyword list");
      EXPECT_EQ(d.List(580).Selection(), 0);
      d.SelectItem(580, c.selectedBefore);
      d.ClickItem(581);
      EXPECT_EQ(d.List(580).Lines(), c.lines);
      EXPECT_EQ(d.List(580).Selection(), c.selectedAfter);
      ExpectEvenLines(d);
    });
    EXPECT_EQ(list.Entries(), c.lines);
  }
}

TEST_F(KeywordEditDialogTest, ChangeReplacesTheKeywordAndMayMergeItIntoAnother) {
  const struct {
    const char* typed;
    int line;
    Lines lines;
    int selectedAfter;
  } cases[] = {
      {"Tumour", 0, {"cancer", "cell", "tumour"}, 0},
      {"cell", 1, {"abc", "cell"}, 1},      // into another keyword: one entry fewer
      {"Cancer", 2, {"abc", "cancer"}, 0},  // the box now too short: the first line
      {"", 1, {"", "abc", "cell"}, 1},      // an empty entry in its place
      {nullptr, 1, {"abc", "cancer", "cell"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "cancel");
    list.Clear();
    for (const char* k : {"abc", "cancer", "cell"}) list.Insert(k);
    // The preset points at the text inside the list, so the list must not change between here and
    // the opening of the input dialog.
    Answer("Please edit keyword:", list.At(static_cast<size_t>(c.line)).c_str(), c.typed);
    Run([&](ui::Dialog& d) {
      d.SelectItem(580, c.line);
      d.ClickItem(583);
      EXPECT_EQ(d.List(580).Lines(), c.lines);
      EXPECT_EQ(d.List(580).Selection(), c.selectedAfter);
      ExpectEvenLines(d);
    });
    EXPECT_EQ(list.Entries(), c.lines);
  }
  // Neither a merge nor a cancelled input counts as an error.
  EXPECT_EQ(messages.beeps, 0);
}

// A keyword of the longest kind, 30 characters, shows whole.
TEST_F(KeywordEditDialogTest, TheLongestKeywordShowsWhole) {
  const std::string keyword = "immunohistochemistry stainings";
  ASSERT_EQ(keyword.size(), 30u);
  Run([&](ui::Dialog& d) { EXPECT_TRUE(testing::ShowsWhole(d, 580, keyword)); });
}

TEST_F(KeywordEditDialogTest, DeleteAsksFirstAndSelectsTheSamePlace) {
  messages.Expect("Are you sure you want to delete keyword: cancer", 7);
  messages.Expect("Are you sure you want to delete keyword: cancer", 6);
  messages.Expect("Are you sure you want to delete keyword: cell", 6);
  messages.Expect("Are you sure you want to delete keyword: abc", 6);
  Run([](ui::Dialog& d) {
    d.SelectItem(580, 1);
    d.ClickItem(582);  // No
    EXPECT_EQ(d.List(580).Lines(), (Lines{"abc", "cancer", "cell"}));
    d.ClickItem(582);
    EXPECT_EQ(d.List(580).Lines(), (Lines{"abc", "cell"}));
    EXPECT_EQ(d.List(580).Selection(), 1);
    d.ClickItem(582);  // the last line: the first is selected then
    EXPECT_EQ(d.List(580).Selection(), 0);
    d.ClickItem(582);
    EXPECT_EQ(d.List(580).Lines(), Lines{});
    // Nothing left to delete or change: a beep each.
    d.ClickItem(582);
    d.ClickItem(583);
  });
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(messages.shown[0].caption, "Manage keyword list");
  EXPECT_EQ(messages.shown[0].style, 0x24u);
  EXPECT_EQ(messages.beeps, 2);
}

TEST_F(KeywordEditDialogTest, EditingLeavesTheLinesThatAreNoKeywordsForTheSave) {
  // At 33 characters this is too long for a keyword, and its capitals and accented byte would show
  // any folding on the way through load and save.
  const std::string longLine = "A Line Too Long For Any Keyword \xE9";
  testing::TempDir dir;
  testing::WriteBytes(dir.File("kw.kwl"), "cell\r\n" + longLine + "\r\nabc\r\n");
  Settings settings = DefaultSettings(dir.Path());
  settings.keywordFileName.Set("kw");
  // The warning about long lines comes up during the load, so it has to be expected beforehand.
  messages.Expect(MessageText(94), 1);
  // The loaded list replaces the fixture's three keywords and brings the long line along as its
  // tail, which the dialog does not show.
  list = LoadKeywordList(settings);
  Answer("Please give keyword to add:", "", "Tumour");
  messages.Expect("Are you sure you want to delete keyword: abc", 6);
  Run([](ui::Dialog& d) {
    d.ClickItem(581);
    d.SelectItem(580, 0);
    d.ClickItem(582);
    EXPECT_EQ(d.List(580).Lines(), (Lines{"cell", "tumour"}));
  });
  // No prompt is needed, since the settings already name the file.
  ASSERT_TRUE(SaveKeywordList(settings, dir.Path(), list, nullptr));
  // The long line stood between the two keywords in the file; after the save it follows all of
  // them.
  EXPECT_EQ(testing::ReadBytes(dir.File("kw.kwl")), "cell\r\ntumour\r\n" + longLine + "\r\n");
}

}  // namespace
}  // namespace litdex
