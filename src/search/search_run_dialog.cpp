#include "search/search_run_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "app/file_name_dialogs.h"
#include "app/shell_dialogs.h"
#include "data/messages.h"
#include "data/paths.h"
#include "records/format_record.h"
#include "records/record_manager_dialog.h"
#include "records/search_result_dialog.h"
#include "resources/search_templates.h"
#include "search/multi_file_dialog.h"
#include "search/numbered_name.h"
#include "search/search_dialog.h"
#include "search/search_output.h"
#include "search/search_run.h"
#include "ui/pump.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using namespace search;  // NOLINT: the control ids

constexpr size_t kAsciiNameLength = 11;
constexpr int kFilenameDuplication = 21;
constexpr int kGiveName = 20;
constexpr int kOverwrite = 19;
constexpr int kWarningCaption = 23;
constexpr int kNoMatches = 25;
constexpr int kResultCaption = 22;

// The status line, as the progress dialog numbers its texts.
constexpr int kStatusTextLine = kStatusLine - ui::ProgressDialog::kStatusTextBaseId;

enum class Mode { kFiles, kActive, kActiveWithLoad };

// The walk's view of the search dialog.
class DialogView : public SearchRunView {
 public:
  explicit DialogView(SearchDialog& dialog) : dialog_(dialog) {}
  void ShowStatus(const std::string& text) override {
    dialog_.SetStatusText(text, kStatusTextLine);
  }
  void ShowRate(int rate) override { dialog_.SetItemText(kRate, std::to_string(rate)); }
  void ShowPercent(int percent) override { dialog_.ShowPercent(percent); }
  void ShowHits(int hits) override { dialog_.SetItemText(kMatches, std::to_string(hits)); }
  void TimeSlice() override { slicer_.Slice(); }
  bool Running() const override { return dialog_.IsRunning(); }

 private:
  SearchDialog& dialog_;
  ui::TimeSlicer slicer_;
};

class SearchRunner {
 public:
  explicit SearchRunner(SearchDialog& dialog)
      : dialog_(dialog),
        app_(App()),
        settings_(app_.settings),
        mode_(settings_.searchActiveFile != 1   ? Mode::kFiles
              : settings_.loadSearchResult == 1 ? Mode::kActiveWithLoad
                                                : Mode::kActive),
        rememberedDirectory_(settings_.datafileDirectory.Get()),
        rememberedName_(settings_.datafileName.Get()) {}

  void Run();

 private:
  // Creates the empty result datafile; false after a reported failure.
  bool CreateResult();
  void EraseResult();
  // The walk over the records; false when the run ends there (stopped or abandoned).
  bool Walk();
  // The outputs in their order; false when one of them has abandoned the run.
  bool Deliver();
  // Loads the current datafile named in the settings; false when it could not be opened.
  bool LoadCurrent();
  bool ToDatafile(const FoundRecords& found);
  bool ToScreen();
  bool ToAscii(const FoundRecords& found);
  bool ToClipboard(const FoundRecords& found);
  bool ToPrinter(const FoundRecords& found);
  // Files mode without Load search result: the datafile current before the run is again.
  void RestoreRemembered();

  SearchDialog& dialog_;
  AppState& app_;
  Settings& settings_;
  const Mode mode_;
  const std::string rememberedDirectory_;
  const std::string rememberedName_;
  SearchFileList files_;
  std::string resultBase_;  // "search" + N
  std::string resultPath_;
  io::File result_;
  int hits_ = 0;
};

void SearchRunner::Run() {
  dialog_.EnableControls(false);
  if (mode_ == Mode::kFiles && RunMultiFileDialog(&dialog_, files_) == ui::kCommandCancel) {
    dialog_.EnableControls(true);
    return;
  }
  if (!Walk()) return;
  bool delivered = true;
  if (hits_ == 0) {
    MessageBox("No matched records found", "Message", kMbOk | kMbIconInformation);
    if (mode_ != Mode::kActive) EraseResult();
  } else {
    app_.fileDialogMode = kStoreSearchDatafile;
    delivered = Deliver();
  }
  if (delivered && settings_.exitAfterSearch == 1) dialog_.EndDialog(ui::kCommandOk);
  if (mode_ == Mode::kActive) app_.searchHitList.clear();
  RestoreRemembered();
  // An output that failed leaves the dialog locked until Cancel closes it; what the run made
  // current is consistent all the same.
  if (!app_.datafile.openFlag) app_.index.Clear();
  // Made ready after the remembered datafile is back, so that the new ASCII file name is free
  // where the next run writes it.
  if (delivered) dialog_.ResetAfterRun();
}

