#include "ui/help_window.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>

namespace litdex::ui {
namespace {

const char* const kHelpResource = ":/help/litdex.html";
const char* const kHelpFile = "help/litdex.html";
constexpr QSize kHelpSize(640, 520);
// Room around the window for the window manager's frame and title bar.
constexpr QSize kFrameRoom(32, 64);

// A guarded pointer, not an owner: a window left open at exit must not be deleted after the
// application object.
QPointer<HelpWindow>& TheWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

}  // namespace

std::string HelpAnchor(const std::string& keyword) {
  std::string anchor;
  bool gap = false;
  for (char c : keyword) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool capital = c >= 'A' && c <= 'Z';
    if (letter || capital) {
      // A dash is written only when another letter or digit follows, so none starts or ends the
      // anchor: " Add  record..." gives "add-record".
      if (gap && !anchor.empty()) anchor += '-';
      anchor += capital ? static_cast<char>(c - 'A' + 'a') : c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return anchor;
}

QUrl HelpSource(const std::string& programDirectory) {
  const std::string installed = ProgramDataFile(kHelpFile, programDirectory);
  if (!installed.empty()) return QUrl::fromLocalFile(QString::fromStdString(installed));
  if (QFile::exists(QString::fromLatin1(kHelpResource))) {
    // QFile takes the resource as ":/help/litdex.html", while a URL needs the scheme in front:
    // "qrc:/help/litdex.html".
    return QUrl(QStringLiteral("qrc") + QString::fromLatin1(kHelpResource));
  }
  return {};
}

QRect HelpWindowGeometry(const QRect& available) {
  QRect geometry(QPoint(), kHelpSize.boundedTo(available.size() - kFrameRoom));
  geometry.moveCenter(available.center());
  return geometry;
}

HelpWindow::HelpWindow() {
  setWindowTitle(QStringLiteral("Litdex help"));
  // Placed by the program: a window manager's own placement (under the pointer, say) can put
  // part of the window below the bottom of the screen.
  const QWidget* active = QApplication::activeWindow();
  const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    setGeometry(HelpWindowGeometry(screen->availableGeometry()));
  } else {
    resize(kHelpSize);
  }
  const QUrl source = HelpSource();
  if (!source.isEmpty()) {
    setSource(source);
  } else {
    setPlainText(QStringLiteral("No help is available."));
  }
}

void HelpWindow::ShowKeyword(const std::string& keyword) {
  show();
  raise();
  scrollToAnchor(QString::fromStdString(HelpAnchor(keyword)));
}

void HelpWindow::ShowContents() {
  show();
  raise();
  verticalScrollBar()->setValue(0);
}

void DesktopHelp(HelpCommand command, const std::string& keyword) {
  auto& window = TheWindow();
  if (command == HelpCommand::kQuit) {
    // Deleting a null pointer does nothing, and the QPointer clears itself, so a later request
    // builds a new window.
    delete window.data();
    return;
  }
  // Closing the window by hand only hides it, so it is normally found here again and shown with
  // its page still loaded.
  if (!window) window = new HelpWindow;
  if (command == HelpCommand::kKeyword) {
    window->ShowKeyword(keyword);
  } else {
    window->ShowContents();
  }
}

HelpWindow* OpenHelpWindow() { return TheWindow().data(); }

}  // namespace litdex::ui
