// The keyword checker: the list at the unlisted keyword's place, and the three ways out.

#include "keywords/keyword_check_dialog.h"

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

using Lines = std::vector<std::string>;

class KeywordCheckDialogTest : public ::testing::Test {
 protected:
  KeywordCheckDialogTest() {
    ResetApp();
    for (const char* k : {"abc", "cancer", "cell"}) list.Insert(k);
  }

  struct Outcome {
    int result;
    std::string replacement;
  };
  // The last constructor argument is the place Find gives for a keyword that is not in the list,
  // such as 2 for "cat". A drive that leaves the dialog open gets the result 99, which no case
  // expects, so a button that fails to end the dialog shows up as a wrong code instead of a modal
  // loop that hangs.
  Outcome Run(const std::string& keyword, const std::function<void(ui::Dialog&)>& drive) {
    KeywordCheckDialog dialog(nullptr, list, keyword, list.Find(keyword).index);
    const int result = testing::RunModalOn(dialog, [&](ui::Dialog& d) {
      drive(d);
      if (!d.IsEnded()) d.EndDialog(99);
    });
    return {result, dialog.Replacement()};
  }

  KeywordList list;
  testing::MessageRecorder messages;
};

TEST_F(KeywordCheckDialogTest, OpensAtTheKeywordsPlaceWithThatLineInTheEdit) {
  const struct {
    const char* keyword;
    int line;
    const char* edit;
  } cases[] = {{"caa", 1, "cancer"}, {"aaa", 0, "abc"}, {"cat", 2, "cell"}, {"cem", -1, ""}};
  // The font has to be built from the settings before a dialog opens; the height of -20 comes back
  // below as a pixel size of 20.
  App().settings.fontHeight = -20;
  App().dialogEditFont = BuildDialogEditFont(App().settings);
  for (const auto& c : cases) {
    Run(c.keyword, [&](ui::Dialog& d) {
      EXPECT_EQ(d.Caption(), "Keyword checker");
      EXPECT_EQ(d.List(181).Lines(), (Lines{"abc", "cancer", "cell"}));
      EXPECT_EQ(d.List(181).Selection(), c.line) << c.keyword;
      EXPECT_EQ(d.ItemText(186), c.edit) << c.keyword;
      EXPECT_EQ(d.ItemText(182), c.keyword);
      EXPECT_EQ(d.Item(186)->font().pixelSize(), 20);
    });
  }
}

// A keyword of the longest kind, 30 characters, shows whole.
TEST_F(KeywordCheckDialogTest, TheLongestKeywordShowsWhole) {
  const std::string keyword = "immunohistochemistry stainings";
  ASSERT_EQ(keyword.size(), 30u);
  Run("cem", [&](ui::Dialog& d) { EXPECT_TRUE(testing::ShowsWhole(d, 181, keyword)); });
}

TEST_F(KeywordCheckDialogTest, EachWayOutGivesItsCodeAndText) {
  const struct {
    const char* name;
    std::function<void(ui::Dialog&)> action;
    int result;
    const char* replacement;
  } cases[] = {
      {"replace with the selection",
       [](ui::Dialog& d) {
         d.SelectItem(181, 2);
         EXPECT_EQ(d.ItemText(186), "cell");
         d.ClickItem(184);
       },
       3, "cell"},
      {"replace with a typed text",
       [](ui::Dialog& d) {
         d.TypeItem(186, "carcinoma");
         d.ClickItem(184);
       },
       3, "carcinoma"},
      {"enter discards: it never empties a keyword by mistake",
       [](ui::Dialog& d) {
         // The edit is emptied first, so that an Enter taken as "replace" would give 3 and not 2.
         d.TypeItem(186, "");
         d.KeyItem(186, ui::Key::kEnter);
       },
       2, ""},
      {"replace with nothing",
       [](ui::Dialog& d) {
         d.TypeItem(186, "");
         d.ClickItem(184);
       },
       3, ""},
      {"double click", [](ui::Dialog& d) { d.DoubleClickItem(181, 0); }, 3, "abc"},
      {"discard", [](ui::Dialog& d) { d.ClickItem(185); }, 2, ""},
      {"escape", [](ui::Dialog& d) { d.KeyItem(186, ui::Key::kEscape); }, 2, ""},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Run("cat", c.action);
    EXPECT_EQ(outcome.result, c.result) << c.name;
    EXPECT_EQ(outcome.replacement, c.replacement) << c.name;
    EXPECT_EQ(list.Entries(), (Lines{"abc", "cancer", "cell"})) << c.name;
  }
}

TEST_F(KeywordCheckDialogTest, AddPutsTheKeywordIntoTheListAndShowsIt) {
  // The result 1 also proves that the button itself ended the dialog, as Run would otherwise have
  // given 99.
  EXPECT_EQ(Run("cat",
                [](ui::Dialog& d) {
                  d.ClickItem(183);
                  EXPECT_EQ(d.List(181).Lines(), (Lines{"abc", "cancer", "cat", "cell"}));
                })
                .result,
            1);
  EXPECT_EQ(list.Entries(), (Lines{"abc", "cancer", "cat", "cell"}));
}

TEST_F(KeywordCheckDialogTest, AListBoxOutOfSpaceEndsWithCodeFour) {
  KeywordCheckDialog dialog(nullptr, list, "cat", 1);
  // Two lines cannot hold three keywords. The limit works because the box is filled during
  // Execute, after this call.
  dialog.List(181).SetCapacity(2);
  EXPECT_EQ(dialog.Execute(), 4);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, "Not enough memory to show all data in listbox");
  EXPECT_EQ(messages.messages[0].caption, "Warning");
  EXPECT_EQ(messages.messages[0].style, kMbIconInformation);
  EXPECT_EQ(messages.beeps, 1);
}

}  // namespace
}  // namespace litdex
