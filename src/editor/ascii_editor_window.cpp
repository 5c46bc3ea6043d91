/*
 * Shows a plain text in a Qt edit inside a window of its own and carries out the file, clipboard,
 * search and print commands on it. Menu items and key presses both end in Command, which refuses
 * them while a Replace all is at work. The document holds the text; file and search functions work
 * on a Windows-1252 copy taken from it, and byte offsets in that copy serve as positions in the
 * document. The file name and the identity of the file on disk are set together with a load or a
 * save, so that a later save can notice a foreign change. A list at file scope owns the windows
 * and drops one shortly after it has closed.
 */
#include "editor/ascii_editor_window.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

#include "app/app_state.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/text_codec.h"
#include "editor/editor_print.h"
#include "editor/text_file.h"
#include "resources/editor_templates.h"
#include "resources/file_templates.h"
#include "ui/character_width.h"
#include "ui/control_widgets.h"
#include "ui/file_dialog.h"
#include "ui/pump.h"
#include "ui/quoted.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr const char* kTitle = "Litdex ASCII editor";
constexpr const char* kHelpKeyword = "ASCII editor";
// These are numbers that MessageText turns into the texts and captions of the message boxes below.
constexpr int kOverwriteQuestion = 19;
constexpr int kOverwriteCaption = 21;
constexpr int kNoMatchesText = 25;
constexpr int kNoMatchesCaption = 22;
constexpr int kWarningCaption = 23;
constexpr int kChangedOnDisk = 97;
constexpr int kHelpId = 905;
// Counted in character widths of the current font; changeEvent turns it into pixels.
constexpr int kTabWidth = 8;
// Redo has no menu item: only keys ask for it.
constexpr int kRedo = -1;
// How often a long Replace all lets the window repaint: a few times a second, so that the
// pumping costs little beside the replacing.
constexpr std::int64_t kRepaintIntervalMs = 50;

// One byte has to become exactly one QChar here and one byte again in FromQt: FindNext, ReplaceAll
// and MarkItem use byte offsets and byte lengths as document positions.
QString ToQt(std::string_view bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }
std::string FromQt(const QString& text) { return TransliterateToWindows1252(text.toStdString()); }

// How a text from a script or the clipboard, whose line breaks may be CR LF, is shown.
QString ShownText(std::string_view bytes) { return ToQt(EditorTextFromBytes(bytes)); }

struct Accelerator {
  int command;
  QKeyCombination key;
  // KeyItem compares this exactly, so a name with a capital or a space would not be found.
  const char* name;  // as the menu shows it, in lower case
};

// The order matters where a command stands twice: MenuText shows the first key it meets. An undo
// item without a key text of its own would show Alt+Backspace, not Ctrl+Z, though both keys work.
constexpr Accelerator kAccelerators[] = {
    {kEditorUndo, Qt::ALT | Qt::Key_Backspace, "alt+bksp"},
    {kEditorCut, Qt::SHIFT | Qt::Key_Delete, "shift+del"},
    {kEditorCopy, Qt::CTRL | Qt::Key_Insert, "ctrl+ins"},
    {kEditorPaste, Qt::SHIFT | Qt::Key_Insert, "shift+ins"},
    {kEditorDelete, QKeyCombination(Qt::Key_Delete), "del"},
    {kEditorClearAll, Qt::CTRL | Qt::Key_Delete, "ctrl+del"},
    {kEditorNext, QKeyCombination(Qt::Key_F3), "f3"},
    // The desktop's usual keys, beside those above; an item without a key text of its own shows
    // its key here.
    {kEditorNew, Qt::CTRL | Qt::Key_N, "ctrl+n"},
    {kEditorOpen, Qt::CTRL | Qt::Key_O, "ctrl+o"},
    {kEditorSave, Qt::CTRL | Qt::Key_S, "ctrl+s"},
    {kEditorPrint, Qt::CTRL | Qt::Key_P, "ctrl+p"},
    {kEditorFind, Qt::CTRL | Qt::Key_F, "ctrl+f"},
    {kEditorUndo, Qt::CTRL | Qt::Key_Z, "ctrl+z"},
    {kRedo, Qt::CTRL | Qt::Key_Y, "ctrl+y"},
};

