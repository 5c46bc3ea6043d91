/*
 * Update either shows a text or overwrites the one kept back, so a loop ends with Flush.
 */
#include "ui/throttled_text.h"

#include "ui/dialog.h"
#include "ui/routines.h"

namespace litdex::ui {

void ThrottledText::Show(const std::string& text) {
  dialog_.SetItemText(id_, text);
  shownAt_ = TickCount();
  keeping_ = false;
}

void ThrottledText::Update(const std::string& text) {
  // After a text shown at 100, one at 139 is kept and one at 140 shown.
  if (TickCount() - shownAt_ >= kIntervalMs) {
    Show(text);
    return;
  }
  kept_ = text;
  keeping_ = true;
}

void ThrottledText::Flush() {
  if (keeping_) Show(kept_);
}

}  // namespace litdex::ui
