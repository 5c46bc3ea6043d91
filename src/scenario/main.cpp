// litdex-scenario: runs the program headless from a script and prints what a user would see.

#include <QApplication>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/application.h"
#include "app/session_log.h"
#include "data/paths.h"
#include "scenario/runner.h"
#include "ui/frames.h"
#include "ui/routines.h"

namespace {

using litdex::scenario::kStatusUsage;

// The command line as ParseOptions leaves it. An empty string or an unset clock means that the
// option was not given.
struct Options {
  std::string workdir;
  // When empty, main uses workdir in its place.
  std::string windir;
  bool shift = false;
  std::optional<litdex::LocalTime> clock;
  // In seconds, above 0. The default is also stated in kHelp, so change both.
  int timeout = 10;
  std::string script;
  std::vector<std::string> programArguments;
};

// Writes the problem and a short usage to the error stream, and returns the usage status so that a
// caller can report and leave in one statement. The full text of --help goes to standard output
// instead.
int Usage(const std::string& problem) {
  std::cerr << "litdex-scenario: " << problem << "\n"
            << "usage: litdex-scenario [--workdir DIR] [--windir DIR] [--shift]\n"
               "                       [--clock \"YYYY-MM-DD HH:MM:SS\"] [--timeout SECONDS]\n"
               "                       SCRIPT [-- PROGRAM-ARGUMENTS...]\n"
               "Print jobs go into the transcript (print start \"TITLE\", print PAGE LINE X\n"
               "\"text\", print newpage, print end); the printer setup's Setup... shows as\n"
               "setup \"PRINTER\".\n";
  return kStatusUsage;
}

// A raw string, so the quotes and backslashes of the script syntax stand as they are printed. A
// closing parenthesis directly followed by a double quote would end it early. An option added to
// ParseOptions has to be described here and in Usage by hand.
constexpr const char* kHelp = R"(usage: litdex-scenario [options] SCRIPT [-- PROGRAM-ARGUMENTS...]

Runs the program headless, plays the script's user actions and prints what the user would
see. Exit status: 0 passed, 1 an expectation failed, 2 script or usage error, 3 timeout.

options:
  --workdir DIR        the directory the program starts in
  --windir DIR         the Windows directory (session log, win.ini); default the workdir
  --shift              the Shift key is held while the program starts
  --clock "YYYY-MM-DD HH:MM:SS"   the date and time the program sees
  --timeout SECONDS    the longest wait for any one line (default 10)

script lines (NAME: a template name, MAIN, EDITOR or INPUT; ID: a control id; texts in
double quotes with \" \\ \n \r \t):
  dialog NAME                wait until NAME is the top window; it becomes the target
  raise NAME [N]             bring an open window to the top, as a click on it would, and
                             make it the target; N picks among the open windows of that
                             name in the order they opened (default the last one)
  click ID                   press a button, check box or radio button
  type ID "TEXT"             replace the control's text as typing would
  key ID enter|escape|tab    press a key on the control
  focus ID                   move the focus to the control
  select ID N | "TEXT"       select a line of a list or combo box
  toggle ID N...             flip lines of a multiple-selection list
  dblclick ID N              double-click a line of a list
  rclick                     release the right button over the dialog surface
  menu ID "ITEM"             open the control's context menu (right button on it) and
                             choose the item, e.g. menu 151 "&Copy as reference list"
  close                      close the target as its system menu would
  wait MS                    let the program run (for what truly takes time: a line that
                             acts on a control waits by itself while the control is
                             disabled, as when a command is still at work, up to the
                             timeout)
  clipboard "TEXT"           put text on the clipboard as another program would
  dump                       print the target's controls
  message "TEXT" [caption "CAPTION"] answer N
                             the next message box, and the button that answers it
  expect caption "TEXT"      the target's caption
  expect ID text "TEXT"      the control's text (~"PART": it contains PART)
  expect ID enabled|disabled|checked|unchecked
  expect ID lines "A" ...    the lines of a list or combo box
  expect ID selected N ...   the selected lines of a list
  expect exit N              the program ends with that exit code

in an EDITOR window (its edit is control 200; its text has CR LF line breaks):
  menu "MENU" "ITEM"         choose a menu item, e.g. menu "&File" "&Print"
  insert ID "TEXT"           type at the caret, over the selection
  mark ID "TEXT"             select the first place that holds the text ("": caret to start)
  expect ID marked "TEXT"    the selected text
  key ID del|shift+del|ctrl+del|ctrl+ins|shift+ins|alt+bksp|f3
                             press an accelerator key of the menu
  key ID ctrl+n|ctrl+o|ctrl+s|ctrl+p|ctrl+f|ctrl+z|ctrl+y
                             press a desktop key: New, Open, Save, Print, Find, Undo, Redo
)";

// Reads the value of --clock; returns nothing when its form or a range is wrong.
std::optional<litdex::LocalTime> ParseClock(const std::string& text) {
  litdex::LocalTime t{};
  char tail = 0;
  // The final %c catches anything after the seconds: "2001-02-03 04:05:06" fills six fields and
  // passes, the same text with an "x" behind it fills seven and fails, and a shorter text fills
  // fewer. Leading zeros are not required. The %d conversions need the fields of LocalTime to be
  // int.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour,
                  &t.minute, &t.second, &tail) != 6) {
    return std::nullopt;
  }
  // sscanf checks no ranges, so an hour of 24 or a month of 0 gets this far and is turned down
  // here.
  const bool valid = t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                     t.day <= 31 && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
                     t.minute <= 59 && t.second >= 0 && t.second <= 59;
  return valid ? std::optional<litdex::LocalTime>(t) : std::nullopt;
}

