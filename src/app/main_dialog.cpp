/*
 * Runs the main window: the constructor ties each button id to a command, and a command typically
 * checks that a datafile or records are there, runs its dialog and then calls UpdateMainWindow to
 * show what changed. The commands and their dialogs share the state in App(), so nothing is handed
 * back here except result codes. App().mainSetUp is false until SetupWindow reaches its end, and
 * until then closing, session end and icon animation are held off.
 */
#include "app/main_dialog.h"

#include <QEvent>
#include <QWidget>

#include "app/animation_icons.h"
#include "app/app_state.h"
#include "app/edit_font.h"
#include "app/open_datafile.h"
#include "app/open_keyword_list.h"
#include "app/quit.h"
#include "app/session_log.h"
#include "app/shell_dialogs.h"
#include "app/start_dialog.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "editor/ascii_editor_window.h"
#include "import/import_dialog.h"
#include "keywords/file_check_dialog.h"
#include "keywords/index_list_dialog.h"
#include "keywords/keyword_edit_dialog.h"
#include "keywords/make_keywords_dialog.h"
#include "print/printer_setup_dialog.h"
#include "data/text_codec.h"
#include "records/options_dialog.h"
#include "records/record_input_dialog.h"
#include "records/record_manager_dialog.h"
#include "resources/templates.h"
#include "search/history.h"
#include "search/search_dialog.h"
#include "tools/doubles_dialog.h"
#include "tools/find_replace_dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr const char* kVersionText = "Version 3.64";

// Tells the main window when it is minimised and restored.
class WindowStateWatcher : public QObject {
 public:
  explicit WindowStateWatcher(std::function<void(bool)> changed) : changed_(std::move(changed)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      // The cast relies on the filter being installed on a widget, as SetupWindow does with the
      // main window's.
      changed_(static_cast<QWidget*>(object)->isMinimized());
    }
    // False lets the event go on to the window itself; the watcher just listens.
    return false;
  }

 private:
  std::function<void(bool)> changed_;
};

}  // namespace

MainDialog::MainDialog() : Dialog(nullptr, kMainTemplate) {
  // Cleared before anything is shown, because the start dialog runs inside SetupWindow and a close
  // request may arrive meanwhile.
  App().mainSetUp = false;
  ShowNames(kDatafileCombo);
  ShowNames(123);  // the keyword file's name
  OnClicked(568, &MainDialog::OpenDatafile);
  OnCloseUp(kDatafileCombo, &MainDialog::SwitchDatafile);
  OnClicked(106, &MainDialog::Add);
  OnClicked(107, &MainDialog::Manage);
  OnClicked(108, &MainDialog::Search);
  OnClicked(564, &MainDialog::Import);
  OnClicked(907, &MainDialog::Edit);
  OnClicked(922, &MainDialog::Doubles);
  OnClicked(110, &MainDialog::OpenList);
  OnClicked(111, &MainDialog::MakeList);
  OnClicked(112, &MainDialog::Check);
  OnClicked(584, &MainDialog::ManageKeywords);
  OnClicked(925, &MainDialog::IndexList);
  OnClicked(109, &MainDialog::Quit);
  OnClicked(296, &MainDialog::Printer);
  OnClicked(113, &MainDialog::Editor);
  OnClicked(114, &MainDialog::About);
  OnClicked(105, &MainDialog::Options);
  OnClicked(905, &MainDialog::HelpContents);
  OnTimer(kAnimationTimer, &MainDialog::NextIconFrame);
}

