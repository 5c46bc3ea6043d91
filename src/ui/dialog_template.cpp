/*
 * Builds the entries of a dialog's control table, each helper filling in the kind and leaving
 * fields it has no parameter for at their defaults. Texts are moved into the entry and rectangles
 * stay in dialog units. No widget is made and nothing is checked here: Dialog::BuildControls later
 * turns the entries into widgets.
 */
#include "ui/dialog_template.h"

#include <utility>

namespace litdex::ui {

ControlTemplate StaticText(int id, std::string text, Rect rect, unsigned style) {
  return {id, ControlKind::kStaticText, std::move(text), rect, style};
}

ControlTemplate Edit(int id, Rect rect, int limit, unsigned style) {
  return {id, ControlKind::kEdit, {}, rect, style, limit};
}

// Shares kEdit with the single-line edit; only the added bit makes MakeWidget choose the
// multi-line widget.
ControlTemplate MultiLineEdit(int id, Rect rect, int limit, unsigned style) {
  return {id, ControlKind::kEdit, {}, rect, style | kMultiLine, limit};
}

ControlTemplate ListBox(int id, Rect rect, unsigned style) {
  return {id, ControlKind::kListBox, {}, rect, style};
}

ControlTemplate ComboBox(int id, Rect rect, unsigned style) {
  return {id, ControlKind::kComboBox, {}, rect, style};
}

ControlTemplate PushButton(int id, std::string text, Rect rect, unsigned style) {
  return {id, ControlKind::kPushButton, std::move(text), rect, style};
}

ControlTemplate DefaultButton(int id, std::string text, Rect rect, unsigned style) {
  // The bit is added to the caller's style, so kDisabled, for instance, can be passed as well.
  return {id, ControlKind::kPushButton, std::move(text), rect, style | kDefault};
}

ControlTemplate CheckBox(int id, std::string text, Rect rect, unsigned style) {
  return {id, ControlKind::kCheckBox, std::move(text), rect, style};
}

ControlTemplate RadioButton(int id, std::string text, Rect rect, unsigned style) {
  return {id, ControlKind::kRadioButton, std::move(text), rect, style};
}

ControlTemplate GroupBox(int id, std::string text, Rect rect) {
  return {id, ControlKind::kGroupBox, std::move(text), rect};
}

ControlTemplate BitmapButton(int id, Rect rect) {
  return {id, ControlKind::kBitmapButton, {}, rect};
}

ControlTemplate Gauge(int id, Rect rect) { return {id, ControlKind::kGauge, {}, rect}; }

}  // namespace litdex::ui
