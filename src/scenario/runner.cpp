/*
 * Drives a Qt program from inside its own process with a list of script lines and writes a
 * transcript to standard output. Install puts the runner's routines in place of message boxes,
 * help, printing, exit and other services, and starts a timer. The timer and the open hook post
 * Step, which feeds the current line to RunLine until one has to wait. Lines that use a window act
 * on target_, set by the last dialog or raise line. Message and expect exit lines are used up by
 * MessageBox and ProgramEnded, when the program calls them. A failed line ends the process.
 */
#include "scenario/runner.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>

#include "data/messages.h"
#include "data/text_codec.h"
#include "editor/ascii_editor_window.h"
#include "print/print_abort_dialog.h"
#include "ui/dialog.h"
#include "ui/printer_device.h"
#include "ui/quoted.h"
#include "ui/routines.h"
#include "ui/window.h"

namespace litdex::scenario {
namespace {

using ui::QuotedUtf8;

// Texts held as Windows-1252 bytes pass through here to be shown or compared as UTF-8; script
// texts take the opposite way through Bytes before an editor or a context menu gets them.
std::string Utf8(const std::string& bytes) { return Windows1252ToUtf8(bytes); }
std::string Bytes(const std::string& utf8) { return Utf8ToWindows1252(utf8); }

// For example 48 gives 0x30. The buffer has ample room for the prefix, the eight digits of a
// 32-bit value and the terminator.
std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// Both sides must be UTF-8, and case counts. A partial token matches anywhere in the text, so an
// empty partial one matches every text, while an empty full one matches only an empty text.
bool Matches(const Token& expected, const std::string& actualUtf8) {
  return expected.partial ? actualUtf8.find(expected.text) != std::string::npos
                          : actualUtf8 == expected.text;
}

// Puts back the ~ of a partial text, so that a failure shows the token as the script writes it.
std::string Expected(const Token& token) {
  return (token.partial ? "~" : "") + QuotedUtf8(token.text);
}

// Each line brings its own leading space, so an empty list adds nothing after the word the caller
// puts in front.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += " " + QuotedUtf8(line);
  return out;
}

// The form of each command, as its usage line shows it.
const std::map<std::string, const char*>& Usages() {
  static const std::map<std::string, const char*> usages = {
      {"dialog", "dialog NAME"},
      {"click", "click ID"},
      {"type", "type ID \"TEXT\""},
      {"key",
       "key ID enter|escape|tab, or in an editor del|shift+del|ctrl+del|ctrl+ins|"
       "shift+ins|alt+bksp|f3|ctrl+n|ctrl+o|ctrl+s|ctrl+p|ctrl+f|ctrl+z|ctrl+y"},
      {"focus", "focus ID"},
      {"select", "select ID N | select ID \"TEXT\""},
      {"toggle", "toggle ID N..."},
      {"dblclick", "dblclick ID N"},
      {"rclick", "rclick"},
      {"close", "close"},
      {"wait", "wait MS"},
      {"expect",
       "expect ID text|enabled|disabled|checked|unchecked|lines|selected|marked ..., "
       "expect caption \"TEXT\" or expect exit N"},
      {"message", "message \"TEXT\" [caption \"CAPTION\"] answer N"},
      {"dump", "dump"},
      {"clipboard", "clipboard \"TEXT\""},
      {"raise", "raise NAME [N]"},
      {"menu", "menu \"MENU\" \"ITEM\" (an editor's menu bar) or menu ID \"ITEM\""},
      {"insert", "insert ID \"TEXT\""},
      {"mark", "mark ID \"TEXT\""},
  };
  return usages;
}

// The form check accepts all these words for either kind of window, because the target is known
// only when the line runs. RunDialogAction takes just enter, escape and tab; any other word fails
// there.
constexpr const char* kKeyWords[] = {"enter",    "escape",   "tab",       "del",      "shift+del",
                                     "ctrl+del", "ctrl+ins", "shift+ins", "alt+bksp", "f3",
                                     "ctrl+n",   "ctrl+o",   "ctrl+s",    "ctrl+p",   "ctrl+f",
                                     "ctrl+z",   "ctrl+y"};

// Windows with a modal dialog of their own (or of the whole application) open cannot be used.
bool Blocked(const ui::Window* window) {
  for (const ui::Window* open : ui::OpenWindows()) {
    const auto* dialog = dynamic_cast<const ui::Dialog*>(open);
    // A dialog does not block itself, so a modal dialog can still be raised unless another one
    // blocks it.
    if (!dialog || !dialog->IsModal() || dialog == window) continue;
    if (!dialog->Parent()) return true;
    // The whole chain of owners is blocked, not just the direct parent: if A owns B and B owns
    // modal dialog C, both A and B are unusable while C is open.
    for (const ui::Window* owner = dialog->Parent(); owner; owner = owner->Parent()) {
      if (owner == window) return true;
    }
  }
  return false;
}

// The lines that act on a control of a dialog, named by the id they start with.
bool ActsOnControl(const ScriptLine& line) {
  // expect is left out on purpose: a line such as "expect 12 disabled" has to look at the disabled
  // control, not wait for it to come back.
  static const char* const kVerbs[] = {"click",  "type",   "key",     "focus",
                                       "select", "toggle", "dblclick"};
  return std::any_of(std::begin(kVerbs), std::end(kVerbs),
                     [&](const char* verb) { return line.verb == verb; });
}

// A dialog's control that is there and disabled, as a command of the program leaves its
// controls while it loops.
bool DisabledControl(const ScriptLine& line, ui::Window& target) {
  const auto* dialog = dynamic_cast<ui::Dialog*>(&target);
  const int id = static_cast<int>(line.Number(0).value_or(0));
  // A missing control gives false, so the action goes ahead and fails at once instead of waiting
  // for the timeout.
  return dialog && dialog->HasItem(id) && !dialog->IsItemEnabled(id);
}

// Checks count, kind and order of the arguments, which the code running the lines then reads by
// position. A new verb needs a case here as well as an entry in Usages, since an unlisted verb
// ends at the final false.
bool WellFormed(const ScriptLine& line) {
  const auto& args = line.args;
  const size_t n = args.size();
  const auto number = [&](size_t i) { return line.Number(i).has_value(); };
  const auto text = [&](size_t i) { return i < n && args[i].quoted; };
  const auto all = [&](size_t from, auto test) {
    for (size_t i = from; i < n; ++i) {
      if (!test(i)) return false;
    }
    return true;
  };
  const std::string& verb = line.verb;
  if (verb == "dialog") return n == 1 && !args[0].quoted;
  if (verb == "click" || verb == "focus" || verb == "wait") return n == 1 && number(0);
  if (verb == "type" || verb == "insert" || verb == "mark") return n == 2 && number(0) && text(1);
  if (verb == "key") {
    return n == 2 && number(0) &&
           std::any_of(std::begin(kKeyWords), std::end(kKeyWords),
                       [&](const char* word) { return line.IsWord(1, word); });
  }
  if (verb == "menu") return n == 2 && (text(0) || number(0)) && text(1);
  if (verb == "raise") {
    // value_or(0) makes a second argument that is no number fail the same test as 0 or a negative
    // one; the count starts at 1.
    return (n == 1 || (n == 2 && line.Number(1).value_or(0) >= 1)) && !args[0].quoted;
  }
  if (verb == "select") return n == 2 && number(0) && (number(1) || text(1));
  if (verb == "toggle") return n >= 2 && all(0, number);
  if (verb == "dblclick") return n == 2 && number(0) && number(1);
  if (verb == "rclick" || verb == "close" || verb == "dump") return n == 0;
  if (verb == "clipboard") return n == 1 && text(0);
  if (verb == "message") {
    // i is where "answer" must stand. Without a caption it stays 1 and the line has 3 arguments;
    // with one, "caption" and its text take places 1 and 2, i becomes 3 and the line has 5.
    size_t i = 1;
    if (line.IsWord(i, "caption")) {
      if (!text(i + 1)) return false;
      i += 2;
    }
    return text(0) && line.IsWord(i, "answer") && number(i + 1) && n == i + 2;
  }
  if (verb == "expect") {
    if (line.IsWord(0, "caption")) return n == 2 && text(1);
    if (line.IsWord(0, "exit")) return n == 2 && number(1);
    if (!number(0) || n < 2 || args[1].quoted) return false;
    const std::string& what = args[1].text;
    if (what == "text" || what == "marked") return n == 3 && text(2);
    if (what == "enabled" || what == "disabled" || what == "checked" || what == "unchecked") {
      return n == 2;
    }
    // No further argument is needed here or for selected: "expect 12 lines" alone expects an empty
    // list.
    if (what == "lines") return all(2, text);
    if (what == "selected") return all(2, number);
  }
  return false;
}

}  // namespace

