#include "records/record_manager_dialog.h"

#include <QListWidget>
#include <algorithm>
#include <optional>

#include "app/app_state.h"
#include "app/edit_font.h"
#include "app/file_name_dialogs.h"
#include "app/shell_dialogs.h"
#include "cite/reference_list_dialog.h"
#include "data/datafile.h"
#include "data/messages.h"
#include "data/paths.h"
#include "export/export_file.h"
#include "print/line_printer.h"
#include "records/format_record.h"
#include "records/options_dialog.h"
#include "records/record_input_dialog.h"
#include "records/record_manager.h"
#include "resources/records_templates.h"
#include "search/fold_accents.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using select::kList;

const RecordManagerDialog::Mode kManageMode{"Manage records", "######.tmp", 53, 54, 78, true};

// What a command loop disables, so that nothing started from the event pump meanwhile can
// change the selection, the index or the open datafile under it.
constexpr int kLoopControls[] = {select::kEdit,
                                 select::kLeave,
                                 select::kDelete,
                                 select::kConvert,
                                 select::kExport,
                                 select::kClipboard,
                                 select::kSelectAll,
                                 select::kPrint,
                                 select::kOptions,
                                 select::kSearch,
                                 kList};

constexpr int kDetailEdits[] = {select::kSearch, select::kAuthors, select::kYear,
                                select::kTitle,  select::kJournal, select::kAbstract};

constexpr int kDetailFields[] = {select::kNumber,  select::kType,    select::kStatus,
                                 select::kAuthors, select::kYear,    select::kTitle,
                                 select::kJournal, select::kAbstract};

// Texts of our own (in the message table), for failures the older program did not report, and
// their site codes.
constexpr int kCreateConversionProblem = 120;
constexpr int kWriteConversionProblem = 121;
constexpr int kReadConversionProblem = 122;
constexpr int kOpenExportProblem = 123;
constexpr int kOwnDatafileRefused = 124;
constexpr int kOwnTemporaryRefused = 125;
constexpr int kDatafileTargetRefused = 126;
constexpr int kClosingTargetSite = 90;
constexpr int kCreatingTemporarySite = 91;
constexpr int kWritingTemporarySite = 92;
constexpr int kAppendingTargetSite = 93;
constexpr int kCreatingTargetSite = 94;
constexpr int kWritingTargetSite = 95;
constexpr int kReadingTemporarySite = 96;
constexpr int kOpeningExportSite = 97;
constexpr int kClosingExportSite = 98;

// Output into the datafile the records are read from would mix it into the records, and a
// conversion into its own temporary file would never end: both are refused, with a word why.
bool IsCurrentDatafile(const std::string& target) {
  return RefusedAsOwnFile(target, App().datafile.FullName(), kOwnDatafileRefused);
}

// A conversion text appended to a datafile would leave it with a broken record at its end, and
// one written under a datafile's name would be read as records: such a name is refused.
bool IsDatafileName(const std::string& target) {
  if (!EqualsIgnoringCase(SplitPath(target).extension, kDatafileExtension)) return false;
  ShowWarning(kDatafileTargetRefused);
  return true;
}

// Erases a file of our own; there is nothing to tell when it is gone already.
void EraseQuietly(const std::string& path) {
  io::Erase(path);
  io::TakeError();
}

}  // namespace