bool SearchRunner::CreateResult() {
  const std::string name =
      FreeNumberedName(app_.workingDirectory, kResultDatafilePrefix, kDatafileExtension);
  resultBase_ = name.substr(0, name.size() - std::string_view(kDatafileExtension).size());
  resultPath_ = app_.workingDirectory + name;
  result_.Open(resultPath_, io::File::Mode::kCreate);
  return !CheckIO(47, kResultCreateSite);
}

void SearchRunner::EraseResult() {
  // A failure is told; the file is one of those quitting erases anyway.
  io::Erase(resultPath_);
  CheckIO(47, kResultEraseSite);
}

bool SearchRunner::Walk() {
  // Nothing has been searched when the run cannot start: the dialog waits for input again.
  const auto notStarted = [this] {
    if (result_.IsOpen()) {
      result_.Close();
      app_.resultDatafiles.Made(resultPath_, {});
      EraseResult();
    }
    io::TakeError();
    dialog_.EnableControls(true);
    return false;
  };
  if (mode_ != Mode::kActive && !CreateResult()) return notStarted();
  int total = 0;
  if (mode_ == Mode::kFiles) {
    // A size that cannot be had counts nothing: opening that file reports it.
    int64_t bytes = 0;
    for (const std::string& path : files_) bytes += std::max<int64_t>(io::FileSize(path), 0);
    total = RecordsInBytes(bytes);
  } else if (!OpenDatafile(app_.datafile)) {
    // A datafile changed by another program stays current, with its records listed anew.
    if (!app_.datafile.openFlag) app_.index.Clear();
    return notStarted();
  }

  RecordMatcher matcher(dialog_.Query(), MatchOptionsFrom(settings_));
  DialogView view(dialog_);
  SearchWalk walk(matcher, *app_.currentRecord, view, ui::TickCount, settings_.timeSlicing == 1,
                  {result_.IsOpen() ? &result_ : nullptr,
                   mode_ == Mode::kActive ? &app_.searchHitList : nullptr});
  dialog_.SetRunning(true);
  WalkEnd end;
  if (mode_ == Mode::kFiles) {
    end = walk.SearchFiles(files_, total);
  } else {
    dialog_.SetStatusText("Searching active file: " + app_.datafile.Directory() +
                              app_.datafile.BaseName() + kDatafileExtension,
                          kStatusTextLine);
    end = walk.SearchIndex(app_.datafile.file, app_.index);
    if (end == WalkEnd::kDone && !CloseDatafile(app_.datafile)) end = WalkEnd::kAbandoned;
  }
  hits_ = walk.Hits();
  if (result_.IsOpen()) {
    result_.Close();
    if (end == WalkEnd::kDone && CheckIO(47, kResultCloseSite)) end = WalkEnd::kAbandoned;
    // What it holds now is the search's, whatever the outputs or the user do with it next.
    app_.resultDatafiles.Made(resultPath_, walk.Written());
  }
  if (end != WalkEnd::kDone) {
    // Stopped: Cancel has reset the dialog and closed the current datafile. Abandoned: the
    // failure has been told and the running flag stays on, so that Cancel makes the dialog
    // usable again. A result datafile begun stays on disk until the program quits.
    if (app_.datafile.file.IsOpen()) app_.datafile.file.Close();
    io::TakeError();
    if (mode_ == Mode::kActive) app_.searchHitList.clear();
    return false;
  }
  dialog_.SetRunning(false);
  return true;
}

