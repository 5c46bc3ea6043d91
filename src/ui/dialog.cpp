/*
 * Turns a template into a window whose controls are reached by id, and carries their text between
 * Qt's strings and Windows-1252 bytes. What the user does arrives at Notify, which hands it to the
 * handler bound for that id and code, or to Command when there is none. Either may call EndDialog,
 * which for a modal dialog only stores the result and stops the loop; Execute then closes the
 * window and returns that result. Controls marked by ShowNames take another way: their original
 * bytes are kept beside the text shown, so that an unedited name comes back unchanged.
 */
#include "ui/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "data/text_codec.h"
#include "ui/control_widgets.h"
#include "ui/dialog_widget.h"

namespace litdex::ui {
namespace {

QString ToQt(std::string_view bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }
// Not a full inverse of ToQt: a character outside Windows-1252 is replaced on the way out, so a
// text the user entered may come back altered.
std::string FromQt(const QString& text) { return TransliterateToWindows1252(text.toStdString()); }

QWidget* ParentWidget(Window* parent) { return parent ? parent->Widget() : nullptr; }

}  // namespace

// The controls are built before the derived constructor's body runs, so its handlers can be bound
// by id there, but nothing reported during the building can reach them.
Dialog::Dialog(Window* parent, const DialogTemplate& dialogTemplate)
    : Window(parent, dialogTemplate.name, new DialogWidget(*this, ParentWidget(parent))) {
  DialogWidget& surface = Surface();
  const Rect& r = dialogTemplate.rect;
  const QRect box = surface.ToPixels(r.x, r.y, r.width, r.height);
  surface.setFixedSize(box.size());
  if (dialogTemplate.style & kNoCaptionBar) {
    // Changing the flags hides a widget that is already showing, so this belongs here, before the
    // first show.
    surface.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  }
  // The template's position is relative to the owner's client area, or to the screen.
  const QPoint origin = parent ? parent->Widget()->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  surface.move(origin + box.topLeft());
  SetCaption(dialogTemplate.caption);
  BuildControls(dialogTemplate);
}

Dialog::~Dialog() {
  // The widgets go first, while nothing they report can reach a handler any more.
  handlers_.clear();
  // Clearing the handlers is not enough: Notify would find none and pass the report on to Command.
  alive_ = false;
  delete Widget();
}

// The cast holds because the constructor gives Window a DialogWidget and nothing else.
DialogWidget& Dialog::Surface() const { return *static_cast<DialogWidget*>(Widget()); }

// The flags are set before SetupWindow so that it may already call EndDialog: with modal_ true and
// loop_ still null the result is stored, the window is never shown, and Finish follows at once. A
// loop stopped without EndDialog leaves the initial result, 2.
int Dialog::Execute() {
  ended_ = false;
  result_ = kCommandCancel;
  modal_ = true;
  // Qt applies a change of modality only when the widget is next shown, so it is set before
  // ShowWidget.
  Widget()->setWindowModality(Parent() ? Qt::WindowModal : Qt::ApplicationModal);
  SetupWindow();
  if (!ended_) {
    ShowWidget();
    QEventLoop loop;
    loop_ = &loop;
    // A zero timer fires only once the loop below is running, so whatever this sets off can end
    // the dialog through loop_.
    QTimer::singleShot(0, Widget(), [this] { ReportOpened(); });
    loop.exec(QEventLoop::DialogExec);
    // The loop is a local object; a pointer left behind would dangle.
    loop_ = nullptr;
  }
  // From here on EndDialog takes its modeless branch, which leaves result_ alone.
  modal_ = false;
  Finish(result_);
  Widget()->setWindowModality(Qt::NonModal);
  return result_;
}

// In a modal dialog the calling handler runs on to its end, and a second call before the loop
// returns replaces the first result. A modeless dialog is finished at once, and ended_ is not
// touched.
void Dialog::EndDialog(int result) {
  if (modal_) {
    result_ = result;
    ended_ = true;
    if (loop_) loop_->exit();
  } else if (IsOpen()) {
    Finish(result);
  }
}

// With duplicate ids the first control in the list wins. Null comes back silently, while Item also
// logs a warning.
Control* Dialog::Find(int id) const {
  for (const auto& control : controls_) {
    if (control->entry.id == id) return control.get();
  }
  return nullptr;
}

Control* Dialog::FindWidget(const QWidget* widget) const {
  for (const auto& control : controls_) {
    if (control->widget == widget) return control.get();
  }
  return nullptr;
}

QWidget* Dialog::Item(int id) const {
  const Control* control = Find(id);
  if (!control) {
    qWarning("dialog %s has no control %d", Name().c_str(), id);
    return nullptr;
  }
  return control->widget;
}

// A bound handler replaces the default action: once a click on 1 or 2 is bound, Command no longer
// sees it, and the handler must call EndDialog itself if the dialog is to close.
void Dialog::Notify(int id, Notification code) {
  if (!alive_) return;
  if (auto it = handlers_.find({id, code}); it != handlers_.end()) {
    // A copy: the handler may bind again, replacing itself.
    const Handler handler = it->second;
    handler(id);
  } else {
    Command(id, code);
  }
}

void Dialog::Command(int id, Notification code) {
  if (code != Notification::kClicked) return;
  if (id == kCommandOk && modal_) {
    if (CanClose()) EndDialog(kCommandOk);
  } else if (id == kCommandCancel) {
    if (modal_) {
      EndDialog(kCommandCancel);
    } else {
      Window::CloseRequested();
    }
  }
}

// A modal dialog treats the window's close as a click on Cancel, so a handler bound to 2 sees
// both. A modeless one skips that handler here, although Escape still reaches it.
void Dialog::CloseRequested() {
  if (modal_) {
    Notify(kCommandCancel, Notification::kClicked);
  } else {
    Window::CloseRequested();
  }
}

void Dialog::TimerTick(int id) {
  if (auto it = timerHandlers_.find(id); it != timerHandlers_.end()) {
    const Handler handler = it->second;
    handler(id);
  }
}

void Dialog::EnterPressed() {
  // A focused push button is the default button while it has the focus.
  for (QPushButton* button : Surface().findChildren<QPushButton*>()) {
    if (button->isDefault() && button->isVisible()) {
      // A disabled default button still uses up the key; Enter does not fall through to OK.
      if (button->isEnabled()) button->click();
      return;
    }
  }
  Notify(kCommandOk, Notification::kClicked);
}

void Dialog::EscapePressed() { Notify(kCommandCancel, Notification::kClicked); }

void Dialog::RightButtonReleased() {
  if (rightButtonUp_) rightButtonUp_(0);
}

// The return value tells the caller whether the key was taken.
bool Dialog::EnterInEdit(int id) {
  auto it = enterHandlers_.find(id);
  if (it == enterHandlers_.end()) return false;
  const Handler handler = it->second;
  handler(id);
  return true;
}

namespace {

// A name control keeps the bytes it was given beside the text it shows for them.
constexpr const char* kBytesProperty = "litdexBytes";
constexpr const char* kShownProperty = "litdexShown";

}  // namespace

// Call this before SetItemText: a text put in earlier has no bytes kept for it.
void Dialog::ShowNames(int id) {
  Control* control = Find(id);
  if (!control) return;
  control->names = true;
  if (auto* edit = dynamic_cast<LineEditWidget*>(control->widget)) edit->KeepTypedCharacters();
}

std::string Dialog::ItemTextUtf8(int id) const {
  const Control* control = Find(id);
  return control ? TextUtf8(*control) : std::string();
}

std::string Dialog::TextUtf8(const Control& control) const {
  const std::string bytes = TextOf(control);
  return control.names ? NameToUtf8(bytes) : Windows1252ToUtf8(bytes);
}

// A control of none of the kinds tested below, such as a drop-down list, keeps its text.
void Dialog::SetItemText(int id, std::string_view text) {
  QWidget* widget = Item(id);
  const Control* control = Find(id);
  const bool names = control && control->names;
  const QString qt = names ? QString::fromStdString(NameToUtf8(text)) : ToQt(text);
  if (names && widget) {
    widget->setProperty(kBytesProperty,
                        QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    widget->setProperty(kShownProperty, qt);
  }
  if (auto* edit = dynamic_cast<LineEditWidget*>(widget)) {
    edit->SetWholeText(qt);  // a single-line edit reports the change, as it always has
  } else if (auto* multi = dynamic_cast<MultiLineEditWidget*>(widget)) {
    multi->SetTextQuietly(qt);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(qt);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(qt);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(qt);
  }
}

std::string Dialog::ItemText(int id) const {
  const Control* control = Find(id);
  return control ? TextOf(*control) : std::string();
}

std::string Dialog::TextOf(const Control& control) const {
  QWidget* widget = control.widget;
  const auto* nameEdit = qobject_cast<const QLineEdit*>(widget);
  const auto* nameLabel = qobject_cast<const QLabel*>(widget);
  if (control.names && (nameEdit || nameLabel)) {
    // Untouched, the bytes given; typed, a name as this system spells names.
    const QString shown = nameEdit ? nameEdit->text() : nameLabel->text();
    // Comparing texts rather than noting edits means that a name changed and then typed back also
    // yields its original bytes.
    if (shown == widget->property(kShownProperty).toString()) {
      return widget->property(kBytesProperty).toByteArray().toStdString();
    }
    return shown.toStdString();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return FromQt(edit->text());
  if (auto* multi = dynamic_cast<MultiLineEditWidget*>(widget)) {
    return FromQt(multi->Text());
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) return FromQt(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return FromQt(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return FromQt(group->title());
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return FromQt(combo->currentText());
  return {};
}

void Dialog::CheckItem(int id, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(Item(id));
  if (!button) return;
  // Unchecking the checked button of a radio group leaves the group with none checked.
  QButtonGroup* group = button->group();
  const bool exclusive = group && group->exclusive();
  if (exclusive && !checked) group->setExclusive(false);
  button->setChecked(checked);
  if (exclusive && !checked) group->setExclusive(true);
}

bool Dialog::IsItemChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(Item(id));
  return button && button->isChecked();
}

void Dialog::EnableItem(int id, bool enabled) {
  if (QWidget* widget = Item(id)) widget->setEnabled(enabled);
}

// Qt counts the parents in, so this is false too while the whole dialog is disabled.
bool Dialog::IsItemEnabled(int id) const {
  QWidget* widget = Item(id);
  return widget && widget->isEnabled();
}

void Dialog::FocusItem(int id) {
  if (QWidget* widget = Item(id)) widget->setFocus(Qt::OtherFocusReason);
}

int Dialog::FocusedItem() const {
  // The focus may sit on a widget inside a control, such as the edit field of a combo box, so the
  // search climbs through the parents.
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
    if (const Control* control = FindWidget(widget)) return control->entry.id;
  }
  return 0;
}

void Dialog::FocusNextItem() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused || focused->window() != Widget()) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // The focused widget gets a real key press, so its own handling of Tab decides what happens.
  QApplication::sendEvent(focused, &press);
}

void Dialog::SetItemLimit(int id, int limit) {
  QWidget* widget = Item(id);
  if (auto* edit = dynamic_cast<LineEditWidget*>(widget)) {
    edit->SetLimit(limit);
  } else if (auto* multi = dynamic_cast<MultiLineEditWidget*>(widget)) {
    multi->SetLimit(limit);
  }
}

// With a box at y 20, 16 high, and 40 needed, grow is 24: controls from y 36 down move by 24,
// while one at y 30 beside the text stays. A second call with the same text finds nothing to grow,
// and a shorter text does not shrink the box.
void Dialog::FitItemText(int id) {
  auto* label = qobject_cast<QLabel*>(Item(id));
  if (!label || label->text().isEmpty()) return;
  const QRect box = label->geometry();
  // Half a line more keeps the text apart from what follows.
  const int needed = label->heightForWidth(box.width()) + Surface().ToPixels(0, 0, 0, 4).height();
  const int grow = needed - box.height();
  if (grow <= 0) return;
  for (const auto& control : controls_) {
    QWidget* widget = control->widget;
    if (widget != label && widget->y() >= box.y() + box.height()) {
      widget->move(widget->x(), widget->y() + grow);
    }
  }
  label->resize(box.width(), needed);
  // The size is fixed, so a plain resize would have no effect.
  Surface().setFixedSize(Surface().width(), Surface().height() + grow);
}

void Dialog::SetItemFont(int id, const QFont& font) {
  if (QWidget* widget = Item(id)) widget->setFont(font);
}

void Dialog::InsertItemText(int id, std::string_view text) {
  QWidget* widget = Item(id);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // Unlike SetItemText, this keeps to the edit's length limit and passes its validator.
    edit->insert(ToQt(text));
  } else if (auto* multi = dynamic_cast<MultiLineEditWidget*>(widget)) {
    multi->InsertText(ToQt(text));
  }
}

ListControl Dialog::List(int id) { return ListControl(*this, Find(id)); }

}  // namespace litdex::ui
