// The incomplete input dialog: a beep, then one result per button.

#include "records/incomplete_input_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "gui_support/modal_driver.h"
#include "support/message_recorder.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using testing::RunModal;

TEST(IncompleteInputDialog, BeepsAndEndsWithTheResultOfTheButton) {
  const struct {
    int button;
    int result;
  } cases[] = {{103, 3}, {104, 4}, {105, 5}, {2, 2}};
  for (const auto& c : cases) {
    testing::MessageRecorder messages;
    // Starting at -1 makes the check fail if the drive function does not run. The count is taken
    // inside it to show that the beep comes before a button is pressed.
    int beepsOnOpening = -1;
    const int result = RunModal<IncompleteInputDialog>(
        [&](IncompleteInputDialog& d) {
          beepsOnOpening = messages.beeps;
          EXPECT_EQ(d.Caption(), "Incomplete input");
          d.ClickItem(c.button);
        },
        nullptr);
    EXPECT_EQ(result, c.result) << c.button;
    EXPECT_EQ(beepsOnOpening, 1);
  }
}

TEST(IncompleteInputDialog, EnterReturnsToTheInputAndHelpOpensItsTopic) {
  testing::MessageRecorder messages;
  std::string topic;
  ui::SetHelpRoutine([&](ui::HelpCommand, const std::string& keyword) { topic = keyword; });
  const int result = RunModal<IncompleteInputDialog>(
      [](IncompleteInputDialog& d) {
        d.ClickItem(905);
        EXPECT_FALSE(d.IsEnded());
        // Enter on button 2 acts like a click on it and gives result 2.
        d.KeyItem(2, ui::Key::kEnter);
      },
      nullptr);
  // The routine refers to the local topic, so it has to be removed before the test returns.
  ui::SetHelpRoutine(nullptr);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(topic, "Incomplete");
}

}  // namespace
}  // namespace litdex
