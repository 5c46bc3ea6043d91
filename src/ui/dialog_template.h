#pragma once
// A dialog template is plain data: the dialog's name, caption, size and controls, laid out in
// dialog units. Dialog builds the widgets from it. Texts are Windows-1252 bytes; "&" marks a
// mnemonic.

#include <string>
#include <utility>
#include <vector>

namespace litdex::ui {

// A rectangle in dialog units: a quarter of the dialog font's average character width
// horizontally, an eighth of its height vertically.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

enum class ControlKind {
  kStaticText,
  kEdit,  // single or multi-line (kMultiLine)
  kListBox,
  kComboBox,    // drop-down list
  kPushButton,  // kDefault makes it the default button
  kCheckBox,
  kRadioButton,
  kGroupBox,
  kBitmapButton,  // decorative only
  kGauge,         // the strip a progress gauge is drawn over
};

// Style bits of a control.
inline constexpr unsigned kReadOnly = 1u << 0;
inline constexpr unsigned kMultiLine = 1u << 1;
inline constexpr unsigned kWantReturn = 1u << 2;  // Enter starts a new line in a multi-line edit
inline constexpr unsigned kSorted = 1u << 3;
inline constexpr unsigned kMultipleSelection = 1u << 4;  // a click toggles a line
inline constexpr unsigned kExtendedSelection = 1u << 5;  // Shift and Ctrl extend the selection
inline constexpr unsigned kGroupStart = 1u << 6;         // starts a new group of radio buttons
inline constexpr unsigned kDefault = 1u << 7;
inline constexpr unsigned kDisabled = 1u << 8;
inline constexpr unsigned kCentred = 1u << 9;  // static text alignment
inline constexpr unsigned kRightAligned = 1u << 10;

struct ControlTemplate {
  int id = -1;
  ControlKind kind = ControlKind::kStaticText;
  std::string text;
  Rect rect;
  unsigned style = 0;
  int limit = 0;  // edits: most characters the user may type; 0 for none
};

// Style bits of a dialog.
inline constexpr unsigned kNoCaptionBar = 1u << 0;  // a framed window without a title bar

struct DialogTemplate {
  // A constructor rather than an aggregate, so that tables may leave out the window class.
  DialogTemplate(std::string name, std::string caption, Rect rect,
                 std::vector<ControlTemplate> controls, std::string windowClass = {},
                 unsigned style = 0)
      : name(std::move(name)),
        caption(std::move(caption)),
        rect(rect),
        controls(std::move(controls)),
        windowClass(std::move(windowClass)),
        style(style) {}

  std::string name;     // "SEARCH"
  std::string caption;  // may be empty
  Rect rect;            // position relative to the owner, and the client size
  std::vector<ControlTemplate> controls;
  std::string windowClass;
  unsigned style = 0;
};

// Helpers that keep template tables short. Radio buttons that follow each other form one group
// unless kGroupStart starts another.
ControlTemplate StaticText(int id, std::string text, Rect rect, unsigned style = 0);
ControlTemplate Edit(int id, Rect rect, int limit = 0, unsigned style = 0);
ControlTemplate MultiLineEdit(int id, Rect rect, int limit = 0, unsigned style = 0);
ControlTemplate ListBox(int id, Rect rect, unsigned style = 0);
ControlTemplate ComboBox(int id, Rect rect, unsigned style = 0);
ControlTemplate PushButton(int id, std::string text, Rect rect, unsigned style = 0);
ControlTemplate DefaultButton(int id, std::string text, Rect rect, unsigned style = 0);
ControlTemplate CheckBox(int id, std::string text, Rect rect, unsigned style = 0);
ControlTemplate RadioButton(int id, std::string text, Rect rect, unsigned style = 0);
ControlTemplate GroupBox(int id, std::string text, Rect rect);
ControlTemplate BitmapButton(int id, Rect rect);
ControlTemplate Gauge(int id, Rect rect);

}  // namespace litdex::ui
