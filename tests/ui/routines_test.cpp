// The desktop's routines: message box, hourglass, clock, clipboard, help.

#include "ui/routines.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <string>

#include "data/messages.h"
#include "gui_support/modal_driver.h"
#include "support/message_recorder.h"
#include "ui/help_window.h"
#include "ui/message_box.h"

// The program's help text, compiled into the desktop library.
static void RegisterHelpText() { Q_INIT_RESOURCE(litdex); }

namespace litdex::ui {
namespace {

// One row of the table: the style passed in, what the box must then show, the button to press and
// the number MessageBox must return for it.
struct BoxCase {
  const char* name;
  // Carries the buttons and the icon in one number: 0x2000 and 0x2030 both give a lone OK, but the
  // added 0x30 brings the warning icon.
  unsigned style;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon;
  QMessageBox::StandardButton press;
  // The rows expect 1 for OK, 2 for Cancel, 6 for Yes and 7 for No.
  int answer;
};

class RoutineMessageBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RoutineMessageBox, HonoursTheStyleAndAnswersWithTheButton) {
  const BoxCase c = GetParam();
  QString shownText;
  // MessageBox does not return until the box is answered, so the checks are queued beforehand and
  // run inside the box's own event loop, when it is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->standardButtons(), c.buttons);
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Fehler ä"));
    // Copied out before the click, because the box is finished by the time the text is compared.
    shownText = box->text();
    box->button(c.press)->click();
  });
  InstallDesktopRoutines();
  EXPECT_EQ(MessageBox("Line one\rCode: 5\r\nend <b>", "Fehler \xE4", c.style), c.answer);
  // Routines outlive the test that installs them, so the desktop ones are taken out again before
  // the next test runs.
  SetMessageBoxRoutine(nullptr);
  SetBeepRoutine(nullptr);
  SetHourglassRoutine(nullptr);
  // A lone CR breaks the line as CR LF does; the text is plain.
  EXPECT_EQ(shownText, "Line one\nCode: 5\nend <b>");
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineMessageBox,
    ::testing::Values(
        BoxCase{"error", 0x1010, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, 1},
        BoxCase{"notice", 0x2030, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, 1},
        BoxCase{"plain", 0x2000, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, 1},
        BoxCase{"info", 0x0040, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, 1},
        BoxCase{"yes", 0x24, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                QMessageBox::Yes, 6},
        BoxCase{"no", 0x24, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                QMessageBox::No, 7},
        BoxCase{"cancel", 0x01, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon,
                QMessageBox::Cancel, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoutineHourglass, NestedBusySpansBalance) {
  InstallDesktopRoutines();
  {
    ScopedHourglass outer;
    {
      ScopedHourglass inner;
      ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
      EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // The end of the inner span must take back only its own request; the cursor goes when the
    // outer span ends too.
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  SetMessageBoxRoutine(nullptr);
  SetBeepRoutine(nullptr);
  SetHourglassRoutine(nullptr);
}

TEST(RoutineReplace, ARoutineIsReplacedAndAnEmptyOneBringsTheDefaultBack) {
  SetClockRoutine([] { return LocalTime{1996, 3, 7, 9, 5, 0}; });
  EXPECT_EQ(Now().year, 1996);
  EXPECT_EQ(Now().minute, 5);
  SetClockRoutine(nullptr);
  EXPECT_EQ(Now().year, QDate::currentDate().year());

  SetShiftStateRoutine([] { return true; });
  EXPECT_TRUE(ShiftHeld());
  SetShiftStateRoutine(nullptr);

  std::string started;
  SetProgramStartRoutine([&started](const std::string& program) {
    started = program;
    // The false has to come back through StartProgram, which shows that the caller learns of a
    // failed start.
    return false;
  });
  EXPECT_FALSE(StartProgram("CONTROL.EXE"));
  EXPECT_EQ(started, "CONTROL.EXE");
  SetProgramStartRoutine(nullptr);

  SetTickCountRoutine([] { return 1234; });
  EXPECT_EQ(TickCount(), 1234);
  SetTickCountRoutine(nullptr);
  // The default count has no value known beforehand, so two readings are only checked not to run
  // backwards.
  const auto first = TickCount();
  EXPECT_GE(TickCount(), first);
}

TEST(RoutineClipboard, PlainTextCrossesInWindows1252) {
  // In Windows-1252 the byte E9 is é and 80 is €, so both must survive the way to Unicode and
  // back.
  SetClipboardText("caf\xE9\r\n\x80");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("café\r\n€"));
  EXPECT_EQ(ClipboardText(), "caf\xE9\r\n\x80");
  // Another program's lines end in LF alone; here a line break is CR LF.
  QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\r\nc\rd\n"));
  // Only a lone LF gains a CR: the CR LF after b is not doubled, and the lone CR between c and d
  // stays as it is.
  EXPECT_EQ(ClipboardText(), "a\r\nb\r\nc\rd\r\n");
  QGuiApplication::clipboard()->clear();
  // An empty clipboard gives no value at all, which differs from an empty text.
  EXPECT_EQ(ClipboardText(), std::nullopt);
}

// Another program's text takes the form it is stored in, with a beep each time it changed.
TEST(RoutineClipboard, TextFromAnotherProgramIsStoredAsNearAsItCanBe) {
  testing::MessageRecorder messages;
  QGuiApplication::clipboard()->setText(QString::fromUtf8("Łukasz"));
  EXPECT_EQ(ClipboardText(), "Lukasz");
  EXPECT_EQ(messages.beeps, 1);
  QGuiApplication::clipboard()->setText(QString::fromUtf8("α and €"));
  // Alpha has no near letter and becomes '?', while € has a Windows-1252 byte and is kept; the
  // read still beeps once.
  EXPECT_EQ(ClipboardText(), "? and \x80");
  EXPECT_EQ(messages.beeps, 2);
  QGuiApplication::clipboard()->setText(QString::fromUtf8("café"));
  EXPECT_EQ(ClipboardText(), "caf\xE9");
  EXPECT_EQ(messages.beeps, 2);
  // The clipboard is shared by the whole program, so the text is not left for later tests.
  QGuiApplication::clipboard()->clear();
}

TEST(RoutineHelp, AnchorsAreTheKeywordsInLowerCaseWithDashes) {
  EXPECT_EQ(HelpAnchor("Add record"), "add-record");
  EXPECT_EQ(HelpAnchor("Find and Replace"), "find-and-replace");
  EXPECT_EQ(HelpAnchor("  About "), "about");
  EXPECT_EQ(HelpAnchor("Open keyword list"), "open-keyword-list");
}

TEST(RoutineHelp, TheWindowOpensWithItsFrameWithinTheScreensFreeArea) {
  const struct {
    QRect available;
    // Up to 640 by 520 and centred: 1280 by 1024 gives x = (1280 - 640) / 2 = 320 and y = (1024 -
    // 520) / 2 = 252. A small area leaves 16 free at each side and 32 above and below: 600 by 400
    // gives 568 by 336.
    QRect window;
  } cases[] = {
      {{0, 0, 1280, 1024}, {320, 252, 640, 520}},
      {{0, 0, 1280, 984}, {320, 232, 640, 520}},    // a panel below
      {{0, 32, 1024, 568}, {192, 64, 640, 504}},    // a panel above, a low screen
      {{1280, 0, 600, 400}, {1296, 32, 568, 336}},  // a small second screen
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HelpWindowGeometry(c.available), c.window) << c.available.y();
  }
}

TEST(RoutineHelp, DefaultOpensOneWindowAndQuitClosesIt) {
  // Resources in a static library are not registered by themselves, so this must come before the
  // first Help call.
  RegisterHelpText();
  Help(HelpCommand::kKeyword, "Search");
  HelpWindow* window = OpenHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Placed by the program within the screen, not wherever a window manager would put it.
  EXPECT_TRUE(window->testAttribute(Qt::WA_Moved));
  EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry()));
  Help(HelpCommand::kContents);
  // A second request reuses the open window, so the pointer is the same.
  EXPECT_EQ(OpenHelpWindow(), window);
  EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Litdex 3.64 help")));
  Help(HelpCommand::kQuit);
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

}  // namespace
}  // namespace litdex::ui