bool SearchRunner::Deliver() {
  const FoundRecords found =
      mode_ == Mode::kActive ? FoundRecords{&app_.searchHitList, &app_.index} : FoundRecords{};
  if (mode_ != Mode::kActive) {
    // The outputs read the result datafile, and write beside it; Load makes it current for good.
    app_.datafile.Name(app_.workingDirectory, resultBase_);
    if (settings_.loadSearchResult == 1 && !LoadCurrent()) return false;
  }
  if (settings_.outputDatafile == 1 && !ToDatafile(found)) return false;
  if (settings_.outputScreen == 1 && !ToScreen()) return false;
  if (settings_.outputAscii == 1 && !ToAscii(found)) return false;
  if (settings_.outputClipboard == 1 && !ToClipboard(found)) return false;
  if (settings_.outputPrinter == 1 && !ToPrinter(found)) return false;
  return true;
}

bool SearchRunner::LoadCurrent() {
  app_.datafile.openFlag = true;
  app_.index.Clear();
  RunLoadingDialog(&dialog_);
  return app_.datafile.openFlag;
}

bool SearchRunner::ToDatafile(const FoundRecords& found) {
  dialog_.SetStatusText("Choosing search result datafile", kStatusTextLine);
  std::string target = settings_.datafileDirectory.Get() + "*" + kDatafileExtension;
  if (RunStoreFileDialog(&dialog_, target) != ui::kCommandOk) return true;
  return AppendToDatafile(app_.datafile, found, *app_.currentRecord, target);
}

bool SearchRunner::ToScreen() {
  if (mode_ == Mode::kActive) {
    if (app_.searchHitList.empty()) {
      ShowMessage(kNoMatches, kResultCaption);
    } else {
      RunSearchResultDialog(&dialog_);
    }
    return true;
  }
  // The record manager shows the records of the record index: without Load search result the
  // result datafile is loaded for it, and the datafile current before comes back afterwards.
  if (settings_.loadSearchResult != 1 && !LoadCurrent()) return false;
  if (app_.index.Empty()) return true;
  app_.editMode = true;
  RunRecordManagerDialog(&dialog_);
  return true;
}

bool SearchRunner::ToAscii(const FoundRecords& found) {
  const auto given = [](const std::string& text) {
    const std::string name = text.substr(0, kAsciiNameLength);
    return name.empty() ? std::string(kNoAsciiName) : name;
  };
  const std::string directory = settings_.datafileDirectory.Get();
  std::string name = given(dialog_.ItemText(kAsciiName));
  while (io::Exists(ResolveName(directory + name))) {
    Beep(0);
    if (MessageBox(MessageText(kOverwrite), MessageText(kWarningCaption),
                   kMbYesNo | kMbIconQuestion) == kIdYes) {
      break;
    }
    const auto answer = RunInputDialog(&dialog_, MessageText(kFilenameDuplication),
                                       MessageText(kGiveName), name, kAsciiNameLength);
    if (answer) name = given(*answer);
  }
  return WriteAsciiFile(app_.datafile, found, *app_.currentRecord, settings_.outputTemplate.Get(),
                        ResolveName(directory + name));
}

bool SearchRunner::ToClipboard(const FoundRecords& found) {
  const auto text =
      ClipboardText(app_.datafile, found, *app_.currentRecord, settings_.outputTemplate.Get());
  if (!text) return false;
  ui::SetClipboardText(*text);
  return true;
}

bool SearchRunner::ToPrinter(const FoundRecords& found) {
  std::vector<std::string> searched;
  if (mode_ == Mode::kFiles) {
    for (const std::string& path : files_) searched.push_back(LowerAZ(path));
  } else {
    searched.push_back(rememberedDirectory_ + rememberedName_);
  }
  return PrintSearchResult(app_.datafile, found, *app_.currentRecord,
                           settings_.outputTemplate.Get(), ui::Now(), searched, dialog_.Query());
}

void SearchRunner::RestoreRemembered() {
  if (mode_ != Mode::kFiles || settings_.loadSearchResult == 1) return;
  app_.datafile.Name(rememberedDirectory_, rememberedName_);
  app_.index.Clear();
  if (rememberedName_.empty()) {
    app_.datafile.openFlag = false;
    return;
  }
  app_.datafile.openFlag = true;
  RunLoadingDialog(&dialog_);
}

}  // namespace

void RunSearch(SearchDialog& dialog) { SearchRunner(dialog).Run(); }

}  // namespace litdex