Runner::Runner(std::vector<ScriptLine> lines, int timeoutSeconds)
    : lines_(std::move(lines)), timeoutMs_(timeoutSeconds * 1000) {
  // The clock must run before the first TimedOut call; the first line's wait therefore counts from
  // construction.
  waiting_.start();
}

// Stops at the first bad line. Call it before handing the lines to a Runner, whose methods index
// args without checking the count again.
bool Runner::Validate(const std::vector<ScriptLine>& lines, std::string& error) {
  for (const ScriptLine& line : lines) {
    const auto usage = Usages().find(line.verb);
    if (usage == Usages().end()) {
      error = "line " + std::to_string(line.number) + ": unknown command " + line.verb;
      return false;
    }
    if (!WellFormed(line)) {
      error = "line " + std::to_string(line.number) + ": expected " + usage->second;
      return false;
    }
  }
  return true;
}

// The installed routines and the timer hold a pointer to this runner, so it has to outlive them.
void Runner::Install() {
  SetMessageBoxRoutine([this](const std::string& text, const std::string& caption, unsigned style) {
    return MessageBox(text, caption, style);
  });
  SetBeepRoutine([this](unsigned) { Print("beep"); });
  SetHourglassRoutine([](bool) {});
  ui::SetHelpRoutine([this](ui::HelpCommand command, const std::string& keyword) {
    switch (command) {
      case ui::HelpCommand::kKeyword:
        Print("help " + Quoted(keyword));
        break;
      case ui::HelpCommand::kContents:
        Print("help contents");
        break;
      case ui::HelpCommand::kQuit:
        Print("help quit");
        break;
    }
  });
  // The process's real clipboard, with every text put there shown in the transcript.
  ui::SetClipboardRoutines({ui::DesktopClipboardText, [this](const std::string& text) {
                              Print("clipboard " + Quoted(text));
                              QGuiApplication::clipboard()->setText(
                                  QString::fromStdString(Utf8(text)));
                            }});
  // A formatted text shows as its plain form; its HTML goes to the clipboard beside it.
  ui::SetFormattedClipboardRoutine([this](const std::string& text, const std::string& html) {
    Print("clipboard " + QuotedUtf8(text));
    // The clipboard takes ownership of the data object, so it is not deleted here. Unlike the
    // plain routine above, this one receives UTF-8 and converts nothing.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setHtml(QString::fromStdString(html));
    QGuiApplication::clipboard()->setMimeData(data);
  });
  // Nothing is started: the request is only printed, and the program is told that it succeeded.
  ui::SetProgramStartRoutine([this](const std::string& program) {
    Print("exec " + Quoted(program));
    return true;
  });
  // The system has no printers of its own: WIN.INI lists the PDF device and whatever the
  // scenario's files put there, and every job prints into the transcript.
  SetPrintRoutines({[] { return SystemPrinters{}; },
                    [this](const PrinterEntry& printer) -> std::unique_ptr<PrintDevice> {
                      if (printer.device.empty()) return nullptr;
                      return std::make_unique<ui::RecordingPrintDevice>(
                          [this](const std::string& line) { Print(line); });
                    },
                    [this](const PrinterEntry& printer, const std::string&) {
                      Print("setup " + Quoted(printer.device));
                      return std::optional<std::string>();
                    }});
  ui::SetExitRoutine([this](int code) { ExitRequested(code); });
  ui::SetOpenHook([this](ui::Window& window) { Opened(window); });
  ui::SetCloseHook([this](ui::Window& window, int result) { Closed(window, result); });
  // Kept across calls so that a second Install adds no second timer. The application object is the
  // timer's parent and must exist by now.
  static QTimer* ticker = nullptr;
  if (!ticker) {
    ticker = new QTimer(QCoreApplication::instance());
    // A timer does not fire again while its own handler runs, and a step may run a modal
    // dialog for a long time: each tick posts the step as a timer of its own.
    QObject::connect(ticker, &QTimer::timeout,
                     [this] { QTimer::singleShot(0, [this] { Step(); }); });
    // Ticks notice what no hook reports, such as a control enabled again, a wait that is over or a
    // timeout. They go on inside modal dialogs, which run an event loop of their own.
    ticker->start(5);
  }
}