// Fills the options; returns 0, -1 after the help text, or the usage status after a message.
int ParseOptions(int argc, char** argv, Options& options) {
  int i = 1;
  // Steps i on to the word after the option, so the loop does not see that word again. It is taken
  // as it stands, even when it starts with "--"; there is no value when the option is the last
  // word.
  const auto value = [&]() -> std::optional<std::string> {
    if (i + 1 >= argc) return std::nullopt;
    return std::string(argv[++i]);
  };
  for (; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--") {
      // Everything behind "--" belongs to the program and is not looked at here, so a --shift
      // there reaches the program. The break still leads to the check for a script, which must
      // therefore come before the "--".
      options.programArguments.assign(argv + i + 1, argv + argc);
      break;
    }
    if (word == "--help") {
      std::cout << kHelp;
      // Negative, to differ from both 0 and the usage status; main turns it into exit status 0.
      // Words after --help are not read.
      return -1;
    }
    if (word == "--shift") {
      options.shift = true;
    } else if (word == "--workdir" || word == "--windir" || word == "--clock" ||
               word == "--timeout") {
      const auto v = value();
      if (!v) return Usage(word + " needs a value");
      if (word == "--workdir") options.workdir = *v;
      if (word == "--windir") options.windir = *v;
      if (word == "--clock") {
        // A clock that is set has thus passed ParseClock, and main can use it unchecked.
        options.clock = ParseClock(*v);
        if (!options.clock) return Usage("--clock wants \"YYYY-MM-DD HH:MM:SS\"");
      }
      if (word == "--timeout") {
        char* end = nullptr;
        options.timeout = static_cast<int>(std::strtol(v->c_str(), &end, 10));
        // "10s" stops at the "s" and is refused by the first test; an empty value or "abc" gives
        // 0, which the second refuses as well.
        if (*end != '\0' || options.timeout <= 0) {
          return Usage("--timeout wants a number of seconds");
        }
      }
    } else if (word.rfind("--", 0) == 0) {
      // The known options were handled above, so a mistyped one ends here and is not taken for the
      // script's name.
      return Usage("unknown option " + word);
    } else if (options.script.empty()) {
      // The first word that is no option is the script, wherever it stands among the options; a
      // second one is an error.
      options.script = word;
    } else {
      return Usage("one script only (program arguments follow --)");
    }
  }
  if (options.script.empty()) return Usage("no script");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // Zero means go on. The -1 of the help text becomes 0, and the usage status is passed on.
  if (const int status = ParseOptions(argc, argv, options)) return status < 0 ? 0 : status;
  // Opened before the working directory changes, so a relative script path counts from where the
  // command was started. Binary mode hands the line breaks to the parser unchanged.
  std::ifstream in(options.script, std::ios::binary);
  if (!in) return Usage("cannot read " + options.script);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto lines = litdex::scenario::ParseScript(text.str(), error);
  // The whole script is checked before the program starts, so a mistake in its last line is
  // reported without any action having been played. Validate is reached only when parsing gave
  // lines, which makes the dereference valid.
  if (!lines || !litdex::scenario::Runner::Validate(*lines, error)) {
    std::cerr << options.script << ": " << error << "\n";
    return kStatusUsage;
  }
  // Both directories are taken as given on the command line, before changing into one.
  std::error_code cwdError;
  // Started in /a with --workdir w --windir x, this gives /a/x; worked out after the change of
  // directory it would be /a/w/x. Without --windir it is /a/w.
  const std::string windir = litdex::WithSeparator(
      std::filesystem::absolute(options.windir.empty() ? options.workdir : options.windir, cwdError)
          .string());
  if (!options.workdir.empty()) std::filesystem::current_path(options.workdir, cwdError);
  if (cwdError) return Usage("cannot use the working directory " + options.workdir);
  // The path is absolute by now, so the change of directory does not move it. A directory that
  // already exists is no error.
  std::filesystem::create_directories(windir, cwdError);

  // LITDEX_SCENARIO_SHOW=1 runs on the real display instead, to look at what a script does.
  if (qEnvironmentVariableIsEmpty("LITDEX_SCENARIO_SHOW")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform while this object is constructed, so QT_QPA_PLATFORM has to be set
  // before. The constructor may also take arguments it knows out of argv; the options were copied
  // from it earlier.
  QApplication app(argc, argv);
  litdex::ui::SetColourTable();
  litdex::ui::InstallDesktopRoutines();
  const bool shift = options.shift;
  // Set after the desktop routines, as is the clock below, so that installing those cannot replace
  // the script's answers.
  litdex::ui::SetShiftStateRoutine([shift] { return shift; });
  if (options.clock) {
    const litdex::LocalTime fixed = *options.clock;
    // The clock stands still: each call returns the same time, so a duration measured with it
    // comes out as zero.
    litdex::ui::SetClockRoutine([fixed] { return fixed; });
  }
  // Takes over the script's lines, so they must not be used after this. Declared after the
  // QApplication, the runner is destroyed before it.
  litdex::scenario::Runner runner(std::move(*lines), options.timeout);
  // Must come before RunApplication, which returns only with the program's exit code, too late to
  // play any action.
  runner.Install();
  const int exitCode = litdex::RunApplication(options.programArguments, windir);
  // The runner is given the program's exit code, and what it returns becomes the exit status of
  // this process.
  return runner.ProgramEnded(exitCode);
}
