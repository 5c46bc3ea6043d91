#include "app/application.h"

#include <QApplication>
#include <QSessionManager>

#include "app/animation_icons.h"
#include "app/app_state.h"
#include "app/main_dialog.h"
#include "print/print_abort_dialog.h"

// The help text is compiled in; a static library's resources must be registered by name.
static void RegisterResources() { Q_INIT_RESOURCE(litdex); }

namespace litdex {

int RunApplication(const std::vector<std::string>& arguments,
                   const std::string& windowsDirectory) {
  RegisterResources();
  ResetApp();
  App().arguments = arguments;
  App().windowsDirectory = windowsDirectory;
  InstallPrintHost();
  QApplication::setWindowIcon(AnimationIcons()[0]);
  MainDialog main;
  // The desktop session ending asks first, as closing the main window does.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, [&main](QSessionManager& session) {
    if (session.allowsInteraction() && !main.EndSession()) session.cancel();
  });
  main.ShowAsMainWindow();
  return QApplication::exec();
}

}  // namespace litdex
