#pragma once
// Window: what every top-level window of the program has in common (dialogs, the main window,
// the editor): caption, placement, timers, the close request, and the list of open windows
// that tests and the scenario runner watch.

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QObject;
class QTimer;
class QWidget;

namespace litdex::ui {

class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  Window* Parent() const { return parent_; }
  // The template name ("SEARCH"), "MAIN", "EDITOR": what the scenario transcript calls it.
  const std::string& Name() const { return name_; }
  QWidget* Widget() const;
  bool IsOpen() const { return open_; }
  // The open hook has seen it: it is on the screen.
  bool IsReported() const { return reported_; }

  // Windows-1252, or names in UTF-8 (NameToUtf8); Caption gives back the bytes set.
  void SetCaption(std::string_view text);
  std::string Caption() const;
  // Whether a title bar as wide as the window shows the whole caption beside its buttons.
  bool CaptionFits() const;
  // Moves the window so that its centre is the centre of the screen; its size stays.
  void CentreOnScreen();

  // Runs the set-up and shows the window without a loop of its own.
  void Show();
  // As Show; closing this window then ends the application's event loop with exit code 0.
  void ShowAsMainWindow();
  // The system menu's Close.
  void Close();
  // Brings an open window to the top (restored when minimised), as clicking on it would.
  void Activate();

  // Windows timers: periodic until killed; setting a running id restarts it.
  void SetTimer(int id, int milliseconds);
  void KillTimer(int id);

 protected:
  // The widget becomes the window's; it is deleted with the Window unless Qt deleted it first
  // (a parent widget takes its children along).
  Window(Window* parent, std::string name, QWidget* widget);

  virtual void SetupWindow() {}
  virtual bool CanClose() { return true; }
  virtual void TimerTick(int /*id*/) {}
  // A close request from the window's close button, its system menu or Close().
  virtual void CloseRequested();

  // Shows the window after its set-up and reports it as open (from inside the event loop that
  // runs it for a modal dialog: Dialog posts this).
  void ShowWidget();
  void ReportOpened();
  // Hides the window and reports it closed with the result.
  void Finish(int result);

 private:
  friend class WindowEvents;

  Window* parent_;
  std::string name_;
  std::string caption_;
  QPointer<QWidget> widget_;
  std::unique_ptr<QObject> events_;
  std::map<int, std::unique_ptr<QTimer>> timers_;
  bool setUp_ = false;
  bool open_ = false;      // shown and on the list of open windows
  bool reported_ = false;  // the open hook has seen it
  int exposeWaits_ = 0;
  bool mainWindow_ = false;
};

// The modal observer: called when a window has finished its set-up and is on the screen; for a
// modal dialog, from inside its own event loop. Tests and the scenario runner drive dialogs from
// here; the desktop program leaves it empty.
using OpenHook = std::function<void(Window&)>;
// Called when a window has closed, with its result (0 for a window that has none).
using CloseHook = std::function<void(Window&, int result)>;
void SetOpenHook(OpenHook hook);
void SetCloseHook(CloseHook hook);

// The open windows in the order they opened; the last one is on top.
const std::vector<Window*>& OpenWindows();
Window* TopWindow();

}  // namespace litdex::ui
