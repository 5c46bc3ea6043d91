#pragma once
// The ASCII editor's resources: its menu, the templates of its find and replace dialogs, and
// the ids it shares with them.

#include <string>
#include <vector>

#include "ui/dialog_template.h"

namespace litdex {

// Commands of the menu "FILECOMMANDS", and the print command the editor adds to it.
inline constexpr int kEditorUndo = 24325;
inline constexpr int kEditorCut = 24320;
inline constexpr int kEditorCopy = 24321;
inline constexpr int kEditorPaste = 24322;
inline constexpr int kEditorDelete = 24323;
inline constexpr int kEditorClearAll = 24324;
inline constexpr int kEditorFind = 24326;
inline constexpr int kEditorReplace = 24327;
inline constexpr int kEditorNext = 24328;
inline constexpr int kEditorNew = 24329;
inline constexpr int kEditorOpen = 24330;
inline constexpr int kEditorSave = 24333;
inline constexpr int kEditorSaveAs = 24334;
inline constexpr int kEditorExit = 24340;
inline constexpr int kEditorPrint = 900;

struct MenuItemTemplate {
  int command = 0;  // 0: a separator
  std::string text;
  std::string accelerator;  // the key text shown after the item's text
};

struct MenuTemplate {
  std::string text;
  std::vector<MenuItemTemplate> items;
};

extern const std::vector<MenuTemplate> kFileCommandsMenu;  // "FILECOMMANDS"

// The find and replace dialogs ("FINDTEXT", "REPLACETEXT").
inline constexpr int kSearchTextId = 101;
inline constexpr int kMatchCaseId = 102;
inline constexpr int kReplaceTextId = 103;
inline constexpr int kReplaceAllId = 104;
inline constexpr int kPromptOnReplaceId = 105;

extern const ui::DialogTemplate kFindTextTemplate;
extern const ui::DialogTemplate kReplaceTextTemplate;

}  // namespace litdex
