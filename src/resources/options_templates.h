#pragma once
// The template of the options dialog and the ids of its controls.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kOptionsTemplate;  // "OPTIONS"

namespace options {
inline constexpr int kTemplateEdit = 101;
inline constexpr int kExampleEdit = 102;
inline constexpr int kFontSample = 103;
inline constexpr int kSizeList = 104;
inline constexpr int kWeightList = 105;
inline constexpr int kSetList = 106;
inline constexpr int kFamilyList = 107;
inline constexpr int kKeywordCheckOn = 130;
inline constexpr int kKeywordCheckOff = 99;
inline constexpr int kTimeSlicing = 100;
inline constexpr int kHelp = 905;
}  // namespace options

}  // namespace litdex