// The desktop's own keys for the clipboard and undo do what the menu's do, so that every text
// goes through the program's clipboard.
int StandardKeyCommand(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) return kEditorUndo;
  if (event->matches(QKeySequence::Redo)) return kRedo;
  if (event->matches(QKeySequence::Cut)) return kEditorCut;
  if (event->matches(QKeySequence::Copy)) return kEditorCopy;
  if (event->matches(QKeySequence::Paste)) return kEditorPaste;
  // Zero means no command, so no command may have the number 0; the menu templates use it for
  // separators.
  return 0;
}

int AcceleratorCommand(QKeyEvent* event) {
  // Keys of the number pad carry an extra modifier; without removing it, Del or Ins there would
  // miss the table. The other modifiers must match exactly, so Ctrl+F3 is not F3.
  const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
  for (const Accelerator& accelerator : kAccelerators) {
    if (accelerator.key == pressed) return accelerator.command;
  }
  // The table comes first, so a key that stands in it keeps the command given there, whatever the
  // desktop uses that key for.
  return StandardKeyCommand(event);
}

// An item's text, and after a tab (the menu's key column) its own key text, else the desktop's
// key for it.
QString MenuText(const MenuItemTemplate& item) {
  // The key text is for show: no shortcut is set on the action, and the key itself reaches the
  // command through the edit's keyPressEvent.
  if (!item.accelerator.empty()) return ToQt(item.text + "\t" + item.accelerator);
  for (const Accelerator& accelerator : kAccelerators) {
    if (accelerator.command == item.command) {
      return ToQt(item.text) + u'\t' + QKeySequence(accelerator.key).toString();
    }
  }
  return ToQt(item.text);
}

// The file dialogs of the editor: the lists start in a directory, with a name proposed. The
// open dialog takes only the name of a file that is there: another beeps, and the dialog stays
// for a name that is.
class TextFileDialog : public ui::FileDialog {
 public:
  // The caller's path goes in as a directory with a mask and comes out as the chosen file. The
  // open dialog is recognised by the address of its template, so a copy of kTextOpenTemplate would
  // not get the check for an existing file.
  TextFileDialog(ui::Window* parent, const ui::DialogTemplate& dialogTemplate, std::string& path,
                 std::string name)
      : FileDialog(parent, dialogTemplate, path),
        path_(path),
        name_(std::move(name)),
        mustExist_(&dialogTemplate == &kTextOpenTemplate) {
    OnClicked(kHelpId, &TextFileDialog::Help);
  }

 protected:
  void SetupWindow() override {
    FileDialog::SetupWindow();
    // With no name to propose, the field stays as the base class filled it.
    if (name_.empty()) return;
    SetItemText(ui::kFileNameId, name_);
    SelectName();
  }

  bool CanClose() override {
    // The base check can replace the mask in path_ with the name entered. The mask is kept so that
    // a refused name can be taken out again and the dialog goes on from the state it had before.
    const std::string mask = path_;
    if (!FileDialog::CanClose()) return false;
    if (!mustExist_ || io::Exists(path_)) return true;
    path_ = mask;
    Beep();
    SelectName();
    return false;
  }

 private:
  void Help() { ui::Help(ui::HelpCommand::kKeyword, kHelpKeyword); }
  void SelectName() {
    if (auto* edit = qobject_cast<QLineEdit*>(Item(ui::kFileNameId))) edit->selectAll();
  }

  // Refers to the caller's string, which must outlive the dialog.
  std::string& path_;
  std::string name_;
  bool mustExist_;
};

// Owns the windows. Since the vector holds pointers, a window keeps its address when others are
// added or erased, and the plain pointers handed out stay good until their own window is dropped.
std::vector<std::unique_ptr<AsciiEditorWindow>>& Editors() {
  static std::vector<std::unique_ptr<AsciiEditorWindow>> editors;
  return editors;
}

}  // namespace

// The edit of the window: the menu's keys, and only text a Windows-1252 file can hold. What is
// typed or pasted takes the stored form at once (ł shows as l, a letter the file has none for as
// '?'), so that what the window shows is what a save writes; the first change of a window beeps.
class AsciiEditorWindow::Edit : public QPlainTextEdit {
 public:
  explicit Edit(AsciiEditorWindow& window) : window_(window) {}

