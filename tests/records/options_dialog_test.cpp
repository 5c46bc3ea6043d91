/*
 * Drives the options dialog and checks the link between its controls, the application settings and
 * the shared edit font. SetUp puts in default settings, a record and a font built from those
 * settings. The tests show two storing times: the template and the font values go into the
 * settings while the dialog is open, so Cancel keeps them, whereas the keyword check and time
 * slicing flags are stored at OK. Run leaves the ending to the test, and Look cancels for it.
 */
#include "records/options_dialog.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "app/edit_font.h"
#include "data/settings.h"
#include "gui_support/modal_driver.h"
#include "records/format_record.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using Lines = std::vector<std::string>;

constexpr int kTemplate = 101;
constexpr int kExample = 102;
constexpr int kSample = 103;
constexpr int kSize = 104;
constexpr int kWeight = 105;
constexpr int kSet = 106;
constexpr int kFamily = 107;
// This radio button and the next show one setting, keywordCheck: zero checks kCheckOff, a nonzero
// value kCheckOn.
constexpr int kCheckOn = 130;
constexpr int kCheckOff = 99;
constexpr int kTimeSlicing = 100;

class OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetApp();
    App().settings = DefaultSettings("/tmp/");
    // The dialog writes its sample into the current record, so a record has to exist before it
    // opens.
    App().currentRecord = std::make_unique<LitRecord>();
    // The font is built from the settings and so comes after them; the dialog takes it from App()
    // as it stands.
    App().dialogEditFont = BuildDialogEditFont(App().settings);
  }
  void TearDown() override {
    // A test's help routine refers to that test's local variables and must not outlive it.
    ui::SetHelpRoutine(nullptr);
    ResetApp();
  }

  // Runs the dialog; the drive ends it.
  static int Run(const std::function<void(OptionsDialog&)>& drive) {
    return testing::RunModal<OptionsDialog>(drive, nullptr);
  }
  // Runs the dialog and cancels it after the look.
  static void Look(const std::function<void(OptionsDialog&)>& look) {
    Run([&](OptionsDialog& d) {
      look(d);
      d.ClickItem(2);
    });
  }

  static Settings& Stored() { return App().settings; }
};

