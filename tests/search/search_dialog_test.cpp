// The search dialog: its set-up, the key entry rules, the history and keyword commands, the
// validation that builds the query for the run, Cancel, and the dialog's side of a run.

#include "search/search_dialog.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/edit_font.h"
#include "data/datafile.h"
#include "data/messages.h"
#include "gui_support/modal_driver.h"
#include "support/datafile_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using Lines = std::vector<std::string>;

// Four groups of three, in the order AND, OR, NOT. Group g joins keys g and g + 1, so 101 to 103
// stand between keys 1 and 2, and 110 to 112 between keys 4 and 5.
constexpr int kOperatorIds[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
// The eleven boxes whose states the settings keep, with their settings byte offsets.
constexpr struct {
  // The dialog item of the box; its state is stored as 0 or 1 in the settings byte at `offset`.
  int id;
  size_t offset;
} kOptionBytes[] = {
    {510, 1024}, {221, 1026}, {222, 1027}, {226, 1028}, {511, 1029}, {235, 1030},
    {236, 1031}, {556, 1032}, {237, 1033}, {508, 1034}, {75, 1036},
};

// Reaches a setting by its place in the structure, so that the tests also pin the layout. The
// offset must lie inside Settings.
uint8_t& SettingsByte(size_t offset) { return reinterpret_cast<uint8_t*>(&App().settings)[offset]; }

// The length is passed explicitly because the structure holds zero bytes, at which a plain C
// string would end.
std::string SettingsBytes() {
  return std::string(reinterpret_cast<const char*>(&App().settings), sizeof(Settings));
}

// Gives each test an application with an open datafile named "lit" and a temporary working
// directory. It also records what the dialog does to the outside: messages and beeps, the help
// keyword and the searches started.
class SearchDialogTest : public ::testing::Test {
 protected:
  SearchDialogTest() {
    ResetApp();
    App().currentRecord = std::make_unique<LitRecord>();
    App().workingDirectory = dir.Path();
    // Replaces the whole settings structure, so single settings such as the datafile name have to
    // be set after it.
    App().settings = DefaultSettings(dir.Path());
    App().settings.datafileName.Set("lit");
    // The active file box needs both this flag and a datafile name; with either missing it is
    // cleared and disabled.
    App().datafile.openFlag = true;
    ui::SetHelpRoutine([this](ui::HelpCommand, const std::string& keyword) { help = keyword; });
  }
  // The help routine captures this fixture, so it is removed before the fixture goes away.
  ~SearchDialogTest() override { ui::SetHelpRoutine(nullptr); }

  // Runs the dialog; `drive` acts in it, and a dialog still open afterwards is ended with 99.
  int Run(const std::function<void(SearchDialog&)>& drive) {
    // The callback stands in for the search itself: a click on the start button that passes
    // validation ends up here. It counts the run and then lets the test act on the dialog through
    // `onRun`.
    SearchDialog dialog(nullptr, [this](SearchDialog& d) {
      ++runs;
      // Copied, because the dialog that owns the query is gone when the test checks it after Run.
      query = d.Query();
      if (onRun) onRun(d);
    });
    return testing::RunModalOn(dialog, [&](ui::Dialog&) {
      drive(dialog);
      if (!dialog.IsEnded()) dialog.EndDialog(99);
    });
  }
  // Types the keys into the edits from key 1 on.
  static void TypeKeys(SearchDialog& d, const Lines& keys) {
    // The five key edits are 211 to 215, so index 0 is key 1. An empty string in the list erases
    // that key.
    for (size_t k = 0; k < keys.size(); ++k) d.TypeItem(211 + static_cast<int>(k), keys[k]);
  }
  static std::vector<int> Checked(SearchDialog& d, std::initializer_list<int> ids) {
    std::vector<int> checked;
    for (int id : ids) {
      if (d.IsItemChecked(id)) checked.push_back(id);
    }
    return checked;
  }

  testing::TempDir dir;
  // Steps queued here act in the dialogs that the search dialog opens itself, one step for each
  // opening and in the order queued.
  testing::ModalDriver driver;
  testing::MessageRecorder messages;
  std::string help;
  int runs = 0;
  // Empty until a search passes validation; later runs replace it.
  std::optional<SearchQuery> query;
  // Set before Run by tests that need to act while the search callback is under way; may stay
  // empty.
  std::function<void(SearchDialog&)> onRun;
};

TEST_F(SearchDialogTest, SetUpShowsTheStoredChoicesAndProposesAFreeAsciiName) {
  testing::WriteBytes(dir.File("sel#1.txt"), "");
  testing::WriteBytes(dir.File("SEL#2.TXT"), "");  // names differing in case only are taken
  testing::WriteBytes(dir.File("sel#4.txt"), "");
  // Every other box checked, from the settings.
  for (size_t i = 0; i < std::size(kOptionBytes); ++i) {
    // Alternating states make a box that reads its neighbour's byte show up as a wrong check mark.
    SettingsByte(kOptionBytes[i].offset) = i % 2 == 0 ? 1 : 0;
  }
  App().settings.fontHeight = -20;
  // The font is built from the settings, so the height has to be set before; -20 there gives the
  // 20 pixels checked below.
  App().dialogEditFont = BuildDialogEditFont(App().settings);
  Run([&](SearchDialog& d) {
    EXPECT_EQ(d.Caption(), "Searching in data files");
    EXPECT_EQ(d.ItemText(555), "- - ");
    EXPECT_EQ(d.ItemText(234), "0");
    EXPECT_EQ(d.ItemText(202), "Waiting for input");
    for (int id = 69; id <= 73; ++id) {
      EXPECT_EQ(d.List(id).Lines(), (Lines{"All fields", "Author", "Year", "Title", "Journal",
                                           "Keywords", "Abstract", "Number"}));
      EXPECT_EQ(d.List(id).Selection(), -1) << id;
    }
    for (int id : kOperatorIds) EXPECT_FALSE(d.IsItemEnabled(id)) << id;
    for (size_t i = 0; i < std::size(kOptionBytes); ++i) {
      EXPECT_EQ(d.IsItemChecked(kOptionBytes[i].id), i % 2 == 0) << kOptionBytes[i].id;
    }
    // These boxes have no byte in the settings and start unchecked in each new dialog.
    for (int id = 501; id <= 507; ++id) EXPECT_FALSE(d.IsItemChecked(id)) << id;
    EXPECT_TRUE(d.IsItemEnabled(511));
    // Numbers 1 and 2 are taken, the second by an upper-case name, and 3 is the first gap; that 4
    // is taken as well has no effect.
    EXPECT_EQ(d.ItemText(295), "sel#3.txt");
    EXPECT_EQ(d.Item(295)->font().pixelSize(), 20);
    // The proposal shows whole in that font (a line edit keeps 2 pixels each side).
    const QWidget& edit = *d.Item(295);
    const QFontMetrics metrics(edit.font());
    // Measured with a two-digit number, one character more than the name proposed here, so there
    // is room for later proposals too.
    EXPECT_LE(metrics.horizontalAdvance("sel#30.txt") + 4, edit.contentsRect().width());
    EXPECT_LE(metrics.height(), edit.contentsRect().height());
  });
}

TEST_F(SearchDialogTest, WithoutADatafileActiveFileIsClearedAndDisabled) {
  const struct {
    bool open;
    const char* name;
  } cases[] = {{false, "lit"}, {true, ""}};
  for (const auto& c : cases) {
    App().datafile.openFlag = c.open;
    App().settings.datafileName.Set(c.name);
    // Set again for each case, so that the 0 found afterwards must have been written by the
    // dialog.
    App().settings.searchActiveFile = 1;
    Run([](SearchDialog& d) {
      EXPECT_FALSE(d.IsItemChecked(511));
      EXPECT_FALSE(d.IsItemEnabled(511));
    });
    EXPECT_EQ(App().settings.searchActiveFile, 0) << c.name;
  }
}

// A key's text drives its field list and the operator group in front of it: the first text sets
// "All fields" and OR, later edits leave the user's choices alone, and erasing the text clears
// both.
TEST_F(SearchDialogTest, KeyTextsSetTheirFieldsAndOperatorGroups) {
  Run([](SearchDialog& d) {
    d.TypeItem(211, "cancer");
    EXPECT_EQ(d.List(69).Selection(), 0);  // "All fields"
    d.SelectItem(69, 3);
    d.TypeItem(211, "cancers");
    EXPECT_EQ(d.List(69).Selection(), 3);  // a chosen field stays
    d.TypeItem(211, "");
    EXPECT_EQ(d.List(69).Selection(), -1);

    d.TypeItem(211, "cancer");
    d.TypeItem(212, "cell");
    for (int id : {101, 102, 103}) EXPECT_TRUE(d.IsItemEnabled(id)) << id;
    EXPECT_EQ(Checked(d, {101, 102, 103}), std::vector<int>{102});
    EXPECT_EQ(d.List(70).Selection(), 0);
    d.ClickItem(101);
    d.SelectItem(70, 6);
    d.TypeItem(212, "cells");  // a checked operator and a chosen field stay
    EXPECT_EQ(Checked(d, {101, 102, 103}), std::vector<int>{101});
    EXPECT_EQ(d.List(70).Selection(), 6);
    // Key 3 is still empty, so the group between keys 2 and 3 stays disabled.
    for (int id : {104, 105, 106}) EXPECT_FALSE(d.IsItemEnabled(id)) << id;

    // Three keys, the second erased: the count stays 3, key 2 has no field and no operator.
    d.TypeItem(213, "growth");
    d.TypeItem(212, "");
    // The count is the position of the last key with a text, not the number of filled keys: keys 1
    // and 3 give 3.
    EXPECT_EQ(d.KeyCount(), 3);
    EXPECT_EQ(d.List(70).Selection(), -1);
    for (int id : {101, 102, 103}) {
      EXPECT_FALSE(d.IsItemEnabled(id)) << id;
      EXPECT_FALSE(d.IsItemChecked(id)) << id;
    }
    // Erasing key 2 affects the group in front of it alone; the one between keys 2 and 3 belongs
    // to key 3 and keeps its OR.
    EXPECT_EQ(Checked(d, {104, 105, 106}), std::vector<int>{105});
  });
}

// Keys are to be filled from the top. With one key typed, 212 is the next free edit, so focusing
// 214 beeps and lands on 212. The field lists 70 to 73 follow the same rule with their own key.
TEST_F(SearchDialogTest, FocusBeyondTheNextFreeKeyBeepsAndMovesThere) {
  const struct {
    int filled;  // keys typed from the top
    int target;
    int focused;
    int beeps;
  } cases[] = {
      {0, 211, 211, 0},
      {0, 212, 211, 1},
      {0, 215, 211, 1},
      {1, 212, 212, 0},
      {1, 214, 212, 1},
      {2, 213, 213, 0},
      {4, 215, 215, 0},
      // Field lists: the first has no such rule.
      {0, 69, 69, 0},
      {0, 70, 69, 1},
      {1, 70, 70, 0},
      {1, 73, 70, 1},
      {3, 73, 72, 1},
      {4, 73, 73, 0},
  };
  for (const auto& c : cases) {
    Run([&](SearchDialog& d) {
      TypeKeys(d, Lines(c.filled, "k"));
      // Starts from a place the rule allows: a check box when no key is filled, otherwise the edit
      // of the last filled key.
      d.FocusItem(c.filled == 0 ? 221 : 210 + c.filled);
      // Counted from here, because the recorder keeps adding up over the cases and typing the keys
      // may have changed it.
      const int before = messages.beeps;
      d.FocusItem(c.target);
      EXPECT_EQ(d.FocusedItem(), c.focused) << c.filled << " keys, focus " << c.target;
      EXPECT_EQ(messages.beeps - before, c.beeps) << c.filled << " keys, focus " << c.target;
    });
  }
}

// The checks run in the order keys, active file, output, and the first failure ends them. Each
// case therefore also lacks what a later check would ask for, except the last, and still gets a
// single message.
TEST_F(SearchDialogTest, ValidationStopsAtTheFirstMissingPieceInOrder) {
  const struct {
    const char* name;
    Lines keys;
    std::function<void(SearchDialog&)> prepare;
    const char* text;
    const char* caption;
  } cases[] = {
      {"no key, no output, active file without a datafile",
       {},
       [](SearchDialog& d) {
         d.CheckItem(511);
         // The name is emptied while the dialog is open; emptied before, it would have had the
         // dialog disable box 511 at the start.
         App().settings.datafileName.Set("");
       },
       "Please specify search keys !",
       "Insufficient information"},
      {"active file without a datafile, no output",
       {"cancer"},
       [](SearchDialog& d) {
         d.CheckItem(511);
         App().settings.datafileName.Set("");
       },
       "To search in an active file, a file has to be opened",
       "Error"},
      {"loading the result is no output",
       {"cancer"},
       [](SearchDialog& d) { d.CheckItem(556); },
       "Please specify search output path !",
       "Insufficient information"},
  };
  for (const auto& c : cases) {
    // The cases change the settings, partly through the dialog itself, so each one starts from the
    // same values.
    App().settings.datafileName.Set("lit");
    App().settings.loadSearchResult = 0;
    App().settings.outputScreen = 0;
    App().settings.ignoreAccents = 0;
    App().settings.ignoreCase = 0;
    messages.messages.clear();
    messages.beeps = 0;
    Run([&](SearchDialog& d) {
      TypeKeys(d, c.keys);
      c.prepare(d);
      d.CheckItem(75);   // stored by the second step, before the last two checks
      d.CheckItem(235);  // stored only by a search that goes ahead
      d.ClickItem(217);
      EXPECT_FALSE(d.IsEnded());
      // A refused search leaves the typed key in place.
      EXPECT_EQ(d.ItemText(211), c.keys.empty() ? "" : c.keys[0]);
    });
    ASSERT_EQ(messages.messages.size(), 1u) << c.name;
    EXPECT_EQ(messages.messages[0].text, c.text) << c.name;
    EXPECT_EQ(messages.messages[0].caption, c.caption) << c.name;
    EXPECT_EQ(messages.messages[0].style, kMbIconExclamation) << c.name;
    EXPECT_EQ(messages.beeps, 1) << c.name;
    // The case without keys stops before the accents box is stored, hence 0; the other two get
    // past that step and give 1.
    EXPECT_EQ(App().settings.ignoreAccents, c.keys.empty() ? 0 : 1) << c.name;
    EXPECT_EQ(App().settings.ignoreCase, 0) << c.name;
  }
  // The last case was refused for want of an output, yet its box 556 has been stored.
  EXPECT_EQ(App().settings.loadSearchResult, 1);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(App().historyList.Entries().empty());
}

TEST_F(SearchDialogTest, AnEmptyKeyBetweenFilledKeysIsRefused) {
  App().settings.outputScreen = 1;
  Run([&](SearchDialog& d) {
    TypeKeys(d, {"cancer", "", "growth"});
    d.ClickItem(217);
    // The focus moves to the key that has to be filled, and the key after it keeps its text.
    EXPECT_EQ(d.FocusedItem(), 212);
    EXPECT_EQ(d.ItemText(213), "growth");
  });
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text,
            "Search key 2 is empty. Please fill it in, or clear the keys after it !");
  EXPECT_EQ(messages.messages[0].caption, "Insufficient information");
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(App().historyList.Entries().empty());
}

