// Building a dialog from its template, and reaching its controls by id in Windows-1252.

#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>

#include "logging_dialog.h"
#include "ui/quoted.h"

namespace litdex::ui {
namespace {

using testing::LoggingDialog;

// Builds dialogs from templates, mostly without showing them, and checks what reaches the Qt
// widgets against what the dialog gives back by control id. Texts go in and come out as
// Windows-1252 bytes, while the widgets hold Unicode, so several tests look at both sides.
// LoggingDialog supplies a standard set of controls and a log, which shows whether a change made
// by program is reported. In this first template, control 10 is one base unit in size and serves
// as the measure for the rest.
const DialogTemplate kUnits{"UNITS",
                            "Units",
                            {0, 0, 100, 60},
                            {
                                StaticText(10, "", {0, 0, 4, 8}),
                                StaticText(11, "", {40, 16, 40, 24}),
                                StaticText(12, "", {80, 16, 20, 24}),
                            }};

TEST(DialogTemplate, ControlsAreNamedByIdAndLaidOutInDialogUnits) {
  Dialog dialog(nullptr, kUnits);
  const QFontMetrics metrics(dialog.Widget()->font());
  const QRect unit = dialog.Item(10)->geometry();
  // 4 units across are one average character, 8 units down one line of the dialog's font.
  EXPECT_EQ(unit.height(), metrics.height());
  const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // The average is taken over the 52 capital and small letters.
  EXPECT_NEAR(unit.width(), metrics.horizontalAdvance(alphabet) / 52.0, 1);
  EXPECT_EQ(dialog.Item(11)->objectName(), "11");
  // Neighbours in dialog units are neighbours in pixels, and sizes scale alike.
  const QRect left = dialog.Item(11)->geometry();
  const QRect right = dialog.Item(12)->geometry();
  // Control 11 starts at 40 and is 40 wide, so it ends at 80, where control 12 begins. Rounding to
  // pixels may open a gap or an overlap of one.
  EXPECT_NEAR(left.x() + left.width(), right.x(), 1);
  EXPECT_NEAR(left.width(), 2 * right.width(), 1);
  EXPECT_EQ(left.height(), 3 * unit.height());
  // The dialog is 100 by 60 units, which makes 25 base widths of 4 and 7.5 base heights of 8.
  EXPECT_EQ(dialog.Widget()->width(), 25 * unit.width());
  EXPECT_NEAR(dialog.Widget()->height(), 7.5 * unit.height(), 1);
}

TEST(DialogTemplate, CaptionAndTextsTakeWindows1252) {
  Dialog dialog(nullptr, {"T",
                          "R\xE9sum\xE9 \x80",
                          {0, 0, 50, 50},
                          {
                              StaticText(5, "Caf\xE9", {0, 0, 40, 8}),
                              PushButton(6, "&D\xE9j\xE0", {0, 10, 40, 14}),
                          }});
  // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this tells
  // the two encodings apart; the curly quotes below do the same.
  EXPECT_EQ(dialog.Widget()->windowTitle(), QString::fromUtf8("Résumé €"));
  EXPECT_EQ(dialog.Caption(), "R\xE9sum\xE9 \x80");
  EXPECT_EQ(static_cast<QLabel*>(dialog.Item(5))->text(), QString::fromUtf8("Café"));
  // The ampersand marking the access key is part of the text that is given back.
  EXPECT_EQ(dialog.ItemText(6), "&D\xE9j\xE0");
  dialog.SetCaption("\x93quoted\x94");
  EXPECT_EQ(dialog.Widget()->windowTitle(), QString::fromUtf8("“quoted”"));
}

TEST(DialogTemplate, StylesReachTheWidgets) {
  Dialog dialog(nullptr, {"T",
                          "",
                          {0, 0, 100, 100},
                          {
                              Edit(1, {0, 0, 50, 12}, 5, kReadOnly),
                              MultiLineEdit(2, {0, 14, 50, 24}, 0, kReadOnly | kDisabled),
                              PushButton(3, "&A", {0, 40, 40, 14}),
                              DefaultButton(4, "&B", {0, 56, 40, 14}),
                          }});
  auto* edit = static_cast<QLineEdit*>(dialog.Item(1));
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->maxLength(), 5);
  EXPECT_TRUE(static_cast<QPlainTextEdit*>(dialog.Item(2))->isReadOnly());
  EXPECT_FALSE(dialog.IsItemEnabled(2));
  // The dump follows the template from index 0, so entry 2 describes control 3.
  EXPECT_EQ(dialog.Dump()[2], "3 button enabled \"&A\"");
  EXPECT_EQ(dialog.Dump()[3], "4 button enabled default \"&B\"");
}

TEST(DialogText, EditTextsRoundTripAsBytes) {
  LoggingDialog dialog;
  dialog.SetItemText(101, "M\xFCller");
  EXPECT_EQ(static_cast<QLineEdit*>(dialog.Item(101))->text(), QString::fromUtf8("Müller"));
  EXPECT_EQ(dialog.ItemText(101), "M\xFCller");
  // Multi-line edits give line breaks as CR LF, however they were set.
  dialog.SetItemText(103, "one\r\ntwo");
  // Qt keeps a line break as a single LF; the CR is put back when the text is read through the
  // dialog.
  EXPECT_EQ(static_cast<QPlainTextEdit*>(dialog.Item(103))->toPlainText(), "one\ntwo");
  EXPECT_EQ(dialog.ItemText(103), "one\r\ntwo");
  // A no-break space is a byte of its own, not a space.
  dialog.SetItemText(103, "no\xA0" "break\r\n\xA0");
  // Qt's own toPlainText turns a no-break space into a plain one, so the byte would be lost if the
  // text were simply taken from there. The literal is split because \xA0 would otherwise take in
  // the b that follows as another hex digit.
  EXPECT_EQ(dialog.ItemText(103), "no\xA0" "break\r\n\xA0");
  dialog.SetItemText(107, "&Renamed");
  EXPECT_EQ(dialog.ItemText(107), "&Renamed");
}

// Every byte comes back as it was set: a no-break space stays one, and a lone CR or LF is no
// line break, so an untouched text reads back unchanged.
TEST(DialogText, MultiLineEditsGiveBackEveryByteTheyWereGiven) {
  LoggingDialog dialog;
  std::string everyByte;
  // Takes in the control characters and the values Windows-1252 leaves undefined; zero is left
  // out.
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
  for (const std::string& text :
       {std::string("a\xA0"
                    "b\xA0"),
        std::string("one\ntwo"), std::string("one\rtwo"), std::string("\n\r\r\n\n\r"),
        std::string("x\r\r\ny\n\n"), everyByte}) {
    dialog.SetItemText(103, text);
    EXPECT_EQ(dialog.ItemText(103), text) << Quoted(text);
    // The single-line edit holds 8 characters, so longer texts are cut first to keep the limit out
    // of the comparison.
    dialog.SetItemText(101, text.substr(0, 8));
    EXPECT_EQ(dialog.ItemText(101), text.substr(0, 8)) << Quoted(text);
  }
  // A lone LF is one character of the limit; a line break typed beside it is CR LF.
  dialog.SetItemText(102, "ab\ncd\nef");
  auto* edit = static_cast<QPlainTextEdit*>(dialog.Item(102));
  edit->moveCursor(QTextCursor::End);
  edit->insertPlainText("\nghi");
  // The limit is 10 and the text takes 8, each lone LF counting as one. The inserted break takes
  // the last two as CR LF, and "ghi" no longer fits.
  EXPECT_EQ(dialog.ItemText(102), "ab\ncd\nef\r\n");
  dialog.SetItemText(102, "ab\ncd");
  QTextCursor cursor(edit->document());
  cursor.setPosition(1);
  edit->setTextCursor(cursor);
  edit->insertPlainText("\n");
  // The break put in at position 1 is CR LF, while the lone LF behind it stays as it was, although
  // it has moved.
  EXPECT_EQ(dialog.ItemText(102), "a\r\nb\ncd");
}

TEST(DialogText, SettingASingleLineEditNotifiesButAMultiLineEditDoesNot) {
  LoggingDialog dialog;
  dialog.SetItemText(101, "abc");
  dialog.SetItemText(102, "xyz");
  // Both edits were set, but only the single-line one leaves an entry, so code that sets a
  // multi-line edit cannot count on its change handler.
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"changed 101 abc"}));
}

