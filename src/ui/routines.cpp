/*
 * Keeps each replaceable routine in a function-local static that starts out holding the desktop's
 * version. A public call such as Now or Help fetches its slot and runs what it holds, while the
 * matching setter overwrites the slot or restores the desktop's version. The slots are shared
 * without a lock, so setters and calls belong on one thread. The message box, beep and hourglass
 * have no slot here; InstallDesktopRoutines passes them to their own setters.
 */
#include "ui/routines.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "data/messages.h"
#include "data/text_codec.h"
#include "ui/help_window.h"
#include "ui/message_box.h"

namespace litdex::ui {
namespace {

LocalTime SystemClock() {
  // Date and time come from one reading, so midnight cannot fall between them.
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

std::int64_t SystemTicks() {
  using namespace std::chrono;
  // The epoch of steady_clock is unspecified, so only differences between two readings mean
  // anything.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool KeyboardShift() {
  // Asks the window system for the keys held now; keyboardModifiers() would give the state as of
  // the last event received.
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

}  // namespace

std::optional<std::string> DesktopClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return std::nullopt;
  // Other programs here end a line with LF alone; the program's texts break a line with CR LF.
  QString text = data->text();
  // CR LF is folded to LF first, or its LF would gain a second CR: "a\r\nb\nc" becomes "a\nb\nc",
  // then "a\r\nb\r\nc".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
  Transliteration how = Transliteration::kExact;
  std::string bytes = TransliterateToWindows1252(text.toStdString(), how);
  if (how != Transliteration::kExact) Beep(0);
  return bytes;
}

namespace {

void QtSetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(Windows1252ToUtf8(text)));
}

void QtSetClipboardFormatted(const std::string& utf8Text, const std::string& html) {
  auto* data = new QMimeData;  // the clipboard takes it
  data->setText(QString::fromStdString(utf8Text));
  data->setHtml(QString::fromStdString(html));
  // Both forms go in one object because a second clipboard call would replace the first.
  QGuiApplication::clipboard()->setMimeData(data);
}

// The one program the system starts is the Control Panel, for its printer settings: the
// desktop's printer tool when there is one, else the CUPS pages in the browser.
bool StartPrinterSettings(const std::string&) {
  // Detached, so the tool outlives this program; the browser is tried only when it cannot be
  // started.
  if (QProcess::startDetached(QStringLiteral("system-config-printer"), {})) return true;
  return QDesktopServices::openUrl(QUrl(QStringLiteral("http://localhost:631/printers/")));
}

// std::exit destroys statics but does not unwind the stack, so the callers' locals are not
// destroyed.
void StopProgram(int code) { std::exit(code); }

// Qt stacks override cursors, so each true needs its own false: after true, true, false the wait
// cursor is still showing.
void QtHourglass(bool busy) {
  if (busy) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

template <class Routine>
void Replace(Routine& slot, Routine routine, Routine fallback) {
  slot = routine ? std::move(routine) : std::move(fallback);
}

ClockRoutine& Clock() {
  static ClockRoutine routine = SystemClock;
  return routine;
}

TickCountRoutine& Ticks() {
  static TickCountRoutine routine = SystemTicks;
  return routine;
}

ShiftStateRoutine& Shift() {
  static ShiftStateRoutine routine = KeyboardShift;
  return routine;
}

HelpRoutine& HelpSlot() {
  static HelpRoutine routine = DesktopHelp;
  return routine;
}

ClipboardRoutines& Clipboard() {
  static ClipboardRoutines routines{DesktopClipboardText, QtSetClipboardText};
  return routines;
}

ProgramStartRoutine& Starter() {
  static ProgramStartRoutine routine = StartPrinterSettings;
  return routine;
}

ExitRoutine& Exit() {
  static ExitRoutine routine = StopProgram;
  return routine;
}

FormattedClipboardRoutine& FormattedClipboard() {
  static FormattedClipboardRoutine routine = QtSetClipboardFormatted;
  return routine;
}

}  // namespace

void InstallDesktopRoutines() {
  SetMessageBoxRoutine(DesktopMessageBox);
  SetBeepRoutine([](unsigned) { QApplication::beep(); });
  SetHourglassRoutine(QtHourglass);
}

// The braces keep the default out of template deduction; a bare SystemClock would deduce a
// function pointer that conflicts with ClockRoutine.
void SetClockRoutine(ClockRoutine routine) { Replace(Clock(), std::move(routine), {SystemClock}); }
LocalTime Now() { return Clock()(); }

void SetTickCountRoutine(TickCountRoutine routine) {
  Replace(Ticks(), std::move(routine), {SystemTicks});
}
std::int64_t TickCount() { return Ticks()(); }

void SetShiftStateRoutine(ShiftStateRoutine routine) {
  Replace(Shift(), std::move(routine), {KeyboardShift});
}
bool ShiftHeld() { return Shift()(); }

void SetHelpRoutine(HelpRoutine routine) { Replace(HelpSlot(), std::move(routine), {DesktopHelp}); }
void Help(HelpCommand command, const std::string& keyword) { HelpSlot()(command, keyword); }

void SetClipboardRoutines(ClipboardRoutines routines) {
  // Each half falls back by itself: setting only text replaces reading and brings the desktop's
  // writing back.
  Clipboard().text = routines.text ? std::move(routines.text) : DesktopClipboardText;
  Clipboard().setText = routines.setText ? std::move(routines.setText) : QtSetClipboardText;
}
std::optional<std::string> ClipboardText() { return Clipboard().text(); }
void SetClipboardText(const std::string& text) { Clipboard().setText(text); }

void SetFormattedClipboardRoutine(FormattedClipboardRoutine routine) {
  Replace(FormattedClipboard(), std::move(routine), {QtSetClipboardFormatted});
}
void SetClipboardFormatted(const std::string& utf8Text, const std::string& html) {
  FormattedClipboard()(utf8Text, html);
}

void SetProgramStartRoutine(ProgramStartRoutine routine) {
  Replace(Starter(), std::move(routine), {StartPrinterSettings});
}
bool StartProgram(const std::string& program) { return Starter()(program); }

void SetExitRoutine(ExitRoutine routine) { Replace(Exit(), std::move(routine), {StopProgram}); }
// The default does not return, but a replacement may, and then the caller's next statement runs.
void ExitProgram(int code) { Exit()(code); }

}  // namespace litdex::ui
