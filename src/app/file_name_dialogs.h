#pragma once
// The two file-name dialogs the commands ask names with: OPENFILE for an existing file, STOREFILE
// for a file to write. `buffer` holds the initial mask (a directory followed by a pattern such as
// "*.lxf") and receives the chosen file's full path.

#include <string>

namespace litdex {

namespace ui {
class Window;
}

enum class OpenFileVariant { kDatafile, kKeywordFile };

// The dialog ends with 3 when "&Ok" was pressed, whether a name was accepted or not, and with 2
// on Cancel. A buffer that still holds a "*" tells that no name was accepted.
int RunOpenFileDialog(ui::Window* parent, OpenFileVariant variant, std::string& buffer);

// Values of App().fileDialogMode, which picks the STOREFILE dialog's caption and mask. Any other
// value leaves the dialog without a caption and the buffer's mask as it is.
inline constexpr int kStoreKeywordFile = 1;
inline constexpr int kStoreConversionData = 2;
inline constexpr int kStoreExportData = 3;
inline constexpr int kStoreSearchDatafile = 4;
inline constexpr int kStoreIndexList = 5;
inline constexpr int kStorePdfFile = 6;  // the PDF printer's file

// Ends with 1 and the chosen full path in the buffer, or with 2 on Cancel.
int RunStoreFileDialog(ui::Window* parent, std::string& buffer);

}  // namespace litdex
