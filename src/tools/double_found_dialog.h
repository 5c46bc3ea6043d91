#pragma once
// Shows the two records of a double pair side by side and asks which one goes.

#include <string>

#include "data/record.h"
#include "ui/dialog.h"

namespace litdex {

class DoubleFoundDialog : public ui::Dialog {
 public:
  // Returns 3 for "&Delete first", 4 for "D&elete second", 2 for "&Cancel" (keep both).
  DoubleFoundDialog(ui::Window* parent, const LitRecord& first, const LitRecord& second);

 protected:
  void SetupWindow() override;

 private:
  void DeleteFirst();
  void DeleteSecond();
  void ShowRecord(int firstId, const LitRecord& record);

  const LitRecord& first_;
  const LitRecord& second_;
};

// The keywords one after the other with nothing between them, cut to 50 characters.
std::string JoinedKeywords(const LitRecord& record);

}  // namespace litdex
