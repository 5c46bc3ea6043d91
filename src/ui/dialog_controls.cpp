// Building a dialog's widgets from its template and turning their signals into notifications.

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "data/text_codec.h"
#include "ui/control_widgets.h"
#include "ui/dialog.h"
#include "ui/dialog_widget.h"

namespace litdex::ui {
namespace {

QString ToQt(const std::string& bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

// A drop-down's own list taking the focus, and giving it back, is no focus change for the
// dialog.
bool PopupFocus(QEvent* event) {
  // The cast is valid only for focus events, so eventFilter checks the type before calling. The
  // second test catches focus changes that carry another reason while a popup is open.
  return static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason ||
         QApplication::activePopupWidget();
}

// Reports focus changes and gives Enter in an edit to the dialog first.
class ControlEvents : public QObject {
 public:
  ControlEvents(QObject* parent, std::function<void(Notification)> notify,
                std::function<bool()> enter)
      : QObject(parent), notify_(std::move(notify)), enter_(std::move(enter)) {}

  // Focus events are reported but not consumed: the widget must still get them to draw its caret
  // or focus frame.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
        if (!PopupFocus(event)) notify_(Notification::kSetFocus);
        return false;
      case QEvent::FocusOut:
        if (!PopupFocus(event)) notify_(Notification::kKillFocus);
        return false;
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // enter_ is empty for controls other than edits and must be tested before the call, since
        // calling an empty std::function throws. A true result swallows the key; with false the
        // edit gets it, and a single-line edit passes it on to the dialog.
        return enter_ && (key == Qt::Key_Return || key == Qt::Key_Enter) && enter_();
      }
      default:
        return false;
    }
  }

 private:
  std::function<void(Notification)> notify_;
  std::function<bool()> enter_;
};

// The parent owns the widget that is returned. Edits and lists start out empty, as the template's
// text is used only for texts, buttons and group boxes.
QWidget* MakeWidget(const ControlTemplate& entry, QWidget* parent) {
  const QString text = ToQt(entry.text);
  switch (entry.kind) {
    case ControlKind::kStaticText: {
      auto* label = new QLabel(text, parent);
      label->setWordWrap(true);
      Qt::Alignment horizontal = Qt::AlignLeft;
      if (entry.style & kCentred) horizontal = Qt::AlignHCenter;
      // Tested last, so right alignment wins when both bits are set.
      if (entry.style & kRightAligned) horizontal = Qt::AlignRight;
      label->setAlignment(horizontal | Qt::AlignTop);
      // Static texts let the mouse through to the dialog, as they always have.
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      return label;
    }
    case ControlKind::kEdit:
      if (entry.style & kMultiLine) {
        auto* edit = new MultiLineEditWidget(parent);
        edit->SetLimit(entry.limit);
        edit->setReadOnly(entry.style & kReadOnly);
        return edit;
      } else {
        auto* edit = new LineEditWidget(parent);
        edit->SetLimit(entry.limit);
        edit->setReadOnly(entry.style & kReadOnly);
        return edit;
      }
    case ControlKind::kListBox: {
      auto* list = new QListWidget(parent);
      // Lets the view measure one line and reuse its size, which keeps long lists fast but
      // requires lines of equal height.
      list->setUniformItemSizes(true);
      // kMultipleSelection takes precedence when kExtendedSelection is set too.
      if (entry.style & kMultipleSelection) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
      } else if (entry.style & kExtendedSelection) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
      } else {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
      }
      return list;
    }
    case ControlKind::kComboBox:
      return new DropDownList(parent);
    case ControlKind::kPushButton: {
      auto* button = new QPushButton(text, parent);
      // An auto-default button is the default while it has the focus. When the focus goes to a
      // control that is no push button, the role returns to the one marked kDefault.
      button->setAutoDefault(true);
      button->setDefault(entry.style & kDefault);
      return button;
    }
    case ControlKind::kCheckBox:
      return new QCheckBox(text, parent);
    case ControlKind::kRadioButton:
      return new QRadioButton(text, parent);
    case ControlKind::kGroupBox: {
      auto* group = new QGroupBox(text, parent);
      // childAt skips widgets with this attribute, so the area inside a frame counts as the
      // dialog's surface for right clicks.
      group->setAttribute(Qt::WA_TransparentForMouseEvents);
      return group;
    }
    case ControlKind::kBitmapButton:
      return new Decoration(parent);
    case ControlKind::kGauge:
      return new GaugeStrip(parent);
  }
  return nullptr;
}

}  // namespace

