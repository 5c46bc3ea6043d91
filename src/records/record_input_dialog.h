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

  // The highest number in use and the record count, as the index has them.
  void ShowIndexFigures();
  // Reads the record being changed into the current record; false after a failure, which has
  // been reported (with the site code for a failed read).
  bool ReadStored(int siteCode);
  // After a failed open: when the records were listed anew meanwhile (another program changed
  // the datafile), the place of the record being changed may name another record now, so the
  // dialog ends without writing; a record being added has no place yet, and the dialog stays
  // with the figures of the new list.
  void FollowNewList();
  void CheckKeywords();
  // Refuses, with a message, to add a record that the index could not hold.
  bool IndexHasRoom();
  bool NumberIsDouble(const RecordFields& fields);
  // Writes the current record into the datafile and updates the index; false after a failure.
  bool Store();
  RecordFields Fields() const;
  void ShowFields(const RecordFields& fields);

  unsigned highestNumber_ = 0;
  // The mode the dialog opened in: a new list of records ends changing, not the mode.
  bool changing_ = false;
  int listsSeen_ = 0;  // the datafile's listsAnew when the dialog opened
  // Changing: whether the stored record was read when the dialog opened.
  bool storedRead_ = true;
};

// Runs the dialog in the mode App().editMode says; 1 when a record was stored, else 2.
int RunRecordInputDialog(ui::Window* parent);

}  // namespace litdex
