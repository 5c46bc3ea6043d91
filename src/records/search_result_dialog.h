#pragma once
// The search result view: the record manager over the records the last search of the current
// datafile found, in the order of the search hits. Deleting a line takes its hit away as well.

#include "records/record_manager_dialog.h"

namespace litdex {

class SearchResultDialog : public RecordManagerDialog {
 public:
  // Lists the records of App().searchHitList, which must not be empty.
  explicit SearchResultDialog(ui::Window* parent);

 protected:
  bool Open() override;
  int IndexPositionOf(int line) const override;
  void RemoveRecords(const std::vector<int>& lines) override;
  void ReloadIndex() override;
};

// Runs the search result view: 2 when it was left, 3 when its list ran out of memory.
int RunSearchResultDialog(ui::Window* parent);

}  // namespace litdex
