#pragma once
// The small dialogs of the application shell that other parts of the program run.

#include <optional>
#include <string>

namespace litdex {

namespace ui {
class Window;
}

// Loads the current datafile into the record index (which the caller emptied) in the LOADING
// dialog.
void RunLoadingDialog(ui::Window* parent);

// The SAVING dialog: mode 1 saves the datafile and the keyword list, 2 the datafile, 3 the
// keyword list.
void RunSavingDialog(ui::Window* parent, int mode);

// The standard input dialog: a caption, a prompt and one edit line of at most `limit`
// characters; nullopt when cancelled.
std::optional<std::string> RunInputDialog(ui::Window* parent, const std::string& caption,
                                          const std::string& prompt, const std::string& initial,
                                          int limit);

// The About dialog.
void RunAboutDialog(ui::Window* parent);

}  // namespace litdex
