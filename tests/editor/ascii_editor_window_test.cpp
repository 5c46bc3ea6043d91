// The ASCII editor window: its menu and keys, files in and out, the save question, search and
// replace, and several windows at once.

#include "editor/ascii_editor_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/app_state.h"
#include "data/io.h"
#include "data/messages.h"
#include "gui_support/modal_driver.h"
#include "gui_support/recorded_printer.h"
#include "gui_support/scripted_messages.h"
#include "resources/editor_templates.h"
#include "support/temp_dir.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using testing::ModalDriver;
using testing::PumpUntil;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr int kEdit = kEditorEditId;
constexpr char kUntitledQuestion[] = "The untitled text has been changed. Do you want to save it ?";

// Typed file names carry no directory, so the working directory is set to a fresh temporary one,
// where dir.File finds the same files. The clipboard is a plain member, which keeps the system
// clipboard out of the tests.
class AsciiEditorWindowTest : public ::testing::Test {
 protected:
  AsciiEditorWindowTest() {
    ResetApp();
    App().workingDirectory = dir.Path();
    // Both routines capture this. The destructor has to take them away again, or they would point
    // into a fixture that is gone.
    ui::SetClipboardRoutines(
        {[this] { return clipboard; }, [this](const std::string& text) { clipboard = text; }});
  }
  // The body runs before the members are destroyed, so closing can still use messages and the
  // clipboard. The clipboard routines go last, once no window is left that could call them.
  ~AsciiEditorWindowTest() override {
    CloseAll();
    ui::SetClipboardRoutines({});
  }

  // Closes every editor window, dropping changed texts, and waits until they are gone.
  void CloseAll() {
    for (AsciiEditorWindow* editor : OpenAsciiEditors()) {
      // A changed text asks when its window closes, so the answer has to be waiting before Close
      // is called. The part matches the question for untitled texts as well as the one that names
      // a file.
      if (editor->IsChanged()) messages.ExpectPart("has been changed", kIdNo);
      editor->Close();
    }
    // A closed window may stay in the list until events have run, hence the pumping instead of a
    // direct check.
    EXPECT_TRUE(PumpUntil([] { return OpenAsciiEditors().empty(); }));
  }

  // Answers the next file dialog with a name.
  void NameInDialog(const std::string& dialog, const std::string& name) {
    // The handler runs later, when the dialog opens, so it holds its own copy of the name. Calls
    // queue up: two of them for the same dialog answer its first and its second showing.
    driver.On(dialog, [name](ui::Dialog& d) {
      d.TypeItem(100, name);
      d.ClickItem(1);
    });
  }

  // The answer is set up first because Command does not return until the modal dialog has ended.
  void OpenFile(AsciiEditorWindow& editor, const std::string& name) {
    NameInDialog("FILEOPEN", name);
    editor.Command(kEditorOpen);
  }

  TempDir dir;
  ModalDriver driver;
  testing::ScriptedMessages messages;
  // Without a value there is no text on the clipboard; a test or a Cut or Copy gives it one.
  std::optional<std::string> clipboard;
};

TEST_F(AsciiEditorWindowTest, OpensUntitledWhereAndAsItShould) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  EXPECT_EQ(editor.Name(), "EDITOR");
  EXPECT_EQ(editor.Caption(), "Litdex ASCII editor");
  EXPECT_EQ(editor.Widget()->pos(), QPoint(75, 50));
  EXPECT_EQ(editor.Widget()->size(), QSize(500, 400));
  const Qt::WindowFlags flags = editor.Widget()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(editor.ItemText(kEdit), "");
  EXPECT_FALSE(editor.IsChanged());
  std::vector<std::string> dump = editor.Dump();
  ASSERT_EQ(dump.size(), 4u);
  EXPECT_EQ(dump[0].substr(0, 16), "200 edit enabled");
  EXPECT_EQ(std::vector<std::string>(dump.begin() + 1, dump.end()),
            (std::vector<std::string>{
                // The desktop's keys show where an item has no key text of its own.
                "menu \"&File\" \"&New\\tCtrl+N\" \"&Open...\\tCtrl+O\" \"&Save\\tCtrl+S\" "
                "\"Save &As...\" \"&Print\\tCtrl+P\" - \"E&xit\"",
                "menu \"&Edit\" \"&Undo\\tAlt+BkSp\" \"&Cut\\tShift+Del\" \"C&opy\\tCtrl+Ins\" "
                "\"&Paste\\tShift+Ins\" \"&Delete\\tDel\" \"C&lear All\\tCtrl+Del\"",
                "menu \"&Search\" \"&Find...\\tCtrl+F\" \"&Replace...\" \"&Next\\tF3\"",
            }));
}

