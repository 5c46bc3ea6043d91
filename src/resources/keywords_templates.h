#pragma once
// The templates of the keyword dialogs, with the ids of their controls.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kKeywordCheckTemplate;   // "KWCHECK"
extern const ui::DialogTemplate kKeywordSelectTemplate;  // "KWLIST"
extern const ui::DialogTemplate kKeywordEditTemplate;    // "KWEDIT"
extern const ui::DialogTemplate kMakeKeywordsTemplate;   // "MAKEKW"
// "FILECHECK": the keyword check of a whole datafile and the index list generator.
extern const ui::DialogTemplate kFileCheckTemplate;

namespace kwcheck {
inline constexpr int kList = 181;
inline constexpr int kKeyword = 182;
inline constexpr int kReplacement = 186;
inline constexpr int kAdd = 183;
inline constexpr int kReplace = 184;
inline constexpr int kDiscard = 185;
inline constexpr int kHelp = 905;
}  // namespace kwcheck

namespace kwlist {
inline constexpr int kSearch = 172;
inline constexpr int kList = 171;
inline constexpr int kInsertAndClose = 1;
inline constexpr int kInsert = 340;
inline constexpr int kHelp = 905;
}  // namespace kwlist

namespace kwedit {
inline constexpr int kList = 580;
inline constexpr int kAdd = 581;
inline constexpr int kDelete = 582;
inline constexpr int kChange = 583;
inline constexpr int kHelp = 905;
}  // namespace kwedit

namespace makekw {
inline constexpr int kStart = 203;
inline constexpr int kTotal = 205;
inline constexpr int kNew = 206;
inline constexpr int kHelp = 905;
}  // namespace makekw

namespace filecheck {
inline constexpr int kStart = 195;
inline constexpr int kHelp = 905;
}  // namespace filecheck

}  // namespace litdex
