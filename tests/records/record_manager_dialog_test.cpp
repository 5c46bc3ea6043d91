// The record manager and the search result view: opening, details, the incremental search,
// select all, and the commands with their failures, in both modes.

#include "records/record_manager_dialog.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/edit_font.h"
#include "export/record_writer.h"
#include "gui_support/recorded_printer.h"
#include "input_dialog_fixture.h"
#include "records/format_record.h"
#include "records/search_result_dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using testing::IoErrorText;
using testing::RunModal;
using Lines = std::vector<std::string>;
using Ints = std::vector<int>;

// The controls a command loop turns off.
constexpr int kLoopControls[] = {1, 2, 333, 335, 574, 332, 336, 151};
// The detail controls of one record: 258 its number, 259 type, 260 status, 157 authors, 154 year,
// 155 title, 156 journal and 72 abstract. The count of selected lines, 70, stands apart because it
// shows "0" where these go blank.
constexpr int kDetailFields[] = {258, 259, 260, 157, 154, 155, 156, 72};

// Derives the other fields from the number, so that a wrong record shows up in whichever field a
// test reads: number "2" gives the year "192", "Title 2" and "Journal 2". The abstract has two
// lines, which lets the print and detail tests see how a line break inside a field is treated.
LitRecord Rec(const std::string& authors, const std::string& number, int type = 1, int status = 1) {
  LitRecord r = testing::MakeRecord({authors, number, "Title " + number});
  SetField(r, Field::kYear, "19" + number);
  SetField(r, Field::kJournal, "Journal " + number);
  SetField(r, Field::kAbstract, "Abstract " + number + "\r\nsecond line");
  r.publicationType = static_cast<uint8_t>(type);
  r.status = static_cast<uint8_t>(status);
  return r;
}

// In file order; the index lists Adams, Cole, Dunn, Evans, Smith.
std::vector<LitRecord> FiveRecords() {
  return {Rec("Smith, John Alexander and Brown", "1"), Rec("Adams, B.", "2", 0, 7),
          Rec("Cole, C.", "3", 3, 2), Rec("Dunn, D.", "4", 5, 1), Rec("Evans, E.", "5", 2, 1)};
}

// Smith's line has the first author alone, though the record holds "Smith, John Alexander and
// Brown". The edit tests use this difference to tell a line built from the index from one
// rewritten with the record's whole authors.
const Lines kFiveLines = {"Adams, B.", "Cole, C.", "Dunn, D.", "Evans, E.",
                          "Smith, John Alexander"};

// A datafile is its records' raw bytes one after the other, so joining these strings gives the
// exact file content an export should produce.
std::string Bytes(const LitRecord& r) {
  return std::string(reinterpret_cast<const char*>(&r), kRecordSize);
}

// Uses the default template, so it matches a command's output as long as the test leaves
// settings.outputTemplate as DefaultSettings made it.
std::string Formatted(const LitRecord& r) { return FormatRecord(r, kDefaultTemplate); }

// Fixture for both modes of the dialog. It replaces the clipboard, help and message box routines
// with ones that write to driver.events, so a test can compare one ordered log of dialogs, beeps,
// boxes and clipboard writes. A test queues its handlers and answers first, then calls Manage or
// Results with the steps to take in the open dialog.
class RecordManagerDialogTest : public testing::InputDialogTest {
 protected:
  RecordManagerDialogTest() {
    App().settings = DefaultSettings(dir.Path());
    App().editMode = true;
    // Reading hands back the member as it is, an empty optional included; writing replaces it and
    // logs an event. A test can thus tell an untouched clipboard from one that was set again to
    // the same text.
    ui::SetClipboardRoutines({[this] { return clipboard; },
                              [this](const std::string& text) {
                                clipboard = text;
                                driver.events.push_back("clipboard");
                              }});
    ui::SetHelpRoutine([this](ui::HelpCommand, const std::string& keyword) {
      driver.events.push_back("help " + keyword);
    });
    // As the fixture's, and noting whether the open dialog's command controls were off.
    SetMessageBoxRoutine(
        [this](const std::string& text, const std::string& caption, unsigned style) {
          driver.events.push_back("message " + caption + ": " + text);
          shown.push_back({text, caption, style});
          // open is set just while a test's steps run, so boxes shown while the dialog is still
          // being opened add nothing here. Inside the steps there is one entry for each box, in
          // step with shown.
          if (open) controlsOff.push_back(LoopControlsOff(*open));
          // Without a queued answer a yes/no box gets No, so nothing is deleted or replaced unless
          // the test asks for it. The mask keeps the low four bits of the style, which hold the
          // kind of buttons, and drops the icon bits.
          if (answers.empty()) return (style & 0xF) == kMbYesNo ? kIdNo : kIdOk;
          const int answer = answers.front();
          answers.pop_front();
          return answer;
        });
  }
  // The installed routines capture this fixture, so they have to be taken out before it is
  // destroyed; a later call would otherwise reach a dead object.
  ~RecordManagerDialogTest() override {
    ui::SetClipboardRoutines({});
    ui::SetHelpRoutine(nullptr);
  }

  // Not the opposite of LoopControlsOn: with some controls on and some off both return false, so a
  // half restored dialog fails either check.
  static bool LoopControlsOff(const ui::Dialog& d) {
    for (int id : kLoopControls) {
      if (d.IsItemEnabled(id)) return false;
    }
    return true;
  }
  static bool LoopControlsOn(const ui::Dialog& d) {
    for (int id : kLoopControls) {
      if (!d.IsItemEnabled(id)) return false;
    }
    return true;
  }

  // Runs the dialog with `drive`, noting it as the open one meanwhile.
  template <class D>
  int RunOn(const std::function<void(D&)>& drive) {
    // The pointer is cleared before EndIfOpen, so a box that comes up while the helper closes the
    // dialog is not counted in controlsOff. Steps that click button 2 themselves close the dialog
    // while the pointer is still set.
    return RunModal<D>(
        [&](D& d) {
          open = &d;
          drive(d);
          open = nullptr;
          EndIfOpen(d);
        },
        nullptr);
  }
  int Manage(const std::function<void(RecordManagerDialog&)>& drive) { return RunOn(drive); }
  int Results(const std::function<void(SearchResultDialog&)>& drive) { return RunOn(drive); }
  // Runs one mode or the other on the same steps.
  int Run(bool results, const std::function<void(ui::Dialog&)>& drive) {
    // The two dialog types share the ui::Dialog base, and the wrapping lambda narrows each to it,
    // so one set of steps can serve both modes.
    if (results) return Results([&](SearchResultDialog& d) { drive(d); });
    return Manage([&](RecordManagerDialog& d) { drive(d); });
  }