// Each edit command, from its key and from its menu item: the text and clipboard afterwards.
TEST_F(AsciiEditorWindowTest, EditCommandsWorkFromTheirKeysAndTheMenu) {
  // The rounds start from "onealpha beta" with the caret behind "one". An empty mark differs from
  // nullptr: it puts the caret at the very start, so Delete takes the "o" and leaves "nealpha
  // beta". Undo needs nullptr, since it is to take back just the inserted "one".
  const struct {
    const char* key;
    const char* item;
    const char* mark;  // nullptr: the caret after "one", typed at the start
    const char* text;
    const char* clipboard;
  } cases[] = {
      {"alt+bksp", "&Undo", nullptr, "alpha beta", "old"},
      {"shift+del", "&Cut", "beta", "onealpha ", "beta"},
      {"ctrl+ins", "C&opy", "alpha", "onealpha beta", "alpha"},
      {"shift+ins", "&Paste", "beta", "onealpha old\r\nline", "old\r\nline"},
      {"del", "&Delete", "beta", "onealpha ", "old"},
      {"del", "&Delete", "", "nealpha beta", "old"},
      {"ctrl+del", "C&lear All", "beta", "", "old"},
  };
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  // One window serves all the rounds, so text, caret and clipboard are set anew in each. TypeItem
  // replaces the whole text that the round before left behind.
  for (const bool byKey : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(byKey ? c.key : c.item) +
                   (c.mark ? std::string(" on ") + c.mark : ""));
      // Paste gets a text with a line break to show that CR LF arrives intact. In the other rows
      // "old" shows whether a command touched the clipboard: Cut and Copy replace it, while Undo,
      // Delete and Clear All must not.
      clipboard = std::string(c.item) == "&Paste" ? "old\r\nline" : "old";
      editor.TypeItem(kEdit, "alpha beta");
      editor.MarkItem(kEdit, "");
      editor.InsertItem(kEdit, "one");
      if (c.mark) {
        ASSERT_TRUE(editor.MarkItem(kEdit, c.mark));
      }
      if (byKey) {
        ASSERT_TRUE(editor.KeyItem(kEdit, c.key));
      } else {
        ASSERT_TRUE(editor.ChooseMenuItem("&Edit", c.item));
      }
      EXPECT_EQ(editor.ItemText(kEdit), c.text);
      EXPECT_EQ(clipboard, c.clipboard);
    }
  }
  // An unknown key or item gives false, so the assertions in the loop do prove that the command
  // was found.
  EXPECT_FALSE(editor.KeyItem(kEdit, "ctrl+q"));
  EXPECT_FALSE(editor.ChooseMenuItem("&Edit", "Redo"));
}

// What is typed takes the form a save writes at once: the nearest letter (ł is l), '?' where
// there is none, and the window beeps the first time only.
TEST_F(AsciiEditorWindowTest, TypedTextTakesTheFormAFileHoldsWithOneBeep) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "a");
  EXPECT_EQ(messages.beeps, 0);
  // One beyond 16 bits as well: the edit then holds what is saved, place for place.
  for (const char* typed : {"\U0001F600", "\u0142", "\u0141"}) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
    QApplication::sendEvent(editor.Widget()->findChild<QWidget*>("200"), &key);
  }
  EXPECT_EQ(messages.beeps, 1);
  clipboard = "x";  // the clipboard's own text is Windows-1252 already
  editor.Command(kEditorPaste);
  // A mark typed after its letter is that letter, as the file holds it.
  for (const char* typed : {"e", "\u0301"}) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
    QApplication::sendEvent(editor.Widget()->findChild<QWidget*>("200"), &key);
  }
  EXPECT_EQ(editor.ItemText(kEdit), "a?lLx\xE9");
  ASSERT_TRUE(editor.MarkItem(kEdit, "lLx"));
  EXPECT_EQ(editor.MarkedText(kEdit), "lLx");
  EXPECT_EQ(messages.beeps, 1);

  // Another window beeps again, and the file holds what its window showed.
  AsciiEditorWindow& other = *OpenAsciiEditor();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0142"));
  QApplication::sendEvent(other.Widget()->findChild<QWidget*>("200"), &key);
  EXPECT_EQ(messages.beeps, 2);
  NameInDialog("FILESAVE", "l.txt");
  other.Command(kEditorSaveAs);
  EXPECT_EQ(ReadBytes(dir.File("l.txt")), "l");
}

