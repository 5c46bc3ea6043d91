/*
 * Answers message boxes from a queue that the test fills beforehand. Show records the box,
 * compares it with the front entry and returns that entry's answer, or a fallback when the queue
 * is empty or the text differs.
 */
#include "gui_support/scripted_messages.h"

#include <gtest/gtest.h>

#include "data/messages.h"

namespace litdex::testing {

ScriptedMessages::ScriptedMessages() {
  SetMessageBoxRoutine([this](const std::string& text, const std::string& caption, unsigned style) {
    return Show(text, caption, style);
  });
  SetBeepRoutine([this](unsigned) { ++beeps; });
}

ScriptedMessages::~ScriptedMessages() {
  SetMessageBoxRoutine(nullptr);
  SetBeepRoutine(nullptr);
  for (const Expected& e : expected_) ADD_FAILURE() << "message box never shown: " << e.text;
}

int ScriptedMessages::Show(const std::string& text, const std::string& caption, unsigned style) {
  shown.push_back({text, caption, style});
  // The low four style bits select the buttons; a Yes/No box falls back to No, other boxes to OK.
  const int fallback = (style & 0xF) == kMbYesNo ? kIdNo : kIdOk;
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected message box \"" << caption << "\": " << text;
    return fallback;
  }
  // Copied, since pop_front destroys the front entry.
  const Expected next = expected_.front();
  expected_.pop_front();
  const bool matches = next.part ? text.find(next.text) != std::string::npos : text == next.text;
  if (!matches) {
    ADD_FAILURE() << "message box \"" << caption << "\": " << text << "\nexpected: " << next.text;
    return fallback;
  }
  return next.answer;
}

}  // namespace litdex::testing
