#pragma once
// The editor's find and replace dialogs: they fill in what to look for, and how.

#include <string>

namespace litdex {

namespace ui {
class Window;
}

struct TextSearch {
  std::string find;     // Windows-1252
  std::string replace;  // used when `replacing`
  bool matchCase = false;
  bool replacing = false;
  bool replaceAll = false;
  bool prompt = false;
};

// Both show the search as it was last given and return 1 with it changed on "&Ok", or 2 with
// it unchanged. "&Ok" with nothing to look for beeps and keeps the dialog open.
int RunFindDialog(ui::Window* parent, TextSearch& search);
int RunReplaceDialog(ui::Window* parent, TextSearch& search);

}  // namespace litdex
