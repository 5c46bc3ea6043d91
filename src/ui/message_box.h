#pragma once
// The desktop's message box: a Qt message box honouring the old style bits.

#include <string>

namespace litdex::ui {

// Buttons OK, OK/Cancel, Yes/No/Cancel or Yes/No and the stop, question, exclamation or
// information icon, as the style asks; returns 1 OK, 2 Cancel, 6 Yes or 7 No.
int DesktopMessageBox(const std::string& text, const std::string& caption, unsigned style);

}  // namespace litdex::ui