void Runner::Print(const std::string& line) {
  std::cout << line << '\n';
  std::cout.flush();
}

// Null once the script is used up. The pointer stays valid after Advance because lines_ is not
// changed after construction.
const ScriptLine* Runner::Current() const {
  return next_ < lines_.size() ? &lines_[next_] : nullptr;
}

// Restarting the clock gives each line the full timeout, and makes the time of a wait line count
// from the end of the line before it.
void Runner::Advance() {
  ++next_;
  waiting_.restart();
}

// The limit itself is still in time: with 10 seconds, 10000 ms goes on waiting and 10001 ms has
// timed out.
bool Runner::TimedOut() const { return waiting_.elapsed() > timeoutMs_; }

// The line number comes from Current(), so code that has already advanced must step next_ back
// before calling this.
void Runner::Fail(const std::string& why, int status) {
  const ScriptLine* line = Current();
  Print("fail" + (line ? " line " + std::to_string(line->number) : std::string()) + ": " + why);
  End(status);
}

void Runner::End(int status) {
  std::cout.flush();
  std::fflush(stdout);
  // _Exit runs no destructors or exit handlers and need not flush streams, which is why both
  // output streams are flushed first.
  std::_Exit(status);
}

// A dialog line waits as long as the windows on top keep changing.
void Runner::TopChanged() {
  // With a timeout of 10 seconds, a window that opens or closes at second 8 gives a waiting dialog
  // line until second 18. Other lines keep their clock.
  if (const ScriptLine* line = Current(); line && line->verb == "dialog") waiting_.restart();
}

