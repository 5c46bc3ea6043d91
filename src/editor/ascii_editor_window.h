#pragma once
// The ASCII editor: a window of its own in which the user opens, edits, saves and prints plain
// text files. Each lives beside the main window until the user closes it.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/io.h"
#include "editor/text_search_dialog.h"
#include "ui/window.h"

class QAction;
class QPlainTextEdit;

namespace litdex {

// The edit that fills the window, as scripts and tests address it.
inline constexpr int kEditorEditId = 200;

class AsciiEditorWindow : public ui::Window {
 public:
  AsciiEditorWindow();
  ~AsciiEditorWindow() override;

  // The file the text was read from or saved to; empty for a new text.
  const std::string& FileName() const { return fileName_; }
  // The text in Windows-1252, each line break one '\n'.
  std::string EditorText() const;
  // The text has been changed since it was opened, saved or begun.
  bool IsChanged() const;

  // Runs a menu command, as choosing its menu item does.
  void Command(int id);
  // Asks whether to save a changed text first; false when the user cancels or the save fails.
  bool CanClear();

  // For tests and scripts, as a user would act. The edit is item kEditorEditId; texts are
  // Windows-1252 with CR LF line breaks, as an edit gives them. Each returns false when there is
  // no such item (or menu item, or key).
  bool HasItem(int id) const { return id == kEditorEditId; }
  std::string ItemText(int id) const;
  // Selects the whole text and types over it.
  bool TypeItem(int id, std::string_view text);
  // Types at the caret, over the selection.
  bool InsertItem(int id, std::string_view text);
  // Selects the first place that holds the text; the empty text puts the caret at the start.
  bool MarkItem(int id, std::string_view text);
  std::string MarkedText(int id) const;
  bool FocusItem(int id);
  // Presses a key in the edit: "enter", "escape", "tab", or an accelerator as the menu shows it
  // in lower case ("shift+del", "f3").
  bool KeyItem(int id, std::string_view key);
  // Chooses an item by its menu's text and its own ("&File", "&Print"), without the accelerator.
  bool ChooseMenuItem(std::string_view menu, std::string_view item);
  // The edit as a dialog dump shows a control, then one line per menu with its items.
  std::vector<std::string> Dump() const;

  // Called once the window has closed.
  void SetClosedHandler(std::function<void()> handler) { closed_ = std::move(handler); }

 protected:
  void SetupWindow() override;
  bool CanClose() override;
  void CloseRequested() override;

 private:
  class Edit;

  void BuildMenu();
  void UpdateCaption();
  // Replaces the whole text as opening a file does: not a change, and nothing to undo.
  void Load(const std::string& text);

  void New();
  void Open();
  bool Save();
  bool SaveAs();
  bool Write(const std::string& path);
  // Before a save over the file: true when it is as this window last read or wrote it, or the
  // user agrees to overwrite what another program (or editor window) made of it since.
  bool MayOverwrite();
  void Print();
  void Copy();
  void Paste();
  void DeleteSelection();
  void ClearAll();
  void Find();
  void Replace();
  void Next();
  void RunSearch();
  bool FindNext();
  void ReplaceNext();
  void ReplaceAll();
  // Asks whether to replace the marked place: 6 Yes, 7 No, 2 Cancel.
  int AskReplace();
  void Select(size_t start, size_t length);
  // The directory the file dialogs start in: the file's, else the working directory.
  std::string DialogDirectory() const;

  // While a long Replace all lets the events through: the text and the menus take no command,
  // and the window does not close.
  class BusyGuard {
   public:
    explicit BusyGuard(AsciiEditorWindow& window);
    ~BusyGuard();

   private:
    AsciiEditorWindow& window_;
  };

  Edit* edit_;
  std::map<int, QAction*> actions_;
  std::string fileName_;
  io::FileIdentity onDisk_;  // the file as this window last read or wrote it
  bool busy_ = false;
  TextSearch search_;
  std::function<void()> closed_;
};

// Opens one more editor window, which is deleted after the user closes it.
AsciiEditorWindow* OpenAsciiEditor();
// The editor windows OpenAsciiEditor opened that are still open, oldest first.
std::vector<AsciiEditorWindow*> OpenAsciiEditors();
// Offers each changed text of the open editor windows for saving; false when the user cancels.
bool CanCloseAsciiEditors();

}  // namespace litdex
