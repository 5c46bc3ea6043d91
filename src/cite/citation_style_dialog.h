#pragma once
// The choice of the citation style for the program's reference lists: "none" (no reference
// lists, the default) or an installed style, found by typing part of its name or title, and the
// language. "&Ok" keeps the choice in citation.ini of the Windows directory. When the processor
// or the styles are not installed, the dialog says so and what to install.

namespace litdex {

namespace ui {
class Window;
}

// 1 when a choice was stored, 2 when cancelled.
int RunCitationStyleDialog(ui::Window* parent);

}  // namespace litdex