TEST_F(AsciiEditorWindowTest, OpensAndSavesBytesWithCrLfLineEnds) {
  // Every byte above 127 survives, the no-break space as well; LF ends come back as CR LF.
  const std::string bytes = "caf\xE9\xA0\x80\x81\x9D\xFF\nsecond\n\nlast";
  // 0x81 and 0x9D have no character assigned in Windows-1252, so they are the bytes a plain
  // conversion would be likeliest to lose.
  WriteBytes(dir.File("notes.txt"), bytes);
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  OpenFile(editor, "notes.txt");
  EXPECT_EQ(editor.FileName(), dir.File("notes.txt"));
  EXPECT_EQ(editor.Caption(), "Litdex ASCII editor - " + dir.File("notes.txt"));
  EXPECT_EQ(editor.ItemText(kEdit), "caf\xE9\xA0\x80\x81\x9D\xFF\r\nsecond\r\n\r\nlast");
  EXPECT_FALSE(editor.IsChanged());
  // Save writes even though the text is unchanged, which is how the LF ends in the file turn into
  // CR LF. The name is known, so no file dialog is answered here.
  editor.Command(kEditorSave);
  EXPECT_EQ(ReadBytes(dir.File("notes.txt")), "caf\xE9\xA0\x80\x81\x9D\xFF\r\nsecond\r\n\r\nlast");
  // Save As writes elsewhere and goes on with the new name.
  editor.MarkItem(kEdit, "last");
  // The insertion takes the place of the marked "last", and its bare LF is saved as CR LF too.
  editor.InsertItem(kEdit, "end\n");
  NameInDialog("FILESAVE", "copy");
  editor.Command(kEditorSaveAs);
  EXPECT_EQ(ReadBytes(dir.File("copy")), "caf\xE9\xA0\x80\x81\x9D\xFF\r\nsecond\r\n\r\nend\r\n");
  EXPECT_EQ(editor.FileName(), dir.File("copy"));
  EXPECT_FALSE(editor.IsChanged());
  // The first file keeps what Save wrote: "last" is still there, because the later edit went to
  // the copy alone.
  EXPECT_EQ(ReadBytes(dir.File("notes.txt")), "caf\xE9\xA0\x80\x81\x9D\xFF\r\nsecond\r\n\r\nlast");
}

TEST_F(AsciiEditorWindowTest, SaveAsOverAnotherFileAsksFirst) {
  WriteBytes(dir.File("kept.txt"), "kept");
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "new");
  NameInDialog("FILESAVE", "kept.txt");
  // No means that the existing file stays and the user picks again. The sequence is dialog,
  // question, dialog, and the save then goes to other.txt without a second question, as that name
  // is free.
  messages.Expect(MessageText(19), kIdNo);
  NameInDialog("FILESAVE", "other.txt");  // the dialog comes again for another name
  editor.Command(kEditorSaveAs);
  EXPECT_EQ(ReadBytes(dir.File("kept.txt")), "kept");
  EXPECT_EQ(ReadBytes(dir.File("other.txt")), "new");
  EXPECT_EQ(messages.shown[0].caption, "Filename duplication");
}

// The name of no file is not taken: a beep, and the dialog stays for another name.
TEST_F(AsciiEditorWindowTest, OpenTakesOnlyTheNameOfAFileThatIsThere) {
  WriteBytes(dir.File("there.txt"), "there");
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  driver.On("FILEOPEN", [this](ui::Dialog& d) {
    const int beeps = messages.beeps;
    d.TypeItem(100, "missing.txt");
    d.ClickItem(1);
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(messages.beeps, beeps + 1);
    EXPECT_EQ(d.ItemText(100), "missing.txt");
    d.TypeItem(100, "there.txt");
    d.ClickItem(1);
  });
  editor.Command(kEditorOpen);
  EXPECT_EQ(editor.ItemText(kEdit), "there");
  EXPECT_EQ(editor.FileName(), dir.File("there.txt"));
  EXPECT_TRUE(messages.shown.empty());
}

