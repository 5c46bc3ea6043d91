// The user actions that tests and scenarios perform on a dialog, and its dump.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "data/text_codec.h"
#include "ui/control_widgets.h"
#include "ui/dialog.h"
#include "ui/dialog_widget.h"
#include "ui/quoted.h"

namespace litdex::ui {
namespace {

// Acts on a dialog's controls as a user would and writes their state out as text. The actions on a
// control look it up by id and return false when it is missing, disabled or of the wrong type.
// They then work through Qt, either with widget calls such as click() and insert() or with events
// sent straight to a widget, so the program's usual handlers respond. A true result says that the
// action was carried out, not what the program made of it. Dump reads the same controls back, one
// line each, in the order of controls_.
QString ToQt(std::string_view bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

// A user reaches a control with the mouse or the keyboard only when it is enabled.
bool Usable(QWidget* widget) { return widget && widget->isEnabled(); }

// The point is in the target's own coordinates. Delivery is synchronous, so the event can live on
// the stack and its handlers have run on return.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  // Qt's set of held buttons describes the moment after the event, so a release of the only button
  // leaves none.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void SendKey(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

const char* KindName(const Control& control) {
  switch (control.entry.kind) {
    case ControlKind::kStaticText:
      return "static";
    case ControlKind::kEdit:
      return "edit";
    case ControlKind::kListBox:
      return "listbox";
    case ControlKind::kComboBox:
      return "combobox";
    case ControlKind::kPushButton:
      return "button";
    case ControlKind::kCheckBox:
      return "checkbox";
    case ControlKind::kRadioButton:
      return "radio";
    case ControlKind::kGroupBox:
      return "group";
    case ControlKind::kBitmapButton:
      return "bitmap";
    case ControlKind::kGauge:
      return "gauge";
  }
  return "?";
}

}  // namespace

bool Dialog::ClickItem(int id) {
  // The cast gives null for a control that is not a button, and Usable turns that into false.
  auto* button = qobject_cast<QAbstractButton*>(Item(id));
  if (!Usable(button)) return false;
  // A mouse click moves the focus to the button first.
  if (button->focusPolicy() & Qt::ClickFocus) button->setFocus(Qt::MouseFocusReason);
  button->click();
  return true;
}

bool Dialog::TypeItem(int id, std::string_view text) { return TypeText(id, ToQt(text)); }

bool Dialog::TypeItemUtf8(int id, std::string_view text) {
  return TypeText(id, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Replaces the whole text of an edit. The text is taken by value because both branches may alter
// it.
bool Dialog::TypeText(int id, QString typed) {
  QWidget* widget = Item(id);
  if (!Usable(widget)) return false;
  if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->isReadOnly()) {
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    // Typing over a longer text the program put in stops at the limit all the same.
    if (auto* limited = dynamic_cast<LineEditWidget*>(edit); limited && limited->Limit() > 0) {
      // With a limit of 79, a text of 100 characters keeps its first 79. A limit of 0 means none
      // and must not get here, as it would cut everything.
      typed.truncate(limited->Limit());
    }
    // insert() replaces the selection made above, so the old text goes in the same step.
    edit->insert(typed);
    return true;
  }
  if (auto* multi = dynamic_cast<MultiLineEditWidget*>(widget); multi && !multi->isReadOnly()) {
    multi->setFocus(Qt::MouseFocusReason);
    multi->selectAll();
    // A Windows line break becomes a single '\n': "a\r\nb" goes in as two lines.
    multi->insertPlainText(typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return true;
  }
  return false;
}

bool Dialog::KeyItem(int id, Key key) {
  QWidget* widget = Item(id);
  if (!Usable(widget)) return false;
  widget->setFocus(Qt::OtherFocusReason);
  // The focus may have gone to a focus proxy, which then gets the key. If the dialog's window is
  // not active, the focus widget can be null or in another window, and the key goes to the control
  // itself.
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != Widget()) target = widget;
  // Qt passes a key press that a control ignores on to its parent. That is how Return and Escape
  // reach DialogWidget::keyPressEvent, which handles them only without modifiers.
  switch (key) {
    case Key::kEnter:
      SendKey(target, Qt::Key_Return, QStringLiteral("\r"));
      break;
    case Key::kEscape:
      SendKey(target, Qt::Key_Escape, QString(QChar(27)));
      break;
    case Key::kTab:
      SendKey(target, Qt::Key_Tab, QStringLiteral("\t"));
      break;
  }
  return true;
}

bool Dialog::SelectItem(int id, int line) {
  QWidget* widget = Item(id);
  if (!Usable(widget)) return false;
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    if (line < 0 || line >= list->count()) return false;
    list->setFocus(Qt::MouseFocusReason);
    // Lines count from 0. ClearAndSelect drops any other selected lines, also in a list that
    // allows several.
    list->setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
    return true;
  }
  if (auto* combo = dynamic_cast<DropDownList*>(widget)) {
    if (line < 0 || line >= combo->count()) return false;
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(line);
    if (combo->view()->isVisible()) combo->HideQuietly();
    // Sent explicitly, even when the line was already current and setCurrentIndex changes nothing.
    Notify(id, Notification::kCloseUp);
    return true;
  }
  return false;
}

bool Dialog::ToggleItem(int id, int line) {
  auto* list = qobject_cast<QListWidget*>(Item(id));
  if (!Usable(list) || list->selectionMode() == QAbstractItemView::SingleSelection) return false;
  if (line < 0 || line >= list->count()) return false;
  list->setFocus(Qt::MouseFocusReason);
  const QModelIndex index = list->model()->index(line, 0);
  // Flips this line alone and makes it current: with 1 and 3 selected, toggling 3 leaves 1, and
  // toggling 5 gives 1, 3 and 5.
  list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Toggle);
  return true;
}

bool Dialog::DoubleClickItem(int id, int line) {
  auto* list = qobject_cast<QListWidget*>(Item(id));
  if (!Usable(list) || line < 0 || line >= list->count()) return false;
  QListWidgetItem* item = list->item(line);
  // The rectangle below is relative to the viewport, so the line must be scrolled into view before
  // its centre can be clicked.
  list->scrollToItem(item);
  const QRect rect = list->visualItemRect(item);
  if (rect.isEmpty()) return false;
  // The first click of a double click selects the line, as it does under a real mouse.
  QWidget* viewport = list->viewport();
  const QPoint at = rect.center();
  list->setFocus(Qt::MouseFocusReason);
  // Qt reports the second press of a double click as MouseButtonDblClick, hence these four events
  // in this order. They go to the viewport, where an item view takes its mouse input.
  SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  return true;
}

bool Dialog::RightClick() {
  QPoint at;
  // The point must be clear of controls, because DialogWidget::mouseReleaseEvent reports a right
  // click only there. False means that no free point was found.
  if (!Surface().FreePoint(at)) return false;
  SendMouse(&Surface(), QEvent::MouseButtonPress, at, Qt::RightButton);
  SendMouse(&Surface(), QEvent::MouseButtonRelease, at, Qt::RightButton);
  return true;
}

// The words come in a fixed order, so a focused default button with id 1 starts "1 button enabled
// default focus", followed by its quoted text.
std::vector<std::string> Dialog::Dump() const {
  std::vector<std::string> lines;
  const int focused = FocusedItem();
  for (const auto& control : controls_) {
    const QWidget* widget = control->widget;
    std::string line = std::to_string(control->entry.id) + " " + KindName(*control);
    line += widget->isEnabled() ? " enabled" : " disabled";
    // isHidden() concerns the control itself; a control can be invisible merely because its dialog
    // is not shown.
    if (widget->isHidden()) line += " hidden";
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      if (button->isCheckable()) line += button->isChecked() ? " checked" : " unchecked";
      if (auto* push = qobject_cast<const QPushButton*>(widget); push && push->isDefault()) {
        line += " default";
      }
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget); edit && edit->isReadOnly()) {
      line += " readonly";
    }
    if (auto* multi = dynamic_cast<const MultiLineEditWidget*>(widget);
        multi && multi->isReadOnly()) {
      line += " readonly";
    }
    // Id 0 never gets the focus word.
    if (control->entry.id == focused && focused != 0) line += " focus";
    const auto kind = control->entry.kind;
    if (kind == ControlKind::kListBox || kind == ControlKind::kComboBox) {
      ListControl list(const_cast<Dialog&>(*this), control.get());
      // Both headings are written even with nothing to list, so an empty list ends in "selected
      // lines".
      line += " selected";
      for (int selected : list.SelectedLines()) line += " " + std::to_string(selected);
      line += " lines";
      for (const std::string& text : list.LinesUtf8()) line += " " + QuotedUtf8(text);
    } else if (kind != ControlKind::kBitmapButton && kind != ControlKind::kGauge) {
      line += " " + QuotedUtf8(TextUtf8(*control));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace litdex::ui