TEST_F(OptionsDialogTest, OpensWithTheSampleRecordTheExampleAndTheFourLists) {
  LitRecord& record = *App().currentRecord;
  ClearRecord(record);
  // Another author is put in beforehand, so that the check after the run proves the dialog
  // overwrote the record.
  SetField(record, Field::kAuthors, "Jones, K.");
  Look([](OptionsDialog& d) {
    EXPECT_EQ(d.Caption(), "Options");
    EXPECT_EQ(d.ItemText(kTemplate), "A, Y. T J");
    EXPECT_EQ(d.ItemText(kExample),
              "Smith, J., 1995. A study on the use of nosepicking as occupation therapy. "
              "Am. J. Usel. Sc. 12: 45-93\r\n");
    EXPECT_FALSE(d.IsItemEnabled(kExample));
    EXPECT_EQ(d.ItemText(kSample),
              "This is an example of the font that will be displayed in the edit-controls of "
              "your dialogs.");
    EXPECT_FALSE(d.TypeItem(kSample, "x"));  // read-only
    EXPECT_EQ(d.List(kSize).Lines(),
              (Lines{"8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}));
    EXPECT_EQ(d.List(kWeight).Lines(),
              (Lines{"Thin", "ultra light", "Light", "Normal", "Medium", "Semi bold", "Bold",
                     "Extra bold", "Black", "Heavy"}));
    EXPECT_EQ(d.List(kSet).Lines(), (Lines{"Ansi", "Default", "Symbol", "Shiftjis", "Oem"}));
    EXPECT_EQ(d.List(kFamily).Lines(),
              (Lines{"Decorative", "Don't care", "Modern", "Roman", "Script", "Swiss"}));
    // -11, 600, 0 and 34: the default settings.
    EXPECT_EQ(d.ItemText(kSize), "11");
    EXPECT_EQ(d.ItemText(kWeight), "Semi bold");
    EXPECT_EQ(d.ItemText(kSet), "Ansi");
    EXPECT_EQ(d.ItemText(kFamily), "Swiss");
    for (int id : {kTemplate, kExample, kSample}) {
      EXPECT_EQ(d.Item(id)->font(), App().dialogEditFont) << id;
    }
  });
  // The sample record stays behind.
  EXPECT_EQ(FormatRecord(record, "A|Y|T|J|K|N|P|S|R"),
            "Smith, J.|1995|A study on the use of nosepicking as occupation therapy.|"
            "Am. J. Usel. Sc. 12: 45-93|nosepicking / therapy / study|1313|Article|In|"
            "This study has been done to study the usefulness of picking noses to fight "
            "timewasting activities.\r\n");
}

TEST_F(OptionsDialogTest, HelpOpensTheOptionsKeywordAndLeavesTheDialogOpen) {
  std::vector<std::pair<ui::HelpCommand, std::string>> calls;
  ui::SetHelpRoutine([&](ui::HelpCommand command, const std::string& keyword) {
    calls.emplace_back(command, keyword);
  });
  Look([](OptionsDialog& d) {
    d.ClickItem(905);
    EXPECT_TRUE(d.IsModal());
  });
  EXPECT_EQ(calls, (std::vector<std::pair<ui::HelpCommand, std::string>>{
                       {ui::HelpCommand::kKeyword, "Options"}}));
}

// A nonzero flag counts as on even when it is not 1, which the case 7, 2 covers.
TEST_F(OptionsDialogTest, TheFlagsSetTheRadioButtonsAndTheCheckBox) {
  struct Case {
    uint8_t keywordCheck;
    uint8_t timeSlicing;
  };
  for (const Case c : {Case{1, 1}, Case{0, 0}, Case{0, 1}, Case{1, 0}, Case{7, 2}}) {
    SCOPED_TRACE(::testing::PrintToString(std::pair<int, int>(c.keywordCheck, c.timeSlicing)));
    Stored().keywordCheck = c.keywordCheck;
    Stored().timeSlicing = c.timeSlicing;
    Look([&](OptionsDialog& d) {
      EXPECT_EQ(d.IsItemChecked(kCheckOn), c.keywordCheck != 0);
      EXPECT_EQ(d.IsItemChecked(kCheckOff), c.keywordCheck == 0);
      EXPECT_EQ(d.IsItemChecked(kTimeSlicing), c.timeSlicing != 0);
    });
  }
}

TEST_F(OptionsDialogTest, StoredFontValuesSelectTheirLinesOrNone) {
  struct Case {
    int16_t height, weight, charSet, pitchAndFamily;
    int size, weightLine, set, family;  // the selected lines, -1 for none
  };
  const Case cases[] = {
      {-8, 100, 0, 82, 0, 0, 0, 0},
      {-20, 900, 255, 34, 12, 8, 4, 5},  // 900 is Black, never Heavy
      {12, 500, 128, 2, 4, 4, 3, 1},     // a cell height shows by its size
      {-21, 450, 3, 16, -1, -1, -1, -1},
      {-7, 0, 256, 0x122, -1, -1, -1, -1},  // the whole value counts, not its low byte
      {0, 1000, -1, 50, -1, 9, -1, 2},      // by hundreds: the tenth line, Heavy
      {-8, 1100, 0, 82, 0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(
        std::vector<int>{c.height, c.weight, c.charSet, c.pitchAndFamily}));
    Stored().fontHeight = c.height;
    Stored().fontWeight = c.weight;
    Stored().charSet = c.charSet;
    Stored().pitchAndFamily = c.pitchAndFamily;
    Look([&](OptionsDialog& d) {
      EXPECT_EQ(d.List(kSize).Selection(), c.size);
      EXPECT_EQ(d.List(kWeight).Selection(), c.weightLine);
      EXPECT_EQ(d.List(kSet).Selection(), c.set);
      EXPECT_EQ(d.List(kFamily).Selection(), c.family);
    });
  }
}

// Typing must reach both the example and the setting. Lower case letters stay text, so "a, 1 N."
// has just its N expanded, to 1313.
TEST_F(OptionsDialogTest, TheExampleFollowsTheTemplateAsItIsTyped) {
  struct Case {
    const char* typed;
    const char* example;
  };
  const Case cases[] = {
      {"K", "nosepicking / therapy / study\r\n"},
      {"PS", "ArticleIn\r\n"},
      {"", "\r\n"},
      {"a, 1 N.", "a, 1 1313.\r\n"},
  };
  Look([&](OptionsDialog& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      d.TypeItem(kTemplate, c.typed);
      EXPECT_EQ(d.ItemText(kExample), c.example);
      EXPECT_EQ(Stored().outputTemplate.Get(), c.typed);  // at once, before OK
    }
    // Typing stops at 254 characters.
    d.TypeItem(kTemplate, std::string(300, 'Y'));
    EXPECT_EQ(Stored().outputTemplate.Get(), std::string(254, 'Y'));
  });
}

TEST_F(OptionsDialogTest, EachFontListStoresItsValueWhenItClosesUp) {
  struct Case {
    int id;
    int line;
    int16_t Settings::*field;
    int16_t value;
  };
  const Case cases[] = {
      {kSize, 0, &Settings::fontHeight, -8},       {kSize, 12, &Settings::fontHeight, -20},
      {kWeight, 0, &Settings::fontWeight, 100},    {kWeight, 9, &Settings::fontWeight, 900},
      {kSet, 3, &Settings::charSet, 128},          {kSet, 4, &Settings::charSet, 255},
      {kFamily, 0, &Settings::pitchAndFamily, 82}, {kFamily, 4, &Settings::pitchAndFamily, 66},
  };
  Look([&](OptionsDialog& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::PrintToString(std::pair<int, int>(c.id, c.line)));
      ASSERT_TRUE(d.SelectItem(c.id, c.line));
      EXPECT_EQ(Stored().*c.field, c.value);
      // The shared font must be rebuilt at each choice, not at OK, and the sample shows it while
      // the dialog is still open.
      EXPECT_EQ(App().dialogEditFont, BuildDialogEditFont(Stored()));
      EXPECT_EQ(d.Item(kSample)->font(), App().dialogEditFont);
    }
  });
}

