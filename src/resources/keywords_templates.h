#pragma once
// The templates of the keyword checker and the keyword list, with the ids of their controls.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kKeywordCheckTemplate;   // "KWCHECK"
extern const ui::DialogTemplate kKeywordSelectTemplate;  // "KWLIST"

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

}  // namespace litdex
