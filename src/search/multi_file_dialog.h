#pragma once
// Lets the user pick, in one directory, the datafiles a search goes through.

#include <string>
#include <vector>

#include "ui/dialog.h"

namespace litdex {

// Full paths of the datafiles to search, in the order they were listed.
using SearchFileList = std::vector<std::string>;

class MultiFileDialog : public ui::Dialog {
 public:
  // Ok appends the chosen datafiles to `files` and ends with 1; Cancel ends with 2.
  MultiFileDialog(ui::Window* parent, SearchFileList& files);

  // The directory listed, ending in '/'.
  const std::string& Directory() const { return directory_; }

 protected:
  void SetupWindow() override;

 private:
  void Fill();
  void LineDoubleClicked();
  void Ok();
  void Help();

  SearchFileList& files_;
  std::string directory_;
};

// Starts in the datafile directory of the settings, or the working directory when it has none.
int RunMultiFileDialog(ui::Window* parent, SearchFileList& files);

}  // namespace litdex