void Runner::Opened(ui::Window& window) {
  TopChanged();
  opened_.push_back(&window);
  Print("open " + window.Name() + " " + QuotedUtf8(NameToUtf8(window.Caption())));
  // Posted, not called, so that no line acts on the window from inside the hook that reports it.
  QTimer::singleShot(0, [this] { Step(); });
}

void Runner::Closed(ui::Window& window, int result) {
  TopChanged();
  std::erase(opened_, &window);
  // Forgetting the pointer keeps later lines off a closed window. targetName_ stays, so that
  // RunLine can say which target has closed.
  if (&window == target_) target_ = nullptr;
  if (window.Name() != "MAIN") Print("close " + window.Name() + " " + std::to_string(result));
}

void Runner::ExitRequested(int code) { End(ProgramEnded(code)); }

// Passes in two cases: the script is used up, or its last line is an expect exit with this code.
// Fail does not return, so each check below can rely on the ones before it.
int Runner::ProgramEnded(int exitCode) {
  Print("exit " + std::to_string(exitCode));
  const ScriptLine* line = Current();
  if (!line) return kStatusPassed;
  if (line->verb != "expect" || !line->IsWord(0, "exit")) {
    Fail("the program ended while the script went on");
  }
  if (line->Number(1).value_or(-1) != exitCode) {
    Fail("expected exit " + line->args[1].text + ", the program ended with " +
         std::to_string(exitCode));
  }
  Advance();
  if (Current()) Fail("the program has ended");
  return kStatusPassed;
}

// Can be entered again while a line is running: a click may open a modal dialog whose event loop
// delivers the next tick. depth_ counts these nested calls, and next_, shared by all of them,
// makes the inner call go on with the line after the click.
void Runner::Step() {
  ++depth_;
  while (const ScriptLine* line = Current()) {
    if (!RunLine(*line)) {
      --depth_;
      return;
    }
  }
  // The last line has run: the program is stopped as from outside, once the steps below this
  // one (waiting in dialogs that are closing now) have had their closes reported.
  if (--depth_ == 0) End(kStatusPassed);
  QTimer::singleShot(100, [this] { End(kStatusPassed); });
}

