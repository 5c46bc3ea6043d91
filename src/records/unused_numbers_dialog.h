#pragma once
// Lists the record numbers from First to Last that no record of the index has, so that the user
// can pick one for a new record.

#include <cstdint>
#include <string>
#include <vector>

#include "data/record_index.h"
#include "ui/dialog.h"

namespace litdex {

class UnusedNumbersDialog : public ui::Dialog {
 public:
  // `lastText` is the caller's proposal for Last.
  UnusedNumbersDialog(ui::Window* parent, const RecordIndex& index, std::string lastText);

  // After result 1: the chosen number, at most 10 characters.
  const std::string& Chosen() const { return chosen_; }

 protected:
  void SetupWindow() override;

 private:
  // Fills the list again for the range typed into First and Last; beeps, leaving the list as it
  // is, when they are not two numbers, First is above Last, or one of them is longer than the
  // record's number field.
  void Search();
  void UseNumber();
  void Fill();

  std::vector<uint16_t> used_;
  std::string lastText_;
  int32_t first_ = 1;
  int32_t last_ = 0;
  std::string chosen_;
};

}  // namespace litdex
