/*
 * Diverts message boxes and beeps to the recorder for as long as it lives, answering each box from
 * the queue or with a default.
 */
#include "support/message_recorder.h"

#include "data/io.h"
#include "data/messages.h"

namespace litdex::testing {

MessageRecorder::MessageRecorder() {
  io::ClearFaults();
  io::TakeError();
  // The lambda captures this, so the destructor has to uninstall it before the recorder's members
  // go.
  SetMessageBoxRoutine([this](const std::string& text, const std::string& caption, unsigned style) {
    messages.push_back({text, caption, style});
    if (!answers_.empty()) {
      const int answer = answers_.front();
      answers_.pop_front();
      return answer;
    }
    // The low four bits of style select the buttons; icon flags lie above them.
    return (style & 0xF) == kMbYesNo ? kIdNo : kIdOk;
  });
  SetBeepRoutine([this](unsigned) { ++beeps; });
}

MessageRecorder::~MessageRecorder() {
  SetMessageBoxRoutine(nullptr);
  SetBeepRoutine(nullptr);
  io::ClearFaults();
  io::TakeError();
}

std::string IoErrorText(int messageId, int error, int siteCode) {
  return MessageText(messageId) + std::to_string(error) + "\rCode: " + std::to_string(siteCode);
}

}  // namespace litdex::testing