bool Runner::RunLine(const ScriptLine& line) {
  ui::Window* top = ui::TopWindow();
  // A dialog that has been ended is closing: it no longer counts as on top.
  const auto* topDialog = dynamic_cast<ui::Dialog*>(top);
  // Being listed in opened_ shows that the open hook has run; a window on top before that is not
  // yet ready for lines.
  const bool topReady = top && std::find(opened_.begin(), opened_.end(), top) != opened_.end() &&
                        !(topDialog && topDialog->IsEnded());
  if (line.verb == "dialog") {
    const std::string& name = line.args[0].text;
    if (topReady && top->Name() == name) {
      target_ = top;
      targetName_ = name;
      Advance();
      return true;
    }
    if (TimedOut()) {
      Fail("waited for " + name + (top ? ", but " + top->Name() + " is on top" : std::string()),
           kStatusTimeout);
    }
    return false;
  }
  // A window whose context-menu command is still at work (letting events through) takes no
  // line, as a user waits for it; the dialogs the command opens do.
  if (top && top == atWork_ && line.verb != "wait") {
    if (TimedOut()) Fail(top->Name() + " is still at work", kStatusTimeout);
    return false;
  }
  if (line.verb == "raise") return Raise(line);
  if (line.verb == "wait") {
    if (waiting_.elapsed() < line.Number(0).value_or(0)) return false;
    Advance();
    return true;
  }
  if (line.verb == "clipboard") {
    // Text another program put on the clipboard: the user's doing, not the program's.
    QGuiApplication::clipboard()->setText(QString::fromStdString(line.args[0].text));
    Advance();
    return true;
  }
  if (line.verb == "expect" && line.IsWord(0, "exit")) {
    // This line is never finished here; ProgramEnded compares the code when the program exits.
    // Running out of time counts as a plain failure, not as kStatusTimeout.
    if (TimedOut()) Fail("the program did not end");
    return false;
  }
  if (line.verb == "message") {
    // MessageBox uses up this line when the program asks for a box, so here it can only wait.
    if (TimedOut()) Fail("no message box " + Expected(line.args[0]) + " appeared");
    return false;
  }
  if (!target_)
    Fail("no target: " +
         (targetName_.empty() ? "no dialog line yet" : targetName_ + " has closed"));
  // Lines go to the target only while it is on top and ready. Another window over it may be
  // passing, so it becomes a failure only after the timeout.
  if (top != target_ || !topReady) {
    if (TimedOut())
      Fail("unexpected " + (top ? top->Name() : std::string("nothing")) + " on top of " +
           targetName_);
    return false;
  }
  ui::Window& target = *target_;
  // A user waits for a control to come back when a command is still at work.
  if (ActsOnControl(line) && DisabledControl(line, target)) {
    if (TimedOut()) {
      Fail("cannot " + line.verb + " in " + targetName_ + ": " + line.args[0].text +
           " stays disabled");
    }
    return false;
  }
  // The line is done before it acts: an action may run a modal dialog, inside which the
  // following lines go on.
  Advance();
  const bool ok = line.verb == "expect" ? RunExpect(line, target) : RunAction(line, target);
  if (!ok) {
    // Undoes the Advance above so that Fail names this line and not the next.
    --next_;
    Fail("cannot " + line.verb + " in " + targetName_);
  }
  return true;
}

bool Runner::Raise(const ScriptLine& line) {
  const std::string& name = line.args[0].text;
  std::vector<ui::Window*> named;
  for (ui::Window* window : opened_) {
    if (window->Name() == name && window->IsOpen()) named.push_back(window);
  }
  // Without a number the window opened last is meant: with three of that name, nth is 3, while
  // "raise NAME 1" takes the oldest. With none open nth is 0 and no window is chosen.
  const size_t nth =
      line.args.size() > 1 ? static_cast<size_t>(line.Number(1).value_or(0)) : named.size();
  ui::Window* window = nth >= 1 && nth <= named.size() ? named[nth - 1] : nullptr;
  if (!window || Blocked(window)) {
    if (TimedOut())
      Fail("cannot raise " + name + (line.args.size() > 1 ? " " + line.args[1].text : ""));
    return false;
  }
  window->Activate();
  target_ = window;
  targetName_ = name;
  Advance();
  return true;
}

