#pragma once
// The templates of the record input dialog and the three small dialogs it runs, with the ids of
// their controls.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kAddTemplate;         // "ADD"
extern const ui::DialogTemplate kIncompleteTemplate;  // "INCOMPLETE"
extern const ui::DialogTemplate kUnusedTemplate;      // "UNUSED"
extern const ui::DialogTemplate kAbstractTemplate;    // "ABSTRACT"

namespace add {
inline constexpr int kNumber = 460;
inline constexpr int kAuthors = 131;
inline constexpr int kYear = 132;
inline constexpr int kTitle = 133;
inline constexpr int kJournal = 134;
inline constexpr int kFirstKeyword = 135;  // keywords 1 to 10 are 135 to 144
inline constexpr int kArticle = 461;       // types 1 to 5 are 461 to 465
inline constexpr int kStatusIn = 466;      // statuses 1 and 2 are 466 and 467
inline constexpr int kFileName = 158;
inline constexpr int kRecordCount = 145;
inline constexpr int kMode = 146;
inline constexpr int kHighestNumber = 468;
inline constexpr int kAbstract = 560;
inline constexpr int kKeyword = 147;
inline constexpr int kUnused = 148;
inline constexpr int kHelp = 905;
}  // namespace add

namespace incomplete {
inline constexpr int kLeaveBlank = 103;
inline constexpr int kAnonymous = 104;
inline constexpr int kUnknown = 105;
inline constexpr int kHelp = 905;
}  // namespace incomplete

namespace unused {
inline constexpr int kFirst = 101;
inline constexpr int kLast = 102;
inline constexpr int kNumbers = 103;
inline constexpr int kUseNumber = 104;
inline constexpr int kSearch = 1;
}  // namespace unused

namespace abstract {
inline constexpr int kText = 561;
inline constexpr int kPaste = 562;
inline constexpr int kCopy = 563;
inline constexpr int kHelp = 905;
}  // namespace abstract

}  // namespace litdex
