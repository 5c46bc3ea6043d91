#pragma once
// The lines of a source text, numbered from 1; a line ends at LF, CR LF or CR.

#include <string_view>

namespace litdex {

class SourceLines {
 public:
  explicit SourceLines(std::string_view text) : text_(text) {}

  // The next line without its end; false after the last.
  bool Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    size_t end = at_;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
    line = text_.substr(at_, end - at_);
    if (end < text_.size()) {
      const bool crlf = text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n';
      end += crlf ? 2 : 1;
    }
    at_ = end;
    ++number_;
    return true;
  }
  // The number of the line Next gave last.
  int Number() const { return number_; }

 private:
  std::string_view text_;
  size_t at_ = 0;
  int number_ = 0;
};

}  // namespace litdex
