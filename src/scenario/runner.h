#pragma once
// Plays a scenario script against the running program and prints what a user would see.

#include <QElapsedTimer>
#include <string>
#include <vector>

#include "scenario/script.h"

namespace litdex {
class AsciiEditorWindow;
}

namespace litdex::ui {
class Dialog;
class Window;
}  // namespace litdex::ui

namespace litdex::scenario {

inline constexpr int kStatusPassed = 0;
inline constexpr int kStatusFailed = 1;
inline constexpr int kStatusUsage = 2;
inline constexpr int kStatusTimeout = 3;

class Runner {
 public:
  Runner(std::vector<ScriptLine> lines, int timeoutSeconds);

  // Installs the routines and hooks through which the runner sees and drives the program.
  void Install();
  // The program has ended with the exit code; returns the runner's exit status.
  int ProgramEnded(int exitCode);

  // Checks every line's form before the program starts; false with `error` for a bad line.
  static bool Validate(const std::vector<ScriptLine>& lines, std::string& error);

 private:
  // Runs every line that can run now; called by a timer and after every event that may let a
  // waiting line go on.
  void Step();
  // Runs one line; false when it must wait.
  bool RunLine(const ScriptLine& line);
  bool RunAction(const ScriptLine& line, ui::Window& target);
  bool RunDialogAction(const ScriptLine& line, ui::Dialog& target);
  bool RunEditorAction(const ScriptLine& line, AsciiEditorWindow& editor);
  bool RunExpect(const ScriptLine& line, ui::Window& window);
  // Brings an open window to the top and makes it the target; false while it cannot be.
  bool Raise(const ScriptLine& line);
  int MessageBox(const std::string& text, const std::string& caption, unsigned style);
  void TopChanged();
  void Opened(ui::Window& window);
  void Closed(ui::Window& window, int result);
  void ExitRequested(int code);

  // Prints the failure and ends at once, without the program's quit sequence.
  [[noreturn]] void Fail(const std::string& why, int status = kStatusFailed);
  [[noreturn]] void End(int status);
  void Print(const std::string& line);
  const ScriptLine* Current() const;
  void Advance();
  bool TimedOut() const;

  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
  int depth_ = 0;  // steps in progress: an action may run a modal dialog inside which steps go on
  int timeoutMs_;
  QElapsedTimer waiting_;  // since the current line became current
  ui::Window* target_ = nullptr;
  std::string targetName_;
  std::vector<ui::Window*> opened_;  // windows whose set-up is done and that show
  ui::Window* atWork_ = nullptr;     // the window whose context-menu command is running
};

}  // namespace litdex::scenario
