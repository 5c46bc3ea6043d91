#pragma once
// Dialog: a window built from a template, with its controls addressed by id. Derived dialogs
// bind handlers by control id in their constructor, override SetupWindow, and end with
// EndDialog. Every text crosses this interface as Windows-1252 bytes.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/control.h"
#include "ui/dialog_template.h"
#include "ui/list_control.h"
#include "ui/window.h"

class QEventLoop;
class QFont;
class QString;
class QPoint;

namespace litdex::ui {

class DialogWidget;

enum class Notification {
  kClicked,
  kChanged,
  kSetFocus,
  kKillFocus,
  kSelectionChanged,
  kDoubleClicked,
  kCloseUp,
  kDropDown,
  kOutOfSpace,
};

// The keys a test or script can press on a control.
enum class Key { kEnter, kEscape, kTab };

// A line of a control's context menu.
struct MenuItem {
  std::string text;  // "&" marks the mnemonic; empty for a separator
  std::function<void()> chosen;
  bool enabled = true;
};

inline constexpr int kCommandOk = 1;
inline constexpr int kCommandCancel = 2;

class Dialog : public Window {
 public:
  Dialog(Window* parent, const DialogTemplate& dialogTemplate);
  ~Dialog() override;

  // Runs the dialog modally in its own event loop and returns what EndDialog was given (2 when
  // the application's loop was told to quit meanwhile).
  int Execute();
  void EndDialog(int result);
  bool IsModal() const { return modal_; }
  // EndDialog was called; the dialog closes when its handler returns to the event loop.
  bool IsEnded() const { return ended_; }

  // Control access by id.
  bool HasItem(int id) const { return Find(id) != nullptr; }
  QWidget* Item(int id) const;
  void SetItemText(int id, std::string_view text);
  // Edits give a line break as CR LF; a drop-down list gives its selected line.
  std::string ItemText(int id) const;
  // The text as the control shows it, in UTF-8.
  std::string ItemTextUtf8(int id) const;
  // The control (an edit, a static text or a list) shows file names as the system spells them
  // (NameToUtf8) and gives back the very bytes it was given; a name typed into an edit is
  // UTF-8, as names here are.
  void ShowNames(int id);
  void CheckItem(int id, bool checked = true);
  bool IsItemChecked(int id) const;
  void EnableItem(int id, bool enabled = true);
  bool IsItemEnabled(int id) const;
  void FocusItem(int id);
  int FocusedItem() const;  // 0 when no control of this dialog has the focus
  // Moves the focus to the next control in the tab order, as the Tab key does.
  void FocusNextItem();
  void SetItemLimit(int id, int limit);
  // Makes a static text as high as its wrapped text needs; the controls below it and the
  // dialog's bottom move down by as much.
  void FitItemText(int id);
  void SetItemFont(int id, const QFont& font);
  // Replaces an edit's selection (or inserts at its caret) with the text.
  void InsertItemText(int id, std::string_view text);
  ListControl List(int id);

  // User actions for tests and scenarios. They go through the widgets, so the widgets' own
  // signals produce the notifications. Each returns false when the control is missing, of
  // the wrong kind, disabled, or (for typing) read-only.
  bool ClickItem(int id);
  bool TypeItem(int id, std::string_view text);
  // The same for a text in UTF-8, which may hold characters the program stores otherwise.
  bool TypeItemUtf8(int id, std::string_view text);
  bool KeyItem(int id, Key key);
  // Lists: makes the line the selection. Drop-down lists then report close-up, as when the
  // list closes on that line.
  bool SelectItem(int id, int line);
  // Multiple-selection lists: flips the line's selection.
  bool ToggleItem(int id, int line);
  bool DoubleClickItem(int id, int line);
  // Releases the right mouse button over the dialog's surface, outside every control.
  bool RightClick();
  // Opens the control's context menu and chooses the line of that text, as a click on it would.
  bool ChooseContextMenuItem(int id, std::string_view text);
  // One line per control in template order: id, kind, state words, text (UTF-8, escaped).
  std::vector<std::string> Dump() const;

 protected:
  using Handler = std::function<void(int id)>;

