#pragma once
// The routines through which the program meets the desktop and the system. Each has a default
// that the desktop program uses; tests and the scenario runner replace them. Setting an empty
// function brings the default back.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/session_log.h"
#include "data/busy.h"

namespace litdex::ui {

// Makes the core's message box, beep and hourglass routines (which have no default of their
// own) those of the desktop: a Qt message box, the desktop's beep, Qt's wait cursor.
void InstallDesktopRoutines();

// Marks busy work in dialogs; nested ones balance.
using ScopedHourglass = BusyCursor;

// The local date and time.
using ClockRoutine = std::function<LocalTime()>;
void SetClockRoutine(ClockRoutine routine);
LocalTime Now();

// Milliseconds of a monotonic clock.
using TickCountRoutine = std::function<std::int64_t()>;
void SetTickCountRoutine(TickCountRoutine routine);
std::int64_t TickCount();

// Whether the Shift key is down at this moment.
using ShiftStateRoutine = std::function<bool()>;
void SetShiftStateRoutine(ShiftStateRoutine routine);
bool ShiftHeld();

// Help: open at a keyword, open at the contents, or close for good.
enum class HelpCommand { kKeyword, kContents, kQuit };
using HelpRoutine = std::function<void(HelpCommand command, const std::string& keyword)>;
void SetHelpRoutine(HelpRoutine routine);
void Help(HelpCommand command, const std::string& keyword = {});

// Plain text on the clipboard, in Windows-1252; nullopt when it holds no text.
// The desktop's: a text from another program takes the form it is stored in (ł becomes l), with
// a beep when a character changed on the way.
std::optional<std::string> DesktopClipboardText();
struct ClipboardRoutines {
  std::function<std::optional<std::string>()> text;
  std::function<void(const std::string& text)> setText;
};
void SetClipboardRoutines(ClipboardRoutines routines);
std::optional<std::string> ClipboardText();
void SetClipboardText(const std::string& text);
// A formatted text on the clipboard in two forms at once, plain text and HTML (both UTF-8), for
// programs that take either.
using FormattedClipboardRoutine =
    std::function<void(const std::string& utf8Text, const std::string& html)>;
void SetFormattedClipboardRoutine(FormattedClipboardRoutine routine);
void SetClipboardFormatted(const std::string& utf8Text, const std::string& html);

// Starts a program by its old name ("CONTROL.EXE"); false when nothing could be started.
using ProgramStartRoutine = std::function<bool(const std::string& program)>;
void SetProgramStartRoutine(ProgramStartRoutine routine);
bool StartProgram(const std::string& program);

// Ends the program at once with the exit code.
using ExitRoutine = std::function<void(int code)>;
void SetExitRoutine(ExitRoutine routine);
void ExitProgram(int code);

}  // namespace litdex::ui
