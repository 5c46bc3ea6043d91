#pragma once
// The templates of the citation style choice and of the reference list's file name.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kCitationStyleTemplate;  // "CITESTYLE"
extern const ui::DialogTemplate kReferenceSaveTemplate;  // "CITESAVE"

namespace citestyle {
inline constexpr int kFind = 101;
inline constexpr int kStyles = 102;
inline constexpr int kLocale = 103;
inline constexpr int kState = 104;
inline constexpr int kHelp = 905;
}  // namespace citestyle

}  // namespace litdex
