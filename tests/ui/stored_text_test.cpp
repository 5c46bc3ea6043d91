// What is typed or pasted into an edit takes the form it is stored in as it arrives, so the edit
// shows what the program will keep, and the first change in each edit beeps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <string>
#include <vector>

#include "logging_dialog.h"
#include "support/message_recorder.h"
#include "ui/dialog.h"

namespace litdex::ui {
namespace {

using Log = std::vector<std::string>;
using testing::LoggingDialog;

// Types each character as a key press of its own.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &key);
  }
}

class StoredTextTest : public ::testing::Test {
 protected:
  QLineEdit* Line() { return static_cast<QLineEdit*>(dialog.Item(101)); }
  QPlainTextEdit* Multi(int id) { return static_cast<QPlainTextEdit*>(dialog.Item(id)); }

  testing::MessageRecorder messages;
  LoggingDialog dialog;
};

TEST_F(StoredTextTest, ALineEditShowsTheStoredLettersAndBeepsOnce) {
  Type(Line(), QString::fromUtf8("Łuk"));
  EXPECT_EQ(Line()->text(), "Luk");
  EXPECT_EQ(Line()->cursorPosition(), 3);
  // The handler never sees the character that was typed, only the one stored.
  EXPECT_EQ(dialog.log, (Log{"changed 101 L", "changed 101 Lu", "changed 101 Luk"}));
  EXPECT_EQ(messages.beeps, 1);

  // Pasted inside: the caret stays after what came in; the second change beeps no more.
  Line()->setCursorPosition(1);
  Line()->insert(QString::fromUtf8("ő"));
  EXPECT_EQ(dialog.ItemText(101), "Louk");
  EXPECT_EQ(Line()->cursorPosition(), 2);
  EXPECT_EQ(messages.beeps, 1);

  // A letter Windows-1252 has no near one for shows as what is stored: '?'.
  dialog.TypeItemUtf8(101, "\xCE\xB1-1");
  EXPECT_EQ(Line()->text(), "?-1");
  // What grows on the way is held to the limit (8) as typing is.
  dialog.TypeItemUtf8(101, "\xEF\xAC\x81\xEF\xAC\x81\xEF\xAC\x81\xEF\xAC\x81\xEF\xAC\x81");
  EXPECT_EQ(dialog.ItemText(101), "fifififi");
  EXPECT_EQ(messages.beeps, 1);
}

TEST_F(StoredTextTest, TextsAlreadyInWindows1252AreLeftAsTheyAre) {
  dialog.TypeItemUtf8(101, "M\xC3\xBCller");
  dialog.SetItemText(103,
                     "a\xA0"
                     "b\r\nc\nd\re\x81");
  Multi(103)->moveCursor(QTextCursor::End);
  Multi(103)->insertPlainText(QString::fromUtf8("€"));
  EXPECT_EQ(dialog.ItemText(101), "M\xFCller");
  EXPECT_EQ(dialog.ItemText(103),
            "a\xA0"
            "b\r\nc\nd\re\x81\x80");
  // A mark typed after its letter is that letter: nothing changed that the user could see.
  Type(Multi(103), QString::fromUtf8("e\u0301"));
  EXPECT_EQ(dialog.ItemText(103),
            "a\xA0"
            "b\r\nc\nd\re\x81\x80\xE9");
  EXPECT_EQ(Multi(103)->textCursor().position(), Multi(103)->document()->characterCount() - 1);
  EXPECT_EQ(messages.beeps, 0);
}

TEST_F(StoredTextTest, AMultiLineEditStoresWhatArrivesAndKeepsItsLineBreaks) {
  Type(Multi(102), QString::fromUtf8("Ł"));
  EXPECT_EQ(dialog.log, (Log{"changed 102 L"}));
  Multi(102)->insertPlainText(QString::fromUtf8("ódź\nα"));
  EXPECT_EQ(dialog.ItemText(102),
            "L\xF3"
            "dz\r\n?");
  EXPECT_EQ(Multi(102)->textCursor().position(), 6);
  // Pasted in front: the text after the caret stays where it was.
  QTextCursor front = Multi(102)->textCursor();
  front.setPosition(0);
  Multi(102)->setTextCursor(front);
  Multi(102)->insertPlainText(QString::fromUtf8("Ś"));
  EXPECT_EQ(dialog.ItemText(102),
            "SL\xF3"
            "dz\r\n?");
  EXPECT_EQ(Multi(102)->textCursor().position(), 1);
  EXPECT_EQ(messages.beeps, 1);
  // Another edit beeps for itself, once.
  Multi(103)->insertPlainText(QString::fromUtf8("Ł\nł"));
  EXPECT_EQ(dialog.ItemText(103), "L\r\nl");
  EXPECT_EQ(messages.beeps, 2);
  // Undo takes back the typing and its stored form together.
  Multi(103)->undo();
  EXPECT_EQ(dialog.ItemText(103), "");
}

// A file name is UTF-8 as names here are: it keeps every character typed.
TEST_F(StoredTextTest, NameEditsKeepEveryCharacter) {
  dialog.ShowNames(101);
  dialog.TypeItemUtf8(101,
                      "\xC5\x81\xC3\xB3"
                      "d\xC5\xBA");
  EXPECT_EQ(Line()->text(), QString::fromUtf8("Łódź"));
  EXPECT_EQ(dialog.ItemText(101),
            "\xC5\x81\xC3\xB3"
            "d\xC5\xBA");
  EXPECT_EQ(messages.beeps, 0);
}

}  // namespace
}  // namespace litdex::ui