TEST_F(SearchDialogTest, AValidSearchHandsTheQueryToTheRun) {
  App().settings.outputPrinter = 1;
  // Hits left from an earlier search, which the new search has to clear.
  App().searchHitList = {3, 4};
  // The dialog does not mark itself as running; that is left to the callback.
  onRun = [](SearchDialog& d) { EXPECT_FALSE(d.IsRunning()); };
  Run([](SearchDialog& d) {
    TypeKeys(d, {"Smith", "cancer", std::string(50, 'x'), "1995"});
    // Key 2 gets no choice of its own, so it keeps the "All fields" that typing gave it.
    d.SelectItem(69, 1);
    d.SelectItem(71, 5);
    d.SelectItem(72, 2);
    d.ClickItem(103);  // NOT between keys 1 and 2
    d.ClickItem(104);  // AND between keys 2 and 3
    for (int id : {502, 507, 235, 237, 75}) d.ClickItem(id);
    d.ClickItem(217);
    EXPECT_FALSE(d.IsEnded());
  });
  ASSERT_EQ(runs, 1);
  EXPECT_EQ(query->keyCount, 4);
  const struct {
    std::string text;
    uint8_t field;
  } keys[] = {{"Smith", kAuthorField},
              {"cancer", kAllFields},
              {std::string(50, 'x'), kKeywordsField},
              {"1995", kYearField},
              {"", kNoField}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(query->keys[k].text, keys[k].text) << k;
    EXPECT_EQ(query->keys[k].field, keys[k].field) << k;
  }
  // Keys 3 and 4 were joined without a click and get the default OR; there is no key 5, so the
  // fourth place holds no operator.
  EXPECT_EQ(query->operators, (std::array<uint8_t, 4>{kNot, kAnd, kOr, kNoOperator}));
  EXPECT_EQ(query->typeFilter, (std::array<bool, 5>{false, true, false, false, false}));
  EXPECT_EQ(query->statusFilter, (std::array<bool, 2>{false, true}));
  const Settings& s = App().settings;
  EXPECT_EQ((std::array<int, 4>{s.ignoreCase, s.wholeWords, s.ignoreAccents, s.outputPrinter}),
            (std::array<int, 4>{0, 1, 1, 1}));  // ignoring case was on, and clicked off
  EXPECT_TRUE(App().searchHitList.empty());
  // The keys are put in front one after the other, so the last key of the search ends up first.
  EXPECT_EQ(App().historyList.Entries(), (Lines{"1995", std::string(50, 'x'), "cancer", "Smith"}));
}