 protected:
  // The tab stops follow the font, whatever sets it.
  void changeEvent(QEvent* event) override {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
      // With characters 7 pixels wide, the stops lie 56 pixels apart.
      setTabStopDistance(ui::CharacterWidth(font(), viewport()) * kTabWidth);
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    // Commands are looked for before Qt sees the key; otherwise the edit would run its own cut,
    // copy, paste and undo and pass by Command, with its busy check and the program's clipboard.
    if (const int command = AcceleratorCommand(event)) {
      window_.Command(command);
      return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
      insertPlainText(QStringLiteral("\n"));  // a line break like any other, not Qt's own kind
      return;
    }
    // Any character but a control one: a character beyond the 16-bit range (an emoji) comes as
    // a surrogate pair, which is no printable character by itself.
    const QString text = event->text();
    // A mark typed by itself goes onto the letter before it.
    QTextCursor letter = textCursor();
    // Windows-1252 has é but no accent that stands alone, so the letter and the mark go through
    // Stored together and replace the letter. At the start of a line or over a selection there is
    // no letter to join, and the mark is handled like other text below.
    if (text.size() == 1 && text.front().category() == QChar::Mark_NonSpacing &&
        !letter.hasSelection() && !letter.atBlockStart()) {
      letter.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
      letter.insertText(Stored(letter.selectedText() + text));
      setTextCursor(letter);
      return;
    }
    // Enter, Tab, Backspace and Escape bring control characters or no text and go to Qt as they
    // are. Of the rest, just the text that storing changes is inserted here; for example, a typed
    // ł is put in as l, while an a takes Qt's normal way.
    if (!text.isEmpty() && text.front().category() != QChar::Other_Control) {
      const QString stored = Stored(text);
      if (stored != text) {
        insertPlainText(stored);
        return;
      }
    }
    QPlainTextEdit::keyPressEvent(event);
  }

  void insertFromMimeData(const QMimeData* source) override {
    // Content without text, such as a bare image, inserts nothing.
    if (source->hasText()) insertPlainText(Stored(ui::WithLineFeeds(source->text())));
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    // Without a commit, the event just updates the text still being composed, which is not in the
    // document yet and needs no conversion.
    if (event->commitString().isEmpty()) {
      QPlainTextEdit::inputMethodEvent(event);
      return;
    }
    // A second event carries the stored text. The replacement range refers to what is already in
    // the document, so it holds even if the stored text has another length.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(Stored(event->commitString()), event->replacementStart(),
                         event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
  }

 private:
  // Converts text on its way into the edit and beeps the first time something had to be changed.
  // Text that comes in as Windows-1252 bytes, as in Paste or Load, needs no pass through here.
  QString Stored(const QString& text) {
    Transliteration how = Transliteration::kExact;
    QString stored = ui::StoredText(text, how);
    if (how != Transliteration::kExact && !beeped_) {
      beeped_ = true;
      Beep(0);
    }
    return stored;
  }

  AsciiEditorWindow& window_;
  bool beeped_ = false;
};

AsciiEditorWindow::AsciiEditorWindow() : Window(nullptr, "EDITOR", new QMainWindow) {
  auto* main = static_cast<QMainWindow*>(Widget());
  // The main window takes ownership of the edit through setCentralWidget, so edit_ is a plain
  // pointer that must not be deleted here.
  edit_ = new Edit(*this);
  edit_->setObjectName(QString::number(kEditorEditId));
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  main->setCentralWidget(edit_);
  BuildMenu();
  main->move(75, 50);
  main->resize(500, 400);
  UpdateCaption();
}

AsciiEditorWindow::~AsciiEditorWindow() = default;

void AsciiEditorWindow::SetupWindow() { edit_->setFocus(Qt::OtherFocusReason); }

