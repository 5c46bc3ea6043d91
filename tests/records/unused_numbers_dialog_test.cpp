// The unused numbers dialog: the gaps of a range, a new range through Search, and the choice.

#include "records/unused_numbers_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui_support/modal_driver.h"
#include "support/message_recorder.h"

namespace litdex {
namespace {

using Lines = std::vector<std::string>;

// Every entry is built from one cleared record, so entries differ only in their position in the
// list and their number. Numbers may repeat.
RecordIndex IndexOf(const std::vector<uint16_t>& numbers) {
  RecordIndex index;
  LitRecord r;
  ClearRecord(r);
  for (size_t i = 0; i < numbers.size(); ++i) index.Insert(IndexEntry(r, i, numbers[i]));
  return index;
}

// The result is the code the modal run ended with: 1 after a choice, 2 after a cancel, 99 when the
// drive left the dialog open.
struct Outcome {
  int result;
  std::string chosen;
};

// The drive works on the dialog while it runs modally. If it has not ended the dialog, code 99
// does, so that the run can return. The choice is read afterwards, while the dialog object still
// exists.
Outcome RunUnused(const RecordIndex& index, const std::string& last,
                  const std::function<void(UnusedNumbersDialog&)>& drive) {
  UnusedNumbersDialog dialog(nullptr, index, last);
  const int result = testing::RunModalOn(dialog, [&](ui::Dialog&) {
    drive(dialog);
    if (!dialog.IsEnded()) dialog.EndDialog(99);
  });
  return {result, dialog.Chosen()};
}

// Numbers in the index are left out of the range, and the double 7 does no harm. A last number of
// 0 makes the range from 1 empty.
TEST(UnusedNumbersDialog, OpensOnTheRangeFromOneToTheProposal) {
  const struct {
    std::vector<uint16_t> numbers;
    const char* last;
    Lines lines;
  } cases[] = {
      {{5}, "5", {"1", "2", "3", "4"}},
      {{1, 2, 3, 7, 7}, "7", {"4", "5", "6"}},
      {{}, "0", {}},
      {{1}, "x", {}},  // not a number: Last is 0
  };
  for (const auto& c : cases) {
    RunUnused(IndexOf(c.numbers), c.last, [&](UnusedNumbersDialog& d) {
      EXPECT_EQ(d.Caption(), "Unused numbers");
      EXPECT_EQ(d.ItemText(101), "1");
      // The field shows the text as it was passed in, even the "x" that counts as 0.
      EXPECT_EQ(d.ItemText(102), c.last);
      EXPECT_EQ(d.List(103).Lines(), c.lines) << c.last;
    });
  }
}

// Both ends belong to the range: 3 to 10 without the used 4 and 9 leaves six lines. A leading
// blank or plus sign is accepted, and 9 to 9 gives an empty list without a beep because 9 is in
// use. A reversed range, an empty field or trailing letters beep and leave the old list standing.
TEST(UnusedNumbersDialog, SearchListsTheTypedRangeOrBeepsAtOneThatIsNone) {
  const RecordIndex index = IndexOf({2, 4, 9});
  const struct {
    const char* first;
    const char* last;
    Lines lines;  // the list of the opening range 1 to 5 when the search beeps
    int beeps;
  } cases[] = {
      {"3", "10", {"3", "5", "6", "7", "8", "10"}, 0},
      {" 9", "+9", {}, 0},
      {"8", "8", {"8"}, 0},
      {"6", "5", {"1", "3", "5"}, 1},
      {"", "5", {"1", "3", "5"}, 1},
      {"1", "5x", {"1", "3", "5"}, 1},
      // The number field holds eight characters.
      {"99999990",
       "99999999",
       {"99999990", "99999991", "99999992", "99999993", "99999994", "99999995", "99999996",
        "99999997", "99999998", "99999999"},
       0},
      {"1", "100000000", {"1", "3", "5"}, 1},
      {"-10000000", "1", {"1", "3", "5"}, 1},
  };
  for (const auto& c : cases) {
    // A new recorder for each case starts the beep count at zero.
    testing::MessageRecorder messages;
    RunUnused(index, "5", [&](UnusedNumbersDialog& d) {
      d.TypeItem(101, c.first);
      d.TypeItem(102, c.last);
      d.KeyItem(102, ui::Key::kEnter);  // Search is the default button
      EXPECT_FALSE(d.IsEnded());
      EXPECT_EQ(d.List(103).Lines(), c.lines) << c.first << ".." << c.last;
    });
    EXPECT_EQ(messages.beeps, c.beeps) << c.first << ".." << c.last;
  }
}

TEST(UnusedNumbersDialog, UseNumberAndDoubleClickTakeTheSelectedLine) {
  const RecordIndex index = IndexOf({2});
  EXPECT_EQ(RunUnused(index, "4",
                      [](UnusedNumbersDialog& d) {
                        d.ClickItem(104);  // nothing selected: nothing happens
                        EXPECT_FALSE(d.IsEnded());
                        d.SelectItem(103, 1);
                        d.ClickItem(104);
                      })
                .chosen,
            "3");
  // The double click needs neither an earlier selection nor the button.
  const Outcome doubleClick =
      RunUnused(index, "4", [](UnusedNumbersDialog& d) { d.DoubleClickItem(103, 2); });
  EXPECT_EQ(doubleClick.result, 1);
  EXPECT_EQ(doubleClick.chosen, "4");
  // A line is selected before the cancel, to show that a selection alone does not become the
  // choice.
  const Outcome cancelled = RunUnused(index, "4", [](UnusedNumbersDialog& d) {
    d.SelectItem(103, 0);
    d.ClickItem(2);
  });
  EXPECT_EQ(cancelled.result, 2);
  EXPECT_EQ(cancelled.chosen, "");
}

}  // namespace
}  // namespace litdex
