#pragma once
// Making a datafile current from the main window: by name (creating it when it does not exist)
// or by choosing one opened before from the datafile combo box.

namespace litdex {

class MainDialog;

// "&Open datafile": asks for a name in the OPENFILE dialog, offers to create a missing datafile,
// loads it and puts it on top of the combo box.
void OpenDatafileCommand(MainDialog& main);

// The combo box closed on an entry: loads that datafile unless it is the current one or gone.
void SwitchDatafileCommand(MainDialog& main);

}  // namespace litdex
