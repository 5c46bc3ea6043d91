#pragma once
// Records the message boxes and beeps of a test and answers the boxes from a script.

#include <deque>
#include <string>
#include <vector>

namespace litdex::testing {

struct ShownMessage {
  std::string text;
  std::string caption;
  unsigned style;
};

class MessageRecorder {
 public:
  MessageRecorder();   // installs itself as the message-box and beep routine
  ~MessageRecorder();  // removes itself and every injected fault

  // Answers for the next boxes, in order; without one a box answers 1 (OK) or 7 (No).
  void Answer(int button) { answers_.push_back(button); }

  std::vector<ShownMessage> messages;
  int beeps = 0;

 private:
  std::deque<int> answers_;
};

// The first box of a failed I/O check: the message text, the error and the site code.
std::string IoErrorText(int messageId, int error, int siteCode);

}  // namespace litdex::testing
