// The record input dialog: opening in both modes, the Enter key, OK with its checks in order,
// Cancel with its changed test, and the file failures.

#include "records/record_input_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/edit_font.h"
#include "input_dialog_fixture.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using testing::IoErrorText;
using testing::RunModal;
using Lines = std::vector<std::string>;

// The fixture logs a box as "message ", caption, ": " and text, so one comparison with this string
// covers both caption and text.
constexpr const char* kDoubleNumber =
    "message Double number warning: You specified a number that is already in use in your "
    "collection";
constexpr const char* kAbortQuestion =
    "message Warning: Are you sure you want to abort this operation?";

// Every edit of the record, in the order the dialog's table lists them.
const int kEdits[] = {460, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144};

// A record with text in all its fields. Publication type 3 and status 2 appear in the dialog as
// checked items 463 and 467, so a test can alter either by clicking another button of the group.
LitRecord FullRecord() {
  LitRecord r;
  std::memset(&r, 'x', sizeof r);  // bytes after each NUL are not the dialog's business
  SetField(r, Field::kAuthors, "Brown, A.\r\nGreen, B.");
  SetField(r, Field::kYear, "1990");
  SetField(r, Field::kTitle, "On colours");
  SetField(r, Field::kJournal, "Paint 3: 1-9");
  for (int k = 0; k < kKeywordCount; ++k) SetKeyword(r, k, "kw" + std::to_string(k + 1));
  SetField(r, Field::kNumber, "7");
  SetField(r, Field::kAbstract, "Colours differ.");
  r.publicationType = 3;
  r.status = 2;
  return r;
}

class RecordInputDialogTest : public testing::InputDialogTest {
 protected:
  // Returns the dialog's result: 1 after an accepted OK, 2 after Cancel, or kStillOpen when drive
  // had to end it through EndIfOpen. The last value is how a test sees that a click was refused.
  int Run(const std::function<void(RecordInputDialog&)>& drive) {
    return RunModal<RecordInputDialog>(drive, nullptr);
  }
  // Changing mode on the record with these authors.
  void Change(const std::string& authors) {
    // The mode and position live in App() and outlast one dialog, so a loop that mixes adding and
    // changing must set editMode back to false itself. The authors must equal the index key in
    // full, line breaks included, because IndexPosition gives -1 when nothing matches.
    App().editMode = true;
    App().currentIndexPosition = IndexPosition(authors);
  }
};

TEST_F(RecordInputDialogTest, AddingShowsTheFileAndStartsEmptyWithArticleAndIn) {
  UseDatafile({{"Smith", "1"}, {"Adams", "2"}, {"Cole", "3"}, {"Dunn", "7"}});
  // The abstract buffer is shared through App() and may still hold another record's text. Opening
  // for a new record must empty it, or that text would be stored with the new record.
  App().abstractBuffer = "left over";
  App().keywordList.Insert("cancer");
  // The settings hold a negative height, while the edits are expected to report the pixel size 20.
  // The font is built before Run because the dialog has to find it when it opens.
  App().settings.fontHeight = -20;
  App().dialogEditFont = BuildDialogEditFont(App().settings);
  Run([](RecordInputDialog& d) {
    EXPECT_EQ(d.Caption(), "Input");
    // The highest number in use, right-aligned to six characters. With 1, 2, 3 and 7 it is 7,
    // unlike the record count 4 in item 145.
    EXPECT_EQ(d.ItemText(468), "     7");
    EXPECT_EQ(d.ItemText(158), "lit.lxf");
    EXPECT_EQ(d.ItemText(145), "4");
    EXPECT_EQ(d.ItemText(146), "Adding");
    for (int id : kEdits) {
      EXPECT_EQ(d.ItemText(id), "") << id;
      EXPECT_EQ(d.Item(id)->font().pixelSize(), 20) << id;
    }
    EXPECT_TRUE(d.IsItemChecked(461));
    EXPECT_TRUE(d.IsItemChecked(466));
    EXPECT_TRUE(d.IsItemEnabled(147));
    d.ClickItem(2);
  });
  EXPECT_EQ(App().abstractBuffer, "");
}

TEST_F(RecordInputDialogTest, AnEmptyDatafileShowsZeroAndNoUnusedNumbers) {
  UseDatafile({});
  // Registered before Run, because the click on 148 opens this dialog and the lines after that
  // click already see its outcome.
  driver.On("UNUSED", [](ui::Dialog& d) {
    // The range runs from 1 to the highest number in use. With no records that is 1 to 0, which is
    // empty, so the list has no lines.
    EXPECT_EQ(d.ItemText(101), "1");
    EXPECT_EQ(d.ItemText(102), "0");
    EXPECT_EQ(d.List(103).Lines(), Lines{});
    d.ClickItem(2);
  });
  Run([](RecordInputDialog& d) {
    EXPECT_EQ(d.ItemText(468), "     0");
    EXPECT_EQ(d.ItemText(145), "0");
    EXPECT_FALSE(d.IsItemEnabled(147));  // no keywords to pick from
    d.ClickItem(148);
    EXPECT_EQ(d.ItemText(460), "");
    d.ClickItem(2);
  });
}

