/*
 * Holds the modal dialogs of the shell behind plain functions that construct one, execute it and
 * return when it closes. Loading and saving share a base class whose timer starts the work after
 * the dialog is up; the work runs on the data in AppState and gets the dialog itself as its
 * progress display. The input dialog instead hands its text back to the caller.
 */
#include "app/shell_dialogs.h"

#include "app/app_state.h"
#include "data/load_save.h"
#include "keywords/keyword_file.h"
#include "resources/templates.h"
#include "ui/progress_dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr int kWorkTimer = 262;

// LOADING and SAVING: centred, and their work starts half a second after they show.
class WorkDialog : public ui::ProgressDialog {
 public:
  WorkDialog(ui::Window* parent, const ui::DialogTemplate& dialogTemplate)
      : ProgressDialog(parent, dialogTemplate, 1, false) {
    OnTimer(kWorkTimer, &WorkDialog::Start);
  }

 protected:
  void SetupWindow() override {
    ProgressDialog::SetupWindow();
    CentreOnScreen();
    SetTimer(kWorkTimer, 500);
  }
  virtual void Work() = 0;

 private:
  // The timer is stopped before the work, so that a later tick cannot start the same work again.
  // The dialog closes by itself when Work returns, whatever the outcome was.
  void Start() {
    KillTimer(kWorkTimer);
    Work();
    EndDialog(1);
  }
};

class LoadingDialog : public WorkDialog {
 public:
  explicit LoadingDialog(ui::Window* parent) : WorkDialog(parent, kLoadingTemplate) {}

 private:
  void Work() override { LoadDatafile(App().datafile, App().index, *this); }
};

class SavingDialog : public WorkDialog {
 public:
  SavingDialog(ui::Window* parent, int mode) : WorkDialog(parent, kSavingTemplate), mode_(mode) {}

 private:
  // Mode 1 meets both conditions, so it saves the datafile first and the keyword list second; a
  // mode outside 1 to 3 saves nothing.
  void Work() override {
    AppState& app = App();
    if (mode_ == 1 || mode_ == 2) SaveDatafile(app.datafile, app.index, *this);
    if (mode_ == 1 || mode_ == 3) {
      // SaveKeywordList can ask the user for text through this callback; the question opens with
      // the saving dialog as its parent.
      SaveKeywordList(app.settings, app.workingDirectory, app.keywordList,
                      [this](const std::string& caption, const std::string& prompt,
                             const std::string& initial, int limit) {
                        return RunInputDialog(this, caption, prompt, initial, limit);
                      });
    }
  }

  int mode_;
};

class InputDialog : public ui::Dialog {
 public:
  InputDialog(ui::Window* parent, const std::string& caption, const std::string& prompt,
              const std::string& initial, int limit)
      : Dialog(parent, kInputTemplate),
        caption_(caption),
        prompt_(prompt),
        text_(initial),
        limit_(limit) {
    OnClicked(ui::kCommandOk, &InputDialog::Ok);
  }

  // Holds the initial text until Ok copies the edit line into it, so it is the user's answer only
  // after Execute returned kCommandOk.
  const std::string& Text() const { return text_; }

 protected:
  void SetupWindow() override {
    Dialog::SetupWindow();
    SetCaption(caption_);
    // A question longer than the title bar is asked in the dialog as well.
    if (!CaptionFits()) {
      SetItemText(kInputQuestionId, caption_);
      FitItemText(kInputQuestionId);
    }
    SetItemText(kInputPromptId, prompt_);
    // The limit is set before the initial text is put into the edit line.
    SetItemLimit(kInputEditId, limit_);
    SetItemText(kInputEditId, text_);
    CentreOnScreen();
    FocusItem(kInputEditId);
  }

 private:
  // The edit line is read before EndDialog, while the dialog is still open.
  void Ok() {
    text_ = ItemText(kInputEditId);
    EndDialog(ui::kCommandOk);
  }

  std::string caption_;
  std::string prompt_;
  std::string text_;
  int limit_;
};

class AboutDialog : public ui::Dialog {
 public:
  explicit AboutDialog(ui::Window* parent) : Dialog(parent, kAboutTemplate) {
    OnClicked(905, &AboutDialog::ShowHelp);
  }

 private:
  void ShowHelp() { ui::Help(ui::HelpCommand::kKeyword, "About"); }
};

}  // namespace

void RunLoadingDialog(ui::Window* parent) { LoadingDialog(parent).Execute(); }

void RunSavingDialog(ui::Window* parent, int mode) { SavingDialog(parent, mode).Execute(); }

std::optional<std::string> RunInputDialog(ui::Window* parent, const std::string& caption,
                                          const std::string& prompt, const std::string& initial,
                                          int limit) {
  InputDialog dialog(parent, caption, prompt, initial, limit);
  // An empty line confirmed with OK comes back as an empty string, which callers can tell from the
  // nullopt of a cancelled dialog.
  if (dialog.Execute() != ui::kCommandOk) return std::nullopt;
  return dialog.Text();
}

void RunAboutDialog(ui::Window* parent) { AboutDialog(parent).Execute(); }

}  // namespace litdex
