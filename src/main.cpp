// Litdex, the desktop program.

#include <QApplication>
#include <iostream>

#include "app/application.h"
#include "app/first_run.h"
#include "app/session_log.h"
#include "data/command_line.h"
#include "data/io.h"
#include "data/program_files.h"
#include "ui/frames.h"
#include "ui/routines.h"

namespace {

int UsageError(const std::string& error) {
  std::cerr << "litdex: " << error << "\nTry 'litdex --help'.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // What needs no window is answered before there is one, or a display to open it on.
  const litdex::ProgramArguments early =
      litdex::ParseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (early.help || early.version) {
    std::cout << (early.help ? litdex::ProgramUsage()
                             : std::string(litdex::kProgramVersion) + "\n");
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  if (!early.error.empty()) return UsageError(early.error);
  // Without a display the window system would abort before it could say what was wrong.
  if (!early.unknown.empty()) return UsageError("unknown option " + early.unknown.front());
  if (!early.open.empty() && !litdex::io::Exists(early.open)) {
    std::cerr << "litdex: no such datafile: " << early.open << "\n";
    return 1;
  }
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName("io.github.litdex.litdex");
  // Qt has taken its own options out of argv by now.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const litdex::ProgramArguments parsed = litdex::ParseProgramArguments(arguments);
  if (parsed.desktop) {
    // The desktop starts programs in the home directory, which the settings, the search history
    // and the search results would litter: they go to the data directory instead. Names on the
    // command line still count from where the program was started.
    const std::string started = litdex::io::CurrentDirectory();
    if (!started.empty()) arguments = litdex::AnchoredArguments(parsed, started);
    litdex::EnterDirectory(litdex::UserDataDirectory());
  }
  if (parsed.NamesNoFile()) {
    const std::string here = litdex::io::CurrentDirectory();
    arguments = litdex::FirstRunArguments(here.empty() ? "./" : here,
                                          {litdex::ProgramDataFile(litdex::kSampleDatafile),
                                           litdex::ProgramDataFile(litdex::kSampleKeywords)},
                                          litdex::UserDataDirectory());
  }
  litdex::ui::InstallDesktopRoutines();
  litdex::ui::SetColourTable();
  return litdex::RunApplication(arguments, litdex::WindowsDirectory());
}