TEST_F(SearchDialogTest, OperatorsBeyondTheLastKeyBecomeNone) {
  App().settings.outputScreen = 1;
  std::vector<SearchQuery> queries;
  onRun = [&](SearchDialog& d) { queries.push_back(d.Query()); };
  Run([](SearchDialog& d) {
    d.ClickItem(217);  // refused: the query keeps its new-dialog operators
    EXPECT_EQ(d.Query().operators, (std::array<uint8_t, 4>{kAnd, kAnd, kAnd, kAnd}));
    TypeKeys(d, {"A", "B"});
    d.ClickItem(103);
    d.ClickItem(217);
    // The first run left the keys in place. Erasing the second brings the count down to 1, and the
    // NOT in front of it must go too.
    d.TypeItem(212, "");
    d.ClickItem(217);
  });
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_EQ(queries[0].operators, (std::array<uint8_t, 4>{kNot, 99, 99, 99}));
  EXPECT_EQ(queries[1].keyCount, 1);
  EXPECT_EQ(queries[1].operators, (std::array<uint8_t, 4>{99, 99, 99, 99}));
  // The text of the earlier search must not stay behind in the unused key.
  EXPECT_EQ(queries[1].keys[1].text, "");
}

// A key equal to the newest entry is not added again. The first two searches leave A; the third
// skips A and adds B, giving B, A; the fourth finds B in front and adds A, giving A, B, A.
TEST_F(SearchDialogTest, EachSearchPutsItsKeysInFrontOfTheHistory) {
  App().settings.outputScreen = 1;
  Run([](SearchDialog& d) {
    for (const Lines& keys : {Lines{"A"}, Lines{"A"}, Lines{"A", "B"}, Lines{"A"}}) {
      TypeKeys(d, keys);
      // The key edits keep their texts between searches, so a single-key search has to erase the
      // second key first.
      if (keys.size() == 1) d.TypeItem(212, "");
      d.ClickItem(217);
    }
  });
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(App().historyList.Entries(), (Lines{"A", "B", "A"}));
}

