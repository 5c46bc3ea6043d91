#pragma once
// Message table, the I/O check and simple notices. Every message box and beep of the program
// goes through the two replaceable routines here, so tests and the scenario runner can see them.

#include <functional>
#include <string>
#include <string_view>

namespace litdex {

// Message box style bits and answers, with the values the program has always passed and read.
inline constexpr unsigned kMbOk = 0x0000;
inline constexpr unsigned kMbYesNoCancel = 0x0003;
inline constexpr unsigned kMbYesNo = 0x0004;
inline constexpr unsigned kMbIconStop = 0x0010;
inline constexpr unsigned kMbIconQuestion = 0x0020;
inline constexpr unsigned kMbIconExclamation = 0x0030;
inline constexpr unsigned kMbIconInformation = 0x0040;
inline constexpr unsigned kMbSystemModal = 0x1000;
inline constexpr unsigned kMbTaskModal = 0x2000;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Shows a message box (texts in Windows-1252) and returns the button that closed it.
using MessageBoxRoutine =
    std::function<int(const std::string& text, const std::string& caption, unsigned style)>;
// Sounds a beep of the given type (0: the default beep).
using BeepRoutine = std::function<void(unsigned type)>;

// Shows what CheckIO found in place of its two message boxes, for a program that reports a
// failure otherwise (the command-line tool's one line): the message id, the site code and the
// error number just taken.
using IOReportRoutine = std::function<void(int messageId, int siteCode, int error)>;

void SetMessageBoxRoutine(MessageBoxRoutine routine);
// None by default: CheckIO shows its message boxes.
void SetIOReportRoutine(IOReportRoutine routine);
void SetBeepRoutine(BeepRoutine routine);
int MessageBox(const std::string& text, const std::string& caption, unsigned style);
void Beep(unsigned type = 0);

// The message table's text for an id; empty when the table has no such id.
std::string MessageText(int id);
// The explanation of an I/O error number, or nullptr when it has none.
const char* ExplanationText(int error);

// Reads and clears the pending I/O error. On an error: beeps, shows the message with the error
// number and the site code, then the explanation when there is one (or hands them to the I/O
// report routine when one is set), and returns true.
bool CheckIO(int messageId, int siteCode);
// As CheckIO, for files that are no datafiles (the explanations speak of datafiles): the first
// box ends with the system's reason for the failure instead, and no explanation follows (but
// that of a lock held by another program, which names the file).
bool CheckIOWithReason(int messageId, int siteCode);

// True, after a beep and the message text `textId` under "Warning", when `target` names the very
// file `own` does (io::SameFile): output into the file it is read from is refused.
bool RefusedAsOwnFile(const std::string& target, const std::string& own, int textId);

// Beeps and shows a text and caption from the message table with an OK button.
void ShowMessage(int textId, int captionId);
// Beeps and shows one of our own warnings (ids from 90) whole, under the caption "Warning",
// followed by `detail` (the names it is about, say) when one is given.
void ShowWarning(int textId, const std::string& detail = {});

}  // namespace litdex
