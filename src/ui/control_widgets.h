#pragma once
// The Qt widgets behind the control kinds that plain Qt widgets do not cover as the dialogs
// expect.

#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>

#include "data/text_codec.h"

namespace litdex::ui {

// Qt's paragraph and line separators, as edits and selections hold them, made '\n'.
QString WithLineFeeds(QString text);
// The text of a plain-text edit with '\n' line breaks and every other character as it is (Qt's
// plain text turns a no-break space, a Windows-1252 byte of its own, into a space).
QString EditText(const QPlainTextEdit& edit);

// A text as it is stored, shown again: each character through the one transliteration into
// Windows-1252 that every text coming in takes. `how` tells whether the user sees a change.
QString StoredText(const QString& text, Transliteration& how);

// Both edits below put what the user types or pastes into the form it is stored in as it
// arrives (ł shows as l at once, a letter Windows-1252 has none for as '?'), and beep the first
// time in each edit that a character changes.

// A multi-line edit whose text counts a line break as the two characters CR LF, as the
// dialogs read it, and that refuses typing beyond its limit. It gives back exactly the text it
// was given: a lone CR or LF is no line break here (it shows as a control picture, one
// character), and a no-break space stays one.
class MultiLineEditWidget : public QPlainTextEdit {
 public:
  explicit MultiLineEditWidget(QWidget* parent);

  void SetLimit(int limit) { limit_ = limit; }
  // Called once for every change of the text, after the limit has been applied.
  void SetChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }
  // Replaces the text without a change notification; CR LF breaks the line.
  void SetTextQuietly(const QString& text);
  // Replaces the selection (or inserts at the cursor) with the text, CR LF breaking the line.
  void InsertText(const QString& text);
  // The text with CR LF at each line break, every other character as it stands.
  QString Text() const;

 private:
  // Puts the range the last change inserted into its stored form.
  void StoreChange();
  void ApplyLimit();

  int limit_ = 0;
  int changeStart_ = 0;  // the range the last change inserted
  int changeEnd_ = 0;
  bool trimming_ = false;
  bool quiet_ = false;
  bool beeped_ = false;
  std::function<void()> changed_;
};

// A single-line edit whose limit stops typing only: a longer text the program puts in stays
// whole, and the user may then shorten it but not lengthen it.
class LineEditWidget : public QLineEdit {
 public:
  explicit LineEditWidget(QWidget* parent);

  void SetLimit(int limit);  // 0 for none
  int Limit() const { return limit_; }
  // Replaces the text, whatever its length, and shows its start.
  void SetWholeText(const QString& text);
  // Takes every character as typed, for an edit of file names (UTF-8, as names here are).
  void KeepTypedCharacters();
  // A typed text was put into its stored form: the first time, a beep says so.
  void NoteStoredForm();

 private:
  // The most the widget takes while it holds `length` characters.
  int Room(qsizetype length) const;

  int limit_ = 0;
  bool beeped_ = false;
};

// A drop-down list that reports the opening and the closing of its list.
class DropDownList : public QComboBox {
 public:
  explicit DropDownList(QWidget* parent) : QComboBox(parent) {}

  void SetPopupHandlers(std::function<void()> droppedDown, std::function<void()> closedUp);
  void showPopup() override;
  void hidePopup() override;
  // Closes the open list without the close-up report, for a caller that reports it itself.
  void HideQuietly();

 private:
  bool quiet_ = false;
  std::function<void()> droppedDown_;
  std::function<void()> closedUp_;
};

// The placeholder strip of a progress gauge; it shows the picture the gauge last drew.
class GaugeStrip : public QWidget {
 public:
  explicit GaugeStrip(QWidget* parent);

  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

// A decorative bitmap button: a raised panel with a small drawing of books.
class Decoration : public QWidget {
 public:
  explicit Decoration(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace litdex::ui