// The entry goes to the key after the last filled one, whichever edit has the focus: with two keys
// filled and 212 focused it lands in 213. Once five are filled there is no free one, and the fifth
// is overwritten.
TEST_F(SearchDialogTest, AHistoryEntryGoesIntoTheNextFreeKey) {
  App().historyList.Assign({"older", "oldest", std::string(51, 'h')});
  const struct {
    const char* name;
    int filled;
    std::function<void(ui::Dialog&)> choose;
    std::function<void(SearchDialog&)> open;
    int key;
    std::string text;
  } cases[] = {
      {"button, first line", 0, [](ui::Dialog& h) { h.ClickItem(102); },
       [](SearchDialog& d) { d.ClickItem(801); }, 211, "older"},
      {"right button with a key edit focused", 2, [](ui::Dialog& h) { h.DoubleClickItem(101, 1); },
       [](SearchDialog& d) {
         d.FocusItem(212);
         d.RightClick();
       },
       213, "oldest"},
      // The edit's limit stops typing only; the search reads at most 50 characters of it.
      {"five keys: the fifth is replaced", 5, [](ui::Dialog& h) { h.DoubleClickItem(101, 2); },
       [](SearchDialog& d) { d.ClickItem(801); }, 215, std::string(51, 'h')},
      {"cancel", 1, [](ui::Dialog& h) { h.ClickItem(2); },
       [](SearchDialog& d) { d.ClickItem(801); }, 212, ""},
  };
  for (const auto& c : cases) {
    // Queued before the run, since the history dialog opens inside the click and has to be
    // answered there.
    driver.On("HISTLIST", c.choose);
    Run([&](SearchDialog& d) {
      TypeKeys(d, Lines(c.filled, "k"));
      c.open(d);
      EXPECT_EQ(d.ItemText(c.key), c.text) << c.name;
    });
  }
}

