// The keyword list dialog: the incremental search and the keyword it gives back.

#include "keywords/keyword_select_dialog.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/edit_font.h"
#include "data/messages.h"
#include "gui_support/list_fit.h"
#include "gui_support/modal_driver.h"
#include "support/message_recorder.h"

namespace litdex {
namespace {

// Tests the keyword list dialog through its controls: 172 is the search line and 171 the list box.
// Use fills the list, then Run builds a fresh dialog over it, lets the test's function act as the
// user, and returns the end code with the keyword the dialog gives back. Warnings go to the
// message recorder instead of the screen.
class KeywordSelectDialogTest : public ::testing::Test {
 protected:
  KeywordSelectDialogTest() { ResetApp(); }

  void Use(std::initializer_list<const char*> keywords) {
    for (const char* k : keywords) list.Insert(k);
  }
  KeywordSelectResult Run(const std::function<void(ui::Dialog&)>& drive) {
    KeywordSelectDialog dialog(nullptr, list);
    const int code = testing::RunModalOn(dialog, [&](ui::Dialog& d) {
      drive(d);
      // Ends a dialog the test left open, so that the modal call returns; 99 is a code no test
      // here expects from the dialog.
      if (!d.IsEnded()) d.EndDialog(99);
    });
    return {code, dialog.Keyword()};
  }

  KeywordList list;
  testing::MessageRecorder messages;
};

TEST_F(KeywordSelectDialogTest, TypingSelectsTheFirstKeywordAtOrAfterTheText) {
  Use({"abc", "cancer", "cell", "\xE9lan", "zeta"});  // \xE9 is e acute
  // A height of -20 should give a font of 20 pixels. The edit font is built from the settings, so
  // it has to be made anew after the change and before the dialog opens.
  App().settings.fontHeight = -20;
  App().dialogEditFont = BuildDialogEditFont(App().settings);
  Run([](ui::Dialog& d) {
    EXPECT_EQ(d.Caption(), "Keyword list");
    EXPECT_EQ(d.Item(172)->font().pixelSize(), 20);
    EXPECT_EQ(d.List(171).Selection(), 0);
    const struct {
      const char* typed;
      int line;
    } steps[] = {
        {"ca", 1},    {"CE", 2},  // the case of A to Z does not count
        {"zz", 2},                // nothing at or after it: the selection stays
        {"\xC9l", 3},             // E acute is folded on both sides
        {"el", 3},    {"c\xE9", 2}, {"", 0}, {"d", 3},
    };
    for (const auto& s : steps) {
      d.TypeItem(172, s.typed);
      EXPECT_EQ(d.List(171).Selection(), s.line) << s.typed;
    }
  });
}

// A keyword of the longest kind, 30 characters, shows whole.
TEST_F(KeywordSelectDialogTest, TheLongestKeywordShowsWhole) {
  const std::string keyword = "immunohistochemistry stainings";
  ASSERT_EQ(keyword.size(), 30u);
  Use({"abc"});
  Run([&](ui::Dialog& d) { EXPECT_TRUE(testing::ShowsWhole(d, 171, keyword)); });
}

TEST_F(KeywordSelectDialogTest, EachButtonGivesItsCodeWithTheSelectedKeyword) {
  Use({"abc", "cancer", "cell"});
  // The first line is selected from the start, so a plain insert gives "abc". Enter in the search
  // line gives the same code as button 1, while 340 has its own code, 3. Cancel gives no keyword
  // although a line is selected.
  const struct {
    const char* name;
    std::function<void(ui::Dialog&)> action;
    KeywordSelectResult expected;
  } cases[] = {
      {"insert and close", [](ui::Dialog& d) { d.ClickItem(1); }, {1, "abc"}},
      {"enter in the search line",
       [](ui::Dialog& d) {
         d.TypeItem(172, "cel");
         d.KeyItem(172, ui::Key::kEnter);
       },
       {1, "cell"}},
      {"double click", [](ui::Dialog& d) { d.DoubleClickItem(171, 1); }, {1, "cancer"}},
      {"insert",
       [](ui::Dialog& d) {
         d.SelectItem(171, 2);
         d.ClickItem(340);
       },
       {3, "cell"}},
      {"cancel", [](ui::Dialog& d) { d.ClickItem(2); }, {2, ""}},
  };
  for (const auto& c : cases) {
    const KeywordSelectResult result = Run(c.action);
    EXPECT_EQ(result.code, c.expected.code) << c.name;
    EXPECT_EQ(result.keyword, c.expected.keyword) << c.name;
  }
}

TEST_F(KeywordSelectDialogTest, AnEmptyListGivesAnEmptyKeyword) {
  const KeywordSelectResult result = Run([](ui::Dialog& d) { d.ClickItem(340); });
  EXPECT_EQ(result.code, 3);
  EXPECT_EQ(result.keyword, "");
}

TEST_F(KeywordSelectDialogTest, AListBoxOutOfSpaceEndsWithCodeFour) {
  Use({"abc", "cancer", "cell"});
  // Run is not used here, because the capacity must be cut between building the dialog and
  // executing it.
  KeywordSelectDialog dialog(nullptr, list);
  dialog.List(171).SetCapacity(1);
  // Nothing drives this dialog, so it has to end by itself when the second of three keywords does
  // not fit.
  EXPECT_EQ(dialog.Execute(), 4);
  // Stops the test if the count is wrong, since the next lines index the first message.
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, "Not enough memory to show all data in listbox");
  EXPECT_EQ(messages.messages[0].caption, "Warning");
  EXPECT_EQ(messages.messages[0].style, kMbIconInformation);
  EXPECT_EQ(messages.beeps, 1);
}

}  // namespace
}  // namespace litdex
