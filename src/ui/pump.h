#pragma once
// The program-wide time-slicing pump that long loops call between records.

namespace litdex::ui {

// Lets every waiting event through. Does nothing when it is already running. A quit request
// taken here ends the program at once with exit code 0 (through ExitProgram).
void PumpMessages();

}  // namespace litdex::ui
