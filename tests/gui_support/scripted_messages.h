#pragma once
// A message-box routine for dialog tests: each box must be the next one the test expects, and
// gets the answer the test gave for it.

#include <deque>
#include <string>
#include <vector>

#include "support/message_recorder.h"

namespace litdex::testing {

class ScriptedMessages {
 public:
  ScriptedMessages();   // installs itself as the message-box and beep routine
  ~ScriptedMessages();  // removes itself; fails the test for boxes that never came
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  // The next box shows exactly this text; it is answered with the button.
  void Expect(std::string text, int answer) {
    expected_.push_back({std::move(text), false, answer});
  }
  // The next box shows a text containing this part.
  void ExpectPart(std::string part, int answer) {
    expected_.push_back({std::move(part), true, answer});
  }

  std::vector<ShownMessage> shown;
  int beeps = 0;

 private:
  struct Expected {
    std::string text;
    bool part;
    int answer;
  };
  int Show(const std::string& text, const std::string& caption, unsigned style);

  std::deque<Expected> expected_;
};

}  // namespace litdex::testing