TEST_F(RecordInputDialogTest, UnusedPutsTheChosenGapIntoTheNumber) {
  UseDatafile({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "7"}});
  driver.On("UNUSED", [](ui::Dialog& d) {
    EXPECT_EQ(d.ItemText(102), "7");
    EXPECT_EQ(d.List(103).Lines(), (Lines{"4", "5", "6"}));
    d.SelectItem(103, 1);
    d.ClickItem(104);
  });
  // Handlers for the same dialog name are used in the order they were registered, so this one
  // serves the second click on 148.
  driver.On("UNUSED", [](ui::Dialog& d) { d.ClickItem(2); });
  Run([](RecordInputDialog& d) {
    d.ClickItem(148);
    EXPECT_EQ(d.ItemText(460), "5");
    d.ClickItem(148);  // cancelled: the number stays
    EXPECT_EQ(d.ItemText(460), "5");
    // Cancel would ask a question here, as the number now differs from the empty one at the start.
    // EndIfOpen closes the dialog without going through that check.
    EndIfOpen(d);
  });
}

TEST_F(RecordInputDialogTest, ChangingFillsEveryControlFromTheStoredRecord) {
  UseRecords({testing::MakeRecord({"Adams", "1"}), FullRecord()});
  Change("Brown, A.\r\nGreen, B.");
  Run([](RecordInputDialog& d) {
    EXPECT_EQ(d.ItemText(146), "Changing");
    EXPECT_EQ(d.ItemText(460), "7");
    EXPECT_EQ(d.ItemText(131), "Brown, A.\r\nGreen, B.");
    EXPECT_EQ(d.ItemText(132), "1990");
    EXPECT_EQ(d.ItemText(133), "On colours");
    EXPECT_EQ(d.ItemText(134), "Paint 3: 1-9");
    for (int k = 0; k < kKeywordCount; ++k)
      EXPECT_EQ(d.ItemText(135 + k), "kw" + std::to_string(k + 1));
    EXPECT_TRUE(d.IsItemChecked(463));  // Report
    EXPECT_TRUE(d.IsItemChecked(467));  // Out
    d.ClickItem(2);                     // untouched: no question
  });
  // The abstract has no edit in this dialog. On opening it goes to the shared buffer, from which
  // the ABSTRACT dialog and OK work.
  EXPECT_EQ(App().abstractBuffer, "Colours differ.");
  EXPECT_EQ(driver.events, (Lines{"open ADD", "close ADD 2"}));
}

// A long text opens at its first character, not scrolled to its end.
TEST_F(RecordInputDialogTest, FilledEditsShowTheStartOfTheirText) {
  LitRecord r = FullRecord();
  SetKeyword(r, 0, "an unusually long keyword text");
  SetField(r, Field::kTitle, std::string(299, 't'));
  UseRecords({r});
  Change("Brown, A.\r\nGreen, B.");
  Run([](RecordInputDialog& d) {
    for (int id : kEdits) {
      // Items 131, 133 and 134 are multi-line and the others single-line. The cast in the else
      // branch is unchecked, so kEdits may hold only these two kinds of widget.
      if (auto* line = qobject_cast<QLineEdit*>(d.Item(id))) {
        EXPECT_EQ(line->cursorPosition(), 0) << id;
      } else {
        auto* multi = static_cast<QPlainTextEdit*>(d.Item(id));
        EXPECT_EQ(multi->textCursor().position(), 0) << id;
        // A cursor at 0 doesn't prove that the view is at the top, so the scroll position is
        // checked as well.
        EXPECT_EQ(multi->verticalScrollBar()->value(), 0) << id;
      }
    }
    d.ClickItem(2);
  });
}

TEST_F(RecordInputDialogTest, EnterBreaksTheLineInTheMultiLineEditsAndMovesOnInTheOthers) {
  UseDatafile({});
  const int result = Run([](RecordInputDialog& d) {
    for (int id : {131, 133, 134}) {
      d.TypeItem(id, "one");
      // In a multi-line edit Enter belongs to the text: it adds a CR LF, the line break that
      // records are stored with, and the focus stays.
      d.KeyItem(id, ui::Key::kEnter);
      EXPECT_EQ(d.ItemText(id), "one\r\n") << id;
      EXPECT_EQ(d.FocusedItem(), id);
    }
    const struct {
      int from;
      int to;
    } moves[] = {{460, 131}, {132, 133}, {135, 136}, {139, 140}, {143, 144}};
    // Each pair is two neighbours in kEdits. The single-line edits must pass the focus on and take
    // no line break into their text.
    for (const auto& m : moves) {
      d.KeyItem(m.from, ui::Key::kEnter);
      EXPECT_EQ(d.FocusedItem(), m.to) << m.from;
      EXPECT_EQ(d.ItemText(m.from), "");
    }
    EndIfOpen(d);
  });
  EXPECT_EQ(result, kStillOpen);  // Enter in an edit presses no button
  EXPECT_EQ(FileBytes(), "");
}

