// The abstract dialog: the buffer in and out, and whole-text copy and paste.

#include "records/abstract_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gui_support/modal_driver.h"
#include "support/message_recorder.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using testing::RunModal;

// The clipboard routines capture this, so the destructor removes them before the fields they use
// are gone. Reads come from clipboard, where an empty optional means no text, and each write is
// appended to copied, which lets a test count the copies.
class AbstractDialogTest : public ::testing::Test {
 protected:
  AbstractDialogTest() {
    ui::SetClipboardRoutines({[this] { return clipboard; },
                              [this](const std::string& text) { copied.push_back(text); }});
  }
  ~AbstractDialogTest() override { ui::SetClipboardRoutines({}); }

  int Run(const std::function<void(AbstractDialog&)>& drive) {
    return RunModal<AbstractDialog>(drive, nullptr, buffer);
  }

  testing::MessageRecorder messages;
  std::optional<std::string> clipboard;
  std::vector<std::string> copied;
  std::string buffer = "Old text.\r\nSecond line.";
};

TEST_F(AbstractDialogTest, OkTakesTheEditAndCancelLeavesTheBuffer) {
  EXPECT_EQ(Run([](AbstractDialog& d) {
              EXPECT_EQ(d.ItemText(561), "Old text.\r\nSecond line.");
              d.KeyItem(561, ui::Key::kEnter);  // a new line, not OK
              EXPECT_FALSE(d.IsEnded());
              d.TypeItem(561, "Other");
              d.ClickItem(2);
            }),
            2);
  EXPECT_EQ(buffer, "Old text.\r\nSecond line.");
  EXPECT_EQ(Run([](AbstractDialog& d) {
              d.TypeItem(561, "New");
              // Enter in the edit adds CR LF, so New becomes five characters in the buffer.
              d.KeyItem(561, ui::Key::kEnter);
              d.ClickItem(1);
            }),
            1);
  EXPECT_EQ(buffer, "New\r\n");
}

// The clipboard holds 1000 + 2 + 998 = 2000 characters. OK keeps the 1000 letters a, the CR LF and
// the first 497 letters b, without a beep for the loss.
TEST_F(AbstractDialogTest, PasteReplacesTheWholeTextWhichOkCutsAt1499) {
  clipboard = std::string(1000, 'a') + "\r\n" + std::string(998, 'b');
  Run([](AbstractDialog& d) {
    d.ClickItem(562);
    d.ClickItem(1);
  });
  EXPECT_EQ(buffer, clipboard->substr(0, 1499));
  EXPECT_EQ(messages.beeps, 0);
}

TEST_F(AbstractDialogTest, PasteWithoutTextOnTheClipboardOnlyBeeps) {
  Run([](AbstractDialog& d) {
    d.ClickItem(562);
    EXPECT_EQ(d.ItemText(561), "Old text.\r\nSecond line.");
    d.ClickItem(1);
  });
  EXPECT_EQ(messages.beeps, 1);
  EXPECT_EQ(buffer, "Old text.\r\nSecond line.");
}

TEST_F(AbstractDialogTest, CopyPutsTheWholeTextOnTheClipboardWhenThereIsSome) {
  Run([](AbstractDialog& d) {
    d.ClickItem(563);
    d.TypeItem(561, "");
    d.ClickItem(563);
    d.ClickItem(2);
  });
  // The second copy finds an empty edit and must not replace what the clipboard holds, so a single
  // entry is logged.
  EXPECT_EQ(copied, std::vector<std::string>{"Old text.\r\nSecond line."});
}

}  // namespace
}  // namespace litdex
