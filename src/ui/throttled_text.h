#pragma once
// A dialog's text that changes faster than anyone can read it, such as the count of records an
// import has appended: a repaint for every record would cost more than the records themselves.

#include <cstdint>
#include <string>

namespace litdex::ui {

class Dialog;

class ThrottledText {
 public:
  static constexpr std::int64_t kIntervalMs = 40;

  ThrottledText(Dialog& dialog, int id) : dialog_(dialog), id_(id) {}

  // Shows the text now.
  void Show(const std::string& text);
  // Shows the text once the last one has stood for the interval (of TickCount); until then it
  // is kept for Flush.
  void Update(const std::string& text);
  // Shows the text kept back, so that the last one given is the one on the screen.
  void Flush();

 private:
  Dialog& dialog_;
  int id_;
  std::string kept_;
  bool keeping_ = false;
  std::int64_t shownAt_ = INT64_MIN / 2;
};

}  // namespace litdex::ui