TEST(DialogText, InsertReplacesTheSelection) {
  LoggingDialog dialog;
  dialog.SetItemText(103, "ab");
  // Text goes in at the cursor when nothing is selected, so the cursor is moved to the end first.
  static_cast<QPlainTextEdit*>(dialog.Item(103))->moveCursor(QTextCursor::End);
  dialog.InsertItemText(103, "\r\nc");
  EXPECT_EQ(dialog.ItemText(103), "ab\r\nc");
  dialog.SetItemText(101, "xy");
  static_cast<QLineEdit*>(dialog.Item(101))->selectAll();
  dialog.InsertItemText(101, "z");
  // With all of "xy" selected, the new text takes its place instead of being added to it.
  EXPECT_EQ(dialog.ItemText(101), "z");
}

TEST(DialogState, CheckEnableAndQuery) {
  LoggingDialog dialog;
  dialog.CheckItem(107);
  EXPECT_TRUE(dialog.IsItemChecked(107));
  dialog.CheckItem(107, false);
  EXPECT_FALSE(dialog.IsItemChecked(107));
  EXPECT_FALSE(dialog.IsItemEnabled(112));
  dialog.EnableItem(112);
  EXPECT_TRUE(dialog.IsItemEnabled(112));
  dialog.EnableItem(101, false);
  EXPECT_FALSE(dialog.Item(101)->isEnabled());
  // Checking by program sends no click.
  EXPECT_TRUE(dialog.log.empty());
}

