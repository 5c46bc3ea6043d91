// Litdex, the desktop program.

#include <QApplication>

#include "app/application.h"
#include "app/session_log.h"
#include "ui/frames.h"
#include "ui/routines.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  litdex::ui::InstallDesktopRoutines();
  litdex::ui::SetColourTable();
  return litdex::RunApplication(std::vector<std::string>(argv + 1, argv + argc),
                                litdex::WindowsDirectory());
}