// A file that is there but cannot be read: the editor's own message with the system's reason,
// not the explanation of a datafile problem ("1. Not a LXF format file ...").
TEST_F(AsciiEditorWindowTest, AFileThatCannotBeReadIsReportedAndLeavesTheTextAsItWas) {
  WriteBytes(dir.File("locked.txt"), "locked");
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "mine");
  messages.Expect(kUntitledQuestion, kIdNo);
  messages.Expect(testing::IoErrorText(110, io::kAccessDenied, 120) + "\r\r" +
                      std::generic_category().message(EACCES),
                  kIdOk);
  io::InjectPathFault(dir.File("locked.txt"), io::Op::kOpen, io::kAccessDenied);
  OpenFile(editor, "locked.txt");
  io::ClearFaults();
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(editor.ItemText(kEdit), "mine");
  EXPECT_EQ(editor.FileName(), "");
}

// Before a save over its file, a window whose file another program (or another editor window)
// changed since it was opened or saved here asks: Yes overwrites, No leaves both as they are.
TEST_F(AsciiEditorWindowTest, ASaveOverAFileChangedOnDiskAsksFirst) {
  const std::string file = dir.File("notes.txt");
  const std::string question = MessageText(97) + "\n\n" + file;
  for (const int answer : {kIdYes, kIdNo}) {
    SCOPED_TRACE(answer);
    WriteBytes(file, "old");
    AsciiEditorWindow& editor = *OpenAsciiEditor();
    OpenFile(editor, "notes.txt");
    editor.TypeItem(kEdit, "mine");
    WriteBytes(file, "theirs, longer");
    const int beeps = messages.beeps;
    messages.Expect(question, answer);
    editor.Command(kEditorSave);
    EXPECT_EQ(messages.beeps, beeps + 1);
    EXPECT_EQ(messages.shown.back().caption, "Warning");
    EXPECT_EQ(messages.shown.back().style, kMbYesNo | kMbIconQuestion);
    EXPECT_EQ(ReadBytes(file), answer == kIdYes ? "mine" : "theirs, longer");
    EXPECT_EQ(editor.IsChanged(), answer == kIdNo);
    CloseAll();
  }
  // The file as this window left it, or gone since: saved without a question.
  const size_t shown = messages.shown.size();
  WriteBytes(file, "old");
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  OpenFile(editor, "notes.txt");
  for (const char* text : {"one", "two"}) {
    editor.TypeItem(kEdit, text);
    editor.Command(kEditorSave);
    EXPECT_EQ(ReadBytes(file), text);
  }
  std::remove(file.c_str());
  editor.TypeItem(kEdit, "three");
  editor.Command(kEditorSave);
  EXPECT_EQ(ReadBytes(file), "three");
  EXPECT_EQ(messages.shown.size(), shown);
}

TEST_F(AsciiEditorWindowTest, TwoWindowsOnOneFileAskBeforeOneOverwritesTheOther) {
  const std::string file = dir.File("notes.txt");
  WriteBytes(file, "old");
  AsciiEditorWindow& first = *OpenAsciiEditor();
  AsciiEditorWindow& second = *OpenAsciiEditor();
  OpenFile(first, "notes.txt");
  OpenFile(second, "notes.txt");
  first.TypeItem(kEdit, "first");
  first.Command(kEditorSave);
  second.TypeItem(kEdit, "second");
  // Exit offers the text for saving; the save is not made, so the window stays.
  messages.Expect("The text of " + file + " has been changed. Do you want to save it ?", kIdYes);
  messages.Expect(MessageText(97) + "\n\n" + file, kIdNo);
  second.Command(kEditorExit);
  EXPECT_TRUE(second.IsOpen());
  EXPECT_EQ(ReadBytes(file), "first");
  messages.Expect(MessageText(97) + "\n\n" + file, kIdYes);
  second.Command(kEditorSave);
  EXPECT_EQ(ReadBytes(file), "second");
  // Now the first window's file has changed under it.
  first.TypeItem(kEdit, "first again");
  messages.Expect(MessageText(97) + "\n\n" + file, kIdNo);
  first.Command(kEditorSave);
  EXPECT_EQ(ReadBytes(file), "second");
}

