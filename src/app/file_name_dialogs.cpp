/*
 * Adapts the general file dialog to the two ways the commands ask for a name. The open dialog gets
 * its caption and help topic from a variant passed in, while the store dialog reads its caption
 * and mask from App().fileDialogMode, which must therefore be set before it runs. Both work on the
 * caller's own buffer and run modally until Execute returns the result.
 */
#include "app/file_name_dialogs.h"

#include <iterator>

#include "app/app_state.h"
#include "resources/file_templates.h"
#include "ui/file_dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr int kHelpId = 905;
constexpr int kOkPressed = 3;

class OpenFileDialog : public ui::FileDialog {
 public:
  OpenFileDialog(ui::Window* parent, OpenFileVariant variant, std::string& buffer)
      : FileDialog(parent, kOpenFileTemplate, buffer), variant_(variant) {
    OnClicked(kHelpId, &OpenFileDialog::Help);
  }

 protected:
  void SetupWindow() override {
    FileDialog::SetupWindow();
    SetCaption(variant_ == OpenFileVariant::kDatafile ? "Open a datafile" : "Open a keyword file");
  }

  // The caller tells an accepted name from the mask it passed in, so OK always ends the dialog.
  void Ok() override {
    // The base class deals with the name first, while the dialog still stands; the 3 says that OK
    // was pressed, and a "*" left in the buffer tells the caller that no name was taken.
    FileDialog::Ok();
    EndDialog(kOkPressed);
  }

 private:
  void Help() {
    ui::Help(ui::HelpCommand::kKeyword,
             variant_ == OpenFileVariant::kDatafile ? "Open datafile" : "Open keyword list");
  }

  OpenFileVariant variant_;
};

struct StoreMode {
  const char* caption;
  const char* mask;
};

// By file dialog mode, from kStoreKeywordFile on.
constexpr StoreMode kStoreModes[] = {
    {"Save keywordfile as", "*.kwl"},         {"Save / Merge conversion data as", "*.*"},
    {"Save / Merge export data as", "*.lxf"}, {"Save multiple search datafile as", "*.lxf"},
    {"Save generated indexlist as", "*.txt"}, {"Print to PDF file", "*.pdf"},
};

class StoreFileDialog : public ui::FileDialog {
 public:
  StoreFileDialog(ui::Window* parent, std::string& buffer)
      : FileDialog(parent, kStoreFileTemplate, buffer) {
    OnClicked(kHelpId, &StoreFileDialog::Help);
  }

 protected:
  void SetupWindow() override {
    FileDialog::SetupWindow();
    const int mode = App().fileDialogMode;
    // Modes count from 1 and the table from 0: mode 6 takes entry 5, the PDF one, while 0 and 7
    // leave here before the table is read.
    if (mode < kStoreKeywordFile || mode >= kStoreKeywordFile + std::ssize(kStoreModes)) return;
    const StoreMode& store = kStoreModes[mode - kStoreKeywordFile];
    SetCaption(store.caption);
    SetMask(store.mask);
  }

 private:
  void Help() { ui::Help(ui::HelpCommand::kKeyword, "Save file"); }
};

}  // namespace

int RunOpenFileDialog(ui::Window* parent, OpenFileVariant variant, std::string& buffer) {
  return OpenFileDialog(parent, variant, buffer).Execute();
}

int RunStoreFileDialog(ui::Window* parent, std::string& buffer) {
  return StoreFileDialog(parent, buffer).Execute();
}

}  // namespace litdex
