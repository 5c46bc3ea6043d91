#include "data/messages.h"

#include <utility>

#include "data/io.h"

namespace litdex {
namespace {

MessageBoxRoutine& BoxRoutine() {
  static MessageBoxRoutine routine;
  return routine;
}

BeepRoutine& TheBeepRoutine() {
  static BeepRoutine routine;
  return routine;
}

IOReportRoutine& ReportRoutine() {
  static IOReportRoutine routine;
  return routine;
}

}  // namespace

void SetMessageBoxRoutine(MessageBoxRoutine routine) { BoxRoutine() = std::move(routine); }
void SetBeepRoutine(BeepRoutine routine) { TheBeepRoutine() = std::move(routine); }
void SetIOReportRoutine(IOReportRoutine routine) { ReportRoutine() = std::move(routine); }

int MessageBox(const std::string& text, const std::string& caption, unsigned style) {
  // The low four bits of the style pick the buttons: 0x24, yes/no with a question icon, masks to 4
  // and so answers No when no routine is set.
  if (!BoxRoutine()) return (style & 0xF) == kMbYesNo ? kIdNo : kIdOk;
  return BoxRoutine()(text, caption, style);
}

void Beep(unsigned type) {
  if (TheBeepRoutine()) TheBeepRoutine()(type);
}

namespace {

// The first box of a failed check: the message with the error number and the site code.
std::string IOErrorText(int messageId, int error, int siteCode) {
  std::string text =
      MessageText(messageId) + std::to_string(error) + "\rCode: " + std::to_string(siteCode);
  if (text.size() > 255) text.resize(255);
  return text;
}

void ShowIOError(const std::string& text) {
  MessageBox(text, MessageText(33), kMbOk | kMbIconStop | kMbSystemModal);
}

void ShowExplanation(int error) {
  const char* explanation = ExplanationText(error);
  if (!explanation) return;
  // A lock names the file, which the message does not: the user can see which program to end.
  const std::string lockedFile =
      error == io::kLockViolation ? "\n\n" + io::LockedPath() : std::string();
  MessageBox(explanation + lockedFile, "Explanation", kMbOk | kMbTaskModal);
}

// Takes the pending error; a report routine (the command line's) gets it whole. Returns the error
// still to show, 0 when there is none or it was reported.
int TakeUnreportedError(int messageId, int siteCode) {
  const int error = io::TakeError();
  if (error == 0 || !ReportRoutine()) return error;
  ReportRoutine()(messageId, siteCode, error);
  return 0;
}

}  // namespace

bool CheckIO(int messageId, int siteCode) {
  if (io::PendingError() == 0) return false;
  const int error = TakeUnreportedError(messageId, siteCode);
  if (error == 0) return true;
  Beep(0);
  ShowIOError(IOErrorText(messageId, error, siteCode));
  ShowExplanation(error);
  return true;
}

bool CheckIOWithReason(int messageId, int siteCode) {
  if (io::PendingError() == 0) return false;
  const std::string reason = io::PendingErrorReason();
  const int error = TakeUnreportedError(messageId, siteCode);
  if (error == 0) return true;
  Beep(0);
  if (error == io::kLockViolation) {
    // Its explanation is about any file, and names it.
    ShowIOError(IOErrorText(messageId, error, siteCode));
    ShowExplanation(error);
  } else {
    ShowIOError(IOErrorText(messageId, error, siteCode) + "\r\r" + reason);
  }
  return true;
}

bool RefusedAsOwnFile(const std::string& target, const std::string& own, int textId) {
  if (!io::SameFile(target, own)) return false;
  Beep(0);
  MessageBox(MessageText(textId), MessageText(23), kMbOk | kMbIconExclamation);
  return true;
}

void ShowWarning(int textId, const std::string& detail) {
  Beep(0);
  MessageBox(MessageText(textId) + detail, MessageText(23),
             kMbOk | kMbIconExclamation | kMbTaskModal);
}

void ShowMessage(int textId, int captionId) {
  Beep(0);
  std::string text = MessageText(textId);
  std::string caption = MessageText(captionId);
  if (text.size() > 100) text.resize(100);
  if (caption.size() > 100) caption.resize(100);
  MessageBox(text, caption, kMbOk | kMbIconExclamation | kMbTaskModal);
}

}  // namespace litdex
