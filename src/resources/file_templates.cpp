/*
 * Builds the four file-name dialogs from one function, so that a change of layout reaches them
 * all, and the import dialog that extends it as well. The open and store templates leave the
 * caption empty, while the two text templates bring their own.
 */
#include "resources/file_templates.h"

#include "ui/file_dialog.h"

namespace litdex {

using namespace ui;  // NOLINT: template tables read best with the short helper names

// Every file dialog shares one layout; their captions are set when they open.
std::vector<ControlTemplate> FileDialogControls(const char* okText) {
  // Three columns with gaps of 6: the files end at 6 + 100 = 106, the directories run from 112 to
  // 192, and the buttons from 198 to 244 of 250.
  return {
      StaticText(-1, "File &name:", {6, 7, 44, 10}),
      Edit(kFileNameId, {52, 5, 192, 12}, kFileNameLimit),
      StaticText(-1, "Directory:", {6, 21, 44, 10}),
      StaticText(kFileDirectoryId, "", {52, 21, 192, 10}),
      StaticText(-1, "&Files:", {6, 35, 100, 10}),
      ListBox(kFileListId, {6, 45, 100, 94}),
      StaticText(-1, "&Directories:", {112, 35, 80, 10}),
      ListBox(kDirectoryListId, {112, 45, 80, 94}),
      DefaultButton(kCommandOk, okText, {198, 45, 46, 14}),
      PushButton(kCommandCancel, "&Cancel", {198, 63, 46, 14}),
      PushButton(905, "&Help", {198, 81, 46, 14}),
  };
}

const DialogTemplate kOpenFileTemplate{
    "OPENFILE", "", {0, 0, 250, 145}, FileDialogControls("&Ok"), "bordlglitdex",
};

const DialogTemplate kStoreFileTemplate{
    "STOREFILE", "", {0, 0, 250, 145}, FileDialogControls("&Ok"), "bordlglitdex",
};

const DialogTemplate kTextOpenTemplate{
    "FILEOPEN", "Open a text file", {0, 0, 250, 145}, FileDialogControls("&Ok"), "bordlg",
};

const DialogTemplate kTextSaveTemplate{
    "FILESAVE", "Save text file as", {0, 0, 250, 145}, FileDialogControls("&Ok"), "bordlg",
};

}  // namespace litdex
