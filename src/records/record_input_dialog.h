#pragma once
// The record input dialog: adds a record to the current datafile, or changes the record at
// App().currentIndexPosition when App().editMode is set, and keeps the record index up to date.

#include "records/record_input.h"
#include "ui/dialog.h"

namespace litdex {

class RecordInputDialog : public ui::Dialog {
 public:
  explicit RecordInputDialog(ui::Window* parent);

 protected:
  void SetupWindow() override;

 private:
  // Enter in a multi-line edit starts a new line; in a single-line edit it moves on.
  void NewLine(int id);
  void NextControl();
  void Ok();
  void Cancel();
  void Abstract();
  void Keyword();
  void Unused();
  void Help();

  // Reads the record being changed into the current record; false after a failure, which has
  // been reported (with the site code for a failed read).
  bool ReadStored(int siteCode);
  void CheckKeywords();
  // Refuses, with a message, to add a record that the index could not hold.
  bool IndexHasRoom();
  bool NumberIsDouble(const RecordFields& fields);
  // Writes the current record into the datafile and updates the index; false after a failure.
  bool Store();
  RecordFields Fields() const;
  void ShowFields(const RecordFields& fields);

  unsigned highestNumber_ = 0;
  // Changing: whether the stored record was read when the dialog opened.
  bool storedRead_ = true;
};

// Runs the dialog in the mode App().editMode says; 1 when a record was stored, else 2.
int RunRecordInputDialog(ui::Window* parent);

}  // namespace litdex