bool Runner::RunAction(const ScriptLine& line, ui::Window& target) {
  // Handled before the casts below, so it works for any kind of window.
  if (line.verb == "close") {
    target.Close();
    return true;
  }
  if (auto* dialog = dynamic_cast<ui::Dialog*>(&target)) return RunDialogAction(line, *dialog);
  if (auto* editor = dynamic_cast<AsciiEditorWindow*>(&target)) {
    return RunEditorAction(line, *editor);
  }
  return false;
}

bool Runner::RunEditorAction(const ScriptLine& line, AsciiEditorWindow& editor) {
  const int id = static_cast<int>(line.Number(0).value_or(0));
  const std::string& verb = line.verb;
  if (verb == "menu")
    return editor.ChooseMenuItem(Bytes(line.args[0].text), Bytes(line.args[1].text));
  if (verb == "type") return editor.TypeItem(id, Bytes(line.args[1].text));
  if (verb == "insert") return editor.InsertItem(id, Bytes(line.args[1].text));
  if (verb == "mark") return editor.MarkItem(id, Bytes(line.args[1].text));
  if (verb == "focus") return editor.FocusItem(id);
  if (verb == "key") return editor.KeyItem(id, line.args[1].text);
  if (verb == "dump") {
    for (const std::string& d : editor.Dump()) Print("  " + d);
    return true;
  }
  return false;
}

bool Runner::RunDialogAction(const ScriptLine& line, ui::Dialog& target) {
  const int id = static_cast<int>(line.Number(0).value_or(0));
  const std::string& verb = line.verb;
  if (verb == "click") return target.ClickItem(id);
  if (verb == "type") return target.TypeItemUtf8(id, line.args[1].text);
  if (verb == "focus") {
    target.FocusItem(id);
    return target.HasItem(id);
  }
  if (verb == "key") {
    const std::string& key = line.args[1].text;
    if (key == "enter") return target.KeyItem(id, ui::Key::kEnter);
    if (key == "escape") return target.KeyItem(id, ui::Key::kEscape);
    if (key == "tab") return target.KeyItem(id, ui::Key::kTab);
    return false;
  }
  if (verb == "select") {
    if (line.args[1].quoted) {
      const auto lines = target.List(id).LinesUtf8();  // as shown
      // The whole line must be equal, and the first one wins; a later duplicate can be reached
      // only by its number.
      const auto it = std::find(lines.begin(), lines.end(), line.args[1].text);
      if (it == lines.end()) return false;
      return target.SelectItem(id, static_cast<int>(it - lines.begin()));
    }
    return target.SelectItem(id, static_cast<int>(line.Number(1).value_or(-1)));
  }
  if (verb == "toggle") {
    for (size_t i = 1; i < line.args.size(); ++i) {
      if (!target.ToggleItem(id, static_cast<int>(line.Number(i).value_or(-1)))) return false;
    }
    return true;
  }
  if (verb == "dblclick") {
    return target.DoubleClickItem(id, static_cast<int>(line.Number(1).value_or(-1)));
  }
  if (verb == "rclick") return target.RightClick();
  if (verb == "menu" && !line.args[0].quoted) {
    // The old value is put back afterwards because commands can nest: if A's command opens B and
    // B's menu is used, atWork_ goes from A to B and back to A.
    ui::Window* const before = std::exchange(atWork_, &target);
    const bool chosen = target.ChooseContextMenuItem(id, Bytes(line.args[1].text));
    atWork_ = before;
    return chosen;
  }
  if (verb == "dump") {
    for (const std::string& d : target.Dump()) Print("  " + d);
    return true;
  }
  return false;
}

