#include "resources/keywords_templates.h"

namespace litdex {

using namespace ui;  // NOLINT: template tables read best with the short helper names

const DialogTemplate kKeywordCheckTemplate{
    "KWCHECK",
    "Keyword checker",
    {24, 24, 266, 146},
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
        ListBox(kwcheck::kList, {166, 6, 92, 134}),
    },
    "bordlg",
};

const DialogTemplate kKeywordSelectTemplate{
    "KWLIST",
    "Keyword list",
    {24, 24, 220, 152},
    {
        Edit(kwlist::kSearch, {8, 8, 126, 14}, 40),
        ListBox(kwlist::kList, {8, 26, 126, 120}),
        DefaultButton(kwlist::kInsertAndClose, "&Insert and close", {142, 8, 70, 14}),
        PushButton(kwlist::kInsert, "I&nsert", {142, 26, 70, 14}),
        PushButton(2, "&Cancel", {142, 44, 70, 14}),
        PushButton(kwlist::kHelp, "&Help", {142, 62, 70, 14}),
    },
    "bordlg",
};

}  // namespace litdex