TEST_F(RecordInputDialogTest, OkAppendsTheRecordAndInsertsItsEntryInOrder) {
  UseDatafile({{"Smith", "1"}, {"Cole", "3"}});
  const std::string before = FileBytes();
  // OK in this dialog only hands the text back. It reaches the file when the input dialog itself
  // is accepted, so both OK clicks are needed for the abstract to be stored.
  driver.On("ABSTRACT", [](ui::Dialog& d) {
    d.TypeItem(561, "First.\r\nSecond.");
    d.ClickItem(1);
  });
  const int result = Run([](RecordInputDialog& d) {
    d.TypeItem(460, "12");
    d.TypeItem(131, "Miller, P.\r\nKing, Q.");
    d.TypeItem(132, "1999");
    d.TypeItem(133, "A title");
    d.TypeItem(134, "A journal");
    d.TypeItem(135, "cancer");
    d.TypeItem(144, "cell");
    d.ClickItem(462);  // Book
    d.ClickItem(467);  // Out
    d.ClickItem(560);
    d.ClickItem(1);
  });
  EXPECT_EQ(result, 1);

  const std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), before.size() + kRecordSize);
  // Adding may only append. The bytes of the earlier records must stay as they are, since index
  // entries find their records by position in the file.
  EXPECT_EQ(bytes.substr(0, before.size()), before);
  // The caller finds the stored record in the current record.
  EXPECT_EQ(bytes.substr(before.size()),
            std::string(reinterpret_cast<const char*>(App().currentRecord.get()), kRecordSize));
  // Two records were there before, so the appended one is number 2 counted from 0.
  const LitRecord stored = FileRecords()[2];
  EXPECT_EQ(GetField(stored, Field::kNumber), "12");
  EXPECT_EQ(GetField(stored, Field::kAuthors), "Miller, P.\r\nKing, Q.");
  EXPECT_EQ(GetField(stored, Field::kYear), "1999");
  EXPECT_EQ(GetField(stored, Field::kTitle), "A title");
  EXPECT_EQ(GetField(stored, Field::kJournal), "A journal");
  EXPECT_EQ(GetKeyword(stored, 0), "cancer");
  EXPECT_EQ(GetKeyword(stored, 1), "");
  EXPECT_EQ(GetKeyword(stored, 9), "cell");
  EXPECT_EQ(GetField(stored, Field::kAbstract), "First.\r\nSecond.");
  EXPECT_EQ(stored.publicationType, 2);
  EXPECT_EQ(stored.status, 2);

  ASSERT_EQ(App().index.Count(), 3);
  // The index is sorted by authors but the file is not: the new entry has index place 1, while its
  // position, 2, is the record's place in the file.
  const IndexEntry& entry = App().index.At(1);  // Cole, Miller, Smith
  EXPECT_EQ(entry.Key(), "Miller, P.\r\nKing, Q.");
  EXPECT_EQ(entry.position, 2);
  EXPECT_EQ(entry.number, 12);
  // The file is open only while the record is being stored, so other programs can get at it
  // between operations.
  EXPECT_FALSE(App().datafile.file.IsOpen());
}

// A letter Windows-1252 lacks shows at once as the letter stored, as an import stores it (so a
// search for either finds the record), with one beep for each edit it happened in.
TEST_F(RecordInputDialogTest, TypedLettersShowAndAreStoredAsTheImportStoresThem) {
  UseDatafile({{"Smith", "1"}});
  // With the check on, the typed keyword would open KWCHECK, for which this test registers no
  // handler.
  App().settings.keywordCheck = 0;
  const int result = Run([this](RecordInputDialog& d) {
    // Three letters that Windows-1252 lacks arrive in one step here, two in the first word or its
    // like on the next line, and the edit must show their replacements straight away.
    d.TypeItemUtf8(131, "\xC5\x81ukasz, A.\r\nWa\xC5\x82\xC4\x99sa, L.");
    EXPECT_EQ(d.ItemText(131), "Lukasz, A.\r\nWalesa, L.");
    EXPECT_EQ(d.ItemTextUtf8(131), "Lukasz, A.\r\nWalesa, L.");
    for (const QChar c : QString::fromUtf8("\xC5\x81\xC3\xB3"
                                           "d\xC5\xBA")) {  // Łódź, key by key
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(d.Item(135), &key);
    }
    // The accented o exists in Windows-1252 and stays. Only the first and last letters are
    // replaced.
    EXPECT_EQ(static_cast<QLineEdit*>(d.Item(135))->text(), QString::fromUtf8("L\xC3\xB3"
                                                                              "dz"));
    // Five letters were replaced, three in item 131 in one step and two in item 135 by separate
    // keys. The count is 2 because an edit beeps for its first replacement and not again for a
    // later one.
    EXPECT_EQ(std::count(driver.events.begin(), driver.events.end(), "beep"), 2);
    d.ClickItem(1);
  });
  EXPECT_EQ(result, 1);
  const LitRecord stored = FileRecords().at(1);
  EXPECT_EQ(GetField(stored, Field::kAuthors), "Lukasz, A.\r\nWalesa, L.");
  // The accented o is one byte, F3, in the record. The literal is split because the d after it is
  // a hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(GetKeyword(stored, 0),
            "L\xF3"
            "dz");
  EXPECT_EQ(App().index.At(0).Key(), "Lukasz, A.\r\nWalesa, L.");
}

