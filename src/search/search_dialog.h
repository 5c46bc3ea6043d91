#pragma once
// The search dialog: up to five keys with their fields and operators, the record filters, the
// matching options, the datafiles to search and the outputs. Search validates the input into a
// SearchQuery and hands the dialog to the search run; Cancel stops a run or closes the dialog.

#include <functional>
#include <initializer_list>
#include <string>

#include "search/query.h"
#include "ui/progress_dialog.h"

namespace litdex {

class SearchDialog;

// What Search does with a valid query: searches, shows its progress in the dialog and delivers
// the outputs. It is called inside the Search button's handler and returns when the run is over.
using SearchRun = std::function<void(SearchDialog& dialog)>;

class SearchDialog : public ui::ProgressDialog {
 public:
  SearchDialog(ui::Window* parent, SearchRun run);

  // The query of the last valid Search. Operator groups left unchecked keep their codes from
  // earlier searches of this dialog; a new dialog starts with every operator 0 (AND).
  const SearchQuery& Query() const { return query_; }

  // For the run. While it runs, Cancel stops it instead of closing the dialog.
  bool IsRunning() const { return running_; }
  void SetRunning(bool running) { running_ = running; }
  // Every control but Cancel and Help; enabling follows the key entry rules again, so an
  // operator group is usable only after its key, and Active file only with a datafile.
  void EnableControls(bool enabled);
  // Moves the gauge on when the whole percentage has grown past the last one shown.
  void ShowPercent(int percent);
  int LastPercent() const { return lastPercent_; }
  // The dialog made ready for the next search after a run: keys, fields and operators cleared
  // (OR checked in group 1, "All fields" for key 1), the counters and the gauge back to rest.
  void ResetAfterRun();
  // Proposes "sel#N.txt", the first such name not yet used in the datafile directory.
  void ProposeAsciiName();

  // The number of the last key edit that holds a text; 0 when all are empty.
  int KeyCount() const;

 protected:
  void SetupWindow() override;

 private:
  void KeyFocused(int id);
  void FieldFocused(int id);
  void KeyChanged(int id);
  void History();
  void RightButtonUp();
  void Keyword();
  void Help();
  void Search();
  void Cancel();

  // The validation; false when a message has stopped it.
  bool Validate();
  // Idle again with the keys kept, as after a stopped run.
  void ShowWaiting();
  // The check states of these boxes into their settings bytes.
  void StoreOptions(std::initializer_list<int> ids);
  // The edit that a text chosen from the history or the keyword list goes into.
  int NextFreeKey() const;

  SearchRun run_;
  SearchQuery query_;
  bool running_ = false;
  bool inRun_ = false;  // the run's handler has not returned yet
  int lastPercent_ = 0;
};

// Runs the dialog for the main window's Search command; gives the dialog's result.
int RunSearchDialog(ui::Window* parent);

}  // namespace litdex
