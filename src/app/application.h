#pragma once
// The application: the program's state, its icons and its main window, run until it closes.

#include <string>
#include <vector>

namespace litdex {

// Runs the program with its command-line arguments (without the program name) inside an
// existing QApplication whose routines are set; returns the exit code.
int RunApplication(const std::vector<std::string>& arguments, const std::string& windowsDirectory);

}  // namespace litdex