TEST_F(RecordInputDialogTest, OkWhenChangingWritesInPlaceAndKeepsTheIndexPlace) {
  UseDatafile({{"Adams", "1"}, {"Brown", "2"}, {"Clark", "3"}});
  const std::string before = FileBytes();
  Change("Adams");
  const int result = Run([](RecordInputDialog& d) {
    d.TypeItem(131, "Zeta");
    // Text that is no valid integer may be stored as a number. The record keeps "x9", while its
    // index entry gets 0, as checked below.
    d.TypeItem(460, "x9");
    d.ClickItem(1);
  });
  EXPECT_EQ(result, 1);
  const std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), before.size());
  // Adams is the first record, so everything from kRecordSize on belongs to the others and must
  // not change.
  EXPECT_EQ(bytes.substr(kRecordSize), before.substr(kRecordSize));
  EXPECT_EQ(GetField(FileRecords()[0], Field::kAuthors), "Zeta");
  EXPECT_EQ(GetField(FileRecords()[0], Field::kNumber), "x9");
  // Not re-sorted: Zeta stays first until the datafile is loaded again.
  ASSERT_EQ(App().index.Count(), 3);
  EXPECT_EQ(App().index.At(0).Key(), "Zeta");
  // The key follows the new authors, but the position must still name the same record in the file,
  // or later changes would hit another one.
  EXPECT_EQ(App().index.At(0).position, 0);
  EXPECT_EQ(App().index.At(0).number, 0);
  EXPECT_EQ(App().index.At(1).Key(), "Brown");
}

TEST_F(RecordInputDialogTest, OkChecksKeywordsThenEmptyAuthorsThenTheNumber) {
  UseDatafile({{"Smith", "2"}});
  const std::string before = FileBytes();
  App().settings.keywordCheck = 1;
  App().keywordList.Insert("abc");
  driver.On("KWCHECK", [](ui::Dialog& d) {
    // The keyword typed as "Zeta" is shown in lower case, the form in which the keyword list holds
    // its entries.
    EXPECT_EQ(d.ItemText(182), "zeta");
    d.ClickItem(185);
  });
  driver.On("INCOMPLETE", [](ui::Dialog& d) { d.ClickItem(104); });
  Run([](RecordInputDialog& d) {
    d.TypeItem(135, "Zeta");
    // Smith already has number 2, so the last of the three checks refuses this input after the
    // first two have been answered.
    d.TypeItem(460, "2");
    d.ClickItem(1);
    // The focus the dialog gets back when it is active again.
    EXPECT_EQ(d.Widget()->focusWidget(), d.Item(460));
    EXPECT_EQ(d.ItemText(131), "");  // the choice is not put into the edit
    EndIfOpen(d);
  });
  // The log fixes the order: keyword check, empty authors, number. A check moved to another place
  // would change the sequence even if the final outcome stayed the same.
  EXPECT_EQ(driver.events,
            (Lines{"open ADD", "open KWCHECK", "close KWCHECK 2", "beep", "open INCOMPLETE",
                   "close INCOMPLETE 4", "beep", kDoubleNumber, "close ADD 99"}));
  EXPECT_EQ(shown.back().style, kMbOk | kMbIconStop);
  // Answers given in the earlier checks must have no effect on the file or index when a later
  // check refuses the record.
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(App().index.Count(), 1);
}

