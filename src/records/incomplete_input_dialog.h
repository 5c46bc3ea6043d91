#pragma once
// Asks what to do with an empty author field: leave it blank (3), put "Anonymous" (4) or
// "Unknown" (5), or go back to the input (2).

#include "ui/dialog.h"

namespace litdex {

class IncompleteInputDialog : public ui::Dialog {
 public:
  static constexpr int kReturn = 2;
  static constexpr int kLeaveBlank = 3;
  static constexpr int kAnonymous = 4;
  static constexpr int kUnknown = 5;

  explicit IncompleteInputDialog(ui::Window* parent);

 protected:
  void SetupWindow() override;

 private:
  void Choose(int id);
  void Help();
};

}  // namespace litdex