// The question before a changed text goes: Yes saves, No drops the text, Cancel keeps it.
TEST_F(AsciiEditorWindowTest, AChangedTextIsOfferedForSavingBeforeItGoes) {
  // Each command meets each answer once. textAfter is nullptr where the window closes and there is
  // no text left to compare; after New it is empty unless the user cancelled.
  const struct {
    int command;
    int answer;
    bool saveAs;  // Yes on an untitled text asks for a name
    bool windowOpen;
    const char* textAfter;
  } cases[] = {
      {kEditorExit, kIdCancel, false, true, "draft"}, {kEditorExit, kIdNo, false, false, nullptr},
      {kEditorExit, kIdYes, true, false, nullptr},    {kEditorNew, kIdCancel, false, true, "draft"},
      {kEditorNew, kIdNo, false, true, ""},           {kEditorNew, kIdYes, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + " answered " + std::to_string(c.answer));
    // Two rounds save to draft.txt. Without the removal the second would meet the question about
    // an existing file, and the rounds that save nothing would find the earlier "draft" on disk.
    std::remove(dir.File("draft.txt").c_str());
    AsciiEditorWindow& editor = *OpenAsciiEditor();
    editor.TypeItem(kEdit, "draft");
    // The counter runs on through the rounds, so the beep is measured against its value just
    // before the command.
    const int beeps = messages.beeps;
    messages.Expect(kUntitledQuestion, c.answer);
    if (c.saveAs) NameInDialog("FILESAVE", "draft.txt");
    editor.Command(c.command);
    EXPECT_EQ(messages.beeps, beeps + 1);
    EXPECT_EQ(messages.shown.back().caption, "Warning");
    EXPECT_EQ(messages.shown.back().style, kMbYesNoCancel | kMbIconQuestion);
    // The editor is asked after Exit may have closed it, so the object has to outlive the closing
    // of its window.
    EXPECT_EQ(editor.IsOpen(), c.windowOpen);
    if (c.textAfter) {
      EXPECT_EQ(editor.ItemText(kEdit), c.textAfter);
    }
    EXPECT_EQ(testing::ReadBytes(dir.File("draft.txt")), c.saveAs ? "draft" : "");
    // After Cancel the window is still open with its changed draft. Closing it here gives the next
    // round a desktop without leftovers.
    CloseAll();
  }
  // An unchanged text, and a text changed back by undo, go without a question.
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "x");
  editor.Command(kEditorUndo);
  editor.Command(kEditorExit);
  EXPECT_FALSE(editor.IsOpen());
}

TEST_F(AsciiEditorWindowTest, TheQuestionNamesTheFile) {
  WriteBytes(dir.File("a.txt"), "a");
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  OpenFile(editor, "a.txt");
  // Opening a file leaves the caret at the start, so the "b" goes before the "a" and the file ends
  // up as "ba".
  editor.InsertItem(kEdit, "b");
  // Yes saves straight to the known name, unlike an untitled text, which needs the file dialog
  // first.
  messages.Expect(
      "The text of " + dir.File("a.txt") + " has been changed. Do you want to save it ?", kIdYes);
  editor.Command(kEditorExit);
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "ba");
  EXPECT_FALSE(editor.IsOpen());
}

TEST_F(AsciiEditorWindowTest, FindAndNextGoForwardFromTheCaret) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "Cell cell\r\nCELL");
  // Typing leaves the caret at the end, where a forward search would find nothing. The matches lie
  // at 0, 5 and 11, and a search goes on behind the match that is marked.
  editor.MarkItem(kEdit, "");
  driver.On("FINDTEXT", [](ui::Dialog& d) {
    d.TypeItem(101, "cell");
    d.ClickItem(1);
  });
  editor.Command(kEditorFind);
  EXPECT_EQ(editor.MarkedText(kEdit), "Cell");
  editor.KeyItem(kEdit, "f3");
  EXPECT_EQ(editor.MarkedText(kEdit), "cell");
  editor.Command(kEditorNext);
  EXPECT_EQ(editor.MarkedText(kEdit), "CELL");
  messages.Expect("No matches found", kIdOk);
  // From behind "CELL" nothing follows, and the search does not wrap round to "Cell". The last
  // match stays marked.
  editor.Command(kEditorNext);
  EXPECT_EQ(messages.shown.back().caption, "Result");
  EXPECT_EQ(editor.MarkedText(kEdit), "CELL");
  // With case: the dialog shows the last search again.
  editor.MarkItem(kEdit, "");
  driver.On("FINDTEXT", [](ui::Dialog& d) {
    EXPECT_EQ(d.ItemText(101), "cell");
    d.TypeItem(101, "CELL");
    // Item 102 turns on the case check, so the search passes over "Cell" and "cell" and stops at
    // 11.
    d.ClickItem(102);
    d.ClickItem(1);
  });
  editor.Command(kEditorFind);
  EXPECT_EQ(editor.MarkedText(kEdit), "CELL");
  // Nothing to look for: Ok beeps and the dialog stays.
  driver.On("FINDTEXT", [](ui::Dialog& d) {
    d.TypeItem(101, "");
    d.ClickItem(1);
    EXPECT_FALSE(d.IsEnded());
    // Cancel has to follow, because the dialog is still open and Command would not return without
    // it.
    d.ClickItem(2);
  });
  const int beeps = messages.beeps;
  editor.Command(kEditorFind);
  EXPECT_EQ(messages.beeps, beeps + 1);
}

