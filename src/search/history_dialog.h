#pragma once
// Offers the keys of earlier searches: one can be taken back into the search dialog, and
// entries can be deleted from the history.

#include <string>

#include "search/history.h"
#include "ui/dialog.h"

namespace litdex {

class HistoryDialog : public ui::Dialog {
 public:
  static constexpr int kInserted = 1;
  static constexpr int kCancelled = 2;

  // `choice` receives the entry taken with Insert or a double-click.
  HistoryDialog(ui::Window* parent, HistoryList& history, std::string& choice);

 protected:
  void SetupWindow() override;

 private:
  void Insert();
  void Delete();

  HistoryList& history_;
  std::string& choice_;
};

struct HistoryChoice {
  int code;
  std::string text;  // after kInserted
};

HistoryChoice RunHistoryDialog(ui::Window* parent, HistoryList& history);

}  // namespace litdex
