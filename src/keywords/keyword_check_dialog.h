#pragma once
// Handles one keyword that is not in the keyword list: add it to the list, replace it by another
// text (picked from the list or typed), or leave it.

#include <cstddef>
#include <string>

#include "keywords/keyword_list.h"
#include "ui/dialog.h"

namespace litdex {

class KeywordCheckDialog : public ui::Dialog {
 public:
  static constexpr int kAdded = 1;
  static constexpr int kDiscarded = 2;  // also Escape and the close box
  static constexpr int kReplaced = 3;
  static constexpr int kOutOfSpace = 4;  // the list box could not show the whole list

  // `keyword` is the unlisted keyword in lower case, `insertPosition` where the list would hold
  // it.
  KeywordCheckDialog(ui::Window* parent, KeywordList& list, std::string keyword,
                     size_t insertPosition);

  // After kReplaced: the text to use instead, at most 31 characters, possibly empty.
  const std::string& Replacement() const { return replacement_; }

 protected:
  void SetupWindow() override;

 private:
  void CopySelection();
  void ReplaceBySelection();
  void AddToList();
  void Replace();
  void Discard();
  void Help();
  void OutOfSpace();

  KeywordList& list_;
  std::string keyword_;
  size_t insertPosition_;
  std::string replacement_;
};

struct KeywordCheckResult {
  int code;
  std::string replacement;
};

// Runs the dialog on the program's keyword list.
KeywordCheckResult RunKeywordCheckDialog(ui::Window* parent, const std::string& keyword,
                                         size_t insertPosition);

}  // namespace litdex
