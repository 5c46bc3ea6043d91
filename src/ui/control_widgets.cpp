#include "ui/control_widgets.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "data/messages.h"
#include "ui/frames.h"

namespace litdex::ui {

QString WithLineFeeds(QString text) {
  return text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

QString EditText(const QPlainTextEdit& edit) { return WithLineFeeds(edit.document()->toRawText()); }

QString StoredText(const QString& text, Transliteration& how) {
  return QString::fromStdString(
      Windows1252ToUtf8(TransliterateToWindows1252(text.toStdString(), how)));
}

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
    StoreChange();
    ApplyLimit();
    if (changed_) changed_();
  });
}

namespace {

// How a lone CR and a lone LF stand in the document, where every CR, LF and CR LF would
// otherwise start a new block and come back as CR LF.
constexpr char16_t kLoneCr = u'\u240D';
constexpr char16_t kLoneLf = u'\u240A';

// What stands for a line break or a lone CR or LF in the document: no text of its own.
bool StandsForBreak(QChar c) {
  return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == kLoneCr ||
         c == kLoneLf;
}

bool IsCombiningMark(QChar c) { return c.unicode() >= 0x0300 && c.unicode() <= 0x036F; }

// The document's form of a text: CR LF becomes its line break, a lone CR or LF its picture.
QString ToDocument(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      out += u'\n';
      ++i;
    } else if (c == u'\r') {
      out += kLoneCr;
    } else if (c == u'\n') {
      out += kLoneLf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void MultiLineEditWidget::SetTextQuietly(const QString& text) {
  quiet_ = true;
  setPlainText(ToDocument(text));
  quiet_ = false;
}

void MultiLineEditWidget::InsertText(const QString& text) { insertPlainText(ToDocument(text)); }

QString MultiLineEditWidget::Text() const {
  QString out;
  for (const QChar c : EditText(*this)) {
    if (c == u'\n') {
      out += QStringLiteral("\r\n");
    } else if (c == kLoneCr) {
      out += u'\r';
    } else if (c == kLoneLf) {
      out += u'\n';
    } else {
      out += c;
    }
  }
  return out;
}

void MultiLineEditWidget::StoreChange() {
  QTextDocument& doc = *document();
  int start = changeStart_;
  const int end = std::min(changeEnd_, doc.characterCount() - 1);
  if (start >= end) return;
  // A mark typed by itself goes onto the letter before it.
  if (start > 0 && IsCombiningMark(doc.characterAt(start)) &&
      !StandsForBreak(doc.characterAt(start - 1))) {
    --start;
  }
  QTextCursor range(&doc);
  range.setPosition(start);
  range.setPosition(end, QTextCursor::KeepAnchor);
  const QString inserted = range.selectedText();
  QString stored;
  Transliteration how = Transliteration::kExact;
  for (qsizetype i = 0; i < inserted.size();) {
    qsizetype j = i;
    while (j < inserted.size() && !StandsForBreak(inserted[j])) ++j;
    Transliteration part = Transliteration::kExact;
    stored += StoredText(inserted.mid(i, j - i), part);
    how = std::max(how, part);
    if (j < inserted.size()) stored += inserted[j++];
    i = j;
  }
  if (stored == inserted) return;
  const int caret = textCursor().position();
  trimming_ = true;
  range.joinPreviousEditBlock();  // undone with the typing that brought it
  range.insertText(stored);
  range.endEditBlock();
  trimming_ = false;
  const int storedEnd = start + static_cast<int>(stored.size());
  QTextCursor moved = textCursor();
  moved.setPosition(caret <= start ? caret : caret >= end ? caret + storedEnd - end : storedEnd);
  setTextCursor(moved);
  if (how != Transliteration::kExact && !beeped_) {
    beeped_ = true;
    Beep(0);
  }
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

namespace {

constexpr int kNoLimit = 32767;  // a line edit's own largest length

// Puts the line edit's text into its stored form whenever it changes, before anyone sees the
// change; the caret stays after the same characters.
class StoredFormValidator : public QValidator {
 public:
  explicit StoredFormValidator(LineEditWidget* edit) : QValidator(edit), edit_(edit) {}

  State validate(QString& input, int& pos) const override {
    Transliteration how = Transliteration::kExact;
    const QString stored = StoredText(input, how);
    if (stored == input) return Acceptable;
    Transliteration before = Transliteration::kExact;
    pos = std::min(static_cast<int>(StoredText(input.left(pos), before).size()),
                   static_cast<int>(stored.size()));
    input = stored;
    if (how != Transliteration::kExact) edit_->NoteStoredForm();
    return Acceptable;
  }

 private:
  LineEditWidget* edit_;
};

}  // namespace

LineEditWidget::LineEditWidget(QWidget* parent) : QLineEdit(parent) {
  setValidator(new StoredFormValidator(this));
  // Once the user has shortened a longer text, the limit holds again down to its own length.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (maxLength() <= Room(text().size())) return;
    const int at = cursorPosition();
    setMaxLength(Room(text().size()));
    setCursorPosition(at);
  });
}

int LineEditWidget::Room(qsizetype length) const {
  return limit_ > 0 ? std::max(limit_, static_cast<int>(length)) : kNoLimit;
}

void LineEditWidget::SetLimit(int limit) {
  limit_ = limit;
  setMaxLength(Room(text().size()));
}

void LineEditWidget::KeepTypedCharacters() {
  if (const QValidator* stored = validator()) {
    setValidator(nullptr);
    delete stored;
  }
}

void LineEditWidget::NoteStoredForm() {
  if (beeped_) return;
  beeped_ = true;
  Beep(0);
}

void LineEditWidget::SetWholeText(const QString& text) {
  setMaxLength(kNoLimit);
  setText(text);
  setMaxLength(Room(text.size()));
  setCursorPosition(0);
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