TEST_F(AsciiEditorWindowTest, NextWithoutASearchAsksForOne) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  driver.On("FINDTEXT", [](ui::Dialog& d) { d.ClickItem(2); });
  editor.KeyItem(kEdit, "f3");
}

TEST_F(AsciiEditorWindowTest, ReplaceOneAllOrAsked) {
  // The search for "A" ignores case and finds the "a" at 0, 4 and 6. A single replace starts from
  // the marked "b" and takes the one at 4; replacing all starts at the top and takes the one at 0
  // too. Yes, No, Yes therefore gives "X b a X". Cancel at the second question ends the run, so
  // the third is not asked.
  const struct {
    bool all;
    bool prompt;
    std::vector<int> answers;
    const char* text;
  } cases[] = {
      {false, false, {}, "a b X a"},
      {false, true, {kIdNo}, "a b a a"},
      {true, false, {}, "X b X X"},
      {true, true, {kIdYes, kIdNo, kIdYes}, "X b a X"},
      {true, true, {kIdNo, kIdCancel}, "a b a a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.all ? "all" : "one") + (c.prompt ? " asked" : ""));
    AsciiEditorWindow& editor = *OpenAsciiEditor();
    editor.TypeItem(kEdit, "a b a a");
    editor.MarkItem(kEdit, "b");
    // Holding c by reference works because the dialog opens and ends inside the Command call of
    // the same round.
    driver.On("REPLACETEXT", [&c](ui::Dialog& d) {
      d.TypeItem(101, "A");
      d.TypeItem(103, "X");
      if (c.all) d.ClickItem(104);
      if (c.prompt) d.ClickItem(105);
      d.ClickItem(1);
    });
    for (int answer : c.answers)
      messages.Expect("Do you want to replace this occurrence ?", answer);
    editor.Command(kEditorReplace);
    EXPECT_EQ(editor.ItemText(kEdit), c.text);
    // A single undo must bring back all three replaced places, not just the last one.
    if (c.all && !c.prompt) {
      // One step to undo.
      editor.Command(kEditorUndo);
      EXPECT_EQ(editor.ItemText(kEdit), "a b a a");
    }
    CloseAll();
  }
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "nothing here");
  driver.On("REPLACETEXT", [](ui::Dialog& d) {
    d.TypeItem(101, "zz");
    d.ClickItem(104);
    d.ClickItem(1);
  });
  messages.Expect("No matches found", kIdOk);
  editor.Command(kEditorReplace);
}

// Every "in" becomes "within", ignoring case: the text found is the text as it was, so a
// replacement that holds what is looked for is not replaced again.
TEST_F(AsciiEditorWindowTest, ReplaceAllReplacesEachPlaceOfTheTextAsItWas) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "In tin\r\nbIN inn");
  driver.On("REPLACETEXT", [](ui::Dialog& d) {
    d.TypeItem(101, "in");
    d.TypeItem(103, "within");
    d.ClickItem(104);
    d.ClickItem(1);
  });
  editor.Command(kEditorReplace);
  EXPECT_EQ(editor.ItemText(kEdit), "within twithin\r\nbwithin withinn");
  // The caret after the last place replaced.
  editor.InsertItem(kEdit, "|");
  EXPECT_EQ(editor.ItemText(kEdit), "within twithin\r\nbwithin within|n");
}

