#pragma once
// The help window: the help text (the resource ":/help/litdex.html") in a text browser. The
// text holds one anchor per help keyword, named by HelpAnchor: "Add record" is
// <a name="add-record">.

#include <QTextBrowser>
#include <string>

#include "ui/routines.h"

namespace litdex::ui {

// The keyword in lower case with every run of other characters than letters and digits as "-".
std::string HelpAnchor(const std::string& keyword);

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
