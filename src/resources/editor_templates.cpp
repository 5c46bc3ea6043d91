/*
 * Holds the ASCII editor's menu and its find and replace dialogs as constant data. Including the
 * header matters beyond the ids: its extern declarations give these constants external linkage,
 * which a const at namespace scope lacks by default.
 */
#include "resources/editor_templates.h"

namespace litdex {

using namespace ui;  // NOLINT: template tables read best with the short helper names

// Access keys differ within each menu: Cut has C, so Copy takes o and Clear All takes l.
const std::vector<MenuTemplate> kFileCommandsMenu{
    {"&File",
     {
         {kEditorNew, "&New", ""},
         {kEditorOpen, "&Open...", ""},
         {kEditorSave, "&Save", ""},
         {kEditorSaveAs, "Save &As...", ""},
         {0, "", ""},
         {kEditorExit, "E&xit", ""},
     }},
    {"&Edit",
     {
         {kEditorUndo, "&Undo", "Alt+BkSp"},
         {kEditorCut, "&Cut", "Shift+Del"},
         {kEditorCopy, "C&opy", "Ctrl+Ins"},
         {kEditorPaste, "&Paste", "Shift+Ins"},
         {kEditorDelete, "&Delete", "Del"},
         {kEditorClearAll, "C&lear All", "Ctrl+Del"},
     }},
    {"&Search",
     {
         {kEditorFind, "&Find...", ""},
         {kEditorReplace, "&Replace...", ""},
         {kEditorNext, "&Next", "F3"},
     }},
};

// The search text and the case box have the same ids as in kReplaceTextTemplate, so the same code
// can read them from either dialog.
const DialogTemplate kFindTextTemplate{
    "FINDTEXT",
    "Find",
    {40, 40, 230, 46},
    {
        StaticText(-1, "&Find what:", {6, 8, 50, 10}),
        Edit(kSearchTextId, {58, 6, 112, 12}),
        CheckBox(kMatchCaseId, "Case &sensitive", {58, 26, 112, 12}),
        DefaultButton(1, "&Ok", {178, 6, 46, 14}),
        PushButton(2, "&Cancel", {178, 24, 46, 14}),
    },
    "bordlg",
};

// Windows passes a label's access key on to the next control that takes the focus, so each label
// stands directly before its field.
const DialogTemplate kReplaceTextTemplate{
    "REPLACETEXT",
    "Replace",
    {40, 40, 230, 94},
    {
        StaticText(-1, "&Find what:", {6, 8, 50, 10}),
        Edit(kSearchTextId, {58, 6, 112, 12}),
        StaticText(-1, "Re&place with:", {6, 26, 50, 10}),
        Edit(kReplaceTextId, {58, 24, 112, 12}),
        CheckBox(kMatchCaseId, "Case &sensitive", {58, 44, 112, 12}),
        CheckBox(kReplaceAllId, "Replace &all", {58, 58, 112, 12}),
        CheckBox(kPromptOnReplaceId, "P&rompt on replace", {58, 72, 112, 12}),
        DefaultButton(1, "&Ok", {178, 6, 46, 14}),
        PushButton(2, "&Cancel", {178, 24, 46, 14}),
    },
    "bordlg",
};

}  // namespace litdex