// Neither the output name edit nor a field list is a key edit, so a right click there must not
// bring up the history.
TEST_F(SearchDialogTest, TheRightButtonOpensTheHistoryOnlyFromAKeyEdit) {
  Run([](SearchDialog& d) {
    d.FocusItem(295);
    EXPECT_TRUE(d.RightClick());  // no HISTLIST step is queued: opening one fails the test
    d.FocusItem(69);
    EXPECT_TRUE(d.RightClick());
  });
}

TEST_F(SearchDialogTest, KeywordsFillTheKeysInTurnUntilTheFifth) {
  for (const char* k : {"apoptosis", "cancer", "cell"}) App().keywordList.Insert(k);
  // Makes a step that selects the given line of the keyword list and inserts it with the button
  // that goes on to the next key.
  const auto insert = [](int line) {
    return [line](ui::Dialog& k) {
      k.SelectItem(171, line);
      k.ClickItem(340);
    };
  };
  // A single click on 220 uses up these four steps: after each insertion the list comes up again,
  // until the fifth key is filled.
  driver.On("KWLIST", insert(0));
  driver.On("KWLIST", insert(2));
  driver.On("KWLIST", insert(1));
  driver.On("KWLIST", insert(1));
  Run([&](SearchDialog& d) {
    d.TypeItem(211, "Smith");
    d.ClickItem(220);
    // One beep for the whole round, when the last key has been filled.
    EXPECT_EQ(messages.beeps, 1);
    const Lines texts = {"Smith", "apoptosis", "cell", "cancer", "cancer"};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(d.ItemText(211 + k), texts[k]) << k;
      EXPECT_EQ(d.List(69 + k).Selection(), k == 0 ? 0 : 5) << k;
    }
    d.ClickItem(220);  // all five filled: a beep, no keyword list
    EXPECT_EQ(messages.beeps, 2);
  });
}

