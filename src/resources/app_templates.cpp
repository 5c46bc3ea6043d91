/*
 * Describes the main window, the start, loading and saving notices, and the about, end and input
 * dialogs as constant tables. A rectangle gives left, top, width and height, and a control's is
 * relative to its dialog. A text that starts empty has an id of its own, through which it can be
 * filled while the program runs.
 */
#include "resources/templates.h"

namespace litdex {

using namespace ui;  // NOLINT: template tables read best with the short helper names

// Every captioned button has a different access key, which is why one reads "Mana&ge" and the
// other "Ma&nage"; a new button needs a letter that is still free. The two columns are 128 wide
// with gaps of 6: 6 + 128 = 134, the next starts at 140 and ends at 268 of 274.
const DialogTemplate kMainTemplate{
    "MAIN",
    "",
    {0, 0, 274, 174},
    {
        BitmapButton(66, {6, 6, 28, 28}),
        BitmapButton(69, {38, 6, 28, 28}),
        StaticText(-1, "Scientific literature manager", {120, 8, 148, 10}, kCentred),
        StaticText(70, "", {120, 20, 148, 10}, kCentred),

        GroupBox(-1, "", {6, 40, 128, 62}),
        PushButton(568, "&Open datafile", {12, 52, 116, 14}),
        ComboBox(569, {12, 70, 116, 80}),
        StaticText(-1, "Number of records:", {12, 88, 70, 10}),
        StaticText(122, "", {84, 88, 44, 10}, kRightAligned),

        GroupBox(-1, "", {6, 104, 128, 54}),
        StaticText(123, "", {12, 110, 116, 10}),
        PushButton(110, "Open &list", {12, 122, 56, 14}),
        PushButton(111, "&Make list", {72, 122, 56, 14}),
        PushButton(112, "Chec&k", {12, 138, 36, 14}),
        PushButton(584, "Mana&ge", {52, 138, 36, 14}),
        PushButton(925, "Inde&x list", {92, 138, 36, 14}),

        GroupBox(-1, "Records", {140, 40, 128, 62}),
        PushButton(106, "&Add", {146, 52, 56, 14}),
        PushButton(107, "Ma&nage", {206, 52, 56, 14}),
        PushButton(108, "&Search", {146, 68, 56, 14}),
        PushButton(564, "Impor&t", {206, 68, 56, 14}),
        PushButton(907, "Ed&it", {146, 84, 56, 14}),
        PushButton(922, "Do&ubles", {206, 84, 56, 14}),

        GroupBox(-1, "Miscellaneous", {140, 104, 128, 54}),
        PushButton(109, "&Quit", {146, 116, 56, 12}),
        PushButton(296, "P&rinter", {206, 116, 56, 12}),
        PushButton(113, "E&ditor", {146, 130, 56, 12}),
        PushButton(114, "A&bout", {206, 130, 56, 12}),
        PushButton(105, "O&ptions", {146, 144, 56, 12}),
        PushButton(905, "&Help", {206, 144, 56, 12}),

        StaticText(67, "", {6, 162, 128, 10}),
        StaticText(68, "", {140, 162, 128, 10}),
    },
    "BorDlgLitdex",
};

// The gauge has id 201 here and in the loading and saving notices, so the same id reaches it in
// all three. The version text also stands in kAboutTemplate, and both must change together.
const DialogTemplate kStartTemplate{
    "START",
    "",
    {0, 0, 170, 76},
    {
        BitmapButton(66, {8, 8, 28, 28}),
        StaticText(-1, "Litdex", {44, 8, 118, 12}),
        StaticText(-1, "Scientific literature manager", {44, 22, 118, 10}),
        StaticText(101, "Version 3.64", {44, 34, 118, 10}),
        StaticText(-1, "Please wait, starting up...", {8, 48, 154, 10}),
        Gauge(201, {8, 62, 154, 6}),
    },
    "bordlg",
    kNoCaptionBar,
};

const DialogTemplate kLoadingTemplate{
    "LOADING",
    "",
    {0, 0, 170, 52},
    {
        BitmapButton(66, {8, 8, 24, 24}),
        StaticText(-1, "Please wait, loading datafiles...", {40, 14, 124, 10}),
        Gauge(201, {8, 38, 154, 6}),
    },
    "bordlg",
    kNoCaptionBar,
};

// Same layout as kLoadingTemplate; a change of size or position belongs in both to keep them
// alike.
const DialogTemplate kSavingTemplate{
    "SAVING",
    "",
    {0, 0, 170, 52},
    {
        BitmapButton(66, {8, 8, 24, 24}),
        StaticText(-1, "Please wait, saving datafiles...", {40, 14, 124, 10}),
        Gauge(201, {8, 38, 154, 6}),
    },
    "bordlg",
    kNoCaptionBar,
};

const DialogTemplate kAboutTemplate{
    "ABOUT",
    "About",
    {0, 0, 180, 86},
    {
        BitmapButton(66, {8, 8, 28, 28}),
        StaticText(-1, "Litdex for Windows", {44, 10, 128, 10}),
        StaticText(101, "Version 3.64", {44, 22, 128, 10}),
        DefaultButton(1, "&Ok", {44, 62, 50, 14}),
        PushButton(905, "&Help", {102, 62, 50, 14}),
    },
    "bordlglitdex",
};

// Ids 6 and 7 are the Windows values IDYES and IDNO. Yes is the default button, so Enter confirms
// the end. Text 70 continues the question on a second line.
const DialogTemplate kEndingTemplate{
    "ENDING",
    "Request to end",
    {0, 0, 180, 74},
    {
        BitmapButton(66, {8, 8, 28, 28}),
        StaticText(-1, "Are you sure you want to end", {44, 12, 128, 10}),
        StaticText(70, "", {44, 24, 128, 10}),
        DefaultButton(6, "&Yes", {8, 50, 50, 14}),
        PushButton(7, "&No", {65, 50, 50, 14}),
        PushButton(905, "&Help", {122, 50, 50, 14}),
    },
    "bordlglitdex",
};

// The question and the prompt start at the same corner, but the question has height 0, so only the
// prompt takes up room: 6 + 28 = 34, just above the edit field at 36.
const DialogTemplate kInputTemplate{
    "INPUT",
    "",
    {0, 0, 220, 70},
    {
        StaticText(kInputQuestionId, "", {8, 6, 204, 0}),
        StaticText(kInputPromptId, "", {8, 6, 204, 28}),
        Edit(kInputEditId, {8, 36, 204, 12}),
        DefaultButton(1, "&Ok", {104, 52, 50, 14}),
        PushButton(2, "&Cancel", {162, 52, 50, 14}),
    },
    "bordlg",
};

}  // namespace litdex
