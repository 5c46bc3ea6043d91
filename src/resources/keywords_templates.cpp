/*
 * Defines the keyword dialogs as constant tables of controls, with positions and sizes in dialog
 * units. The dialog code finds a control by its id, so the ids in a table and the constants of the
 * matching namespace have to change together. Ids need to be unique only within one dialog: 905
 * and 201 come back in several of them.
 */
#include "resources/keywords_templates.h"

namespace litdex {

using namespace ui;  // NOLINT: template tables read best with the short helper names

// The list ends at 166 + 150 = 316, which leaves a margin of 8 in the width of 324; a wider list
// needs a wider dialog. The text kKeyword starts empty.
const DialogTemplate kKeywordCheckTemplate{
    "KWCHECK",
    "Keyword checker",
    {24, 24, 324, 146},
    {
        StaticText(-1, "Keyword not found in list !", {8, 6, 150, 10}),
        StaticText(-1, "Used keyword:", {8, 22, 150, 10}),
        StaticText(kwcheck::kKeyword, "", {8, 32, 150, 10}),
        StaticText(-1, "Replace keyword with:", {8, 48, 150, 10}),
        Edit(kwcheck::kReplacement, {8, 58, 150, 14}, 30),
        PushButton(kwcheck::kAdd, "&Add to list", {8, 84, 72, 14}),
        PushButton(kwcheck::kReplace, "&Replace", {86, 84, 72, 14}),
        // Enter discards: the safe way out, where Replace would empty the keyword.
        DefaultButton(kwcheck::kDiscard, "&Discard", {8, 102, 72, 14}),
        PushButton(kwcheck::kHelp, "&Help", {86, 102, 72, 14}),
        // The keyword lists are as wide as a keyword of 30 characters.
        ListBox(kwcheck::kList, {166, 6, 150, 134}),
    },
    "bordlg",
};

// The default button has id 1 and inserts and closes; the other insert button has an id of its
// own, 340, so that the two can be told apart.
const DialogTemplate kKeywordSelectTemplate{
    "KWLIST",
    "Keyword list",
    {24, 24, 244, 152},
    {
        Edit(kwlist::kSearch, {8, 8, 150, 14}, 40),
        ListBox(kwlist::kList, {8, 26, 150, 120}),
        DefaultButton(kwlist::kInsertAndClose, "&Insert and close", {166, 8, 70, 14}),
        PushButton(kwlist::kInsert, "I&nsert", {166, 26, 70, 14}),
        PushButton(2, "&Cancel", {166, 44, 70, 14}),
        PushButton(kwlist::kHelp, "&Help", {166, 62, 70, 14}),
    },
    "bordlg",
};

// No button is the default here, unlike in the other keyword dialogs.
const DialogTemplate kKeywordEditTemplate{
    "KWEDIT",
    "Manage Keyword list",
    {24, 24, 226, 152},
    {
        ListBox(kwedit::kList, {8, 8, 150, 138}),
        PushButton(kwedit::kAdd, "&Add", {166, 8, 52, 14}),
        PushButton(kwedit::kDelete, "&Delete", {166, 26, 52, 14}),
        PushButton(kwedit::kChange, "C&hange", {166, 44, 52, 14}),
        PushButton(2, "&Cancel", {166, 114, 52, 14}),
        PushButton(kwedit::kHelp, "&Help", {166, 132, 52, 14}),
    },
    "bordlg",
};

// The gauge has no constant in makekw::, so code that moves it must use the same 201. The three
// buttons are 50 wide with gaps of 7: 8 to 58, 65 to 115, 122 to 172.
const DialogTemplate kMakeKeywordsTemplate{
    "MAKEKW",
    "Generate keyword list",
    {24, 24, 180, 82},
    {
        StaticText(-1, "Total keywords:", {8, 8, 78, 10}),
        StaticText(makekw::kTotal, "0", {8, 20, 78, 10}),
        StaticText(-1, "New keywords:", {94, 8, 78, 10}),
        StaticText(makekw::kNew, "--", {94, 20, 78, 10}),
        Gauge(201, {8, 38, 164, 6}),
        DefaultButton(makekw::kStart, "&Start", {8, 58, 50, 14}),
        PushButton(2, "&Cancel", {65, 58, 50, 14}),
        PushButton(makekw::kHelp, "&Help", {122, 58, 50, 14}),
    },
    "bordlg",
};

// Two tasks share this layout, so a change to its ids or controls touches both. The ids 66 and 201
// are written as numbers, as filecheck:: has no names for them.
const DialogTemplate kFileCheckTemplate{
    "FILECHECK",
    "Check keywords in file",
    {24, 24, 180, 66},
    {
        BitmapButton(66, {8, 8, 24, 24}),
        Gauge(201, {40, 17, 132, 6}),
        DefaultButton(filecheck::kStart, "&Start", {8, 42, 50, 14}),
        PushButton(2, "&Cancel", {65, 42, 50, 14}),
        PushButton(filecheck::kHelp, "&Help", {122, 42, 50, 14}),
    },
    "bordlg",
};

}  // namespace litdex