void MainDialog::SetupWindow() {
  Dialog::SetupWindow();
  AppState& app = App();
  Widget()->setWindowIcon(AnimationIcons()[0]);
  // The main window can be minimised, where its icon animates.
  Widget()->setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  // Set before the history file is read from it below. The fallback keeps the rule that the
  // directory ends in '/'.
  app.workingDirectory = io::CurrentDirectory();
  if (app.workingDirectory.empty()) app.workingDirectory = "./";
  StartDialog(this).Execute();
  SetItemText(70, std::string(kVersionText) + ", " + "February 1996");
  LogSessionLine(app.windowsDirectory, kSessionStarted, ui::Now());
  ReadHistoryFile(app.workingDirectory, app.historyList);
  iconFrame_ = 0;
  CentreOnScreen();
  if (app.datafile.openFlag)
    List(kDatafileCombo).Add(app.datafile.Directory() + app.datafile.BaseName());
  // Built after the start dialog has ended, from the settings as they stand then; dialogs take
  // this font through ApplyDialogEditFont.
  app.dialogEditFont = BuildDialogEditFont(app.settings);
  UpdateMainWindow();
  stateWatcher_ = std::make_unique<WindowStateWatcher>(
      [this](bool minimised) { WindowStateChanged(minimised); });
  Widget()->installEventFilter(stateWatcher_.get());
  // Last step: from here on the window may be closed, and minimising it starts the animation.
  app.mainSetUp = true;
}

void MainDialog::UpdateMainWindow() {
  const AppState& app = App();
  // With nothing selected, closing the combo box without a choice makes SwitchDatafileCommand
  // return at once.
  List(kDatafileCombo).Select(-1);
  const bool open = app.datafile.openFlag;
  const std::string name = open ? app.datafile.BaseName() + kDatafileExtension : MessageText(5);
  SetCaption("Litdex - " + LowerAZ(app.datafile.Directory() + name));
  SetItemText(122, open ? std::to_string(app.index.Count()) : "-----");
  if (app.settings.keywordFileName.Empty()) {
    SetItemText(123, "Keywords, no file opened");
  } else {
    std::string text = "Keywords: " + app.settings.keywordFileName.Get() + ", " +
                       std::to_string(app.keywordList.Count()) + " words";
    SetItemText(123, CutName(text, 100));
  }
  // Add, Manage, MakeList, Import, Edit and Doubles need an open datafile. Check and IndexList,
  // below, need a non-empty keyword list as well.
  for (int id : {106, 107, 111, 564, 907, 922}) EnableItem(id, open);
  const bool keywords = open && !app.keywordList.Empty();
  EnableItem(112, keywords);
  EnableItem(925, keywords);
}

void MainDialog::InsertDatafileEntry(const std::string& entry) {
  List(kDatafileCombo).Insert(0, entry);
}

// A changed text in an editor window is offered for saving before the program is asked to end.
bool MainDialog::CanClose() {
  // The order matters: if an editor refuses to close, the quit sequence is not started. An earlier
  // yes from EndSession skips both questions.
  return quitConfirmed_ || (CanCloseAsciiEditors() && RunQuitSequence(this));
}

// Before the set-up is done there is nothing to ask, so the session may end. Otherwise the answer
// is kept in quitConfirmed_ before Close, so that CanClose does not ask again; a false result
// makes the session handler cancel the logout.
bool MainDialog::EndSession() {
  if (!App().mainSetUp) return true;
  quitConfirmed_ = quitConfirmed_ || (CanCloseAsciiEditors() && RunQuitSequence(this));
  if (quitConfirmed_) Close();
  return quitConfirmed_;
}

void MainDialog::CloseRequested() {
  // Closing while the program is still starting has no effect.
  if (App().mainSetUp) Dialog::CloseRequested();
}

bool MainDialog::NeedsDatafile() {
  if (App().datafile.openFlag) return true;
  ShowMessage(4, 33);
  return false;
}

bool MainDialog::NeedsRecords() {
  if (!App().index.Empty()) return true;
  Beep(0);
  return false;
}

void MainDialog::OpenDatafile() { OpenDatafileCommand(*this); }

void MainDialog::SwitchDatafile() { SwitchDatafileCommand(*this); }

void MainDialog::Add() {
  if (!NeedsDatafile()) return;
  App().editMode = false;
  // One past the last record: with 12 records in the index the position is 13. It and editMode are
  // set before the dialog opens, which takes no such parameters.
  App().currentIndexPosition = App().index.Count() + 1;
  if (RunRecordInputDialog(this) == 1) UpdateMainWindow();
}

