#pragma once
// The templates of the search dialog, the search history and the choice of datafiles to search,
// with the ids of their controls.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kSearchTemplate;     // "SEARCH"
extern const ui::DialogTemplate kHistListTemplate;   // "HISTLIST"
extern const ui::DialogTemplate kMultFilesTemplate;  // "MULTFILES"

namespace search {
inline constexpr int kFirstKey = 211;       // key edits 1 to 5 are 211 to 215
inline constexpr int kFirstField = 69;      // field lists 1 to 5 are 69 to 73
inline constexpr int kFirstOperator = 101;  // group k holds AND, OR, NOT at 98 + 3k to 100 + 3k
inline constexpr int kHistory = 801;
inline constexpr int kSearch = 217;
inline constexpr int kKeyword = 220;
inline constexpr int kHelp = 905;
inline constexpr int kFirstType = 501;  // Article to Other are 501 to 505
inline constexpr int kStatusIn = 506;
inline constexpr int kStatusOut = 507;
inline constexpr int kIgnoreCase = 235;
inline constexpr int kWholeWord = 237;
inline constexpr int kIgnoreAccents = 75;
inline constexpr int kScreen = 221;
inline constexpr int kPrinter = 222;
inline constexpr int kAscii = 226;
inline constexpr int kClipboard = 508;
inline constexpr int kLitdexFile = 510;
inline constexpr int kAsciiName = 295;
inline constexpr int kActiveFile = 511;
inline constexpr int kLoadResult = 556;
inline constexpr int kExit = 236;
inline constexpr int kStatusLine = 202;
inline constexpr int kMatches = 234;
inline constexpr int kRate = 555;
inline constexpr int kGauge = 201;
}  // namespace search

namespace histlist {
inline constexpr int kList = 101;
inline constexpr int kInsert = 102;
inline constexpr int kDelete = 103;
}  // namespace histlist

namespace multfiles {
inline constexpr int kDirectory = 103;
inline constexpr int kList = 102;
inline constexpr int kHelp = 905;
}  // namespace multfiles

}  // namespace litdex