  // The next file dialog names this file in the datafile's directory.
  void StoreAs(const std::string& name) {
    // Handlers queue up by dialog name and each serves one opening. Two calls to StoreAs therefore
    // answer two file dialogs in the order of the calls. Item 100 is the name field and 1 accepts
    // it.
    driver.On("STOREFILE", [name](ui::Dialog& d) {
      d.TypeItem(100, name);
      d.ClickItem(1);
    });
  }
  // The rewrite on leaving: the saving and the loading dialog run by themselves.
  void ExpectRewrite() {
    // The empty handlers press nothing, as these two dialogs end by themselves. They are
    // registered so that a test has to announce a rewrite before one takes place.
    driver.On("SAVING", [](ui::Dialog&) {});
    driver.On("LOADING", [](ui::Dialog&) {});
  }
  static void Toggle(ui::Dialog& d, const Ints& lines) {
    for (int line : lines) d.ToggleItem(151, line);
  }
  // Each list line's record, as the details show it.
  static Lines NumbersByLine(ui::Dialog& d) {
    // Goes through the details instead of the list texts, because a list line could look right and
    // still lead to another record after a delete. It replaces the selection as it goes and leaves
    // the last line selected.
    Lines numbers;
    for (int line = 0; line < d.List(151).Count(); ++line) {
      d.SelectItem(151, line);
      numbers.push_back(d.ItemText(258));
    }
    return numbers;
  }
  int Count(const std::string& event) const {
    // Compares whole event strings: "open ADD" does not count "close ADD 2", and a message is
    // counted only under its full caption and text.
    return static_cast<int>(std::count(driver.events.begin(), driver.events.end(), event));
  }

  // Set by RunOn while a test's steps run, null otherwise. It is not owned.
  ui::Dialog* open = nullptr;
  std::vector<bool> controlsOff;
  // Empty until a command or a test puts a text there.
  std::optional<std::string> clipboard;
};

TEST_F(RecordManagerDialogTest, OpensOnTheIndexWithLineZeroAndItsDetails) {
  UseRecords(FiveRecords());
  App().settings.fontHeight = -20;
  // The dialog takes the font object and not the setting, so the font has to be built again after
  // fontHeight changes. A height of -20 means 20 pixels, which is what the controls are checked
  // for below.
  App().dialogEditFont = BuildDialogEditFont(App().settings);
  RecordManagerDialog dialog(nullptr);
  // Taken before the dialog is shown, so that any centring on opening would show as a difference.
  const QPoint templatePlace = dialog.Widget()->pos();
  testing::RunModalOn(dialog, [&](ui::Dialog& d) {
    EXPECT_EQ(d.Caption(), "File:lit.lxf");
    EXPECT_EQ(d.Widget()->pos(), templatePlace);  // not centred
    EXPECT_EQ(d.List(151).Lines(), kFiveLines);
    EXPECT_EQ(d.List(151).SelectedLines(), Ints{0});
    EXPECT_EQ(d.FocusedItem(), 151);
    EXPECT_EQ(d.ItemText(1), "&Edit");
    EXPECT_EQ(d.ItemText(2), "&Cancel");
    EXPECT_EQ(d.ItemText(336), "Select all");
    for (int id : {69, 157, 154, 155, 156, 72}) {
      EXPECT_EQ(d.Item(id)->font().pixelSize(), 20) << id;
    }
    // Adams: type 0 and status 7.
    const Lines details = {"1",       "2",         "Error",
                           "Out",     "Adams, B.", "192",
                           "Title 2", "Journal 2", "Abstract 2\r\nsecond line"};
    const int ids[] = {70, 258, 259, 260, 157, 154, 155, 156, 72};
    for (size_t i = 0; i < details.size(); ++i) EXPECT_EQ(d.ItemText(ids[i]), details[i]) << ids[i];
    d.ClickItem(2);
  });
  EXPECT_EQ(driver.events, (Lines{"open SELECT", "close SELECT 2"}));
}

TEST_F(RecordManagerDialogTest, DetailsFollowTheFocusedLineAndCountTheSelection) {
  UseRecords(FiveRecords());
  Manage([&](RecordManagerDialog& d) {
    d.SelectItem(151, 1);
    EXPECT_EQ(d.ItemText(258), "3");
    EXPECT_EQ(d.ItemText(259), "Report");
    EXPECT_EQ(d.ItemText(260), "Out");
    Toggle(d, {3, 4});  // Smith has the focus now
    EXPECT_EQ(d.ItemText(70), "3");
    EXPECT_EQ(d.ItemText(258), "1");
    EXPECT_EQ(d.ItemText(157), "Smith, John Alexander and Brown");
    EXPECT_EQ(d.ItemText(259), "Article");
    EXPECT_EQ(d.ItemText(260), "In");
  });
}

TEST_F(RecordManagerDialogTest, TheSearchFieldMovesToTheFirstLineAtOrAfterItsText) {
  UseDatafile({{"Nagel", "5"},
               {"M\xFCller, A.", "4"},
               {"Adams", "1"},
               {"Muller, B.", "3"},
               {"Meyer", "2"}});
  Manage([&](RecordManagerDialog& d) {
    // The list sorts the accented M\xFCller after Muller, B., whereas the search folds the accent
    // away. The list is therefore not in the search's own order, and a step below depends on that.
    ASSERT_EQ(d.List(151).Lines(),
              (Lines{"Adams", "Meyer", "Muller, B.", "M\xFCller, A.", "Nagel"}));
    const struct {
      const char* typed;
      Ints selected;
      const char* number;  // of the focused line
    } steps[] = {
        {"ME", {1}, "2"},
        {"m\xFCl", {2}, "3"},        // accents and case do not count
        {"a", {2}, "3"},             // a match on line 0 changes nothing
        {"m\xDCLLER, c", {4}, "5"},  // M\xFCller, A. folds to Muller, A., before it
        {"zz", {4}, "5"},            // no match changes nothing
        {"", {0}, "1"},              // an empty text goes back to line 0
    };
    // The steps run in one dialog and build on each other: "a" and "zz" are expected to keep the
    // line that the step before them reached, so their order matters.
    for (const auto& s : steps) {
      d.TypeItem(69, s.typed);
      EXPECT_EQ(d.List(151).SelectedLines(), s.selected) << s.typed;
      EXPECT_EQ(d.List(151).CaretLine(), s.selected.back()) << s.typed;
      EXPECT_EQ(d.ItemText(258), s.number) << s.typed;
    }
    // Only the focused line gives way to the match; other selected lines stay.
    Toggle(d, {3});
    d.TypeItem(69, "nag");
    EXPECT_EQ(d.List(151).SelectedLines(), (Ints{0, 4}));
    EXPECT_EQ(d.ItemText(70), "2");
  });
}