void MainDialog::Manage() {
  if (!NeedsDatafile() || !NeedsRecords()) return;
  App().editMode = true;
  RunRecordManagerDialog(this);
  UpdateMainWindow();
}

void MainDialog::Search() {
  const CurrentDatafile& datafile = App().datafile;
  // A copy of the name, since the reference above shows whatever datafile is current after the
  // dialog. If the search moved from /d/old to /d/new, the new name goes on top of the combo box;
  // an unchanged name is not entered twice.
  const std::string before = datafile.Directory() + datafile.BaseName();
  RunSearchDialog(this);
  const std::string after = datafile.Directory() + datafile.BaseName();
  if (datafile.openFlag && after != before) InsertDatafileEntry(after);
  UpdateMainWindow();
}

void MainDialog::Import() {
  if (!NeedsDatafile()) return;
  if (RunImportCommand(this)) UpdateMainWindow();
}

void MainDialog::Edit() {
  // Without a datafile this returns silently, unlike Add, which shows a message; with an empty
  // index it beeps.
  if (!App().datafile.openFlag || !NeedsRecords()) return;
  RunFindReplaceDialog(this);
  // A datafile that could not be opened is no longer current.
  UpdateMainWindow();
}

void MainDialog::Doubles() {
  if (!App().datafile.openFlag || !NeedsRecords()) return;
  RunDoublesDialog(this);
  Widget()->repaint();
  UpdateMainWindow();
}

void MainDialog::OpenList() { OpenKeywordListCommand(*this); }

void MainDialog::MakeList() {
  // An open datafile without records beeps and stops here. With no datafile open, both tests fail
  // and the window is merely refreshed.
  if (App().datafile.openFlag && !NeedsRecords()) return;
  if (App().datafile.openFlag && RunMakeKeywordsDialog(this) == MakeKeywordsDialog::kMade) {
    RunSavingDialog(this, 3);
  }
  UpdateMainWindow();
}

void MainDialog::Check() {
  if (!App().datafile.openFlag || !NeedsRecords()) return;
  RunFileCheckDialog(this);
  Widget()->repaint();
  // Keywords added on the way change the count in the keyword line.
  UpdateMainWindow();
}

void MainDialog::ManageKeywords() {
  // Needs no datafile, so it has no check; the refresh brings the word count in the keyword line
  // up to date.
  RunKeywordEditDialog(this);
  UpdateMainWindow();
}

void MainDialog::IndexList() {
  if (!NeedsDatafile() || !NeedsRecords()) return;
  RunIndexListDialog(this);
  // A datafile that could not be opened is no longer current: the window says so.
  UpdateMainWindow();
}

void MainDialog::Quit() { Close(); }

void MainDialog::Printer() { RunPrinterSetupDialog(this); }

void MainDialog::Editor() { OpenAsciiEditor(); }

void MainDialog::About() { RunAboutDialog(this); }

void MainDialog::Options() {
  RunOptionsDialog(this);
  UpdateMainWindow();
}

void MainDialog::HelpContents() { ui::Help(ui::HelpCommand::kContents); }

void MainDialog::WindowStateChanged(bool minimised) {
  if (!App().mainSetUp) return;
  if (minimised) {
    SetTimer(kAnimationTimer, 200);
  } else {
    // Reached on any change that leaves the window not minimised, maximising included. The icon
    // stays at the frame it had, and iconFrame_ carries on from there next time.
    KillTimer(kAnimationTimer);
  }
}

void MainDialog::NextIconFrame() {
  // Wraps from 14 to 0, as (14 + 1) % 15 is 0, which keeps the index inside the list of frames.
  iconFrame_ = (iconFrame_ + 1) % kAnimationFrames;
  Widget()->setWindowIcon(AnimationIcons()[iconFrame_]);
  Widget()->update();
}

}  // namespace litdex
