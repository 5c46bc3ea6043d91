#pragma once
// The file-name dialog: a name field, the directory shown, its files matching a mask and its
// subdirectories. A typed pattern or directory changes what the lists show; a file name is
// made a full path and handed to the caller.

#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog.h"

namespace litdex::ui {

// The controls every file dialog template has, besides "&Ok" (1) and "&Cancel" (2).
inline constexpr int kFileNameId = 100;
inline constexpr int kFileDirectoryId = 101;
inline constexpr int kFileListId = 102;
inline constexpr int kDirectoryListId = 103;
inline constexpr int kFileNameLimit = 79;

// What a file dialog lists of a directory: the files that match the mask (ignoring the case of
// A to Z; "*.*" names every file) and the subdirectories, hidden ones left out, sorted by name.
struct DirectoryListing {
  std::vector<std::string> files;
  std::vector<std::string> directories;
};
DirectoryListing ListForDialog(const std::string& directory, std::string_view mask);

// Shows a directory in a static text; one too long for its line loses its start, so that the
// names nearest stay in view.
void ShowDirectoryText(Dialog& dialog, int id, const std::string& directory);

class FileDialog : public Dialog {
 public:
  // `path` holds the initial mask: a directory (absolute, or relative to the current directory)
  // and a pattern, such as "/home/ann/lit/*.lxf". When a name is accepted it receives the file's
  // full path, in the case it was typed; otherwise it is left as it was.
  FileDialog(Window* parent, const DialogTemplate& dialogTemplate, std::string& path);

 protected:
  void SetupWindow() override;
  // Accepts the name field: see Interpret.
  bool CanClose() override;
  // "&Ok", Enter, and a double-click on a file: ends the dialog with 1 when the name is accepted.
  virtual void Ok();

  // Shows the files of the current directory that match `pattern`, which the name field then
  // holds, selected; a file name typed without an extension gets the pattern's.
  void SetMask(std::string_view pattern);

 private:
  // A pattern ("*.txt", "../old/*.lxf") or a directory ("old", "..", "/home/ann/") changes the
  // lists and is not accepted; a beep says that the directory does not exist. Anything else is
  // a file name: it is accepted as a full path, with the mask's extension when it has none.
  bool Interpret(std::string_view typed);
  void ChangeTo(const std::string& directory, std::string_view pattern);
  void FillLists();
  // The name field's text selected, so that typing replaces it.
  void SelectName();

  void FileSelected();
  void DirectorySelected();
  void DirectoryDoubleClicked();

  std::string& path_;
  std::string directory_;  // absolute, ends in '/'
  std::string mask_;
  std::string extension_;  // added to a name without one; empty when the mask's has a wildcard
};

}  // namespace litdex::ui
