#pragma once
// The templates of the record input dialog and the three small dialogs it runs, and of the
// record manager, with the ids of their controls.

#include <vector>

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kAddTemplate;         // "ADD"
extern const ui::DialogTemplate kIncompleteTemplate;  // "INCOMPLETE"
extern const ui::DialogTemplate kUnusedTemplate;      // "UNUSED"
extern const ui::DialogTemplate kAbstractTemplate;    // "ABSTRACT"
extern const ui::DialogTemplate kSelectTemplate;      // "SELECT"

// The record manager's search line, list and details (the left 330 of its 408 x 250 dialog
// units), followed by the buttons given.
std::vector<ui::ControlTemplate> WithRecordListAndDetails(
    std::vector<ui::ControlTemplate> buttons);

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

namespace select {
inline constexpr int kSearch = 69;
inline constexpr int kList = 151;
inline constexpr int kEdit = 1;
inline constexpr int kLeave = 2;
inline constexpr int kDelete = 333;
inline constexpr int kConvert = 335;
inline constexpr int kExport = 574;
inline constexpr int kClipboard = 332;
inline constexpr int kPrint = 71;
inline constexpr int kHelp = 905;
inline constexpr int kOptions = 68;
inline constexpr int kSelectAll = 336;
inline constexpr int kSelections = 70;
inline constexpr int kNumber = 258;
inline constexpr int kType = 259;
inline constexpr int kStatus = 260;
inline constexpr int kAuthors = 157;
inline constexpr int kYear = 154;
inline constexpr int kTitle = 155;
inline constexpr int kJournal = 156;
inline constexpr int kAbstract = 72;
inline constexpr int kGauge = 201;
}  // namespace select

}  // namespace litdex
