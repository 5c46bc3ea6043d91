#pragma once
// The record manager: lists records of the current datafile, one line each, shows the details
// of the focused line, and edits, deletes, converts, exports, copies and prints the selected
// ones. Deleted records leave the index at once and the datafile when the dialog is left.
// The search result view (SearchResultDialog) is the same dialog over the search hits.

#include <functional>
#include <string>
#include <vector>

#include "data/record.h"
#include "ui/progress_dialog.h"
#include "ui/pump.h"

namespace litdex {

enum class ExportFormat;

class RecordManagerDialog : public ui::ProgressDialog {
 public:
  static constexpr int kLeft = 2;
  static constexpr int kOutOfMemory = 3;

  // What sets the modes apart.
  struct Mode {
    const char* helpTopic;
    const char* convertTemporary;  // the name in the datafile's directory
    int detailsReadSite;
    int exportReadSite;
    int exportWriteSite;
    bool beepsOnEmptyDelete;
  };

  // Every record of the index, in index order. App().editMode is set by the caller.
  explicit RecordManagerDialog(ui::Window* parent);

 protected:
  RecordManagerDialog(ui::Window* parent, const Mode& mode);
  // On a template of its own that has the list, the search line, the details, "Select all" and
  // "&Options" of the record manager's (the merge's record selection).
  RecordManagerDialog(ui::Window* parent, const Mode& mode,
                      const ui::DialogTemplate& dialogTemplate);

  void SetupWindow() override;
  // Sets the caption and adds the lines; false when the opening stops there.
  virtual bool Open();
  // The record index position a list line leads to; -1 when there is none.
  virtual int IndexPositionOf(int line) const;
  // Takes the records of these lines (ascending) out of the index, and out of whatever else
  // refers to index positions.
  virtual void RemoveRecords(const std::vector<int>& lines);
  // Reads the record a line's details show into App().currentRecord; false after the failure
  // has been reported. By default from the current datafile, with message 72.
  virtual bool ReadDetailsRecord(int line);
  // Makes the index anew from the datafile after the rewrite on leaving, which may have failed
  // and left the old file; whatever else refers to index places is to stay on its records.
  virtual void ReloadIndex();
  // Opens the current datafile for reading the records of lines; false after a failure, which
  // has been reported. When another program had changed the file, the lines are made anew.
  bool OpenForLines();

  // Adds list lines in one step, keeping their folded texts for the incremental search; false
  // when the list ran out of space (the dialog has then been ended).
  bool AddLines(std::vector<std::string> lines);
  // Lets waiting events through when time-slicing is on; at most every few milliseconds, since
  // one pass through the event loop costs far more than one record.
  void PumpBetweenRecords();

 private:
  class Busy;

  void ListSelectionChanged();
  void SearchChanged();
  void SelectAll();
  void Edit();
  void Delete();
  void Convert();
  void Export();
  // Export to a file of another program's format, which the target's name asks for.
  void ExportInFormat(const std::vector<int>& lines, const std::string& target,
                      ExportFormat format);
  void Clipboard();
  void Print();
  void Options();
  void Help();
  void Leave();
  void OutOfSpace();
  // The selected records, read with the gauge, handed to `use` while the commands are off;
  // nothing is handed on after a failed read (reported) or without a selection (a beep).
  void WithSelectedRecords(const std::function<void(const std::vector<LitRecord>&)>& use);

  // The caption and the lines, with line 0 selected and its details.
  void ShowLines();
  // When the records were listed anew since the lines were made (another program changed the
  // datafile), the lines, the selection and the deletions not yet saved named places of the old
  // list: the lines are made anew from the new one, and the result is true.
  bool Relisted();
  // The selected lines, ascending; beeps when there are none (unless told not to).
  std::vector<int> SelectionList(bool beepWhenEmpty = true);
  // The selection count, and the record of the focus line unless `reread` is false and that
  // line's record is shown already.
  void ShowDetails(bool reread = true);
  void ClearDetails();
  // Reads the record of a line into App().currentRecord from the open datafile.
  bool ReadLineRecord(int line);
  enum class RecordLoop { kDone, kReadFailed, kStopped };
  // For each line in turn, with the pump and the gauge: reads its record (the datafile open)
  // and calls `use`, which returns false to stop. A failed read is reported with message 72
  // and the site code and ends the loop. The gauge is empty again afterwards.
  RecordLoop EachRecord(const std::vector<int>& lines, int readSite,
                        const std::function<bool()>& use);
  // The current record through the output template.
  std::string FormattedRecord() const;
  // Convert's first half: the records as text into the temporary file. False when it could
  // not be made (reported; no other file touched).
  bool WriteConversionText(const std::vector<int>& lines, const std::string& temporary);
  void CopyConversionText(const std::string& temporary, const std::string& target);

  const Mode& mode_;
  std::vector<std::string> folded_;  // the list lines, accents folded
  bool allSelected_ = false;
  bool changed_ = false;
  bool busy_ = false;
  int detailsLine_ = -1;  // the line whose record the details show (or failed to)
  int listsSeen_ = 0;     // the datafile's listsAnew when the lines were made
  ui::TimeSlicer slicer_;
};

// Runs the record manager on the current datafile: 2 when it was left, 3 when its list ran out
// of memory.
int RunRecordManagerDialog(ui::Window* parent);

}  // namespace litdex