// A long Replace all lets the events through now and then, so the window repaints; meanwhile
// the text and the menus take no command and the window does not close, and the whole
// replacement is still one step to undo.
TEST_F(AsciiEditorWindowTest, ALongReplaceAllLetsTheWindowRepaintAndTakesNoCommandMeanwhile) {
  std::int64_t now = 0;
  ui::SetTickCountRoutine([&now] { return now += 1000; });  // each place takes long
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  std::string text;
  for (int i = 0; i < 20; ++i) text += "a b ";
  editor.TypeItem(kEdit, text);
  auto* edit = editor.Widget()->findChild<QPlainTextEdit*>("200");
  std::vector<std::string> seen;  // the text each time the events went through while replacing
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (!edit->isReadOnly()) return;  // not yet replacing
    seen.push_back(editor.ItemText(kEdit));
    const int beeps = messages.beeps;
    EXPECT_FALSE(editor.ChooseMenuItem("&File", "&New"));
    editor.Command(kEditorClearAll);  // from its key, say
    editor.Close();
    EXPECT_EQ(messages.beeps, beeps + 2);
  });
  timer.start();
  driver.On("REPLACETEXT", [](ui::Dialog& d) {
    d.TypeItem(101, "A");
    d.TypeItem(103, "xy");
    d.ClickItem(104);
    d.ClickItem(1);
  });
  editor.Command(kEditorReplace);
  timer.stop();
  ui::SetTickCountRoutine({});
  std::string replaced;
  for (int i = 0; i < 20; ++i) replaced += "xy b ";
  EXPECT_EQ(editor.ItemText(kEdit), replaced);
  ASSERT_FALSE(seen.empty());
  EXPECT_NE(seen.front(), text);
  EXPECT_NE(seen.front(), replaced);
  EXPECT_TRUE(editor.IsOpen());
  EXPECT_FALSE(edit->isReadOnly());
  editor.Command(kEditorUndo);
  EXPECT_EQ(editor.ItemText(kEdit), text);
}

// A tab goes to the next multiple of 8 columns, in line with the characters of the line below:
// also in a fixed-pitch font whose average width is not its characters' advance (hinted to
// whole pixels: 7 beside an average of 7.2).
TEST_F(AsciiEditorWindowTest, TabStopsLineUpWithTheCharactersOfTheLineBelow) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  auto* edit = editor.Widget()->findChild<QPlainTextEdit*>("200");
  QFont hinted = edit->font();
  hinted.setHintingPreference(QFont::PreferFullHinting);
  for (const QFont& font : {edit->font(), hinted}) {
    SCOPED_TRACE(font.hintingPreference());
    edit->setFont(font);
    editor.TypeItem(kEdit, "abcdefghijklmnop\tX\r\nabcdefghijklmnopqrstuvwxyz");
    QTextCursor cursor(edit->document());
    cursor.setPosition(17);  // before the X
    const int x = edit->cursorRect(cursor).x();
    cursor.setPosition(19 + 24);  // column 24 of the line below
    EXPECT_EQ(x, edit->cursorRect(cursor).x());
  }
}

// The desktop's usual keys beside the menu's own: each does its item's command.
TEST_F(AsciiEditorWindowTest, TheDesktopsKeysDoTheirItemsCommands) {
  WriteBytes(dir.File("notes.txt"), "saved");
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  OpenFile(editor, "notes.txt");
  QWidget* edit = editor.Widget()->findChild<QWidget*>("200");
  const auto press = [edit](Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier,
                    QString(QChar(key - Qt::Key_A + 1)));  // what a terminal-style key sends
    QApplication::sendEvent(edit, &event);
  };
  driver.On("FINDTEXT", [](ui::Dialog& d) { d.ClickItem(2); });
  press(Qt::Key_F);
  driver.On("FILEOPEN", [](ui::Dialog& d) { d.ClickItem(2); });
  press(Qt::Key_O);
  {
    testing::RecordedPrinter printer;
    press(Qt::Key_P);
    ASSERT_FALSE(printer.lines.empty());
    EXPECT_EQ(printer.lines.front(), "print start \"Litdex ASCII editor\"");
  }
  editor.MarkItem(kEdit, "");
  editor.InsertItem(kEdit, "new ");
  press(Qt::Key_S);
  EXPECT_EQ(ReadBytes(dir.File("notes.txt")), "new saved");
  press(Qt::Key_Z);
  EXPECT_EQ(editor.ItemText(kEdit), "saved");
  press(Qt::Key_Y);
  EXPECT_EQ(editor.ItemText(kEdit), "new saved");
  editor.InsertItem(kEdit, "more ");
  messages.Expect(
      "The text of " + dir.File("notes.txt") + " has been changed. Do you want to save it ?",
      kIdNo);
  press(Qt::Key_N);
  EXPECT_EQ(editor.ItemText(kEdit), "");
  EXPECT_EQ(editor.FileName(), "");
  // Scripts press them by name.
  editor.InsertItem(kEdit, "typed");
  ASSERT_TRUE(editor.KeyItem(kEdit, "ctrl+z"));
  EXPECT_EQ(editor.ItemText(kEdit), "");
  ASSERT_TRUE(editor.KeyItem(kEdit, "ctrl+y"));
  EXPECT_EQ(editor.ItemText(kEdit), "typed");
}

