#pragma once
// The help window: the help text in a text browser, the installed share/litdex/help/litdex.html
// when there is one (the text a package ships is the one read), else the copy compiled in as the
// resource ":/help/litdex.html". The text holds one anchor per help keyword, named by
// HelpAnchor: "Add record" is <a name="add-record">.

#include <QTextBrowser>
#include <QUrl>
#include <string>

#include "data/program_files.h"
#include "ui/routines.h"

namespace litdex::ui {

// The keyword in lower case with every run of other characters than letters and digits as "-".
std::string HelpAnchor(const std::string& keyword);

// The installed help text beside the program in `programDirectory`, else the compiled-in one;
// empty when there is neither.
QUrl HelpSource(const std::string& programDirectory = ProgramDirectory());

// Where the help window opens on a screen whose free area is `available`: at its usual size
// where that fits with the window's frame, else smaller, and in the middle.
QRect HelpWindowGeometry(const QRect& available);

class HelpWindow : public QTextBrowser {
 public:
  HelpWindow();

  void ShowKeyword(const std::string& keyword);
  void ShowContents();
};

// The default help routine: one help window, opened when first needed; kQuit closes it.
void DesktopHelp(HelpCommand command, const std::string& keyword);
// The window DesktopHelp shows, or nullptr.
HelpWindow* OpenHelpWindow();

}  // namespace litdex::ui
