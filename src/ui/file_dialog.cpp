/*
 * Turns what the user types or picks into either a new listing or an accepted full path.
 * SetupWindow splits the caller's path into directory_ and a mask and fills the lists. Ok and a
 * double-click on a directory lead to Interpret, which either goes through ChangeTo, SetMask and
 * FillLists and keeps the dialog open, or writes path_ and lets Ok end it. Selecting a line in a
 * list only rewrites the name field.
 */
#include "ui/file_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/text_codec.h"

namespace litdex::ui {
namespace {

constexpr std::string_view kParentEntry = "..";

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != name.npos; }

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The absolute form of `name` taken relative to `directory`: "." and ".." resolved, repeated
// separators merged. A name that ends in '/', "." or ".." keeps a trailing '/'.
std::string Expand(const std::string& directory, std::string_view name) {
  // The two are joined without a separator, so `directory` has to end in '/' for a relative name.
  // An absolute name ignores it.
  const std::string joined =
      !name.empty() && name.front() == '/' ? std::string(name) : directory + std::string(name);
  std::vector<std::string_view> parts;
  bool trailing = false;
  for (size_t start = 0; start <= joined.size();) {
    size_t end = joined.find('/', start);
    if (end == joined.npos) end = joined.size();
    const std::string_view part(joined.data() + start, end - start);
    trailing = part.empty() || part == "." || part == "..";
    if (part == "..") {
      // At the root ".." has nothing to remove and the path stays "/".
      if (!parts.empty()) parts.pop_back();
    } else if (!trailing) {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out = "/";
  for (size_t i = 0; i < parts.size(); ++i) {
    out += parts[i];
    if (i + 1 < parts.size() || trailing) out += '/';
  }
  return out;
}

// As on the system the masks come from, "*.*" names every file, with an extension or without.
bool MatchesMask(std::string_view name, std::string_view mask) {
  return MatchesWildcard(name, mask == "*.*" ? "*" : mask);
}

}  // namespace

DirectoryListing ListForDialog(const std::string& directory, std::string_view mask) {
  DirectoryListing listing;
  std::vector<io::DirEntry> entries;
  // Filling a list is no operation a caller checks: the pending I/O error stays as it was.
  const int pending = io::PendingError();
  io::ListDirectory(directory, entries);
  io::SetError(pending);
  for (const io::DirEntry& entry : entries) {
    // This drops "." and ".." as well as dot files; FillLists adds the parent entry itself.
    // Directories are listed whatever the mask is.
    if (entry.name.front() == '.') continue;  // hidden
    if (entry.isDirectory) {
      listing.directories.push_back(entry.name);
    } else if (MatchesMask(entry.name, mask)) {
      listing.files.push_back(entry.name);
    }
  }
  return listing;
}

void ShowDirectoryText(Dialog& dialog, int id, const std::string& directory) {
  auto* label = qobject_cast<QLabel*>(dialog.Item(id));
  if (!label) return;
  const QString full = QString::fromStdString(NameToUtf8(directory));
  label->setWordWrap(false);
  label->setToolTip(full);
  // The text is cut for the width the label has now; the tool tip keeps the whole path.
  label->setText(QFontMetrics(label->font()).elidedText(full, Qt::ElideLeft, label->width()));
}

// `path` is kept by reference and written on acceptance, so the caller's string must outlive the
// dialog.
FileDialog::FileDialog(Window* parent, const DialogTemplate& dialogTemplate, std::string& path)
    : Dialog(parent, dialogTemplate), path_(path) {
  OnSelectionChanged(kFileListId, &FileDialog::FileSelected);
  OnDoubleClicked(kFileListId, &FileDialog::Ok);
  OnSelectionChanged(kDirectoryListId, &FileDialog::DirectorySelected);
  OnDoubleClicked(kDirectoryListId, &FileDialog::DirectoryDoubleClicked);
  OnClicked(kCommandOk, &FileDialog::Ok);
  for (int id : {kFileNameId, kFileDirectoryId, kFileListId, kDirectoryListId}) ShowNames(id);
}

void FileDialog::SetupWindow() {
  Dialog::SetupWindow();
  SetItemLimit(kFileNameId, kFileNameLimit);
  const size_t slash = path_.rfind('/');
  const size_t nameStart = slash == path_.npos ? 0 : slash + 1;
  const std::string current = io::CurrentDirectory();
  directory_ =
      Expand(current.empty() ? "/" : current, std::string_view(path_).substr(0, nameStart));
  const std::string_view pattern = std::string_view(path_).substr(nameStart);
  FocusItem(kFileNameId);
  SetMask(pattern.empty() ? "*" : pattern);
}

// More than a question: the call may change the lists, or write the accepted path to the caller's
// string.
bool FileDialog::CanClose() { return Interpret(ItemText(kFileNameId)); }

void FileDialog::Ok() {
  if (CanClose()) EndDialog(kCommandOk);
}

void FileDialog::SetMask(std::string_view pattern) {
  mask_ = pattern;
  const std::string extension = SplitPath(mask_).extension;
  // The extension keeps its dot, as it is appended directly: with "*.lxf" a typed "poems" becomes
  // "poems.lxf". With "*.*" nothing is added.
  extension_ = HasWildcards(extension) || extension == "." ? "" : extension;
  SetItemText(kFileNameId, mask_);
  SelectName();
  FillLists();
}

bool FileDialog::Interpret(std::string_view typed) {
  // Blanks around a name are dropped, unless a file or directory here is named with them.
  std::string_view name = Trimmed(typed);
  if (name.size() != typed.size()) {
    const std::string asTyped = Expand(directory_, typed);
    // A name without an extension is also looked up with the mask's, because that is the file it
    // would be accepted as.
    const bool bare = SplitPath(asTyped).extension.empty();
    if (io::Exists(asTyped) || (bare && io::Exists(asTyped + extension_))) name = typed;
  }
  const std::string path = Expand(directory_, name);
  // Patterns are handled before directories and files, so a name with '*' or '?' is never
  // accepted. An empty name expands to directory_ itself and just refills the lists below.
  if (HasWildcards(name)) {
    const size_t nameStart = path.rfind('/') + 1;
    ChangeTo(path.substr(0, nameStart), std::string_view(path).substr(nameStart));
    return false;
  }
  // A final '/' asks for a directory even if none exists, and ChangeTo then beeps. The mask is
  // carried over to the new directory.
  if (path.back() == '/' || io::IsDirectory(path)) {
    ChangeTo(WithSeparator(path), mask_);
    return false;
  }
  // The only write to the caller's string, so a refused or cancelled dialog leaves it alone.
  // Whether the file exists is not checked here.
  path_ = path;
  if (SplitPath(path).extension.empty()) path_ += extension_;
  return true;
}

void FileDialog::ChangeTo(const std::string& directory, std::string_view pattern) {
  // On failure directory_, the mask and the lists stay as they were, and the typed text is
  // selected for another try.
  if (!io::IsDirectory(directory)) {
    Beep();
    SelectName();
    return;
  }
  directory_ = directory;
  SetMask(pattern);
}

void FileDialog::FillLists() {
  ShowDirectoryText(*this, kFileDirectoryId, directory_);
  ListControl files = List(kFileListId);
  ListControl directories = List(kDirectoryListId);
  files.Clear();
  directories.Clear();
  if (directory_ != "/") directories.Add(kParentEntry);
  const DirectoryListing listing = ListForDialog(directory_, mask_);
  for (const std::string& name : listing.directories) directories.Add(name);
  for (const std::string& name : listing.files) files.Add(name);
}

void FileDialog::SelectName() {
  if (auto* edit = qobject_cast<QLineEdit*>(Item(kFileNameId))) edit->selectAll();
}

void FileDialog::FileSelected() {
  const ListControl files = List(kFileListId);
  if (files.Selection() >= 0) SetItemText(kFileNameId, files.Text(files.Selection()));
}

void FileDialog::DirectorySelected() {
  const ListControl directories = List(kDirectoryListId);
  if (directories.Selection() >= 0) {
    SetItemText(kFileNameId, directories.Text(directories.Selection()) + "/" + mask_);
  }
}

void FileDialog::DirectoryDoubleClicked() {
  const ListControl directories = List(kDirectoryListId);
  // The final '/' makes Interpret treat the text as a directory or a pattern, so it returns false
  // and there is no result to act on.
  if (directories.Selection() >= 0) Interpret(directories.Text(directories.Selection()) + "/");
}

}  // namespace litdex::ui