TEST_F(AsciiEditorWindowTest, WindowsAreIndependentAndEachExitClosesOnlyItself) {
  AsciiEditorWindow* first = OpenAsciiEditor();
  AsciiEditorWindow* second = OpenAsciiEditor();
  ASSERT_NE(first, second);
  EXPECT_EQ(OpenAsciiEditors(), (std::vector<AsciiEditorWindow*>{first, second}));
  first->TypeItem(kEdit, "one");
  second->TypeItem(kEdit, "two");
  EXPECT_EQ(first->ItemText(kEdit), "one");
  // One answer is enough: only the first window goes, so the changed text of the second must not
  // raise a question.
  messages.Expect(kUntitledQuestion, kIdNo);
  first->Command(kEditorExit);
  EXPECT_TRUE(PumpUntil([&] { return OpenAsciiEditors().size() == 1; }));
  EXPECT_EQ(OpenAsciiEditors().front(), second);
  EXPECT_EQ(second->ItemText(kEdit), "two");
  EXPECT_TRUE(second->IsOpen());
}

TEST_F(AsciiEditorWindowTest, EndingTheProgramOffersEachChangedTextAndMayBeCancelled) {
  AsciiEditorWindow* first = OpenAsciiEditor();
  AsciiEditorWindow* unchanged = OpenAsciiEditor();
  AsciiEditorWindow* third = OpenAsciiEditor();
  first->TypeItem(kEdit, "one");
  third->TypeItem(kEdit, "three");
  // Minimized beforehand to show that a window is restored when it has to ask.
  first->Widget()->showMinimized();
  // The windows are asked in the order they were opened, and the unchanged one is passed over.
  // Cancel at the third stops the ending as a whole.
  messages.Expect(kUntitledQuestion, kIdNo);
  messages.Expect(kUntitledQuestion, kIdCancel);
  EXPECT_FALSE(CanCloseAsciiEditors());
  // The window that asks comes to the top, restored.
  EXPECT_FALSE(first->Widget()->isMinimized());
  EXPECT_EQ(ui::TopWindow(), third);
  // The No for the first window did not close it: nothing goes while a later answer can still
  // cancel.
  EXPECT_TRUE(first->IsOpen() && unchanged->IsOpen() && third->IsOpen());
  // The earlier No is not remembered, so a second attempt asks about both changed texts again.
  messages.Expect(kUntitledQuestion, kIdNo);
  messages.Expect(kUntitledQuestion, kIdNo);
  EXPECT_TRUE(CanCloseAsciiEditors());
}

TEST_F(AsciiEditorWindowTest, PrintPrintsEachLineAndTheTabbedPiecesAtTheirColumns) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  {
    // The braces end this printer before the one that fails is set up below.
    testing::RecordedPrinter printer;
    ASSERT_TRUE(editor.ChooseMenuItem("&File", "&Print"));
    editor.TypeItem(kEdit, "first\r\n\tindented\r\n" + std::string(300, 'w'));
    editor.Command(kEditorPrint);
    // The second number is the line and goes 4, 5, 6. Both pieces of the tabbed line share 5: the
    // empty one before the tab stands at 10, and "indented" at column 8 stands at 66, so a column
    // is 7 wide (10 + 8 * 7).
    EXPECT_EQ(printer.lines, (std::vector<std::string>{
                                 // An empty text is one empty line: one blank page.
                                 "print start \"Litdex ASCII editor\"",
                                 "print 1 4 10 \"\"",
                                 "print newpage",
                                 "print end",
                                 "print start \"Litdex ASCII editor\"",
                                 "print 1 4 10 \"first\"",
                                 "print 1 5 10 \"\"",
                                 "print 1 5 66 \"indented\"",
                                 // Not wrapped: it runs past the margin.
                                 "print 1 6 10 \"" + std::string(300, 'w') + "\"",
                                 "print newpage",
                                 "print end",
                             }));
  }
  // Without a printer the user hears of it and nothing else happens.
  testing::RecordedPrinter none(false);
  messages.Expect("Printer initialization failed", kIdOk);
  editor.Command(kEditorPrint);
  EXPECT_TRUE(none.lines.empty());
}

}  // namespace
}  // namespace litdex