// Creates the controls in template order, which also decides the tab order, the radio groups and
// the target of each mnemonic. Reordering a template's entries therefore changes behaviour as well
// as looks.
void Dialog::BuildControls(const DialogTemplate& dialogTemplate) {
  DialogWidget& surface = Surface();
  QButtonGroup* radios = nullptr;
  for (const ControlTemplate& entry : dialogTemplate.controls) {
    auto control = std::make_unique<Control>();
    control->entry = entry;
    QWidget* widget = MakeWidget(entry, &surface);
    control->widget = widget;
    widget->setObjectName(QString::number(entry.id));
    // With characters 6 pixels wide and 16 high, a control of 50 by 14 units becomes 50 * 6 / 4 =
    // 75 by 14 * 16 / 8 = 28 pixels.
    QRect box = surface.ToPixels(entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height);
    // A drop-down list's template height includes its open list; closed it is one line high.
    if (entry.kind == ControlKind::kComboBox) box.setHeight(widget->sizeHint().height());
    widget->setGeometry(box);
    if (entry.style & kDisabled) widget->setEnabled(false);

    if (entry.kind == ControlKind::kRadioButton) {
      // Radio buttons with a common parent exclude one another, and here all share the surface, so
      // a button group has to limit that to each run.
      if (!radios || (entry.style & kGroupStart)) radios = new QButtonGroup(&surface);
      radios->addButton(static_cast<QRadioButton*>(widget));
    } else {
      // Any other control ends the run: radio, radio, edit, radio gives a group of two and a group
      // of one.
      radios = nullptr;
    }
    // Frames lie under the controls they frame, wherever the template lists them.
    if (entry.kind == ControlKind::kGroupBox) widget->lower();

    controls_.push_back(std::move(control));
    // Connected last, so that setting up the widget above sends no notifications.
    Connect(*controls_.back());
  }
  // A static text's mnemonic moves the focus to the control that follows it.
  for (std::size_t i = 0; i + 1 < controls_.size(); ++i) {
    // This needs a second pass, because the control a text leads to comes later in the template
    // and must already exist.
    auto* label = qobject_cast<QLabel*>(controls_[i]->widget);
    if (!label || controls_[i]->entry.text.find('&') == std::string::npos) continue;
    for (std::size_t j = i + 1; j < controls_.size(); ++j) {
      // Skips texts, frames and other controls that Tab does not reach. If none follows, the text
      // gets no buddy.
      if (controls_[j]->widget->focusPolicy() & Qt::TabFocus) {
        label->setBuddy(controls_[j]->widget);
        break;
      }
    }
  }
}

// The slots capture the dialog and a copy of the id, not the Control, so they depend on the dialog
// being alive whenever a widget signals. Kinds that match no branch, such as static texts and
// gauges, report nothing here.
void Dialog::Connect(Control& control) {
  QWidget* widget = control.widget;
  const int id = control.entry.id;
  const auto notify = [this, id](Notification code) { Notify(id, code); };
  std::function<bool()> enter;

  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    // clicked comes from a click, by the mouse, the keyboard or click(), and not from setChecked.
    QObject::connect(button, &QAbstractButton::clicked,
                     [notify] { notify(Notification::kClicked); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // textChanged, unlike textEdited, also fires when the program sets the text.
    QObject::connect(edit, &QLineEdit::textChanged, [notify] { notify(Notification::kChanged); });
    enter = [this, id] { return EnterInEdit(id); };
  } else if (auto* multi = dynamic_cast<MultiLineEditWidget*>(widget)) {
    multi->SetChangeHandler([notify] { notify(Notification::kChanged); });
    const bool wantReturn = control.entry.style & kWantReturn;
    // Without kWantReturn, Enter presses the default button as in a single-line edit.
    enter = [this, id, wantReturn] {
      // A handler bound with OnEnterKey comes first, even when the edit wants Enter for new lines.
      if (EnterInEdit(id)) return true;
      if (wantReturn) return false;
      // Called directly, because a multi-line edit would take Enter as a new line instead of
      // passing it up to the dialog.
      EnterPressed();
      return true;
    };
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    QObject::connect(list, &QListWidget::itemSelectionChanged,
                     [notify] { notify(Notification::kSelectionChanged); });
    QObject::connect(list, &QListWidget::itemDoubleClicked,
                     [notify] { notify(Notification::kDoubleClicked); });
  } else if (auto* combo = dynamic_cast<DropDownList*>(widget)) {
    QObject::connect(combo, &QComboBox::currentIndexChanged,
                     [notify] { notify(Notification::kSelectionChanged); });
    combo->SetPopupHandlers([notify] { notify(Notification::kDropDown); },
                            [notify] { notify(Notification::kCloseUp); });
  }
  // A control that cannot take the focus gets neither focus events nor keys. For the others, the
  // filter is a child of its widget and is deleted with it.
  if (widget->focusPolicy() != Qt::NoFocus) {
    widget->installEventFilter(new ControlEvents(widget, notify, std::move(enter)));
  }
}

}  // namespace litdex::ui