bool Runner::RunExpect(const ScriptLine& line, ui::Window& window) {
  if (line.IsWord(0, "caption")) {
    const std::string caption = NameToUtf8(window.Caption());
    if (!Matches(line.args[1], caption)) {
      // RunLine has already advanced, so a mismatch steps back before Fail. A plain false return
      // leaves that step to RunLine.
      --next_;
      Fail("expected caption " + Expected(line.args[1]) + ", found " + QuotedUtf8(caption));
    }
    return true;
  }
  const int id = static_cast<int>(line.Number(0).value_or(0));
  auto* dialog = dynamic_cast<ui::Dialog*>(&window);
  auto* editor = dynamic_cast<AsciiEditorWindow*>(&window);
  // Past this test a window that is no editor is a dialog, which the uses of dialog below rely on.
  if (editor ? !editor->HasItem(id) : !dialog || !dialog->HasItem(id)) return false;
  const std::string& what = line.args[1].text;
  std::string found;
  bool ok = false;
  if ((what == "text" || (what == "marked" && editor)) && line.args.size() == 3) {
    // An editor's text is contents; a dialog's texts are compared as shown.
    const std::string shown = what == "marked" ? Utf8(editor->MarkedText(id))
                              : editor         ? Utf8(editor->ItemText(id))
                                               : dialog->ItemTextUtf8(id);
    found = QuotedUtf8(shown);
    ok = Matches(line.args[2], shown);
  } else if (what == "enabled" || what == "disabled") {
    // An editor's edit is never disabled.
    const bool enabled = editor || dialog->IsItemEnabled(id);
    found = enabled ? "enabled" : "disabled";
    ok = enabled == (what == "enabled");
  } else if (!dialog) {
    // An editor gets this far only for checks it does not support; text, marked, enabled and
    // disabled are handled above.
    return false;
  } else if (what == "checked" || what == "unchecked") {
    const bool checked = dialog->IsItemChecked(id);
    found = checked ? "checked" : "unchecked";
    ok = checked == (what == "checked");
  } else if (what == "lines") {
    const std::vector<std::string> actual = dialog->List(id).LinesUtf8();
    std::vector<std::string> expected;
    for (size_t i = 2; i < line.args.size(); ++i) expected.push_back(line.args[i].text);
    found = "lines" + Joined(actual);
    // Number and order of the lines must agree, not just their presence.
    ok = actual == expected;
  } else if (what == "selected") {
    std::vector<int> expected;
    for (size_t i = 2; i < line.args.size(); ++i) {
      expected.push_back(static_cast<int>(line.Number(i).value_or(-1)));
    }
    const std::vector<int> actual = dialog->List(id).SelectedLines();
    found = "selected";
    for (int n : actual) found += " " + std::to_string(n);
    ok = actual == expected;
  } else {
    return false;
  }
  if (!ok) {
    --next_;
    std::string expected;
    for (size_t i = 1; i < line.args.size(); ++i) {
      // "expect 12 checked" on a box that is not checked reads "expected 12 checked, found
      // unchecked".
      expected += " " + (line.args[i].quoted ? Expected(line.args[i]) : line.args[i].text);
    }
    Fail("expected " + std::to_string(id) + expected + ", found " + found);
  }
  return true;
}

// Answers in place of a real box, inside the program's own call, so nothing waits for the script:
// the message line must already be current. It is when it directly follows the action that causes
// the box, because RunLine advances before acting.
int Runner::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
  const std::string shown = "message " + QuotedUtf8(NameToUtf8(caption)) + " " + Hex(style) + " " +
                            QuotedUtf8(NameToUtf8(text));
  const ScriptLine* line = Current();
  if (!line || line->verb != "message") {
    Print(shown);
    Fail("unexpected message box");
  }
  bool ok = Matches(line->args[0], NameToUtf8(text));
  size_t i = 1;
  // A caption moves the place of "answer" from 1 to 3, as in WellFormed. Without one, any caption
  // is accepted.
  if (line->IsWord(i, "caption") && i + 1 < line->args.size()) {
    ok = ok && Matches(line->args[i + 1], NameToUtf8(caption));
    i += 2;
  }
  const auto answer = line->IsWord(i, "answer") ? line->Number(i + 1) : std::nullopt;
  if (!answer) Fail("message needs answer N");
  if (!ok) {
    // The box that really came is printed first, since the failure text names only the expected
    // one.
    Print(shown);
    Fail("expected message " + Expected(line->args[0]));
  }
  Print(shown + " -> " + std::to_string(*answer));
  Advance();
  // The lines that follow run from the event loop, after the program has been given its answer.
  QTimer::singleShot(0, [this] { Step(); });
  return static_cast<int>(*answer);
}

}  // namespace litdex::scenario
