#pragma once
// The dialog templates of the program, one definition file per subsystem.

#include "ui/dialog_template.h"

namespace litdex {

// Application shell.
extern const ui::DialogTemplate kMainTemplate;     // "MAIN"
extern const ui::DialogTemplate kStartTemplate;    // "START"
extern const ui::DialogTemplate kLoadingTemplate;  // "LOADING"
extern const ui::DialogTemplate kSavingTemplate;   // "SAVING"
extern const ui::DialogTemplate kAboutTemplate;    // "ABOUT"
extern const ui::DialogTemplate kEndingTemplate;   // "ENDING"
extern const ui::DialogTemplate kInputTemplate;    // "INPUT", the standard input dialog

// Controls of the standard input dialog. The question shows only when the title bar cannot
// hold the caption that asks it.
inline constexpr int kInputQuestionId = 100;
inline constexpr int kInputPromptId = 101;
inline constexpr int kInputEditId = 102;

}  // namespace litdex