  // Handlers are member functions of the derived dialog, taking nothing or the control id.
  // Binding again replaces the earlier handler.
  template <class D, class... A>
  void OnClicked(int id, void (D::*method)(A...)) {
    Bind(id, Notification::kClicked, method);
  }
  template <class D, class... A>
  void OnChanged(int id, void (D::*method)(A...)) {
    Bind(id, Notification::kChanged, method);
  }
  template <class D, class... A>
  void OnDoubleClicked(int id, void (D::*method)(A...)) {
    Bind(id, Notification::kDoubleClicked, method);
  }
  template <class D, class... A>
  void OnSelectionChanged(int id, void (D::*method)(A...)) {
    Bind(id, Notification::kSelectionChanged, method);
  }
  template <class D, class... A>
  void OnCloseUp(int id, void (D::*method)(A...)) {
    Bind(id, Notification::kCloseUp, method);
  }
  template <class D, class... A>
  void OnDropDown(int id, void (D::*method)(A...)) {
    Bind(id, Notification::kDropDown, method);
  }
  template <class D, class... A>
  void OnSetFocus(int id, void (D::*method)(A...)) {
    Bind(id, Notification::kSetFocus, method);
  }
  template <class D, class... A>
  void OnKillFocus(int id, void (D::*method)(A...)) {
    Bind(id, Notification::kKillFocus, method);
  }
  template <class D, class... A>
  void OnOutOfSpace(int id, void (D::*method)(A...)) {
    Bind(id, Notification::kOutOfSpace, method);
  }
  // A timer set with SetTimer(id, ...).
  template <class D, class... A>
  void OnTimer(int id, void (D::*method)(A...)) {
    timerHandlers_[id] = Bound(method);
  }
  // The right mouse button released over the dialog's surface, outside every control.
  template <class D>
  void OnRightButtonUp(void (D::*method)()) {
    rightButtonUp_ = Bound(method);
  }
  // A context menu for the control (the right button or the menu key on it), its lines made
  // anew each time it opens, so that they follow the dialog's state.
  void SetContextMenu(int id, std::function<std::vector<MenuItem>()> items);
  // Enter pressed in an edit: the handler takes the key instead of the default button (or,
  // in a multi-line edit with kWantReturn, instead of the new line).
  template <class D, class... A>
  void OnEnterKey(int id, void (D::*method)(A...)) {
    enterHandlers_[id] = Bound(method);
  }

  // Every notification without a bound handler comes here. By default a click on 1 (OK) ends
  // a modal dialog with 1 when CanClose agrees, and 2 (Cancel, also Escape and the window's
  // close) ends it with 2, or closes a modeless dialog as its system menu would. Enter clicks
  // the default button (a focused push button is the default), or sends 1 when there is none.
  virtual void Command(int id, Notification code);
  // The dialog's surface has been painted (after being uncovered, for instance).
  virtual void SurfacePainted() {}

  void CloseRequested() override;
  void TimerTick(int id) override;

 private:
  friend class DialogWidget;
  friend class ListControl;

  template <class D, class... A>
  Handler Bound(void (D::*method)(A...)) {
    static_assert(std::is_base_of_v<Dialog, D>);
    D* self = static_cast<D*>(this);
    if constexpr (sizeof...(A) == 0) {
      return [self, method](int) { (self->*method)(); };
    } else {
      return [self, method](int id) { (self->*method)(id); };
    }
  }
  template <class D, class... A>
  void Bind(int id, Notification code, void (D::*method)(A...)) {
    handlers_[{id, code}] = Bound(method);
  }

  DialogWidget& Surface() const;
  Control* Find(int id) const;
  Control* FindWidget(const QWidget* widget) const;
  std::string TextOf(const Control& control) const;
  std::string TextUtf8(const Control& control) const;
  bool TypeText(int id, QString typed);
  void BuildControls(const DialogTemplate& dialogTemplate);
  void Connect(Control& control);
  void Notify(int id, Notification code);
  // Enter and Escape pressed in the dialog, and the right button released on its surface.
  void EnterPressed();
  void EscapePressed();
  void RightButtonReleased();
  void ShowContextMenu(int id, const QPoint& at);
  bool EnterInEdit(int id);

  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::pair<int, Notification>, Handler> handlers_;
  std::map<int, Handler> timerHandlers_;
  std::map<int, Handler> enterHandlers_;
  std::map<int, std::function<std::vector<MenuItem>()>> contextMenus_;
  Handler rightButtonUp_;
  QEventLoop* loop_ = nullptr;
  bool alive_ = true;
  bool modal_ = false;
  bool ended_ = false;
  int result_ = kCommandCancel;
};

}  // namespace litdex::ui
