#pragma once
// One control of a dialog: its template entry and the widget built from it.

#include "ui/dialog_template.h"

class QWidget;

namespace litdex::ui {

// The most lines a list or combo box holds; adding beyond it reports out of space.
inline constexpr int kListCapacity = 32767;

struct Control {
  ControlTemplate entry;
  QWidget* widget = nullptr;  // owned by the dialog's widget
  int capacity = kListCapacity;
  bool names = false;  // shows file names: see Dialog::ShowNames
};

}  // namespace litdex::ui
