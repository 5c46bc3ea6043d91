/*
 * Serves finding and replacing with one dialog class, where `replacing` picks the template and
 * whether the replace controls are touched. SetupWindow copies the caller's TextSearch into the
 * controls, and CanClose copies them back once there is something to look for. The search is held
 * by reference, so it must outlive Execute.
 */
#include "editor/text_search_dialog.h"

#include "data/messages.h"
#include "resources/editor_templates.h"
#include "ui/dialog.h"

namespace litdex {
namespace {

class TextSearchDialog : public ui::Dialog {
 public:
  TextSearchDialog(ui::Window* parent, TextSearch& search, bool replacing)
      : Dialog(parent, replacing ? kReplaceTextTemplate : kFindTextTemplate),
        search_(search),
        replacing_(replacing) {}

 protected:
  void SetupWindow() override {
    Dialog::SetupWindow();
    SetItemText(kSearchTextId, search_.find);
    CheckItem(kMatchCaseId, search_.matchCase);
    if (replacing_) {
      SetItemText(kReplaceTextId, search_.replace);
      CheckItem(kReplaceAllId, search_.replaceAll);
      CheckItem(kPromptOnReplaceId, search_.prompt);
    }
    FocusItem(kSearchTextId);
  }

  bool CanClose() override {
    const std::string find = ItemText(kSearchTextId);
    if (find.empty()) {
      Beep();
      FocusItem(kSearchTextId);
      return false;
    }
    // Nothing is written before the test for an empty text, so a refused close leaves the caller's
    // search as it was.
    search_.find = find;
    search_.matchCase = IsItemChecked(kMatchCaseId);
    search_.replacing = replacing_;
    if (replacing_) {
      search_.replace = ItemText(kReplaceTextId);
      search_.replaceAll = IsItemChecked(kReplaceAllId);
      search_.prompt = IsItemChecked(kPromptOnReplaceId);
    }
    return true;
  }

 private:
  TextSearch& search_;
  bool replacing_;
};

}  // namespace

int RunFindDialog(ui::Window* parent, TextSearch& search) {
  return TextSearchDialog(parent, search, false).Execute();
}

int RunReplaceDialog(ui::Window* parent, TextSearch& search) {
  return TextSearchDialog(parent, search, true).Execute();
}

}  // namespace litdex