class RecordManagerDialog::Busy {
 public:
  explicit Busy(RecordManagerDialog& dialog) : dialog_(dialog) {
    dialog_.busy_ = true;
    for (int id : kLoopControls) dialog_.EnableItem(id, false);
  }
  ~Busy() {
    for (int id : kLoopControls) dialog_.EnableItem(id, true);
    dialog_.busy_ = false;
    dialog_.FocusItem(kList);
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  RecordManagerDialog& dialog_;
};

RecordManagerDialog::RecordManagerDialog(ui::Window* parent)
    : RecordManagerDialog(parent, kManageMode) {}

RecordManagerDialog::RecordManagerDialog(ui::Window* parent, const Mode& mode)
    : RecordManagerDialog(parent, mode, kSelectTemplate) {
  // Reference lists of the selected records, on the list's own context menu: the right button
  // on the dialog's surface stays Edit.
  SetContextMenu(kList, [this] {
    return ReferenceListMenu(*this, List(kList).SelectedLines().size(),
                             [this](const auto& use) { WithSelectedRecords(use); });
  });
}

RecordManagerDialog::RecordManagerDialog(ui::Window* parent, const Mode& mode,
                                         const ui::DialogTemplate& dialogTemplate)
    : ProgressDialog(parent, dialogTemplate, 1, false), mode_(mode) {
  OnSelectionChanged(kList, &RecordManagerDialog::ListSelectionChanged);
  // A key or a click changes the selection and the focus line one after the other, in either
  // order: the details follow each, reading a record only for a line not shown yet.
  QObject::connect(static_cast<QListWidget*>(Item(kList)), &QListWidget::currentRowChanged,
                   Widget(), [this] { ListSelectionChanged(); });
  OnDoubleClicked(kList, &RecordManagerDialog::Edit);
  OnOutOfSpace(kList, &RecordManagerDialog::OutOfSpace);
  OnChanged(select::kSearch, &RecordManagerDialog::SearchChanged);
  OnRightButtonUp(&RecordManagerDialog::Edit);
  OnClicked(select::kEdit, &RecordManagerDialog::Edit);
  OnClicked(select::kLeave, &RecordManagerDialog::Leave);
  OnClicked(select::kDelete, &RecordManagerDialog::Delete);
  OnClicked(select::kConvert, &RecordManagerDialog::Convert);
  OnClicked(select::kExport, &RecordManagerDialog::Export);
  OnClicked(select::kClipboard, &RecordManagerDialog::Clipboard);
  OnClicked(select::kPrint, &RecordManagerDialog::Print);
  OnClicked(select::kHelp, &RecordManagerDialog::Help);
  OnClicked(select::kOptions, &RecordManagerDialog::Options);
  OnClicked(select::kSelectAll, &RecordManagerDialog::SelectAll);
}

void RecordManagerDialog::SetupWindow() {
  ProgressDialog::SetupWindow();
  for (int id : kDetailEdits) SetItemFont(id, App().dialogEditFont);
  ShowLines();
}

void RecordManagerDialog::ShowLines() {
  listsSeen_ = App().datafile.listsAnew;
  changed_ = false;
  allSelected_ = false;
  if (!Open()) {
    if (!IsEnded()) Relisted();
    return;
  }
  if (IsEnded()) return;
  FocusItem(kList);
  List(kList).Select(0);
  ShowDetails();
}

bool RecordManagerDialog::Relisted() {
  if (listsSeen_ == App().datafile.listsAnew) return false;
  // The list's own signals would show details of lines on the way.
  const bool wasBusy = busy_;
  busy_ = true;
  List(kList).Clear();
  folded_.clear();
  detailsLine_ = -1;
  ClearDetails();
  if (allSelected_) SetItemText(select::kSelectAll, "&Select all");
  busy_ = wasBusy;
  ShowLines();
  return true;
}

bool RecordManagerDialog::OpenForLines() {
  if (OpenDatafile(App().datafile)) return true;
  Relisted();
  return false;
}

bool RecordManagerDialog::Open() {
  const AppState& app = App();
  SetCaption("File:" + app.datafile.BaseName() + kDatafileExtension);
  const ui::ScopedHourglass busy;
  // The lines are built first and handed to the list in one step: far quicker than line by
  // line, so the list is there at once and nothing needs to be let through meanwhile.
  std::vector<std::string> lines;
  lines.reserve(app.index.Count());
  for (int i = 0; i < app.index.Count(); ++i) {
    lines.push_back(ManagerLineText(app.index.At(i).Key()));
  }
  return AddLines(std::move(lines));
}

int RecordManagerDialog::IndexPositionOf(int line) const {
  return line >= 0 && line < App().index.Count() ? line : -1;
}

void RecordManagerDialog::RemoveRecords(const std::vector<int>& lines) {
  DeleteIndexEntries(App().index, lines);
}

bool RecordManagerDialog::AddLines(std::vector<std::string> lines) {
  const int added = List(kList).AddLines(lines);
  lines.resize(added);
  for (std::string& line : lines) folded_.push_back(FoldAccents(line));
  return !IsEnded();
}

void RecordManagerDialog::PumpBetweenRecords() {
  if (App().settings.timeSlicing) slicer_.Slice();
}

void RecordManagerDialog::OutOfSpace() {
  Beep(0);
  MessageBox(MessageText(64), MessageText(23), kMbOk | kMbIconInformation);
  EndDialog(kOutOfMemory);
}

std::vector<int> RecordManagerDialog::SelectionList(bool beepWhenEmpty) {
  std::vector<int> lines = List(kList).SelectedLines();
  if (lines.empty() && beepWhenEmpty) Beep(0);
  return lines;
}

void RecordManagerDialog::ListSelectionChanged() {
  if (!busy_) ShowDetails(false);
}

bool RecordManagerDialog::ReadLineRecord(int line) {
  AppState& app = App();
  const int position = IndexPositionOf(line);
  if (position < 0) return false;
  return ReadRecord(app.datafile.file, app.index.At(position).position, *app.currentRecord);
}

RecordManagerDialog::RecordLoop RecordManagerDialog::EachRecord(const std::vector<int>& lines,
                                                                int readSite,
                                                                const std::function<bool()>& use) {
  GaugeSteps gauge(*this, static_cast<int>(lines.size()));
  RecordLoop end = RecordLoop::kDone;
  for (size_t i = 0; i < lines.size() && end == RecordLoop::kDone; ++i) {
    PumpBetweenRecords();
    gauge.Show(static_cast<int>(i + 1));
    ReadLineRecord(lines[i]);
    if (CheckIO(72, readSite)) {
      end = RecordLoop::kReadFailed;
    } else if (!use()) {
      end = RecordLoop::kStopped;
    }
  }
  gauge.Reset();
  return end;
}

std::string RecordManagerDialog::FormattedRecord() const {
  const AppState& app = App();
  return FormatRecord(*app.currentRecord, app.settings.outputTemplate.Get());
}

void RecordManagerDialog::ShowDetails(bool reread) {
  ui::ListControl list = List(kList);
  SetItemText(select::kSelections, std::to_string(list.SelectedLines().size()));
  const int line = std::max(list.CaretLine(), 0);
  if (IndexPositionOf(line) < 0 || (!reread && line == detailsLine_)) return;
  // Also after a failed read, so that the one change is reported once.
  detailsLine_ = line;
  if (!ReadDetailsRecord(line)) return;
  const LitRecord& record = *App().currentRecord;
  SetItemText(select::kNumber, GetField(record, Field::kNumber));
  SetItemText(select::kType, DetailTypeName(record.publicationType));
  SetItemText(select::kStatus, DetailStatusName(record.status));
  SetItemText(select::kAuthors, GetField(record, Field::kAuthors));
  SetItemText(select::kYear, GetField(record, Field::kYear));
  SetItemText(select::kTitle, GetField(record, Field::kTitle));
  SetItemText(select::kJournal, GetField(record, Field::kJournal));
  SetItemText(select::kAbstract, GetField(record, Field::kAbstract));
}

bool RecordManagerDialog::ReadDetailsRecord(int line) {
  AppState& app = App();
  if (!OpenForLines()) return false;
  ReadLineRecord(line);
  if (CheckIO(72, mode_.detailsReadSite)) {
    CloseDatafile(app.datafile);
    return false;
  }
  CloseDatafile(app.datafile);
  return true;
}

void RecordManagerDialog::ClearDetails() {
  SetItemText(select::kSelections, "0");
  for (int id : kDetailFields) SetItemText(id, "");
}

void RecordManagerDialog::SearchChanged() {
  ui::ListControl list = List(kList);
  const std::string typed = ItemText(select::kSearch);
  // An empty text goes back to line 0; a match on line 0 changes nothing.
  const int match = typed.empty() ? 0 : IncrementalMatch(folded_, typed);
  if (typed.empty() || match > 0) {
    list.SetSelected(std::max(list.CaretLine(), 0), false);
    list.SetSelected(match, true);
    list.SetCaretLine(match);
  }
  ShowDetails();
}

void RecordManagerDialog::SelectAll() {
  allSelected_ = !allSelected_;
  List(kList).SetSelected(-1, allSelected_);
  SetItemText(select::kSelectAll, allSelected_ ? "&Unselect all" : "&Select all");
  ShowDetails();
}

void RecordManagerDialog::Edit() {
  if (busy_) return;
  const std::vector<int> lines = SelectionList();
  if (lines.empty()) return;
  AppState& app = App();
  {
    const Busy busy(*this);
    ui::ListControl list = List(kList);
    for (int line : lines) {
      // After the datafile has been lost there is nothing left to edit.
      if (!app.datafile.openFlag) break;
      PumpBetweenRecords();
      const int position = IndexPositionOf(line);
      if (position < 0) continue;
      app.currentIndexPosition = position;
      app.editMode = true;
      RunRecordInputDialog(this);
      // The other selected lines are gone with the old list.
      if (Relisted()) break;
      // The authors as the index now holds them: those of the stored record, also when the
      // input was cancelled or could not be stored.
      const std::string authors = ManagerLineText(app.index.At(position).Key(), kAuthorsCapacity);
      list.SetText(line, authors);
      folded_[line] = FoldAccents(authors);
      list.SetSelected(line, true);
    }
  }
  ShowDetails();
}

void RecordManagerDialog::Delete() {
  if (busy_) return;
  const std::vector<int> lines = SelectionList(mode_.beepsOnEmptyDelete);
  if (lines.empty()) return;
  // The lines asked about must still name the file's records.
  if (!OpenForLines()) return;
  CloseDatafile(App().datafile);
  Beep(0);
  const std::string question = MessageText(57) + std::to_string(lines.size()) + MessageText(60);
  if (MessageBox(question, MessageText(23), kMbYesNo | kMbIconQuestion) != kIdYes) return;
  const Busy busy(*this);
  changed_ = true;
  // All lines at once, before anything is let through: one pass over the index and the list
  // however many there are, and whatever runs meanwhile sees them gone.
  RemoveRecords(lines);
  List(kList).DeleteLines(lines);
  size_t kept = 0;
  size_t next = 0;
  for (size_t i = 0; i < folded_.size(); ++i) {
    if (next < lines.size() && lines[next] == static_cast<int>(i)) {
      ++next;
    } else {
      folded_[kept++] = std::move(folded_[i]);
    }
  }
  folded_.resize(kept);
  if (List(kList).Count() > 0) {
    ShowDetails();
  } else {
    ClearDetails();
  }
  GaugeSteps gauge(*this, static_cast<int>(lines.size()));
  for (size_t i = 1; i <= lines.size(); ++i) {
    PumpBetweenRecords();
    gauge.Show(static_cast<int>(i));
  }
  gauge.Reset();
}

bool RecordManagerDialog::WriteConversionText(const std::vector<int>& lines,
                                              const std::string& temporary) {
  AppState& app = App();
  if (!OpenForLines()) return false;
  io::File text;
  text.Open(temporary, io::File::Mode::kCreateNew);
  if (CheckIO(kCreateConversionProblem, kCreatingTemporarySite)) {
    CloseDatafile(app.datafile);
    return false;
  }
  // After a failed read what was written so far is still offered; a text with a gap from a
  // failed write is not.
  const RecordLoop loop = EachRecord(lines, 41, [&] {
    const std::string formatted = FormattedRecord();
    text.Write(formatted.data(), formatted.size());
    return !CheckIO(kWriteConversionProblem, kWritingTemporarySite);
  });
  if (loop == RecordLoop::kStopped) {
    text.Close();
    io::TakeError();
    EraseQuietly(temporary);
    CloseDatafile(app.datafile);
    return false;
  }
  text.Close();
  CheckIO(50, 25);
  CloseDatafile(app.datafile);
  return true;
}

void RecordManagerDialog::CopyConversionText(const std::string& temporary,
                                             const std::string& target) {
  const ui::ScopedHourglass hourglass;
  io::File from;
  from.Open(temporary, io::File::Mode::kReadOnly);
  if (CheckIO(kReadConversionProblem, kReadingTemporarySite)) return;
  // An existing file receives the text at its end; a new one is made.
  const bool merge = io::Exists(target);
  io::File to;
  to.Open(target, merge ? io::File::Mode::kAppend : io::File::Mode::kCreate);
  if (merge ? CheckIO(80, kAppendingTargetSite)
            : CheckIO(kCreateConversionProblem, kCreatingTargetSite)) {
    return;
  }
  std::function<void()> beforeBlock;
  if (!merge) beforeBlock = [this] { PumpBetweenRecords(); };
  const CopyResult copied = CopyBlocks(from, to, beforeBlock);
  bool failed = false;
  if (copied == CopyResult::kReadFailed) {
    failed = CheckIO(kReadConversionProblem, kReadingTemporarySite);
  } else if (copied == CopyResult::kWriteFailed) {
    failed = CheckIO(kWriteConversionProblem, kWritingTargetSite);
  }
  from.Close();
  io::TakeError();
  to.Close();
  if (failed) {
    io::TakeError();
  } else {
    CheckIO(50, kClosingTargetSite);
  }
}

void RecordManagerDialog::Convert() {
  if (busy_) return;
  const std::vector<int> lines = SelectionList();
  if (lines.empty()) return;
  AppState& app = App();
  const std::string temporary = app.datafile.Directory() + mode_.convertTemporary;
  {
    const Busy busy(*this);
    if (!WriteConversionText(lines, temporary)) return;
  }
  app.fileDialogMode = kStoreConversionData;
  std::string target = app.datafile.Directory() + "*.*";
  if (RunStoreFileDialog(this, target) == ui::kCommandOk &&
      !RefusedAsOwnFile(target, temporary, kOwnTemporaryRefused) && !IsCurrentDatafile(target) &&
      !IsDatafileName(target)) {
    const Busy busy(*this);
    CopyConversionText(temporary, target);
  }
  EraseQuietly(temporary);
  FocusItem(kList);
}

void RecordManagerDialog::Export() {
  if (busy_) return;
  const std::vector<int> lines = SelectionList();
  if (lines.empty()) return;
  AppState& app = App();
  app.fileDialogMode = kStoreExportData;
  std::string target = app.datafile.Directory() + "*" + kDatafileExtension;
  if (RunStoreFileDialog(this, target) != ui::kCommandOk || IsCurrentDatafile(target)) return;
  if (const std::optional<ExportFormat> format = ExportFormatOf(target)) {
    ExportInFormat(lines, target, *format);
    return;
  }
  const Busy busy(*this);
  if (!OpenForLines()) return;
  io::File out;
  if (io::Exists(target)) {
    if (!OpenForAppending(out, target, kOpenExportProblem, kOpeningExportSite)) {
      CloseDatafile(app.datafile);
      return;
    }
  } else {
    out.Open(target, io::File::Mode::kCreate);
    if (CheckIO(77, 71)) {
      CloseDatafile(app.datafile);
      return;
    }
  }
  const RecordLoop loop = EachRecord(lines, mode_.exportReadSite, [&] {
    int position = 0;
    AppendRecord(out, *app.currentRecord, position);
    return !CheckIO(78, mode_.exportWriteSite);
  });
  out.Close();
  if (loop == RecordLoop::kDone) {
    CheckIO(78, kClosingExportSite);
  } else {
    io::TakeError();
  }
  CloseDatafile(app.datafile);
}

void RecordManagerDialog::ExportInFormat(const std::vector<int>& lines, const std::string& target,
                                         ExportFormat format) {
  if (!MayWriteExportFile(target, format)) return;
  AppState& app = App();
  const Busy busy(*this);
  if (!OpenDatafile(app.datafile)) return;
  ExportFile out(format, {{kOpenExportProblem, kOpeningExportSite},
                          {77, 71},
                          {78, mode_.exportWriteSite},
                          {78, kClosingExportSite}});
  // All or nothing: after a failed read the file stays as it was.
  if (out.Begin(target) && EachRecord(lines, mode_.exportReadSite, [&] {
                             return out.Write(*app.currentRecord);
                           }) == RecordLoop::kDone) {
    out.Finish();
  }
  CloseDatafile(app.datafile);
}

void RecordManagerDialog::Clipboard() {
  if (busy_) return;
  const std::vector<int> lines = SelectionList();
  if (lines.empty()) return;
  AppState& app = App();
  const Busy busy(*this);
  if (!OpenForLines()) return;
  std::string collected;
  const RecordLoop loop = EachRecord(lines, 41, [&] {
    AppendCapped(collected, FormattedRecord(), kClipboardTextLimit);
    return true;
  });
  CloseDatafile(app.datafile);
  // After a failed read the clipboard keeps what it had.
  if (loop != RecordLoop::kDone) return;
  ui::SetClipboardText(collected);
  Beep(0);
}

void RecordManagerDialog::Print() {
  if (busy_) return;
  const std::vector<int> lines = SelectionList();
  if (lines.empty()) return;
  AppState& app = App();
  if (!StartPrintJob("Litdex 3.64, selected records") || !OpenForLines()) {
    EndPrintJob();
    return;
  }
  {
    const Busy busy(*this);
    // After a failed read the lines printed so far stay printed.
    EachRecord(lines, 41, [&] {
      for (const std::string& line : PrintedLines(FormattedRecord())) PrintWrapped(line);
      return true;
    });
    CloseDatafile(app.datafile);
  }
  EndPrintJob();
}

void RecordManagerDialog::WithSelectedRecords(
    const std::function<void(const std::vector<LitRecord>&)>& use) {
  if (busy_) return;
  const std::vector<int> lines = SelectionList();
  if (lines.empty()) return;
  const Busy busy(*this);
  if (!OpenForLines()) return;
  std::vector<LitRecord> records;
  records.reserve(lines.size());
  const RecordLoop loop = EachRecord(lines, 41, [&] {
    records.push_back(*App().currentRecord);
    return true;
  });
  CloseDatafile(App().datafile);
  if (loop == RecordLoop::kDone) use(records);
}

void RecordManagerDialog::Options() {
  if (busy_) return;
  RunOptionsDialog(this);
  // A font chosen there shows here at once.
  for (int id : kDetailEdits) SetItemFont(id, App().dialogEditFont);
}

void RecordManagerDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, mode_.helpTopic); }

void RecordManagerDialog::Leave() {
  // Escape and the window's close button arrive here even while a loop has the buttons off.
  if (busy_) return;
  AppState& app = App();
  if (changed_) {
    if (app.datafile.openFlag) RunSavingDialog(this, 1);
    // The save was refused: the file stays as the other program left it, listed anew here.
    if (Relisted()) return;
    ReloadIndex();
  }
  EndDialog(kLeft);
}

void RecordManagerDialog::ReloadIndex() {
  AppState& app = App();
  app.index.Clear();
  if (app.datafile.openFlag) RunLoadingDialog(this);
}

int RunRecordManagerDialog(ui::Window* parent) {
  RecordManagerDialog dialog(parent);
  return dialog.Execute();
}

}  // namespace litdex
