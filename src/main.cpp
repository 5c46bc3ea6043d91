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

int main(int argc, char** argv) {
  // --help and --version answer before there is any window, or a display to open one on.
  const litdex::ProgramArguments early =
      litdex::ParseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (early.help || early.version) {
    std::cout << (early.help ? litdex::ProgramUsage()
                             : std::string(litdex::kProgramVersion) + "\n");
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  QApplication app(argc, argv);
  // Qt has taken its own options out of argv by now.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const litdex::ProgramArguments parsed = litdex::ParseProgramArguments(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "litdex: " << parsed.error << "\nTry 'litdex --help'.\n";
    return 2;
  }
  if (!parsed.open.empty() && !litdex::io::Exists(parsed.open)) {
    std::cerr << "litdex: no such datafile: " << parsed.open << "\n";
    return 1;
  }
  if (arguments.empty()) {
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