TEST_F(RecordInputDialogTest, EmptyAuthorsTakeTheChosenTextOrReturnToTheInput) {
  const struct {
    // A null authors means that nothing may be stored, while "" means a record stored with empty
    // authors, which button 103 allows.
    int button;
    int result;
    const char* authors;
  } cases[] = {
      {103, 1, ""},
      {104, 1, "Anonymous"},
      {105, 1, "Unknown"},
      {2, kStillOpen, nullptr},
  };
  for (const auto& c : cases) {
    // Writes the datafile anew for each button, so the record count afterwards is 1 or 0 whatever
    // the previous round stored.
    UseDatafile({});
    driver.On("INCOMPLETE", [&](ui::Dialog& d) { d.ClickItem(c.button); });
    const int result = Run([](RecordInputDialog& d) {
      d.TypeItem(132, "1999");
      d.ClickItem(1);
      if (!d.IsEnded()) {
        // Going back from INCOMPLETE must keep what was typed, so that the user can add the
        // authors and press OK again.
        EXPECT_EQ(d.ItemText(132), "1999");
      }
      EndIfOpen(d);
    });
    EXPECT_EQ(result, c.result) << c.button;
    const std::vector<LitRecord> records = FileRecords();
    if (c.authors) {
      ASSERT_EQ(records.size(), 1u) << c.button;
      EXPECT_EQ(GetField(records[0], Field::kAuthors), c.authors);
      EXPECT_EQ(App().index.At(0).Key(), c.authors);
    } else {
      EXPECT_TRUE(records.empty());
      EXPECT_TRUE(App().index.Empty());
    }
  }
}

TEST_F(RecordInputDialogTest, ANumberInUseIsRefusedOnlyWhenItIsAValidInteger) {
  const struct {
    bool changing;
    const char* number;
    bool refused;
  } cases[] = {
      {false, "1", true},    {false, "7", true},      // the stored " 7" is 7
      {false, "  1", true},  {false, "65537", true},  // wraps to 1
      {false, "8", false},   {false, "", false},      // empty numbers are 0, and 0 is used
      {false, "abc", false}, {false, "1a", false},
      {true, "1", false},  // its own, unchanged number
      {true, "7", true},     {true, "9", false},
  };
  for (const auto& c : cases) {
    // Numbers are compared as integers held in 16 bits: 65537 - 65536 = 1 clashes with Adams, and
    // " 7" clashes with 7. "abc" may be stored a second time, as it is no valid integer and the
    // check passes it over.
    UseDatafile({{"Adams", "1"}, {"Brown", " 7"}, {"Cole", ""}, {"Dunn", "abc"}});
    const std::string before = FileBytes();
    // UseDatafile doesn't reset the mode, which a changing case before this one would leave
    // switched on.
    App().editMode = false;
    if (c.changing) Change("Adams");
    driver.events.clear();
    const int result = Run([&](RecordInputDialog& d) {
      d.TypeItem(131, "Evans");
      d.TypeItem(460, c.number);
      d.ClickItem(1);
      EndIfOpen(d);
    });
    const std::string what = std::string(c.changing ? "changing to " : "adding ") + c.number;
    if (c.refused) {
      EXPECT_EQ(result, kStillOpen) << what;
      EXPECT_EQ(driver.events, (Lines{"open ADD", "beep", kDoubleNumber, "close ADD 99"})) << what;
      EXPECT_EQ(FileBytes(), before) << what;
    } else {
      EXPECT_EQ(result, 1) << what;
      EXPECT_NE(FileBytes(), before) << what;
    }
  }
}

