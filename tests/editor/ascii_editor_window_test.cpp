// The ASCII editor window: its menu and keys, files in and out, the save question, search and
// replace, and several windows at once.

#include "editor/ascii_editor_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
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

class AsciiEditorWindowTest : public ::testing::Test {
 protected:
  AsciiEditorWindowTest() {
    ResetApp();
    App().workingDirectory = dir.Path();
    ui::SetClipboardRoutines(
        {[this] { return clipboard; }, [this](const std::string& text) { clipboard = text; }});
  }
  ~AsciiEditorWindowTest() override {
    CloseAll();
    ui::SetClipboardRoutines({});
  }

  // Closes every editor window, dropping changed texts, and waits until they are gone.
  void CloseAll() {
    for (AsciiEditorWindow* editor : OpenAsciiEditors()) {
      if (editor->IsChanged()) messages.ExpectPart("has been changed", kIdNo);
      editor->Close();
    }
    EXPECT_TRUE(PumpUntil([] { return OpenAsciiEditors().empty(); }));
  }

  // Answers the next file dialog with a name.
  void NameInDialog(const std::string& dialog, const std::string& name) {
    driver.On(dialog, [name](ui::Dialog& d) {
      d.TypeItem(100, name);
      d.ClickItem(1);
    });
  }

  void OpenFile(AsciiEditorWindow& editor, const std::string& name) {
    NameInDialog("FILEOPEN", name);
    editor.Command(kEditorOpen);
  }

  TempDir dir;
  ModalDriver driver;
  testing::ScriptedMessages messages;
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
                "menu \"&File\" \"&New\" \"&Open...\" \"&Save\" \"Save &As...\" \"&Print\" - "
                "\"E&xit\"",
                "menu \"&Edit\" \"&Undo\\tAlt+BkSp\" \"&Cut\\tShift+Del\" \"C&opy\\tCtrl+Ins\" "
                "\"&Paste\\tShift+Ins\" \"&Delete\\tDel\" \"C&lear All\\tCtrl+Del\"",
                "menu \"&Search\" \"&Find...\" \"&Replace...\" \"&Next\\tF3\"",
            }));
}

// Each edit command, from its key and from its menu item: the text and clipboard afterwards.
TEST_F(AsciiEditorWindowTest, EditCommandsWorkFromTheirKeysAndTheMenu) {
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
  for (const bool byKey : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(byKey ? c.key : c.item) +
                   (c.mark ? std::string(" on ") + c.mark : ""));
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
  WriteBytes(dir.File("notes.txt"), bytes);
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  OpenFile(editor, "notes.txt");
  EXPECT_EQ(editor.FileName(), dir.File("notes.txt"));
  EXPECT_EQ(editor.Caption(), "Litdex ASCII editor - " + dir.File("notes.txt"));
  EXPECT_EQ(editor.ItemText(kEdit), "caf\xE9\xA0\x80\x81\x9D\xFF\r\nsecond\r\n\r\nlast");
  EXPECT_FALSE(editor.IsChanged());
  editor.Command(kEditorSave);
  EXPECT_EQ(ReadBytes(dir.File("notes.txt")), "caf\xE9\xA0\x80\x81\x9D\xFF\r\nsecond\r\n\r\nlast");
  // Save As writes elsewhere and goes on with the new name.
  editor.MarkItem(kEdit, "last");
  editor.InsertItem(kEdit, "end\n");
  NameInDialog("FILESAVE", "copy");
  editor.Command(kEditorSaveAs);
  EXPECT_EQ(ReadBytes(dir.File("copy")), "caf\xE9\xA0\x80\x81\x9D\xFF\r\nsecond\r\n\r\nend\r\n");
  EXPECT_EQ(editor.FileName(), dir.File("copy"));
  EXPECT_FALSE(editor.IsChanged());
  EXPECT_EQ(ReadBytes(dir.File("notes.txt")), "caf\xE9\xA0\x80\x81\x9D\xFF\r\nsecond\r\n\r\nlast");
}

TEST_F(AsciiEditorWindowTest, SaveAsOverAnotherFileAsksFirst) {
  WriteBytes(dir.File("kept.txt"), "kept");
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "new");
  NameInDialog("FILESAVE", "kept.txt");
  messages.Expect(MessageText(19), kIdNo);
  NameInDialog("FILESAVE", "other.txt");  // the dialog comes again for another name
  editor.Command(kEditorSaveAs);
  EXPECT_EQ(ReadBytes(dir.File("kept.txt")), "kept");
  EXPECT_EQ(ReadBytes(dir.File("other.txt")), "new");
  EXPECT_EQ(messages.shown[0].caption, "Filename duplication");
}