void AsciiEditorWindow::BuildMenu() {
  QMenuBar* bar = static_cast<QMainWindow*>(Widget())->menuBar();
  for (const MenuTemplate& menuTemplate : kFileCommandsMenu) {
    QMenu* menu = bar->addMenu(ToQt(menuTemplate.text));
    for (const MenuItemTemplate& item : menuTemplate.items) {
      if (item.command == 0) {
        menu->addSeparator();
        continue;
      }
      // The map holds one action for a command, and the loop at the end connects what the map
      // holds. If a template listed a command twice, the earlier item would stay without effect.
      actions_[item.command] = menu->addAction(MenuText(item));
    }
  }
  // The menu resource is shared with other editors; printing is this program's addition.
  QMenu* file = bar->actions().front()->menu();
  auto* print = new QAction(MenuText({kEditorPrint, "&Print", ""}), file);
  // The new item goes before the fifth entry of the first menu, separators counted. If there are
  // fewer entries, value gives null and insertAction appends the item at the end.
  file->insertAction(file->actions().value(4), print);
  actions_[kEditorPrint] = print;
  for (const auto& [command, action] : actions_) {
    QObject::connect(action, &QAction::triggered, action, [this, id = command] { Command(id); });
  }
}

// Has to be called after each change of fileName_, as New, Open and SaveAs do.
void AsciiEditorWindow::UpdateCaption() {
  SetCaption(fileName_.empty() ? std::string(kTitle) : std::string(kTitle) + " - " + fileName_);
}

std::string AsciiEditorWindow::EditorText() const { return FromQt(ui::EditText(*edit_)); }

bool AsciiEditorWindow::IsChanged() const { return edit_->document()->isModified(); }

// Takes text whose line breaks are already '\n'. Unlike ClearAll, it also throws away the undo
// history, and the flag is reset last so that IsChanged compares with this text.
void AsciiEditorWindow::Load(const std::string& text) {
  edit_->setPlainText(ToQt(text));
  edit_->document()->setModified(false);
}

void AsciiEditorWindow::Command(int id) {
  // Keys and scripts arrive here even when the menu bar is disabled, so the flag is checked here
  // too. A command let through now would shift the places ReplaceAll has still to visit.
  if (busy_) {
    Beep();  // a Replace all is still at work on the text
    return;
  }
  switch (id) {
    case kEditorNew:
      New();
      break;
    case kEditorOpen:
      Open();
      break;
    case kEditorSave:
      Save();
      break;
    case kEditorSaveAs:
      SaveAs();
      break;
    case kEditorPrint:
      Print();
      break;
    case kEditorExit:
      Close();
      break;
    case kEditorUndo:
      edit_->undo();
      break;
    case kRedo:
      edit_->redo();
      break;
    case kEditorCut:
      // The copy must come before the removal. Without a selection both steps do nothing, and the
      // clipboard keeps its content.
      Copy();
      edit_->textCursor().removeSelectedText();
      break;
    case kEditorCopy:
      Copy();
      break;
    case kEditorPaste:
      Paste();
      break;
    case kEditorDelete:
      DeleteSelection();
      break;
    case kEditorClearAll:
      ClearAll();
      break;
    case kEditorFind:
      Find();
      break;
    case kEditorReplace:
      Replace();
      break;
    case kEditorNext:
      Next();
      break;
    default:
      break;
  }
}

bool AsciiEditorWindow::CanClose() { return CanClear(); }

void AsciiEditorWindow::CloseRequested() {
  // A second request for a window already closed stops here, so the handler runs once for a close.
  // If the base call leaves the window open, the close was refused and the handler is not told.
  if (!IsOpen()) return;
  Window::CloseRequested();
  if (!IsOpen() && closed_) closed_();
}

// New, Open and closing all ask here before the text is lost. On Yes the answer is that of Save,
// so a cancelled file dialog or a failed write keeps the text. On No the text stays marked as
// changed; it is the caller who replaces it or closes.
bool AsciiEditorWindow::CanClear() {
  if (busy_) {
    Beep();
    return false;
  }
  if (!IsChanged()) return true;
  Activate();  // the question says which window asks
  const std::string question =
      (fileName_.empty() ? std::string("The untitled text") : "The text of " + fileName_) +
      " has been changed. Do you want to save it ?";
  Beep();
  switch (MessageBox(question, MessageText(kWarningCaption), kMbYesNoCancel | kMbIconQuestion)) {
    case kIdYes:
      return Save();
    case kIdNo:
      return true;
    default:
      return false;
  }
}

