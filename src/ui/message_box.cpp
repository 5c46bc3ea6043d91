#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "data/messages.h"
#include "data/text_codec.h"
#include "ui/window.h"

namespace litdex::ui {
namespace {

constexpr unsigned kButtonsMask = 0x000F;
constexpr unsigned kIconMask = 0x00F0;
constexpr unsigned kMbOkCancel = 0x0001;

QMessageBox::StandardButtons Buttons(unsigned style) {
  switch (style & kButtonsMask) {
    case kMbOkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case kMbYesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case kMbYesNo:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon Icon(unsigned style) {
  switch (style & kIconMask) {
    case kMbIconStop:
      return QMessageBox::Critical;
    case kMbIconQuestion:
      return QMessageBox::Question;
    case kMbIconExclamation:
      return QMessageBox::Warning;
    case kMbIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int Answer(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return kIdYes;
    case QMessageBox::No:
      return kIdNo;
    case QMessageBox::Cancel:
      return kIdCancel;
    default:
      return kIdOk;
  }
}

// The owner is the window that has the focus, else the top-most window of the program.
QWidget* Owner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  return TopWindow() ? TopWindow()->Widget() : nullptr;
}

}  // namespace

int DesktopMessageBox(const std::string& text, const std::string& caption, unsigned style) {
  // A carriage return alone breaks the line in these texts, as a CR LF pair does.
  // A message may name files: they show as the system spells them.
  QString body = QString::fromStdString(NameToUtf8(text));
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  QMessageBox box(Icon(style), QString::fromStdString(NameToUtf8(caption)), body, Buttons(style),
                  Owner());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  return Answer(box.exec());
}

}  // namespace litdex::ui
