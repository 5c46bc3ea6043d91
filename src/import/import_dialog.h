#pragma once
// The import command: the IMPORT dialog names a source file and its kind, then the MEDLINE or
// DSI importer or the datafile merge appends its records to the open datafile.

#include <string>

#include "ui/file_dialog.h"

namespace litdex {

// Result codes of the import dialog besides Cancel (2).
inline constexpr int kImportDsi = 4;
inline constexpr int kImportAllRecords = 5;
inline constexpr int kImportDsiChecked = 6;
inline constexpr int kImportChooseRecords = 7;
inline constexpr int kImportMedline = 8;
// Our own file types after those: PubMed MEDLINE text, RIS and BibTeX.
inline constexpr int kImportPubmed = 9;
inline constexpr int kImportRis = 10;
inline constexpr int kImportBibtex = 11;

class ImportDialog : public ui::FileDialog {
 public:
  // `path` holds the initial mask and receives the chosen file's full path.
  ImportDialog(ui::Window* parent, std::string& path);

 protected:
  void SetupWindow() override;
  // Ends the dialog with the code of the file type, whether a name was accepted or not.
  void Ok() override;

 private:
  void FileTypeChanged();
  void Help();
};

// The main window's import command, for an open datafile. True when an importer ran (the main
// window is then brought up to date by the caller).
bool RunImportCommand(ui::Window* mainWindow);

}  // namespace litdex