std::string AsciiEditorWindow::DialogDirectory() const {
  // The callers append "*.*" directly, so both directories must end with their separator.
  return fileName_.empty() ? App().workingDirectory : SplitPath(fileName_).directory;
}

void AsciiEditorWindow::New() {
  if (!CanClear()) return;
  Load("");
  fileName_.clear();
  // The window has no file now, so the identity of the former one must go with its name.
  onDisk_ = {};
  UpdateCaption();
}

void AsciiEditorWindow::Open() {
  if (!CanClear()) return;
  std::string path = DialogDirectory() + "*.*";
  // Name, identity and text are replaced only after the file has been read. A cancelled dialog or
  // a failed read leaves the window as it was.
  if (TextFileDialog(this, kTextOpenTemplate, path, "").Execute() != ui::kCommandOk) return;
  std::string text;
  io::FileIdentity identity;
  if (!LoadTextFile(path, text, &identity)) return;
  Load(text);
  fileName_ = path;
  onDisk_ = identity;
  UpdateCaption();
}

bool AsciiEditorWindow::Save() { return fileName_.empty() ? SaveAs() : Write(fileName_); }

bool AsciiEditorWindow::SaveAs() {
  const SplitName current = SplitPath(fileName_);
  std::string name = current.baseName + current.extension;
  for (;;) {
    std::string path = DialogDirectory() + "*.*";
    if (TextFileDialog(this, kTextSaveTemplate, path, name).Execute() != ui::kCommandOk) {
      return false;
    }
    // The name just entered becomes the next proposal, so after a No to overwriting, the dialog
    // opens again with it instead of the old name.
    name = SplitPath(path).baseName + SplitPath(path).extension;
    // The window's own file is left out here because Write asks about it through MayOverwrite, and
    // then only if it has changed on disk.
    if (path != fileName_ && io::Exists(path) &&
        MessageBox(MessageText(kOverwriteQuestion), MessageText(kOverwriteCaption),
                   kMbYesNo | kMbIconQuestion) != kIdYes) {
      continue;  // another name, then
    }
    if (!Write(path)) return false;
    // The name changes only after the write succeeded; after a failure the window still belongs to
    // its former file.
    fileName_ = path;
    UpdateCaption();
    return true;
  }
}

bool AsciiEditorWindow::Write(const std::string& path) {
  if (path == fileName_ && !MayOverwrite()) return false;
  io::FileIdentity saved;
  if (!SaveTextFile(path, EditorText(), &saved)) return false;
  // Without the new identity, the next save would take this window's own write for a change by
  // another program.
  onDisk_ = saved;
  edit_->document()->setModified(false);
  return true;
}

bool AsciiEditorWindow::MayOverwrite() {
  const io::FileIdentity now = io::IdentityOf(fileName_);
  if (!now.Exists() || now == onDisk_) return true;  // a file that went is simply written anew
  Activate();
  Beep();
  return MessageBox(MessageText(kChangedOnDisk) + "\n\n" + fileName_, MessageText(kWarningCaption),
                    kMbYesNo | kMbIconQuestion) == kIdYes;
}

void AsciiEditorWindow::Print() { PrintEditorLines(TextLines(EditorText())); }

void AsciiEditorWindow::Copy() {
  if (edit_->textCursor().hasSelection()) ui::SetClipboardText(MarkedText(kEditorEditId));
}

void AsciiEditorWindow::Paste() {
  const std::optional<std::string> text = ui::ClipboardText();
  // The clipboard gives Windows-1252 bytes, so the edit's conversion is not needed; CR LF is
  // turned into single line breaks, and a selection is replaced.
  if (text) edit_->insertPlainText(ShownText(*text));
}

void AsciiEditorWindow::DeleteSelection() {
  QTextCursor cursor = edit_->textCursor();
  if (cursor.hasSelection()) {
    cursor.removeSelectedText();
  } else {
    // Without a selection this removes the character after the caret, as the Del key does; at the
    // end of the text nothing happens.
    cursor.deleteChar();
  }
  edit_->setTextCursor(cursor);
}