TEST(DialogState, RadioButtonsFollowingEachOtherFormOneGroup) {
  LoggingDialog dialog;
  dialog.CheckItem(108);
  dialog.CheckItem(110);
  // Control 110 is checked before 109, so that checking 109 has the chance to clear it if the two
  // were wrongly in one group.
  dialog.CheckItem(109);
  // 108 and 109 exclude each other; 110 starts a group of its own.
  EXPECT_FALSE(dialog.IsItemChecked(108));
  EXPECT_TRUE(dialog.IsItemChecked(109));
  EXPECT_TRUE(dialog.IsItemChecked(110));
  // Unchecking the checked one leaves its group with none checked.
  dialog.CheckItem(109, false);
  EXPECT_FALSE(dialog.IsItemChecked(108));
  // Control 108 is not checked in its place: a group may be left with no choice at all.
  EXPECT_FALSE(dialog.IsItemChecked(109));
}

TEST(DialogState, EditLimitsCanChange) {
  LoggingDialog dialog;
  dialog.SetItemLimit(101, 3);
  // The new limit takes the place of the 8 characters this edit starts with.
  EXPECT_EQ(static_cast<QLineEdit*>(dialog.Item(101))->maxLength(), 3);
}

TEST(DialogState, UnknownIdsAreHarmless) {
  LoggingDialog dialog;
  EXPECT_FALSE(dialog.HasItem(999));
  EXPECT_EQ(dialog.Item(999), nullptr);
  dialog.SetItemText(999, "x");
  EXPECT_EQ(dialog.ItemText(999), "");
  EXPECT_FALSE(dialog.IsItemChecked(999));
  EXPECT_FALSE(dialog.ClickItem(999));
  // List gives an object that can be used even when there is no such control: it has no lines, and
  // adding to an edit that is no list returns -1.
  EXPECT_EQ(dialog.List(999).Count(), 0);
  EXPECT_EQ(dialog.List(101).Add("x"), -1);
}

TEST(DialogDump, DescribesEveryControlInTemplateOrder) {
  Dialog dialog(nullptr, {"T",
                          "",
                          {0, 0, 100, 100},
                          {
                              StaticText(-1, "Say \"hi\"", {0, 0, 40, 8}),
                              MultiLineEdit(1, {0, 10, 50, 20}, 0, kReadOnly),
                              ListBox(2, {0, 32, 50, 30}, kMultipleSelection),
                              CheckBox(3, "&Box", {0, 64, 40, 10}, kDisabled),
                              BitmapButton(4, {60, 0, 30, 30}),
                          }});
  dialog.SetItemText(1, "a\r\nb\\");
  dialog.List(2).Add("x");
  dialog.List(2).Add("\xE9");
  dialog.List(2).SetSelected(1, true);
  // Checking by program works on a disabled box too, as the dump below shows.
  dialog.CheckItem(3);
  // Quotes, backslashes and line breaks are escaped, so each control stays on one line. Byte 0xE9
  // comes out as a UTF-8 é, and the selected line is counted from 0.
  EXPECT_EQ(dialog.Dump(), (std::vector<std::string>{
                               "-1 static enabled \"Say \\\"hi\\\"\"",
                               "1 edit enabled readonly \"a\\r\\nb\\\\\"",
                               "2 listbox enabled selected 1 lines \"x\" \"é\"",
                               "3 checkbox disabled checked \"&Box\"",
                               "4 bitmap enabled",
                           }));
}

}  // namespace
}  // namespace litdex::ui
