#include "ui/control_widgets.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "ui/frames.h"

namespace litdex::ui {

QString WithLineFeeds(QString text) {
  return text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

QString EditText(const QPlainTextEdit& edit) { return WithLineFeeds(edit.document()->toRawText()); }

MultiLineEditWidget::MultiLineEditWidget(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
    changeStart_ = position;
    changeEnd_ = position + added;
  });
  // The document must not be edited while it reports a change, so the limit is applied when the
  // edit reports the finished change.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (trimming_ || quiet_) return;
    ApplyLimit();
    if (changed_) changed_();
  });
}

void MultiLineEditWidget::SetTextQuietly(const QString& text) {
  quiet_ = true;
  setPlainText(text);
  quiet_ = false;
}

void MultiLineEditWidget::ApplyLimit() {
  if (limit_ <= 0) return;
  const QString text = toPlainText();
  int length = static_cast<int>(text.size() + text.count(u'\n'));
  if (length <= limit_) return;
  // Take back the end of what was just inserted, counting a line break as CR LF.
  const int end = std::min(changeEnd_, static_cast<int>(text.size()));
  int start = end;
  while (length > limit_ && start > changeStart_) {
    --start;
    length -= text[start] == u'\n' ? 2 : 1;
  }
  trimming_ = true;
  QTextCursor cursor(document());
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  trimming_ = false;
}

void DropDownList::SetPopupHandlers(std::function<void()> droppedDown,
                                    std::function<void()> closedUp) {
  droppedDown_ = std::move(droppedDown);
  closedUp_ = std::move(closedUp);
}

void DropDownList::showPopup() {
  if (droppedDown_) droppedDown_();
  QComboBox::showPopup();
}

void DropDownList::hidePopup() {
  QComboBox::hidePopup();
  // The chosen line becomes current only after the list has closed: report afterwards.
  if (closedUp_ && !quiet_) QTimer::singleShot(0, this, closedUp_);
}

void DropDownList::HideQuietly() {
  quiet_ = true;
  hidePopup();
  quiet_ = false;
}

GaugeStrip::GaugeStrip(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GaugeStrip::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  // A full picture hides the dialog behind it, so repainting it never repaints the dialog.
  setAttribute(Qt::WA_OpaquePaintEvent, picture_.size() == size());
}

void GaugeStrip::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

Decoration::Decoration(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Decoration::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawRaisedFrame(painter, {0, 0, width() - 1, height() - 1}, true, 2);
  // Three book spines standing on a shelf.
  const int shelf = height() * 3 / 4;
  const int spine = std::max(3, width() / 6);
  const int left = (width() - 3 * spine) / 2;
  const QColor colours[] = {QColor(0, 0, 128), QColor(128, 0, 0), QColor(0, 96, 0)};
  for (int i = 0; i < 3; ++i) {
    const int top = height() / 4 + (i == 1 ? 0 : height() / 10);
    painter.fillRect(left + i * spine, top, spine - 1, shelf - top, colours[i]);
  }
  painter.fillRect(left - 2, shelf, 3 * spine + 3, 1, Qt::black);
}

}  // namespace litdex::ui