TEST_F(RecordManagerDialogTest, SelectAllTwiceSelectsEveryLineThenNone) {
  UseRecords(FiveRecords());
  Manage([&](RecordManagerDialog& d) {
    // The button goes by a flag of its own and not by the number of selected lines. Its caption
    // changes with the flag: "Select all" on opening, "&Unselect all" after the first click,
    // "&Select all" after the second.
    d.ClickItem(336);
    EXPECT_EQ(d.List(151).SelectedLines(), (Ints{0, 1, 2, 3, 4}));
    EXPECT_EQ(d.ItemText(336), "&Unselect all");
    EXPECT_EQ(d.ItemText(70), "5");
    d.ClickItem(336);
    EXPECT_EQ(d.List(151).SelectedLines(), Ints{});
    EXPECT_EQ(d.ItemText(336), "&Select all");
    EXPECT_EQ(d.ItemText(70), "0");
    // Other selections leave the flag: after Select all and a click, the button unselects.
    d.ClickItem(336);
    // The click leaves a single line selected but does not reset the flag, so the next press
    // clears the selection instead of selecting all five lines.
    d.SelectItem(151, 2);
    d.ClickItem(336);
    EXPECT_EQ(d.List(151).SelectedLines(), Ints{});
    EXPECT_EQ(d.ItemText(336), "&Select all");
  });
}

TEST_F(RecordManagerDialogTest, EditRunsTheInputDialogForEachSelectedRecord) {
  UseRecords(FiveRecords());
  for (const char* authors : {"Zimmermann, Xaver and Yves Brown", "Baker, Q."}) {
    driver.On("ADD", [authors](ui::Dialog& d) {
      EXPECT_EQ(d.ItemText(146), "Changing");
      d.TypeItem(131, authors);
      d.ClickItem(1);
    });
  }
  Manage([&](RecordManagerDialog& d) {
    Toggle(d, {2});  // Adams and Dunn
    d.ClickItem(1);
    // Each line shows its record's whole new authors; the index keeps its order.
    EXPECT_EQ(d.List(151).Lines(), (Lines{"Zimmermann, Xaver and Yves Brown", "Cole, C.",
                                          "Baker, Q.", "Evans, E.", "Smith, John Alexander"}));
    EXPECT_EQ(d.List(151).SelectedLines(), (Ints{0, 2}));
    // The focus the dialog gets back when it is active again.
    EXPECT_EQ(d.Widget()->focusWidget(), d.Item(151));
    EXPECT_EQ(d.ItemText(157), "Baker, Q.");  // the focused line's record
  });
  const std::vector<LitRecord> records = FileRecords();
  EXPECT_EQ(GetField(records[1], Field::kAuthors), "Zimmermann, Xaver and Yves Brown");
  EXPECT_EQ(GetField(records[3], Field::kAuthors), "Baker, Q.");
}

TEST_F(RecordManagerDialogTest, DoubleClickAndRightClickEditAndACancelledEditShowsAllAuthors) {
  const std::function<void(ui::Dialog&)> ways[] = {
      [](ui::Dialog& d) { d.DoubleClickItem(151, 4); },
      [](ui::Dialog& d) {
        d.SelectItem(151, 4);
        d.RightClick();
      },
  };
  for (const auto& edit : ways) {
    // The second way needs the first way's list line back at its short form, so the file and the
    // index are made anew for each.
    UseRecords(FiveRecords());
    driver.On("ADD", [](ui::Dialog& d) {
      EXPECT_EQ(d.ItemText(131), "Smith, John Alexander and Brown");
      d.ClickItem(2);
    });
    Manage([&](RecordManagerDialog& d) {
      edit(d);
      EXPECT_EQ(d.List(151).Text(4), "Smith, John Alexander and Brown");
    });
  }
}

TEST_F(RecordManagerDialogTest, EditStopsOnceTheDatafileCannotBeOpened) {
  UseRecords(FiveRecords());
  driver.On("ADD", [](ui::Dialog& d) { d.ClickItem(2); });
  Manage([&](RecordManagerDialog& d) {
    Toggle(d, {1, 2});
    // Injected after the dialog is open and the lines are selected, so the fault meets the edit
    // command and not the reads that fill the list and the details.
    io::InjectPathFault(DatafilePath(), io::Op::kOpen, io::kFileNotFound);
    d.ClickItem(1);
    EXPECT_EQ(d.List(151).Lines(), kFiveLines);
  });
  EXPECT_EQ(Count("open ADD"), 1);  // not one for each of the three lines
  EXPECT_EQ(shown.at(0).text, IoErrorText(42, 2, 1));
}

TEST_F(RecordManagerDialogTest, AFontChosenInTheOptionsShowsAtOnce) {
  UseRecords(FiveRecords());
  driver.On("OPTIONS", [](ui::Dialog& d) {
    d.SelectItem(104, 12);  // 20
    d.ClickItem(1);
  });
  Manage([&](RecordManagerDialog& d) {
    // Button 68 opens the options. No new dialog is made: the controls of the open one have to
    // take the new font, the search field 69 included.
    d.ClickItem(68);
    for (int id : {69, 157, 154, 155, 156, 72}) {
      EXPECT_EQ(d.Item(id)->font().pixelSize(), 20) << id;
    }
  });
}