// Item 1 inserts the keyword and ends the round, so the list does not come up again for key 2. The
// second click on 220 opens it anew, and Cancel there leaves the count at 1.
TEST_F(SearchDialogTest, InsertAndCloseFillsOneKeyAndCancelNone) {
  App().keywordList.Insert("cancer");
  driver.On("KWLIST", [](ui::Dialog& k) { k.ClickItem(1); });
  driver.On("KWLIST", [](ui::Dialog& k) { k.ClickItem(2); });
  Run([&](SearchDialog& d) {
    d.ClickItem(220);
    d.ClickItem(220);
    EXPECT_EQ(d.ItemText(211), "cancer");
    EXPECT_EQ(d.List(69).Selection(), 5);
    EXPECT_EQ(d.KeyCount(), 1);
  });
  EXPECT_EQ(messages.beeps, 0);
}

TEST_F(SearchDialogTest, HelpOpensTheSearchTopic) {
  Run([](SearchDialog& d) { d.ClickItem(905); });
  EXPECT_EQ(help, "Search");
}

TEST_F(SearchDialogTest, CancelStoresExactlySevenOptionBytes) {
  // The Cancel button, Escape and closing the window must end in the same way, with code 2 and the
  // same bytes stored.
  const std::function<void(SearchDialog&)> closers[] = {
      [](SearchDialog& d) { d.ClickItem(2); },
      [](SearchDialog& d) { d.KeyItem(211, ui::Key::kEscape); },
      [](SearchDialog& d) { d.Close(); },
  };
  for (const auto& close : closers) {
    for (const auto& option : kOptionBytes) SettingsByte(option.offset) = 1;
    // The whole structure is compared, so a write to a byte outside the table is noticed as well.
    const std::string before = SettingsBytes();
    // Every box unchecked, so that each stored byte changes.
    const int result = Run([&](SearchDialog& d) {
      for (const auto& option : kOptionBytes) d.CheckItem(option.id, false);
      close(d);
    });
    EXPECT_EQ(result, 2);
    const std::string after = SettingsBytes();
    std::vector<size_t> changed;
    for (size_t i = 0; i < after.size(); ++i) {
      if (after[i] != before[i]) changed.push_back(i);
    }
    // Of the eleven boxes, 510, 511, 556 and 75 are missing here: their bytes at 1024, 1029, 1032
    // and 1036 keep the 1 although the boxes were unchecked.
    EXPECT_EQ(changed, (std::vector<size_t>{1026, 1027, 1028, 1030, 1031, 1033, 1034}));
    for (size_t offset : changed) EXPECT_EQ(SettingsByte(offset), 0) << offset;
  }
}