TEST_F(OptionsDialogTest, ClosingUpOnTheSelectedLineStoresItsValueToo) {
  Stored().fontHeight = 12;  // a cell height: the list shows "12"
  Look([](OptionsDialog& d) {
    ASSERT_EQ(d.List(kSize).Selection(), 4);
    d.SelectItem(kSize, 4);
    EXPECT_EQ(Stored().fontHeight, -12);
  });
}

// Opening gives the three edits the shared font, but a later choice is set on the sample alone.
// The second run opens with the rebuilt font, which is why the template then has 20 pixels.
TEST_F(OptionsDialogTest, SizeTwentyShowsInTheSampleAtOnceAndElsewhereNextTime) {
  Look([](OptionsDialog& d) {
    d.SelectItem(kSize, 12);
    EXPECT_EQ(Stored().fontHeight, -20);
    EXPECT_EQ(d.Item(kSample)->font().pixelSize(), 20);
    EXPECT_EQ(d.Item(kTemplate)->font().pixelSize(), 11);
    EXPECT_EQ(d.Item(kExample)->font().pixelSize(), 11);
  });
  Look([](OptionsDialog& d) {
    EXPECT_EQ(d.ItemText(kSize), "20");
    EXPECT_EQ(d.Item(kTemplate)->font().pixelSize(), 20);
  });
}

TEST_F(OptionsDialogTest, HeavyStoresNineHundredAndShowsAsBlackNextTime) {
  const int result = Run([](OptionsDialog& d) {
    d.SelectItem(kWeight, 9);
    EXPECT_EQ(d.ItemText(kWeight), "Heavy");
    EXPECT_EQ(d.Item(kSample)->font().weight(), 900);
    d.ClickItem(1);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Stored().fontWeight, 900);
  Look([](OptionsDialog& d) { EXPECT_EQ(d.ItemText(kWeight), "Black"); });
}

TEST_F(OptionsDialogTest, CancelKeepsTheTemplateAndFontButNotTheFlags) {
  const int result = Run([](OptionsDialog& d) {
    d.TypeItem(kTemplate, "T (Y)");
    d.SelectItem(kSize, 9);
    d.SelectItem(kFamily, 3);
    d.ClickItem(kCheckOff);
    d.ClickItem(kTimeSlicing);
    d.ClickItem(2);
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(Stored().outputTemplate.Get(), "T (Y)");
  EXPECT_EQ(Stored().fontHeight, -17);
  EXPECT_EQ(Stored().pitchAndFamily, 18);
  EXPECT_EQ(Stored().keywordCheck, 1);
  EXPECT_EQ(Stored().timeSlicing, 1);
  Look([](OptionsDialog& d) {
    EXPECT_TRUE(d.IsItemChecked(kCheckOn));
    EXPECT_TRUE(d.IsItemChecked(kTimeSlicing));
  });
}

// The template comes back as stored or typed: a no-break space and a lone LF stay what they are.
TEST_F(OptionsDialogTest, OkKeepsEveryByteOfTheTemplate) {
  Stored().outputTemplate.Set("A,\xA0Y.\nT J\r");
  EXPECT_EQ(Run([](OptionsDialog& d) { d.ClickItem(1); }), 1);
  EXPECT_EQ(Stored().outputTemplate.Get(), "A,\xA0Y.\nT J\r");
  EXPECT_EQ(Run([](OptionsDialog& d) {
              // The literal is split because A is a hex digit and would otherwise become part of
              // the escape.
              d.TypeItem(kTemplate,
                         "N\xA0"
                         "A");
              d.ClickItem(1);
            }),
            1);
  EXPECT_EQ(Stored().outputTemplate.Get(),
            "N\xA0"
            "A");
}

TEST_F(OptionsDialogTest, OkStoresTheTemplateAndBothFlags) {
  struct Case {
    uint8_t before;
    int radio;
    uint8_t after;
  };
  // Each case starts both flags at the same value and turns both over, the radio button by
  // choosing the other one and the check box by a click, so a flag that OK did not store shows its
  // old value.
  for (const Case c : {Case{1, kCheckOff, 0}, Case{0, kCheckOn, 1}}) {
    SCOPED_TRACE(c.radio);
    Stored().keywordCheck = c.before;
    Stored().timeSlicing = c.before;
    const int result = Run([&](OptionsDialog& d) {
      d.TypeItem(kTemplate, "N: A");
      d.ClickItem(c.radio);
      d.ClickItem(kTimeSlicing);
      d.ClickItem(1);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Stored().outputTemplate.Get(), "N: A");
    EXPECT_EQ(Stored().keywordCheck, c.after);
    EXPECT_EQ(Stored().timeSlicing, c.after);
  }
}

}  // namespace
}  // namespace litdex