// The removal is an ordinary edit: it can be undone, marks the text as changed and leaves the file
// name in place.
void AsciiEditorWindow::ClearAll() {
  QTextCursor cursor(edit_->document());
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  edit_->setTextCursor(cursor);
}

void AsciiEditorWindow::Find() {
  // The dialog fills search_, which stays afterwards, so that Next can repeat the search. After a
  // Replace dialog, Next repeats the replacing as well.
  if (RunFindDialog(this, search_) == ui::kCommandOk) RunSearch();
}

void AsciiEditorWindow::Replace() {
  if (RunReplaceDialog(this, search_) == ui::kCommandOk) RunSearch();
}

void AsciiEditorWindow::Next() {
  if (search_.find.empty()) {
    Find();
  } else {
    RunSearch();
  }
}

void AsciiEditorWindow::RunSearch() {
  if (!search_.replacing) {
    FindNext();
  } else if (search_.replaceAll) {
    ReplaceAll();
  } else {
    ReplaceNext();
  }
}

void AsciiEditorWindow::Select(size_t start, size_t length) {
  QTextCursor cursor(edit_->document());
  // The anchor is set at the start and the caret at the end, so the selection covers the place and
  // the caret stands behind it.
  cursor.setPosition(static_cast<int>(start));
  cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
  edit_->ensureCursorVisible();
}

bool AsciiEditorWindow::FindNext() {
  // The search goes on behind the selection, so a place just found is not found again. In "abab"
  // with the caret at the start, "ab" is selected at 0, then at 2; the third search starts at 4
  // and reports no match.
  const size_t from = static_cast<size_t>(edit_->textCursor().selectionEnd());
  const size_t found = FindText(EditorText(), search_.find, from, search_.matchCase);
  if (found == std::string::npos) {
    ShowMessage(kNoMatchesText, kNoMatchesCaption);
    return false;
  }
  Select(found, search_.find.size());
  return true;
}

int AsciiEditorWindow::AskReplace() {
  return MessageBox("Do you want to replace this occurrence ?", "Replace",
                    kMbYesNoCancel | kMbIconQuestion);
}

void AsciiEditorWindow::ReplaceNext() {
  if (!FindNext()) return;
  if (search_.prompt && AskReplace() != kIdYes) return;
  // Types over the place FindNext selected. The caret ends behind the new text, so the next search
  // does not look into the replacement.
  edit_->insertPlainText(ToQt(search_.replace));
}

void AsciiEditorWindow::ReplaceAll() {
  // The places are found in the text as it was: what follows a replaced place is unchanged, and
  // lies as much farther on as the replacements so far have made the text longer.
  const TextFinder finder(EditorText(), search_.find, search_.matchCase);
  const size_t length = search_.find.size();
  const QString replacement = ToQt(search_.replace);
  // Signed, because a shorter replacement moves the later places back.
  const std::ptrdiff_t growth = std::ssize(search_.replace) - std::ssize(search_.find);
  // The question boxes and PumpMessages let events run in the middle of the loop; an edit made
  // then would make the offsets wrong.
  const BusyGuard guard(*this);
  // Without questions in between, the whole replacement is one step to undo.
  QTextCursor cursor(edit_->document());
  if (!search_.prompt) cursor.beginEditBlock();
  std::int64_t lastRepaint = ui::TickCount();
  std::ptrdiff_t moved = 0;
  bool found = false;
  for (size_t at = finder.Find(0); at != std::string::npos; at = finder.Find(at + length)) {
    found = true;
    // With "a" replaced by "bcd" in "a-a-a", growth is 2: the places 0, 2 and 4 of the old text
    // are visited at 0, 4 and 8.
    const auto position = static_cast<size_t>(static_cast<std::ptrdiff_t>(at) + moved);
    if (search_.prompt) {
      Select(position, length);
      const int answer = AskReplace();
      // A place left alone does not lengthen the text, so moved must not grow. The loop still
      // steps past it.
      if (answer == kIdNo) continue;
      // Cancel ends the run, but the replacements already made stay.
      if (answer != kIdYes) break;
      edit_->insertPlainText(replacement);
    } else {
      cursor.setPosition(static_cast<int>(position));
      cursor.setPosition(static_cast<int>(position + length), QTextCursor::KeepAnchor);
      cursor.insertText(replacement);
      if (ui::TickCount() - lastRepaint >= kRepaintIntervalMs) {
        // The edit lays out what changed when the step ends; the next part joins it again.
        cursor.endEditBlock();
        edit_->setTextCursor(cursor);
        ui::PumpMessages();
        // Read again after the pumping, so that the time spent on painting does not count toward
        // the next interval.
        lastRepaint = ui::TickCount();
        cursor.joinPreviousEditBlock();
      }
    }
    moved += growth;
  }
  if (!search_.prompt) {
    cursor.endEditBlock();
    if (found) {
      edit_->setTextCursor(cursor);  // after the last place replaced, as with the questions
      edit_->ensureCursorVisible();
    }
  }
  if (!found) ShowMessage(kNoMatchesText, kNoMatchesCaption);
}