TEST_F(RecordManagerDialogTest, CommandsWithoutASelectedLineBeepAndDoNothingElse) {
  UseRecords(FiveRecords());
  const std::string before = FileBytes();
  Manage([&](RecordManagerDialog& d) {
    d.ClickItem(336);
    d.ClickItem(336);  // nothing selected now
    driver.events.clear();
    // The buttons are edit (1), delete (333), convert (335), export (574) and clipboard (332).
    // Comparing the whole log shows that no box or dialog follows the beep.
    for (int id : {1, 333, 335, 574, 332}) {
      d.ClickItem(id);
      EXPECT_EQ(driver.events, Lines{"beep"}) << id;
      driver.events.clear();
    }
    d.ClickItem(2);
  });
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(RecordManagerDialogTest, DeletingEveryLineEmptiesTheDetailsAndLeavingRewritesTheFile) {
  UseRecords(FiveRecords());
  answers = {kIdYes};
  ExpectRewrite();
  const int result = Manage([&](RecordManagerDialog& d) {
    // With every line gone there is no focused record left, so this also covers the details of an
    // empty list. The index is emptied at once, while the file waits until the dialog is left.
    d.ClickItem(336);
    d.ClickItem(333);
    EXPECT_EQ(d.List(151).Count(), 0);
    for (int id : kDetailFields) EXPECT_EQ(d.ItemText(id), "") << id;
    EXPECT_EQ(d.ItemText(70), "0");
    EXPECT_TRUE(LoopControlsOn(d));
    EXPECT_EQ(App().index.Count(), 0);
    EXPECT_EQ(FileRecords().size(), 5u);  // the records stay until the dialog is left
    d.ClickItem(2);
  });
  EXPECT_EQ(result, 2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Are you sure you want to delete the 5 selected records?");
  EXPECT_EQ(shown[0].caption, "Warning");
  EXPECT_EQ(shown[0].style, kMbYesNo | kMbIconQuestion);
  // The order is part of the check: the beep comes before the question, and saving and loading
  // both finish before the manager itself closes with 2.
  EXPECT_EQ(driver.events,
            (Lines{"open SELECT", "beep",
                   "message Warning: Are you sure you want to delete the 5 selected records?",
                   "open SAVING", "close SAVING 1", "open LOADING", "close LOADING 1",
                   "close SELECT 2"}));
  EXPECT_EQ(FileBytes(), "");
  EXPECT_EQ(App().index.Count(), 0);
}

TEST_F(RecordManagerDialogTest, DeletingSomeLinesKeepsTheOthersOnTheirRecords) {
  UseRecords(FiveRecords());
  answers = {kIdYes};
  ExpectRewrite();
  Manage([&](RecordManagerDialog& d) {
    d.SelectItem(151, 1);
    Toggle(d, {3});  // Cole and Evans
    d.ClickItem(333);
    EXPECT_EQ(d.List(151).Lines(), (Lines{"Adams, B.", "Dunn, D.", "Smith, John Alexander"}));
    EXPECT_EQ(d.List(151).SelectedLines(), Ints{});
    // After the delete the lines have moved up, Dunn from 2 to 1 and Smith from 4 to 2. Reading
    // the numbers 2, 4 and 1 proves that each line still leads to its own record.
    EXPECT_EQ(NumbersByLine(d), (Lines{"2", "4", "1"}));
    d.ClickItem(2);
  });
  // Rewritten in index order and loaded again.
  EXPECT_EQ(testing::AuthorsInFile(DatafilePath()),
            (Lines{"Adams, B.", "Dunn, D.", "Smith, John Alexander and Brown"}));
  ASSERT_EQ(App().index.Count(), 3);
  // Smith was the first record of the old file. The rewrite put the records in index order, so
  // Smith is now the third, at position 2, and the reloaded index has to know it.
  EXPECT_EQ(App().index.At(2).position, 2);
}

TEST_F(RecordManagerDialogTest, LeavingWithoutADeleteLeavesTheFileAlone) {
  UseRecords(FiveRecords());
  // Two days back, so that any write to the file, even one of identical bytes, would show in its
  // time stamp.
  const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  std::filesystem::last_write_time(DatafilePath(), past);
  // Listed again as it is now: a time set behind the program's back is a change of the file.
  App().index.Clear();
  testing::FakeProgress progress;
  ASSERT_TRUE(LoadDatafile(App().datafile, App().index, progress));
  const std::string before = FileBytes();
  // Both commands are started and abandoned: the edit is cancelled and the delete is answered No.
  // Neither may mark the file for a rewrite, so no SAVING or LOADING appears in the log.
  answers = {kIdNo};
  driver.On("ADD", [](ui::Dialog& d) { d.ClickItem(2); });
  Manage([&](RecordManagerDialog& d) {
    d.ClickItem(1);
    d.ClickItem(333);  // asked, and answered No
    EXPECT_EQ(d.List(151).Lines(), kFiveLines);
    d.ClickItem(2);
  });
  EXPECT_EQ(driver.events,
            (Lines{"open SELECT", "open ADD", "close ADD 2", "beep",
                   "message Warning: Are you sure you want to delete the 1 selected records?",
                   "close SELECT 2"}));
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(std::filesystem::last_write_time(DatafilePath()), past);
  EXPECT_EQ(App().index.Count(), 5);
}

TEST_F(RecordManagerDialogTest, TheResultViewListsTheHitsAndDeletesThemSilentlyWhenNoneIsChosen) {
  UseRecords(FiveRecords());
  // Hits are line numbers of the index, not positions in the file: 1, 3 and 4 are Cole, Evans and
  // Smith, whose numbers are 3, 5 and 1.
  App().searchHitList = {1, 3, 4};  // Cole, Evans, Smith
  const int result = Results([&](SearchResultDialog& d) {
    EXPECT_EQ(d.Caption(), "Found matches during search");
    EXPECT_EQ(d.List(151).Lines(), (Lines{"Cole, C.", "Evans, E.", "Smith, John Alexander"}));
    EXPECT_EQ(d.ItemText(2), "&Return");
    EXPECT_EQ(d.ItemText(1), "&Edit");
    EXPECT_EQ(d.ItemText(258), "3");
    EXPECT_EQ(NumbersByLine(d), (Lines{"3", "5", "1"}));
    d.ClickItem(336);
    d.ClickItem(336);
    driver.events.clear();
    // With no line selected the result view gives neither a beep nor a question, unlike the
    // manager, which beeps for the same button.
    d.ClickItem(333);
    EXPECT_EQ(driver.events, Lines{});
    d.ClickItem(2);
  });
  EXPECT_EQ(result, 2);
}

TEST_F(RecordManagerDialogTest, DeletingResultLinesCorrectsTheHitsOfTheOthers) {
  std::vector<LitRecord> records;
  for (char c = 'A'; c <= 'H'; ++c) records.push_back(Rec(std::string(1, c), std::string(1, c)));
  UseRecords(records);
  App().searchHitList = {0, 2, 3, 5, 6, 7};  // A C D F G H
  answers = {kIdYes};
  ExpectRewrite();
  Results([&](SearchResultDialog& d) {
    d.SelectItem(151, 1);
    Toggle(d, {4});  // the second and the fifth line: C and G
    d.ClickItem(333);
    EXPECT_EQ(d.List(151).Lines(), (Lines{"A", "D", "F", "H"}));
    EXPECT_EQ(App().searchHitList, (Ints{0, 2, 4, 5}));
    EXPECT_EQ(NumbersByLine(d), (Lines{"A", "D", "F", "H"}));
    d.ClickItem(2);
  });
  EXPECT_EQ(testing::AuthorsInFile(DatafilePath()), (Lines{"A", "B", "D", "E", "F", "H"}));
}

// After a delete in the result view, the index is made anew from the file on leaving. The
// later outputs of the search must still find the records the hits were on: the reload orders
// equal keys the other way round, and a failed rewrite brings the deleted records back.
TEST_F(RecordManagerDialogTest, AfterLeavingTheResultViewTheHitsStayOnTheirRecords) {
  const struct {
    const char* what;
    bool rewriteFails;
    Lines authorsInFile;
  } cases[] = {{"rewritten", false, {"B", "S", "S"}},
               {"rewrite failed", true, {"A", "S", "S", "B"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // In the index: A, B, then the later S (number 3) before the earlier (number 2).
    UseRecords({Rec("A", "1"), Rec("S", "2"), Rec("S", "3"), Rec("B", "4")});
    App().searchHitList = {0, 3};  // A and S number 2
    answers = {kIdYes};
    ExpectRewrite();
    Results([&](SearchResultDialog& d) {
      d.SelectItem(151, 0);
      d.ClickItem(333);  // A
      // Armed after the delete and just before leaving, so the first write it meets belongs to the
      // rewrite of the file.
      if (c.rewriteFails) io::InjectFault(io::Op::kWrite, 1, io::kDiskWrite);
      d.ClickItem(2);
    });
    io::ClearFaults();
    EXPECT_EQ(testing::AuthorsInFile(DatafilePath()), c.authorsInFile);
    ASSERT_EQ(App().searchHitList.size(), 1u);
    const IndexEntry& hit = App().index.At(App().searchHitList[0]);
    EXPECT_EQ(hit.number, 2);
  }
}

TEST_F(RecordManagerDialogTest, ExportCreatesADatafileAndASecondExportAppendsToIt) {
  const std::vector<LitRecord> records = FiveRecords();
  UseRecords(records);
  // The name without an ending and the one with .lxf lead to the same file, so the second export
  // finds the first one's records there.
  StoreAs("out");
  StoreAs("out.lxf");
  Manage([&](RecordManagerDialog& d) {
    // Smith is selected before Adams, yet Adams is written first: the command walks the list from
    // the top and ignores the order of selection.
    d.SelectItem(151, 4);
    Toggle(d, {0});  // Adams and Smith, in list order
    d.ClickItem(574);
    EXPECT_EQ(App().fileDialogMode, 3);
    d.SelectItem(151, 2);
    d.ClickItem(574);
    EXPECT_TRUE(LoopControlsOn(d));
  });
  EXPECT_EQ(testing::ReadBytes(dir.File("out.lxf")),
            Bytes(records[1]) + Bytes(records[0]) + Bytes(records[3]));
}

// A name ending in .bib, .ris or .json gets the selected records in that format: RIS twice is
// both exports one after the other, CSL JSON (one array) is replaced once the user says Yes.
TEST_F(RecordManagerDialogTest, ExportWritesTheFormatTheNameAsksFor) {
  const std::vector<LitRecord> records = FiveRecords();
  UseRecords(records);
  const std::vector<LitRecord> two = {records[1], records[0]};  // Adams and Smith, in list order
  const std::string ris = ExportRecords(ExportFormat::kRis, two);
  const std::string json = ExportRecords(ExportFormat::kCslJson, two);
  const struct {
    const char* name;
    std::string file;
  } steps[] = {
      {"x.bib", ExportRecords(ExportFormat::kBibtex, two)},
      {"x.ris", ris},
      {"x.ris", ris + ris},
      {"x.json", json},
      {"x.json", json},  // after Yes
      {"x.LXF", Bytes(records[1]) + Bytes(records[0])},
  };
  // All six file dialogs are answered in advance, in the order of the steps. The repeated names
  // matter: the second x.ris finds the first export, and the second x.json brings the question for
  // which the single Yes is queued.
  for (const auto& step : steps) StoreAs(step.name);
  answers.push_back(kIdYes);
  Manage([&](RecordManagerDialog& d) {
    d.SelectItem(151, 4);
    Toggle(d, {0});
    for (const auto& step : steps) {
      d.ClickItem(574);
      EXPECT_EQ(testing::ReadBytes(dir.File(step.name)), step.file) << step.name;
      EXPECT_TRUE(LoopControlsOn(d));
    }
  });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, MessageText(19));
  EXPECT_EQ(shown[0].caption, "Filename duplication");
  EXPECT_EQ(shown[0].style, kMbYesNo | kMbIconQuestion);
  EXPECT_EQ(Count("beep"), 1);

  // No keeps the file as it is.
  StoreAs("x.json");
  Manage([&](RecordManagerDialog& d) { d.ClickItem(574); });
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(testing::ReadBytes(dir.File("x.json")), json);
}

TEST_F(RecordManagerDialogTest, ExportRefusesAnExistingFileThatIsNoDatafile) {
  const std::vector<LitRecord> records = FiveRecords();
  // The first text is shorter than a record and the second is one record and five bytes long, so
  // neither length is a multiple of kRecordSize.
  UseRecords(records);
  // A short text would be overwritten from its start, a longer one at its end.
  const std::string texts[] = {"notes of a day\r\n", std::string(kRecordSize + 5, 'x')};
  for (const std::string& text : texts) {
    testing::WriteBytes(dir.File("notes.lxf"), text);
    shown.clear();
    StoreAs("notes.lxf");
    Manage([&](RecordManagerDialog& d) {
      d.ClickItem(574);
      EXPECT_TRUE(LoopControlsOn(d));
    });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, MessageText(127));
    EXPECT_EQ(testing::ReadBytes(dir.File("notes.lxf")), text);
  }
  // A datafile of whole records still takes them at its end.
  testing::WriteBytes(dir.File("notes.lxf"), Bytes(records[2]));
  shown.clear();
  StoreAs("notes.lxf");
  Manage([&](RecordManagerDialog& d) { d.ClickItem(574); });
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(testing::ReadBytes(dir.File("notes.lxf")), Bytes(records[2]) + Bytes(records[1]));
}

TEST_F(RecordManagerDialogTest, ConvertWritesANewTextFileOrAppendsToAnExistingOne) {
  const std::vector<LitRecord> records = FiveRecords();
  UseRecords(records);
  testing::WriteBytes(dir.File("old.txt"), "Old text\r\n");
  StoreAs("new.txt");
  StoreAs("old.txt");
  // The third opening is cancelled. It comes after two successful conversions, so the check of the
  // directory also shows that the cancelled one leaves no temporary file behind.
  driver.On("STOREFILE", [](ui::Dialog& d) { d.ClickItem(2); });
  Manage([&](RecordManagerDialog& d) {
    Toggle(d, {3});  // Adams and Evans
    d.ClickItem(335);
    // The file dialog is shared between commands, and this value tells it what it is opened for: 2
    // for a conversion, 3 for an export.
    EXPECT_EQ(App().fileDialogMode, 2);
    d.SelectItem(151, 1);
    d.ClickItem(335);
    d.ClickItem(335);  // cancelled: nothing written
  });
  EXPECT_EQ(testing::ReadBytes(dir.File("new.txt")), Formatted(records[1]) + Formatted(records[4]));
  EXPECT_EQ(testing::ReadBytes(dir.File("old.txt")), "Old text\r\n" + Formatted(records[2]));
  EXPECT_FALSE(io::Exists(dir.File("######.tmp")));
  std::vector<io::DirEntry> entries;
  io::ListDirectory(dir.Path(), entries);
  EXPECT_EQ(entries.size(), 3u);  // lit.lxf, new.txt, old.txt
}

// The datafile itself, another one, or a new file under a datafile's name: the text would be
// read as records.
TEST_F(RecordManagerDialogTest, ConvertRefusesADatafileAsItsTarget) {
  UseRecords(FiveRecords());
  testing::WriteDatafile(dir.File("other.lxf"), {{"Old", "9"}});
  const std::string other = testing::ReadBytes(dir.File("other.lxf"));
  const struct {
    const char* target;
    int message;
  } cases[] = {{"lit.lxf", 124}, {"other.lxf", 126}, {"NEW.LXF", 126}};
  for (const auto& c : cases) {
    // Read anew for each case, since each target must leave the open datafile untouched, not just
    // the case that names it.
    const std::string before = FileBytes();
    shown.clear();
    StoreAs(c.target);
    Manage([&](RecordManagerDialog& d) { d.ClickItem(335); });
    ASSERT_FALSE(shown.empty()) << c.target;
    EXPECT_EQ(shown[0].text, MessageText(c.message)) << c.target;
    EXPECT_EQ(FileBytes(), before) << c.target;
    EXPECT_EQ(testing::ReadBytes(dir.File("other.lxf")), other) << c.target;
    EXPECT_FALSE(io::Exists(dir.File("NEW.LXF"))) << c.target;
    EXPECT_FALSE(io::Exists(dir.File("######.tmp"))) << c.target;
  }
}

TEST_F(RecordManagerDialogTest, ClipboardTakesTheTextsOfTheSelectedRecords) {
  const std::vector<LitRecord> records = FiveRecords();
  UseRecords(records);
  Manage([&](RecordManagerDialog& d) {
    Toggle(d, {1, 2});
    d.ClickItem(332);
  });
  EXPECT_EQ(clipboard, Formatted(records[1]) + Formatted(records[2]) + Formatted(records[3]));
  EXPECT_EQ(Count("beep"), 1);
}

TEST_F(RecordManagerDialogTest, ClipboardTextStopsAt65529Characters) {
  std::vector<LitRecord> records;
  for (int i = 0; i < 50; ++i) {
    // Three-digit names from A100 to A149 sort in the order they are made, so the first record in
    // the list is the one whose abstract is all 'a'.
    records.push_back(Rec("A" + std::to_string(100 + i), std::to_string(i)));
    SetField(records.back(), Field::kAbstract, std::string(1499, static_cast<char>('a' + i % 26)));
  }
  UseRecords(records);
  // Reduces each text to its abstract and a line end, 1499 + 2 = 1501 characters. Fifty of them
  // make 75050, well above the limit: 43 whole texts take 64543 and the 44th is cut after 986.
  App().settings.outputTemplate.Set("R");
  Manage([&](RecordManagerDialog& d) {
    d.ClickItem(336);
    d.ClickItem(332);
  });
  ASSERT_TRUE(clipboard);
  EXPECT_EQ(clipboard->size(), 65529u);
  EXPECT_EQ(clipboard->substr(0, 1501), std::string(1499, 'a') + "\r\n");
}

TEST_F(RecordManagerDialogTest, PrintGivesEachLineOfARecordsTextItsOwnWrappedLines) {
  std::vector<LitRecord> records = FiveRecords();
  SetField(records[1], Field::kAbstract,
           "First line.\r\nA second line that is long enough to be wrapped, since it has more "
           "than sixty-five characters.\r\nLast.");
  UseRecords(records);
  // Authors and abstract on lines of their own, so a record's text has line breaks both from the
  // template and from the field.
  App().settings.outputTemplate.Set("A\r\nR");
  testing::RecordedPrinter printer;
  Manage([&](RecordManagerDialog& d) {
    Toggle(d, {1});  // Adams and Cole
    d.ClickItem(71);
    EXPECT_TRUE(LoopControlsOn(d));
  });
  // The long line breaks after "has ", at 62 characters, as "more" would bring it to 66. "Last."
  // still starts a new line instead of joining the wrapped rest. The second number runs on from 8
  // to 9 between the two records, so both share a page.
  EXPECT_EQ(
      printer.lines,
      (Lines{"print start \"Litdex 3.64, selected records\"", "print 1 4 10 \"Adams, B.\"",
             "print 1 5 10 \"First line.\"",
             "print 1 6 10 \"A second line that is long enough to be wrapped, since it has \"",
             "print 1 7 10 \"more than sixty-five characters.\"", "print 1 8 10 \"Last.\"",
             "print 1 9 10 \"Cole, C.\"", "print 1 10 10 \"Abstract 3\"",
             "print 1 11 10 \"second line\"", "print newpage", "print end"}));
}

TEST_F(RecordManagerDialogTest, PrintWithoutAPrinterPrintsNothing) {
  UseRecords(FiveRecords());
  // This printer refuses to start. The command has to stop at the message, without a page or an
  // end call, and leave the datafile closed.
  testing::RecordedPrinter printer(false);
  Manage([&](RecordManagerDialog& d) { d.ClickItem(71); });
  EXPECT_EQ(shown.at(0).text, "Printer initialization failed");
  EXPECT_EQ(printer.lines, Lines{});
  EXPECT_FALSE(App().datafile.file.IsOpen());
}

TEST_F(RecordManagerDialogTest, HelpAndTheConversionFileDependOnTheMode) {
  const struct {
    bool results;
    const char* topic;
    const char* temporary;
  } modes[] = {{false, "Manage records", "######.tmp"},
               {true, "Show search result", "@@@@@@@@.tmp"}};
  for (const auto& m : modes) {
    UseRecords(FiveRecords());
    App().searchHitList = {0, 1};
    driver.events.clear();
    shown.clear();
    // The temporary file cannot be made: reported, and no file dialog follows.
    io::InjectPathFault(dir.File(m.temporary), io::Op::kCreate, io::kAccessDenied);
    Run(m.results, [&](ui::Dialog& d) {
      d.ClickItem(905);
      d.ClickItem(335);
      EXPECT_TRUE(LoopControlsOn(d));
    });
    // Entry 0 is the opening of the dialog itself, so the help call is entry 1.
    EXPECT_EQ(driver.events.at(1), std::string("help ") + m.topic);
    ASSERT_EQ(shown.size(), 2u) << m.topic;
    EXPECT_EQ(shown[0].text, IoErrorText(120, 5, 91));
    // One failure shows two boxes, the error and its explanation, and the controls have to be off
    // during both. They are back on once the click returns, as checked in the steps.
    EXPECT_EQ(controlsOff, (std::vector<bool>{true, true}));
    controlsOff.clear();
    EXPECT_EQ(Count("open STOREFILE"), 0);
  }
}

TEST_F(RecordManagerDialogTest, AListThatRunsOutOfSpaceEndsTheDialogWithThree) {
  UseRecords(FiveRecords());
  RecordManagerDialog dialog(nullptr);
  // Has to be set before the dialog runs, as the list is filled on opening. Three lines fit and
  // the fourth of the five fails, so the steps never matter and the log has no "open SELECT".
  dialog.List(151).SetCapacity(3);
  EXPECT_EQ(testing::RunModalOn(dialog, [](ui::Dialog&) {}), 3);
  EXPECT_EQ(driver.events, (Lines{"beep", "message Warning: " + MessageText(64)}));
  EXPECT_EQ(shown.at(0).style, kMbOk | kMbIconInformation);
}

// Every file failure of the commands, with its message and site code, and what survives.
class RecordManagerFailureTest : public RecordManagerDialogTest {
 protected:
  // Runs the mode with lines 0 and 1 (Adams, Cole) selected, the fault injected just before
  // the command's button is pressed.
  void RunCommand(bool results, int button, const std::function<void()>& inject) {
    UseRecords(FiveRecords());
    App().searchHitList = {0, 1, 2};
    Run(results, [&](ui::Dialog& d) {
      Toggle(d, {1});
      driver.events.clear();
      shown.clear();
      // Comes after the selection because moving to a line reads its record too. Injected earlier,
      // a fault on the n-th read would be used up by the details instead of the command.
      inject();
      d.ClickItem(button);
      EXPECT_TRUE(LoopControlsOn(d));
    });
    // Checked after every command, since a failure in the middle of a loop must not leave the
    // datafile open.
    EXPECT_FALSE(App().datafile.file.IsOpen());
  }
  // The first box of the failure, and that it came while the loop controls were off.
  void ExpectFailure(int message, int error, int site) {
    // An ASSERT leaves just this helper, not the calling test, but it keeps the element access
    // below from reading an empty vector.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].text, IoErrorText(message, error, site));
    ASSERT_FALSE(controlsOff.empty());
    EXPECT_TRUE(controlsOff[0]);
    // Cases in a loop share the fixture, so the next one must not find this failure's entries.
    controlsOff.clear();
  }
};

TEST_F(RecordManagerFailureTest, ReadingWhileOpeningTheResultViewKeepsTheLinesSoFar) {
  UseRecords(FiveRecords());
  App().searchHitList = {0, 1, 2, 3};
  io::InjectFault(io::Op::kRead, 3, io::kDiskRead);
  Results([&](SearchResultDialog& d) {
    EXPECT_EQ(d.List(151).Lines(), (Lines{"Adams, B.", "Cole, C."}));
    EXPECT_EQ(d.ItemText(2), "&Return");
    EXPECT_EQ(d.ItemText(258), "2");
  });
  EXPECT_EQ(shown.at(0).text, IoErrorText(72, 100, 43));
}

TEST_F(RecordManagerFailureTest, ReadingTheDetailsKeepsTheFieldsAsTheyWere) {
  // The second value is the site code in the message, which differs between the modes although the
  // failing step is the same.
  for (const auto& [results, site] : {std::pair{false, 53}, std::pair{true, 43}}) {
    UseRecords(FiveRecords());
    App().searchHitList = {0, 1};
    shown.clear();
    Run(results, [&](ui::Dialog& d) {
      io::InjectFault(io::Op::kRead, 1, io::kDiskRead);
      d.SelectItem(151, 1);
      EXPECT_EQ(d.ItemText(258), "2");
      EXPECT_EQ(d.ItemText(157), "Adams, B.");
      EXPECT_EQ(d.ItemText(70), "1");
    });
    ASSERT_EQ(shown.size(), 2u);  // once, with its explanation
    EXPECT_EQ(shown[0].text, IoErrorText(72, 100, site));
    EXPECT_FALSE(App().datafile.file.IsOpen());
  }
}

TEST_F(RecordManagerFailureTest, ConvertOffersWhatWasWrittenBeforeAFailedRead) {
  StoreAs("text.txt");
  // The first read gives Adams and the second fails on Cole. The text so far is still offered to
  // the user, and the target receives Adams alone.
  RunCommand(false, 335, [] { io::InjectFault(io::Op::kRead, 2, io::kDiskRead); });
  ExpectFailure(72, 100, 41);
  EXPECT_EQ(testing::ReadBytes(dir.File("text.txt")), Formatted(FiveRecords()[1]));
  EXPECT_FALSE(io::Exists(dir.File("######.tmp")));
}

TEST_F(RecordManagerFailureTest, ConvertGoesOnAfterAFailedCloseOfItsText) {
  StoreAs("text.txt");
  RunCommand(false, 335, [] { io::InjectFault(io::Op::kClose, 1, io::kDiskWrite); });
  // The message comes first and the file dialog still opens, so a failed close counts as less than
  // a failed write, which ends the command in the next test.
  ExpectFailure(50, 101, 25);
  EXPECT_EQ(Count("open STOREFILE"), 1);
}

TEST_F(RecordManagerFailureTest, ConvertStopsWithoutATargetWhenItsTextCannotBeWritten) {
  testing::WriteBytes(dir.File("old.txt"), "old");
  // Run in the result view, so the temporary file is the one with the @ name. It must be gone
  // afterwards although the command broke off while filling it.
  RunCommand(true, 335, [] { io::InjectFault(io::Op::kWrite, 2, io::kDiskWrite); });
  ExpectFailure(121, 101, 92);
  EXPECT_EQ(Count("open STOREFILE"), 0);
  EXPECT_FALSE(io::Exists(dir.File("@@@@@@@@.tmp")));
  EXPECT_EQ(testing::ReadBytes(dir.File("old.txt")), "old");
}

// A target that cannot be made or opened gets nothing, and an existing one keeps its bytes.
TEST_F(RecordManagerFailureTest, ATargetThatCannotBeMadeOrOpenedIsReported) {
  const struct {
    int button;
    const char* target;
    bool exists;
    int message;
    int site;
  } cases[] = {
      {335, "target.txt", true, 80, 93},
      {335, "target.txt", false, 120, 94},
      {574, "out.lxf", true, 123, 97},
      {574, "out.lxf", false, 77, 71},
  };
  for (const auto& c : cases) {
    const std::string target = dir.File(c.target);
    if (c.exists) testing::WriteBytes(target, "kept");
    StoreAs(c.target);
    RunCommand(false, c.button, [&] {
      // Bound to the target's path, so the conversion's temporary file and the datafile are still
      // opened and made normally. An existing target fails on opening, a new one on creation.
      io::InjectPathFault(target, c.exists ? io::Op::kOpen : io::Op::kCreate, io::kAccessDenied);
    });
    ExpectFailure(c.message, 5, c.site);
    EXPECT_EQ(io::Exists(target), c.exists);
    if (c.exists) {
      EXPECT_EQ(testing::ReadBytes(target), "kept");
    }
    EXPECT_FALSE(io::Exists(dir.File("######.tmp")));
    // The next case may use the same name and expect that there is no such file, as the second
    // case does after the first.
    io::Erase(target);
    io::TakeError();
  }
}

TEST_F(RecordManagerFailureTest, ExportKeepsTheRecordsAppendedBeforeAFailure) {
  const struct {
    bool results;
    io::Op op;
    int message;
    int site;
  } cases[] = {{false, io::Op::kRead, 72, 54},
               {true, io::Op::kRead, 72, 40},
               {false, io::Op::kWrite, 78, 78},
               {true, io::Op::kWrite, 78, 72}};
  for (const auto& c : cases) {
    StoreAs("out.lxf");
    // Reads and writes are given the same error code, so all four cases expect 100; the message
    // and site code tell them apart. The second operation fails, which leaves exactly one exported
    // record.
    RunCommand(c.results, 574, [&] { io::InjectFault(c.op, 2, io::kDiskRead); });
    ExpectFailure(c.message, 100, c.site);
    EXPECT_EQ(testing::ReadBytes(dir.File("out.lxf")), Bytes(FiveRecords()[1]));
    io::Erase(dir.File("out.lxf"));
    io::TakeError();
  }
}

// An export in another format is whole or not there: a failure leaves an existing file as it
// was (an appended one cut back to its old end) and no new one, nor a temporary file.
TEST_F(RecordManagerFailureTest, AnExportInAnotherFormatThatFailsLeavesTheFileAsItWas) {
  const struct {
    bool results;
    const char* target;
    bool exists;
    io::Op op;
    int nth;
    int message, error, site;
  } cases[] = {
      {false, "out.ris", true, io::Op::kOpen, 0, 123, io::kAccessDenied, 97},
      {false, "out.bib", false, io::Op::kCreate, 1, 77, io::kAccessDenied, 71},
      {false, "out.bib", true, io::Op::kWrite, 2, 78, io::kDiskWrite, 78},
      {true, "out.ris", true, io::Op::kWrite, 2, 78, io::kDiskWrite, 72},
      {false, "out.ris", true, io::Op::kRead, 2, 72, io::kDiskRead, 54},
      {true, "out.json", false, io::Op::kRead, 2, 72, io::kDiskRead, 40},
      {false, "out.ris", true, io::Op::kSync, 1, 78, io::kDiskWrite, 98},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string target = dir.File(c.target);
    if (c.exists) testing::WriteBytes(target, "kept\n");
    StoreAs(c.target);
    RunCommand(c.results, 574, [&] {
      // An nth of 0 marks a fault tied to the target's path. The other cases count operations of
      // that kind from the moment of the click.
      if (c.nth == 0) {
        io::InjectPathFault(target, c.op, c.error);
      } else {
        io::InjectFault(c.op, c.nth, c.error);
      }
    });
    ExpectFailure(c.message, c.error, c.site);
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
      files.push_back(e.path().filename().string());
    }
    // The directory iterator gives no fixed order. Comparing the whole list of names also catches
    // a leftover temporary file under any name.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, c.exists ? (Lines{"lit.lxf", c.target}) : Lines{"lit.lxf"});
    if (c.exists) {
      // For the .ris cases, which append, this shows that bytes already added were cut off again,
      // even when the failure came as late as the final sync.
      EXPECT_EQ(testing::ReadBytes(target), "kept\n");
    }
    // A case's fault must not reach the erase below or the next case's setup.
    io::ClearFaults();
    io::Erase(target);
    io::TakeError();
  }
}

TEST_F(RecordManagerFailureTest, PrintEndsTheJobAfterAFailedRead) {
  testing::RecordedPrinter printer;
  // The job's start reads WIN.INI: the fault waits for the datafile.
  RunCommand(true, 71, [&] { io::InjectPathFault(DatafilePath(), io::Op::kRead, io::kDiskRead); });
  ExpectFailure(72, 100, 41);
  // The very first read fails, so no line is printed, but a started job still has to be ended.
  EXPECT_EQ(printer.lines, (Lines{"print start \"Litdex 3.64, selected records\"", "print end"}));
}

TEST_F(RecordManagerFailureTest, ClipboardIsLeftAsItWasAfterAFailedRead) {
  clipboard = "before";
  // The first record is read and the second is not. The text is put on the clipboard in one go
  // after the loop, so a partial text never replaces what the user had there.
  RunCommand(false, 332, [] { io::InjectFault(io::Op::kRead, 2, io::kDiskRead); });
  ExpectFailure(72, 100, 41);
  EXPECT_EQ(clipboard, "before");
  EXPECT_EQ(Count("clipboard"), 0);
}

}  // namespace
}  // namespace litdex
