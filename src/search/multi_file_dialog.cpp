/*
 * Lets the user walk through directories and pick several datafiles at once, whose full paths are
 * appended to the caller's list. SetupWindow settles the starting directory and Fill lists it; a
 * double-click on a bracketed line changes the directory and fills the list again. The current
 * directory is kept as an absolute path ending in a slash, because paths are built by plain
 * concatenation. Ok turns the selected lines into paths.
 */
#include "search/multi_file_dialog.h"

#include <string_view>

#include "app/app_state.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "resources/search_templates.h"
#include "ui/file_dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr std::string_view kPattern = "*.lxf";
constexpr std::string_view kParentLine = "[..]";
constexpr size_t kMostSelectedLines = 10000;

// Subdirectories are listed in brackets. A datafile's name cannot look like one, as it ends in
// ".lxf", whatever brackets it holds otherwise.
bool IsDirectoryLine(std::string_view line) {
  // The size test comes first because front() and back() need a non-empty string; it also keeps a
  // lone "[" from counting.
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Needs the trailing slash: the search starts before it, so "/a/b/" finds the slash at 2 and gives
// "/a/".
std::string ParentOf(const std::string& directory) {
  const size_t slash = directory.find_last_of('/', directory.size() - 2);
  return slash == std::string::npos ? directory : directory.substr(0, slash + 1);
}

}  // namespace

MultiFileDialog::MultiFileDialog(ui::Window* parent, SearchFileList& files)
    : Dialog(parent, kMultFilesTemplate), files_(files) {
  OnDoubleClicked(multfiles::kList, &MultiFileDialog::LineDoubleClicked);
  OnClicked(ui::kCommandOk, &MultiFileDialog::Ok);
  OnClicked(multfiles::kHelp, &MultiFileDialog::Help);
  ShowNames(multfiles::kDirectory);
  ShowNames(multfiles::kList);
}

void MultiFileDialog::SetupWindow() {
  Dialog::SetupWindow();
  CentreOnScreen();
  const AppState& app = App();
  directory_ = app.settings.datafileDirectory.Empty() ? app.workingDirectory
                                                      : app.settings.datafileDirectory.Get();
  if (directory_.empty() || directory_.front() != '/') {
    directory_ = io::CurrentDirectory() + directory_;
  }
  directory_ = WithSeparator(directory_);
  Fill();
}

void MultiFileDialog::Fill() {
  const ui::ScopedHourglass hourglass;
  ShowDirectoryText(*this, multfiles::kDirectory, directory_);
  ui::ListControl list = List(multfiles::kList);
  list.Clear();
  const ui::DirectoryListing listing = ui::ListForDialog(directory_, kPattern);
  // The root has no parent to go to.
  if (directory_ != "/") list.Add(kParentLine);
  for (const std::string& name : listing.directories) list.Add("[" + name + "]");
  for (const std::string& name : listing.files) list.Add(name);
}

void MultiFileDialog::LineDoubleClicked() {
  const ui::ListControl list = List(multfiles::kList);
  const std::string line = list.Text(list.CaretLine());
  if (!IsDirectoryLine(line)) return;  // a datafile
  // Tested before the general case, since "[..]" is a directory line too and would otherwise
  // append "../".
  if (line == kParentLine) {
    directory_ = ParentOf(directory_);
  } else {
    // With "/data/", the line "[old]" gives "/data/old/".
    directory_ += line.substr(1, line.size() - 2) + "/";
  }
  Fill();
}

void MultiFileDialog::Ok() {
  const ui::ListControl list = List(multfiles::kList);
  std::vector<int> selected = list.SelectedLines();
  // The cap counts directory lines too, as they are skipped only afterwards.
  if (selected.size() > kMostSelectedLines) selected.resize(kMostSelectedLines);
  for (int line : selected) {
    const std::string text = list.Text(line);
    if (!IsDirectoryLine(text)) files_.push_back(directory_ + text);
  }
  // Selecting only directories adds nothing, so a list that came in empty keeps the dialog open.
  if (files_.empty()) {
    Beep(0);
    return;
  }
  EndDialog(ui::kCommandOk);
}

void MultiFileDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Select multiple files"); }

int RunMultiFileDialog(ui::Window* parent, SearchFileList& files) {
  MultiFileDialog dialog(parent, files);
  return dialog.Execute();
}

}  // namespace litdex