// The destructor undoes this on every way out of ReplaceAll. Guards must not be nested, since the
// inner one would clear busy_ for the outer; the check in Command keeps a second Replace all from
// starting.
AsciiEditorWindow::BusyGuard::BusyGuard(AsciiEditorWindow& window) : window_(window) {
  window_.busy_ = true;
  window_.edit_->setReadOnly(true);
  static_cast<QMainWindow*>(window_.Widget())->menuBar()->setEnabled(false);
}

AsciiEditorWindow::BusyGuard::~BusyGuard() {
  static_cast<QMainWindow*>(window_.Widget())->menuBar()->setEnabled(true);
  window_.edit_->setReadOnly(false);
  window_.busy_ = false;
}

std::string AsciiEditorWindow::ItemText(int id) const {
  return HasItem(id) ? FileBytesFromEditorText(EditorText()) : std::string();
}

bool AsciiEditorWindow::TypeItem(int id, std::string_view text) {
  if (!HasItem(id)) return false;
  edit_->setFocus(Qt::MouseFocusReason);
  edit_->selectAll();
  // Inserted as an edit, not loaded: the text counts as changed and the step can be undone.
  edit_->insertPlainText(ShownText(text));
  return true;
}

bool AsciiEditorWindow::InsertItem(int id, std::string_view text) {
  if (!HasItem(id)) return false;
  edit_->setFocus(Qt::MouseFocusReason);
  edit_->insertPlainText(ShownText(text));
  return true;
}

bool AsciiEditorWindow::MarkItem(int id, std::string_view text) {
  if (!HasItem(id)) return false;
  // The length must be that of the form the document has: "a", CR LF, "b" is four bytes from a
  // script but three characters in the edit. Case has to match.
  const std::string wanted = EditorTextFromBytes(text);
  const size_t at = wanted.empty() ? 0 : FindText(EditorText(), wanted, 0, true);
  if (at == std::string::npos) return false;
  edit_->setFocus(Qt::MouseFocusReason);
  Select(at, wanted.size());
  return true;
}

std::string AsciiEditorWindow::MarkedText(int id) const {
  if (!HasItem(id)) return {};
  // Qt separates the lines of a selected text with a paragraph separator instead of '\n', so
  // WithLineFeeds has to come before the conversion to Windows-1252.
  return FileBytesFromEditorText(FromQt(ui::WithLineFeeds(edit_->textCursor().selectedText())));
}

bool AsciiEditorWindow::FocusItem(int id) {
  if (!HasItem(id)) return false;
  edit_->setFocus(Qt::OtherFocusReason);
  return true;
}