TEST_F(SearchDialogTest, ARunLocksEveryControlButCancelAndHelp) {
  App().settings.outputScreen = 1;
  onRun = [](SearchDialog& d) {
    d.SetRunning(true);
    d.EnableControls(false);
    for (const std::string& line : d.Dump()) {
      // Each dumped line begins with the item's number, and std::stoi stops at the first character
      // after it.
      const int id = std::stoi(line);
      // Items with negative numbers and these five are left out of the check.
      if (id < 0 || id == 201 || id == 202 || id == 234 || id == 555 || id == 68) continue;
      const bool enabled = line.find(" enabled") != std::string::npos;
      EXPECT_EQ(enabled, id == 2 || id == 905) << line;
    }
    d.SetRunning(false);
    d.EnableControls(true);
  };
  Run([](SearchDialog& d) {
    TypeKeys(d, {"A", "B"});
    d.ClickItem(217);
    // Enabled again as the entry rules have them: only the group after a key with a text.
    for (int id : {101, 102, 103}) EXPECT_TRUE(d.IsItemEnabled(id)) << id;
    // One button stands for each later group; keys 3 to 5 are empty, so unlocking must not simply
    // enable everything.
    for (int id : {104, 107, 110}) EXPECT_FALSE(d.IsItemEnabled(id)) << id;
    EXPECT_TRUE(d.IsItemEnabled(217));
    EXPECT_TRUE(d.IsItemEnabled(511));
  });
  EXPECT_EQ(runs, 1);
}