TEST_F(RecordInputDialogTest, CancelAsksOnlyWhenSomethingWasEntered) {
  // Each function alters a single input, so an edit left out of the comparison would fail in its
  // own round.
  const std::function<void(RecordInputDialog&)> touches[] = {
      [](RecordInputDialog& d) { d.TypeItem(460, "1"); },
      [](RecordInputDialog& d) { d.TypeItem(131, "a"); },
      [](RecordInputDialog& d) { d.TypeItem(132, "a"); },
      [](RecordInputDialog& d) { d.TypeItem(133, "a"); },
      [](RecordInputDialog& d) { d.TypeItem(134, "a"); },
      [](RecordInputDialog& d) { d.TypeItem(135, "a"); },
      [](RecordInputDialog& d) { d.TypeItem(144, "a"); },
      [](RecordInputDialog&) { App().abstractBuffer = "a"; },
  };
  UseDatafile({});
  for (const auto& touch : touches) {
    driver.events.clear();
    // Taken from the front, one for each question: the first Cancel is answered No and leaves the
    // dialog open, the second is answered Yes and ends it.
    answers = {kIdNo, kIdYes};
    const int result = Run([&](RecordInputDialog& d) {
      // Must run after opening, since opening for a new record empties the abstract buffer and
      // would wipe out the last of the touches.
      touch(d);
      d.ClickItem(2);
      EXPECT_FALSE(d.IsEnded());  // No
      d.ClickItem(2);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(driver.events,
              (Lines{"open ADD", "beep", kAbortQuestion, "beep", kAbortQuestion, "close ADD 2"}));
    EXPECT_EQ(shown.back().style, kMbYesNo | kMbIconQuestion);
  }

  // The radio buttons do not count.
  driver.events.clear();
  // When adding, a different publication type or status alone is not worth a question. When
  // changing it is, as the next test shows.
  Run([](RecordInputDialog& d) {
    d.ClickItem(465);
    d.ClickItem(467);
    d.ClickItem(2);
  });
  EXPECT_EQ(driver.events, (Lines{"open ADD", "close ADD 2"}));
}

TEST_F(RecordInputDialogTest, CancelWhenChangingComparesWithTheStoredRecord) {
  UseRecords({FullRecord()});
  // The comparison covers all that would be stored. Items 461 and 466 differ from the record's
  // type 3 and status 2, and "07" differs from "7" because numbers are compared here as text.
  const std::function<void(RecordInputDialog&)> touches[] = {
      [](RecordInputDialog& d) { d.ClickItem(461); },
      [](RecordInputDialog& d) { d.ClickItem(466); },
      [](RecordInputDialog& d) { d.TypeItem(140, "other"); },
      [](RecordInputDialog& d) { d.TypeItem(460, "07"); },
      [](RecordInputDialog&) { App().abstractBuffer += "!"; },
  };
  for (const auto& touch : touches) {
    Change("Brown, A.\r\nGreen, B.");
    driver.events.clear();
    answers = {kIdYes};
    EXPECT_EQ(Run([&](RecordInputDialog& d) {
                touch(d);
                d.ClickItem(2);
              }),
              2);
    EXPECT_EQ(driver.events, (Lines{"open ADD", "beep", kAbortQuestion, "close ADD 2"}));
  }
}

// No-break spaces and lone CRs and LFs, each field filled to its capacity: an untouched record
// is no change, and OK writes back the very bytes it read.
TEST_F(RecordInputDialogTest, AnUntouchedRecordReadsBackByteForByte) {
  // Pads with z to one character below the capacity, which leaves room for the closing NUL. A
  // dialog that turned a lone CR or LF into CR LF would make the text too long and lose its end.
  const auto filled = [](std::string text, size_t capacity) {
    text.resize(capacity - 1, 'z');
    return text;
  };
  LitRecord r;
  // The file is compared byte for byte at the end, so the record starts from ClearRecord and not
  // from the 'x' fill that FullRecord uses.
  ClearRecord(r);
  SetField(r, Field::kAuthors,
           filled("Brown,\xA0"
                  "A.\nGreen,\xA0"
                  "B.\r",
                  kAuthorsCapacity));
  SetField(r, Field::kTitle, filled("On\rcolours\xA0\n\n", kTitleCapacity));
  SetField(r, Field::kJournal, filled("Paint\xA0\n3\r\n\r", kJournalCapacity));
  SetKeyword(r, 0,
             "pale\xA0"
             "blue");
  SetField(r, Field::kNumber, "7");
  SetField(r, Field::kAbstract, filled("One\nTwo\xA0\rThree\r\n", kAbstractCapacity));
  UseRecords({r});
  // The keyword is not in the list, so with the check on OK would open KWCHECK.
  App().settings.keywordCheck = 0;
  const std::string before = FileBytes();
  const std::string authors = GetField(r, Field::kAuthors);

  Change(authors);
  EXPECT_EQ(Run([](RecordInputDialog& d) { d.ClickItem(2); }), 2);
  EXPECT_EQ(driver.events, (Lines{"open ADD", "close ADD 2"}));  // no question

  Change(authors);
  // Opening and accepting the abstract sends its text through that dialog's edit as well, so the
  // round trip covers it and not just the buffer.
  driver.On("ABSTRACT", [](ui::Dialog& d) { d.ClickItem(1); });
  EXPECT_EQ(Run([](RecordInputDialog& d) {
              d.ClickItem(560);
              d.ClickItem(1);
            }),
            1);
  EXPECT_EQ(FileBytes(), before);
}

// Each failing file operation with its message and site code, and what is left afterwards.
TEST_F(RecordInputDialogTest, FileFailuresAreReportedAndLeaveTheDialogAndIndexAsTheySay) {
  const struct {
    const char* where;
    bool changing;
    io::Op op;
    std::function<void(RecordInputDialog&)> action;  // the fault is injected before it
    int messageId;
    int site;
    int result;
    bool faultOnOpening = false;
  } cases[] = {
      {"reading on opening", true, io::Op::kRead, nullptr, 72, 55, kStillOpen},
      // The unfilled dialog must not be stored over the record it could not read.
      {"OK after reading on opening failed", true, io::Op::kRead,
       [](RecordInputDialog& d) {
         d.TypeItem(131, "Changed");
         d.ClickItem(1);
       },
       72, 55, kStillOpen, true},
      {"reading for Cancel", true, io::Op::kRead,
       [](RecordInputDialog& d) {
         // No answer is queued, so a question would get No and the dialog would stay open. Result
         // 2 shows that a failed read for the comparison lets Cancel go through without asking.
         d.TypeItem(131, "Changed");
         d.ClickItem(2);
       },
       72, 57, 2},
      {"writing when adding", false, io::Op::kWrite,
       [](RecordInputDialog& d) {
         d.TypeItem(131, "Changed");
         d.ClickItem(1);
       },
       74, 65, kStillOpen},
      {"writing when changing", true, io::Op::kWrite,
       [](RecordInputDialog& d) {
         d.TypeItem(131, "Changed");
         d.ClickItem(1);
       },
       74, 65, kStillOpen},
  };
  for (const auto& c : cases) {
    UseDatafile({{"Adams", "1"}, {"Brown", "2"}});
    const std::string before = FileBytes();
    App().editMode = false;
    if (c.changing) Change("Brown");
    // Message 0 must belong to this case, as the assertions below look at the first one shown.
    shown.clear();
    const int error = c.op == io::Op::kRead ? io::kDiskRead : io::kDiskWrite;
    const bool onOpening = !c.action || c.faultOnOpening;
    // For a fault on opening it has to be in place before Run, because the dialog reads the record
    // while it opens. In the other cases it is set once the dialog is open, so that this first
    // read succeeds.
    if (onOpening) io::InjectFault(c.op, 1, error);
    const int result = Run([&](RecordInputDialog& d) {
      if (c.action) {
        if (!onOpening) io::InjectFault(c.op, 1, error);
        c.action(d);
      } else {
        EXPECT_EQ(d.ItemText(131), "") << "not filled";
      }
      if (!d.IsEnded()) {
        // After a failure the user's input must still be there. If the record couldn't be read and
        // nothing was typed, the edit stays empty.
        EXPECT_EQ(d.ItemText(131), c.action ? "Changed" : "") << c.where;
      }
      EndIfOpen(d);
    });
    ASSERT_FALSE(shown.empty()) << c.where;
    EXPECT_EQ(shown[0].text, IoErrorText(c.messageId, error, c.site)) << c.where;
    EXPECT_EQ(result, c.result) << c.where;
    EXPECT_EQ(FileBytes(), before) << c.where;
    // A failed write must not touch the index: no entry is added for Changed, and the entry of the
    // old record keeps its key.
    ASSERT_EQ(App().index.Count(), 2) << c.where;
    EXPECT_EQ(App().index.At(1).Key(), "Brown") << c.where;
    // The file is closed on the failure paths too, while openFlag stays set, so the datafile
    // remains the current one and the user can try again.
    EXPECT_FALSE(App().datafile.file.IsOpen()) << c.where;
    EXPECT_TRUE(App().datafile.openFlag) << c.where;
  }
}

TEST_F(RecordInputDialogTest, AFullIndexRefusesANewRecordBeforeWriting) {
  UseDatafile({{"Adams", "1"}});
  const std::string before = FileBytes();
  // One entry is already loaded, so kMaxEntries - 1 copies of it make the index exactly full
  // without that many records in the file.
  std::vector<IndexEntry> entries(RecordIndex::kMaxEntries - 1, App().index.At(0));
  App().index.InsertAll(entries);
  ASSERT_TRUE(App().index.Full());
  Run([](RecordInputDialog& d) {
    d.TypeItem(131, "Evans");
    d.ClickItem(1);
    EndIfOpen(d);
  });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("16380"), std::string::npos);
  // The check for room has to come before the write. The other way round, the file would gain a
  // record that has no index entry.
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(App().index.Count(), RecordIndex::kMaxEntries);
}

TEST_F(RecordInputDialogTest, UnlistedKeywordsAreAddedReplacedOrLeftOneAfterTheOther) {
  const struct {
    const char* name;
    bool check;
    int button;  // in both KWCHECK dialogs
    // Typed letters keep their case in the record, while an added keyword enters the list in lower
    // case. Replacing takes the text of edit 186, which is empty for "zoo", so the second keyword
    // is stored empty.
    Lines stored;
    Lines list;
  } cases[] = {
      {"add", true, 183, {"Cancer", "ZOO", "cel"}, {"abc", "cancer", "cel", "cell", "zoo"}},
      {"replace", true, 184, {"Cancer", "", "cell"}, {"abc", "cancer", "cell"}},
      {"discard", true, 185, {"Cancer", "ZOO", "cel"}, {"abc", "cancer", "cell"}},
      {"no check", false, 0, {"Cancer", "ZOO", "cel"}, {"abc", "cancer", "cell"}},
  };
  for (const auto& c : cases) {
    UseDatafile({});
    App().settings.keywordCheck = c.check ? 1 : 0;
    // The keyword list is kept in App() and not renewed by UseDatafile, so words added in one case
    // would count as listed in the next.
    App().keywordList.Clear();
    for (const char* k : {"abc", "cancer", "cell"}) App().keywordList.Insert(k);
    if (c.check) {
      // "Cancer" is listed. "zoo" would go after the end: no line, an empty edit.
      driver.On("KWCHECK", [&](ui::Dialog& d) {
        EXPECT_EQ(d.ItemText(182), "zoo");
        EXPECT_EQ(d.List(181).Selection(), -1);
        EXPECT_EQ(d.ItemText(186), "");
        d.ClickItem(c.button);
      });
      driver.On("KWCHECK", [&](ui::Dialog& d) {
        EXPECT_EQ(d.ItemText(182), "cel");
        EXPECT_EQ(d.List(181).Selection(), 2);
        EXPECT_EQ(d.ItemText(186), "cell");
        d.ClickItem(c.button);
      });
    }
    EXPECT_EQ(Run([](RecordInputDialog& d) {
                d.TypeItem(131, "Adams");
                d.TypeItem(135, "Cancer");
                d.TypeItem(136, "ZOO");
                d.TypeItem(137, "cel");
                d.ClickItem(1);
              }),
              1)
        << c.name;
    const LitRecord stored = FileRecords().at(0);
    EXPECT_EQ((Lines{GetKeyword(stored, 0), GetKeyword(stored, 1), GetKeyword(stored, 2)}),
              c.stored)
        << c.name;
    EXPECT_EQ(App().keywordList.Entries(), c.list) << c.name;
  }
}

TEST_F(RecordInputDialogTest, KeywordButtonFillsTheFirstEmptyFieldsUntilNoneIsLeft) {
  UseDatafile({});
  for (const char* k : {"abc", "cancer", "cell"}) App().keywordList.Insert(k);
  const auto pick = [this](int line, int button) {
    // Captures by value, because the handler runs long after pick has returned and its parameters
    // are gone.
    driver.On("KWLIST", [=](ui::Dialog& d) {
      d.SelectItem(171, line);
      d.ClickItem(button);
    });
  };
  // The five handlers are used up by three clicks on 147: the first takes three, as Insert reopens
  // the list, and the second and third take one each.
  pick(1, 340);  // Insert: the dialog opens again
  pick(2, 340);
  pick(0, 1);  // Insert and close
  pick(1, 2);  // Cancel
  pick(2, 1);  // all ten filled: dropped
  Run([](RecordInputDialog& d) {
    d.TypeItem(135, "first");
    d.TypeItem(137, "third");
    d.ClickItem(147);
    EXPECT_EQ(d.ItemText(136), "cancer");
    EXPECT_EQ(d.ItemText(138), "cell");
    EXPECT_EQ(d.ItemText(139), "abc");
    d.ClickItem(147);
    EXPECT_EQ(d.ItemText(140), "");
    // Fills the remaining five of the ten fields, so that the last pick finds no empty one and
    // must not overwrite a keyword.
    for (int id = 140; id <= 144; ++id) d.TypeItem(id, "k");
    Lines before;
    for (int id = 135; id <= 144; ++id) before.push_back(d.ItemText(id));
    d.ClickItem(147);
    for (int id = 135; id <= 144; ++id) EXPECT_EQ(d.ItemText(id), before[id - 135]) << id;
    EndIfOpen(d);
  });
}

TEST_F(RecordInputDialogTest, APastedAbstractIsStoredAsItsFirst1499Characters) {
  UseDatafile({});
  std::string clipboard(2000, 'a');
  // Index 1498 is the 1499th character, the last to be kept. The z there shows a cut made one
  // character too early, and the stored length shows one made too late.
  clipboard[1498] = 'z';
  ui::SetClipboardRoutines({[&] { return std::optional<std::string>(clipboard); }, nullptr});
  driver.On("ABSTRACT", [](ui::Dialog& d) {
    d.ClickItem(562);
    d.ClickItem(1);
  });
  const int result = Run([](RecordInputDialog& d) {
    d.TypeItem(131, "Adams");
    d.ClickItem(560);
    d.ClickItem(1);
  });
  // The routine holds a reference to the local clipboard string, so it has to be removed before
  // the test returns.
  ui::SetClipboardRoutines({});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(GetField(FileRecords().at(0), Field::kAbstract), clipboard.substr(0, 1499));
}

TEST_F(RecordInputDialogTest, TheEntryPointRunsTheDialogInTheModeGiven) {
  UseDatafile({{"Adams", "1"}});
  Change("Adams");
  // The entry point takes no drive function, so the input dialog is handled by its name like the
  // dialogs it opens itself.
  driver.On("ADD", [](ui::Dialog& d) {
    EXPECT_EQ(d.ItemText(146), "Changing");
    EXPECT_EQ(d.ItemText(131), "Adams");
    d.ClickItem(1);
  });
  EXPECT_EQ(RunRecordInputDialog(nullptr), 1);
}

}  // namespace
}  // namespace litdex