bool AsciiEditorWindow::KeyItem(int id, std::string_view key) {
  if (!HasItem(id)) return false;
  // Stands for no key found; a name that is neither one of the three below nor in the table leaves
  // it so, and nothing is sent.
  QKeyCombination combination(Qt::Key_unknown);
  QString text;
  if (key == "enter") {
    combination = QKeyCombination(Qt::Key_Return);
    text = QStringLiteral("\r");
  } else if (key == "escape") {
    combination = QKeyCombination(Qt::Key_Escape);
    text = QString(QChar(27));
  } else if (key == "tab") {
    combination = QKeyCombination(Qt::Key_Tab);
    text = QStringLiteral("\t");
  } else {
    for (const Accelerator& accelerator : kAccelerators) {
      if (key == accelerator.name) combination = accelerator.key;
    }
    if (combination.key() == Qt::Key_unknown) return false;
  }
  edit_->setFocus(Qt::OtherFocusReason);
  QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);
  // The event is handled before sendEvent returns, so a command the key starts has finished by
  // then, including a dialog it opens. sendEvent does not take ownership, which is why the event
  // can live on the stack.
  QApplication::sendEvent(edit_, &press);
  QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers(), text);
  QApplication::sendEvent(edit_, &release);
  return true;
}

bool AsciiEditorWindow::ChooseMenuItem(std::string_view menu, std::string_view item) {
  const QMenuBar* bar = static_cast<QMainWindow*>(Widget())->menuBar();
  for (const QAction* menuAction : bar->actions()) {
    if (menuAction->text() != ToQt(menu) || !menuAction->menu()) continue;
    for (QAction* action : menuAction->menu()->actions()) {
      // The comparison leaves out the key text after the tab but keeps the ampersand, so "&Print"
      // matches and "Print" does not.
      if (action->isSeparator() || action->text().section(u'\t', 0, 0) != ToQt(item)) continue;
      if (!action->isEnabled() || !menuAction->isEnabled()) return false;
      action->trigger();
      return true;
    }
  }
  return false;
}

std::vector<std::string> AsciiEditorWindow::Dump() const {
  std::string line = std::to_string(kEditorEditId) + " edit";
  line += edit_->isEnabled() ? " enabled" : " disabled";
  if (edit_->hasFocus()) line += " focus";
  if (IsChanged()) line += " changed";
  // The line reads, for example, 200 edit enabled focus changed, followed by the quoted text with
  // CR LF line breaks.
  std::vector<std::string> lines{line + " " + ui::Quoted(ItemText(kEditorEditId))};
  const QMenuBar* bar = static_cast<QMainWindow*>(Widget())->menuBar();
  for (const QAction* menuAction : bar->actions()) {
    if (!menuAction->menu()) continue;
    std::string menu = "menu " + ui::Quoted(FromQt(menuAction->text()));
    for (const QAction* action : menuAction->menu()->actions()) {
      menu += " ";
      // A separator shows as "-", and an item shows with its tab and key text, unlike the form
      // ChooseMenuItem takes.
      menu += action->isSeparator() ? "-" : ui::Quoted(FromQt(action->text()));
      if (!action->isSeparator() && !action->isEnabled()) menu += " disabled";
    }
    lines.push_back(std::move(menu));
  }
  return lines;
}

AsciiEditorWindow* OpenAsciiEditor() {
  // The connection is made once for the whole program; further windows find the flag set.
  static bool releasedAtQuit = false;
  if (!releasedAtQuit) {
    // The windows go while the application that their widgets need still exists.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { Editors().clear(); });
    releasedAtQuit = true;
  }
  auto& editors = Editors();
  AsciiEditorWindow* window = editors.emplace_back(std::make_unique<AsciiEditorWindow>()).get();
  window->SetClosedHandler([window] {
    // Not at once: the window is still inside its own close.
    QTimer::singleShot(0, qApp, [window] {
      // The pointer is only compared, not followed, so nothing happens if the list was already
      // emptied at quit.
      std::erase_if(Editors(), [window](const auto& editor) { return editor.get() == window; });
    });
  });
  window->Show();
  return window;
}

std::vector<AsciiEditorWindow*> OpenAsciiEditors() {
  std::vector<AsciiEditorWindow*> open;
  for (const auto& editor : Editors()) {
    // A closed window stays in the list until its timer has run, so it has to be left out here.
    if (editor->IsOpen()) open.push_back(editor.get());
  }
  return open;
}

bool CanCloseAsciiEditors() {
  for (AsciiEditorWindow* editor : OpenAsciiEditors()) {
    // The first refusal ends the questions. Texts saved before it stay saved, and no window is
    // closed here.
    if (!editor->CanClear()) return false;
  }
  return true;
}

}  // namespace litdex