TEST_F(AsciiEditorWindowTest, AFileThatCannotBeReadLeavesTheTextAsItWas) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "mine");
  messages.Expect(kUntitledQuestion, kIdNo);
  messages.ExpectPart("Problem reading text file\nI/O Error # 2", kIdOk);
  messages.ExpectPart("The file to use", kIdOk);
  OpenFile(editor, "missing.txt");
  EXPECT_EQ(editor.ItemText(kEdit), "mine");
  EXPECT_EQ(editor.FileName(), "");
}

// The question before a changed text goes: Yes saves, No drops the text, Cancel keeps it.
TEST_F(AsciiEditorWindowTest, AChangedTextIsOfferedForSavingBeforeItGoes) {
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
    std::remove(dir.File("draft.txt").c_str());
    AsciiEditorWindow& editor = *OpenAsciiEditor();
    editor.TypeItem(kEdit, "draft");
    const int beeps = messages.beeps;
    messages.Expect(kUntitledQuestion, c.answer);
    if (c.saveAs) NameInDialog("FILESAVE", "draft.txt");
    editor.Command(c.command);
    EXPECT_EQ(messages.beeps, beeps + 1);
    EXPECT_EQ(messages.shown.back().caption, "Warning");
    EXPECT_EQ(messages.shown.back().style, kMbYesNoCancel | kMbIconQuestion);
    EXPECT_EQ(editor.IsOpen(), c.windowOpen);
    if (c.textAfter) {
      EXPECT_EQ(editor.ItemText(kEdit), c.textAfter);
    }
    EXPECT_EQ(testing::ReadBytes(dir.File("draft.txt")), c.saveAs ? "draft" : "");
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
  editor.InsertItem(kEdit, "b");
  messages.Expect(
      "The text of " + dir.File("a.txt") + " has been changed. Do you want to save it ?", kIdYes);
  editor.Command(kEditorExit);
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "ba");
  EXPECT_FALSE(editor.IsOpen());
}

TEST_F(AsciiEditorWindowTest, FindAndNextGoForwardFromTheCaret) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  editor.TypeItem(kEdit, "Cell cell\r\nCELL");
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
  editor.Command(kEditorNext);
  EXPECT_EQ(messages.shown.back().caption, "Result");
  EXPECT_EQ(editor.MarkedText(kEdit), "CELL");
  // With case: the dialog shows the last search again.
  editor.MarkItem(kEdit, "");
  driver.On("FINDTEXT", [](ui::Dialog& d) {
    EXPECT_EQ(d.ItemText(101), "cell");
    d.TypeItem(101, "CELL");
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

TEST_F(AsciiEditorWindowTest, WindowsAreIndependentAndEachExitClosesOnlyItself) {
  AsciiEditorWindow* first = OpenAsciiEditor();
  AsciiEditorWindow* second = OpenAsciiEditor();
  ASSERT_NE(first, second);
  EXPECT_EQ(OpenAsciiEditors(), (std::vector<AsciiEditorWindow*>{first, second}));
  first->TypeItem(kEdit, "one");
  second->TypeItem(kEdit, "two");
  EXPECT_EQ(first->ItemText(kEdit), "one");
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
  first->Widget()->showMinimized();
  messages.Expect(kUntitledQuestion, kIdNo);
  messages.Expect(kUntitledQuestion, kIdCancel);
  EXPECT_FALSE(CanCloseAsciiEditors());
  // The window that asks comes to the top, restored.
  EXPECT_FALSE(first->Widget()->isMinimized());
  EXPECT_EQ(ui::TopWindow(), third);
  EXPECT_TRUE(first->IsOpen() && unchanged->IsOpen() && third->IsOpen());
  messages.Expect(kUntitledQuestion, kIdNo);
  messages.Expect(kUntitledQuestion, kIdNo);
  EXPECT_TRUE(CanCloseAsciiEditors());
}

TEST_F(AsciiEditorWindowTest, PrintPrintsEachLineAndTheTabbedPiecesAtTheirColumns) {
  AsciiEditorWindow& editor = *OpenAsciiEditor();
  {
    testing::RecordedPrinter printer;
    ASSERT_TRUE(editor.ChooseMenuItem("&File", "&Print"));
    editor.TypeItem(kEdit, "first\r\n\tindented\r\n" + std::string(300, 'w'));
    editor.Command(kEditorPrint);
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
