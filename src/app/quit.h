#pragma once
// Ending the program: the ENDING question, then everything written back.

namespace litdex {

namespace ui {
class Window;
}

// Asks "Are you sure you want to end"; on Yes saves the keyword list, the settings and the
// search history, releases the program's state, logs the end of the session and returns true
// (the main window may close). On any other answer nothing happens and it returns false.
bool RunQuitSequence(ui::Window* mainWindow);

}  // namespace litdex
