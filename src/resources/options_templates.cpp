/*
 * Lays out the options dialog as a single constant table; reading and storing the settings is not
 * done here. The left column holds the output template with its example and the font choices, the
 * right one the legend, the keyword check, time-slicing and the buttons. The control ids come from
 * the options namespace and the helpers from ui, both used without a prefix.
 */
#include "resources/options_templates.h"

namespace litdex {

using namespace ui;       // NOLINT: template tables read best with the short helper names
using namespace options;  // NOLINT

// The user can type only into the template field, limited to 254 characters; the output example is
// disabled and the font sample read-only. The columns run from 6 to 246 and from 254 to 354 of
// 360, and the font box and the Help button both end at 242. The heights of the combo boxes reach
// past the dialog's 248, as in 210 + 80 = 290.
const DialogTemplate kOptionsTemplate{
    "OPTIONS",
    "Options",
    {0, 0, 360, 248},
    {
        StaticText(-1, "Template for ASCII-output styles", {6, 6, 240, 10}),
        MultiLineEdit(kTemplateEdit, {6, 16, 240, 34}, 254),
        StaticText(-1, "Output example", {6, 56, 240, 10}),
        MultiLineEdit(kExampleEdit, {6, 66, 240, 58}, 0, kDisabled),

        StaticText(-1, "Legenda", {254, 6, 100, 10}),
        StaticText(-1, "&A: Author(s)", {254, 18, 100, 10}),
        StaticText(-1, "&Y: Year of publication", {254, 28, 100, 10}),
        StaticText(-1, "&T: Title", {254, 38, 100, 10}),
        StaticText(-1, "&J: Journal", {254, 48, 100, 10}),
        StaticText(-1, "&N: Number", {254, 58, 100, 10}),
        StaticText(-1, "&K: Keywords", {254, 68, 100, 10}),
        StaticText(-1, "&R: Abstract", {254, 78, 100, 10}),
        StaticText(-1, "&P: Type of pubication", {254, 88, 100, 10}),
        StaticText(-1, "&S: Status", {254, 98, 100, 10}),

        GroupBox(-1, " Keyword check", {254, 114, 100, 42}),
        RadioButton(kKeywordCheckOn, "Ena&bled", {262, 126, 86, 12}),
        RadioButton(kKeywordCheckOff, "&Disabled", {262, 140, 86, 12}),
        CheckBox(kTimeSlicing, "&Time-slicing", {254, 162, 100, 12}),

        GroupBox(-1, "Font construction", {6, 130, 240, 112}),
        MultiLineEdit(kFontSample, {12, 142, 228, 62}, 0, kReadOnly),
        StaticText(-1, "Size:", {12, 212, 28, 10}),
        ComboBox(kSizeList, {40, 210, 74, 80}),
        StaticText(-1, "Weight:", {122, 212, 30, 10}),
        ComboBox(kWeightList, {154, 210, 86, 80}),
        StaticText(-1, "Set:", {12, 228, 28, 10}),
        ComboBox(kSetList, {40, 226, 74, 60}),
        StaticText(-1, "Family:", {122, 228, 30, 10}),
        ComboBox(kFamilyList, {154, 226, 86, 60}),

        DefaultButton(1, "&Ok", {254, 192, 100, 14}),
        PushButton(2, "&Cancel", {254, 210, 100, 14}),
        PushButton(kHelp, "&Help", {254, 228, 100, 14}),
    },
    "bordlg",
};

}  // namespace litdex