// During a run the Cancel button stops the search instead of closing the dialog: the datafile is
// closed and the progress display goes back to its start, while the keys and operators stay for
// another try.
TEST_F(SearchDialogTest, CancelDuringARunStopsItAndKeepsTheKeys) {
  App().settings.outputScreen = 1;
  testing::WriteDatafile(dir.File("lit.lxf"), {{"Smith", "1"}});
  onRun = [&](SearchDialog& d) {
    // Opened as a search would do it, so that Cancel has a file to close.
    ASSERT_TRUE(OpenDatafile(App().datafile));
    d.SetRunning(true);
    d.EnableControls(false);
    d.ShowPercent(40);
    d.ShowPercent(30);  // never back
    EXPECT_EQ(d.Position(1), 40);
    // Values a search in progress could show; Cancel must put the starting texts back.
    d.SetItemText(234, "7");
    d.SetItemText(555, "120");
    testing::WriteBytes(dir.File("sel#1.txt"), "");  // written by this run
    d.ClickItem(2);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_FALSE(d.IsEnded());
    EXPECT_FALSE(App().datafile.file.IsOpen());
    EXPECT_EQ(d.Position(1), 0);
    EXPECT_EQ(d.LastPercent(), 0);
    EXPECT_EQ(d.ItemText(234), "0");
    EXPECT_EQ(d.ItemText(555), "- - ");
    EXPECT_EQ(d.ItemText(202), "Waiting for input");
    // The name is proposed afresh: sel#1.txt exists by now, so the next search gets number 2 and
    // does not write over it.
    EXPECT_EQ(d.ItemText(295), "sel#2.txt");
    EXPECT_TRUE(d.IsItemEnabled(211));
  };
  Run([](SearchDialog& d) {
    TypeKeys(d, {"A", "B"});
    d.ClickItem(101);  // AND
    d.ClickItem(217);
    EXPECT_EQ(d.ItemText(211), "A");
    EXPECT_EQ(d.ItemText(212), "B");
    // The operator clicked before the search is still checked, not set back to OR.
    EXPECT_TRUE(d.IsItemChecked(101));
  });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(messages.messages.empty());  // the datafile closed without a complaint
}

// Unlike a cancelled run, a finished one clears the keys. Running is switched off before
// ResetAfterRun, which then brings back the keys, fields, operators, progress and focus.
TEST_F(SearchDialogTest, AfterARunTheDialogIsReadyForNewKeys) {
  App().settings.outputScreen = 1;
  onRun = [](SearchDialog& d) {
    d.SetRunning(true);
    d.EnableControls(false);
    d.ShowPercent(100);
    d.SetRunning(false);
    d.ResetAfterRun();
  };
  Run([](SearchDialog& d) {
    TypeKeys(d, {"A", "B", "C"});
    // A field and an operator other than the defaults, so that the reset has something to undo.
    d.SelectItem(71, 4);
    d.ClickItem(104);
    d.ClickItem(217);
    for (int id = 211; id <= 215; ++id) EXPECT_EQ(d.ItemText(id), "") << id;
    // After a run the first list shows "All fields", whereas a newly opened dialog has no field
    // selected there.
    EXPECT_EQ(d.List(69).Selection(), 0);
    for (int id = 70; id <= 73; ++id) EXPECT_EQ(d.List(id).Selection(), -1) << id;
    std::vector<int> checked;
    for (int id : kOperatorIds) {
      if (d.IsItemChecked(id)) checked.push_back(id);
    }
    // Just the OR between keys 1 and 2 is left checked; the clicked AND at 104 and the default of
    // the third group are gone.
    EXPECT_EQ(checked, std::vector<int>{102});
    EXPECT_EQ(d.FocusedItem(), 211);
    EXPECT_EQ(d.Position(1), 0);
    EXPECT_EQ(d.ItemText(202), "Waiting for input");
    EXPECT_TRUE(d.IsItemEnabled(217));
  });
}

}  // namespace
}  // namespace litdex
