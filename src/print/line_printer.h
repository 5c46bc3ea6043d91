#pragma once
// The program's one line printer: plain text lines from the top of the page down, in the
// printer's default font, with pages broken by a line count and a dialog to stop the job.
// Callers start a job, print, and end it; they never look at the abort flag.

#include <string>

namespace litdex {

// Starts a job on the default printer; false (after telling the user) when there is none.
bool StartPrintJob(const std::string& title);
void PrintLine(const std::string& text);
// A line of file or directory names, spelt as the screen spells them.
void PrintNameLine(const std::string& text);
// Up to 2500 characters in lines of at most 65, broken after a space or comma.
void PrintWrapped(const std::string& text);
void SkipLine();
// Draws on the current line at a character column (0..255) without moving on.
void PrintAtColumn(const std::string& text, int column);
void NewPage();
void EndPrintJob();

}  // namespace litdex
