#include "ui/dialog_widget.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/dialog.h"
#include "ui/frames.h"

namespace litdex::ui {

DialogWidget::DialogWidget(Dialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      dialog_(dialog) {
  // The average width is that of the 52 letters, rounded, as dialog units have always used.
  const QFontMetrics metrics(font());
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  charWidth_ = (letters / 26 + 1) / 2;
  charHeight_ = metrics.height();
}

QRect DialogWidget::ToPixels(int x, int y, int width, int height) const {
  const auto scaleX = [this](int v) { return static_cast<int>(std::lround(v * charWidth_ / 4.0)); };
  const auto scaleY = [this](int v) {
    return static_cast<int>(std::lround(v * charHeight_ / 8.0));
  };
  return {scaleX(x), scaleY(y), scaleX(width), scaleY(height)};
}

bool DialogWidget::FreePoint(QPoint& point) const {
  for (int y = 2; y < height(); y += 3) {
    for (int x = 2; x < width(); x += 3) {
      if (!childAt(x, y)) {
        point = {x, y};
        return true;
      }
    }
  }
  return false;
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    dialog_.EnterPressed();
  } else if (plain && event->key() == Qt::Key_Escape) {
    dialog_.EscapePressed();
  } else {
    QDialog::keyPressEvent(event);
  }
}

void DialogWidget::mouseReleaseEvent(QMouseEvent* event) {
  // A release over a control reaches the dialog only when the control ignores it.
  if (event->button() == Qt::RightButton && !childAt(event->position().toPoint())) {
    dialog_.RightButtonReleased();
  } else {
    QDialog::mouseReleaseEvent(event);
  }
}

void DialogWidget::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // Without a title bar the window manager draws no frame either: the dialog draws its own.
  if (windowFlags() & Qt::FramelessWindowHint) {
    QPainter painter(this);
    DrawRaisedFrame(painter, {0, 0, width() - 1, height() - 1}, false, 2);
  }
  dialog_.SurfacePainted();
}

// The Window decides about closing before the event gets here.
void DialogWidget::closeEvent(QCloseEvent* event) { event->accept(); }

void DialogWidget::reject() { dialog_.EscapePressed(); }

}  // namespace litdex::ui
