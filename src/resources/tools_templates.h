#pragma once
// The templates of erasing doubles and of find and replace, with the ids of their controls.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kDoublesTemplate;      // "DOUBLES"
extern const ui::DialogTemplate kDoubleFoundTemplate;  // "DBFOUND"
extern const ui::DialogTemplate kFindTemplate;         // "FIND"

namespace doubles {
inline constexpr int kAbstract = 202;
inline constexpr int kTitle = 203;
inline constexpr int kAuthor = 204;
inline constexpr int kJournal = 205;
inline constexpr int kNumber = 206;
inline constexpr int kConfirmation = 261;
inline constexpr int kStart = 1;
inline constexpr int kHelp = 905;
inline constexpr int kErased = 923;
}  // namespace doubles

namespace dbfound {
// The first record's texts are 101 to 107, the second's 201 to 207, in this order.
inline constexpr int kFirstNumber = 101;
inline constexpr int kSecondNumber = 201;
inline constexpr int kRows = 7;
inline constexpr int kDeleteFirst = 108;
inline constexpr int kDeleteSecond = 109;
}  // namespace dbfound

namespace find {
inline constexpr int kFind = 908;
inline constexpr int kReplacement = 909;
inline constexpr int kReplacements = 911;
inline constexpr int kIgnoreCase = 912;
// Author, Year, Title, Journal, Keywords, Number, Abstract.
inline constexpr int kFirstField = 913;
inline constexpr int kFieldCount = 7;
inline constexpr int kHelp = 905;
}  // namespace find

}  // namespace litdex
