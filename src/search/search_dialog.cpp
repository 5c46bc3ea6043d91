#include "search/search_dialog.h"

#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <array>

#include "app/app_state.h"
#include "app/edit_font.h"
#include "data/messages.h"
#include "keywords/keyword_select_dialog.h"
#include "resources/search_templates.h"
#include "search/history_dialog.h"
#include "search/numbered_name.h"
#include "search/search_run_dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using namespace search;  // NOLINT: the control ids

constexpr std::array<const char*, 8> kFieldLines = {
    "All fields", "Author", "Year", "Title", "Journal", "Keywords", "Abstract", "Number",
};
constexpr size_t kAsciiNameLimit = 10;
constexpr const char* kInsufficient = "Insufficient information";

int KeyId(int k) { return kFirstKey + k - 1; }      // k from 1
int FieldId(int k) { return kFirstField + k - 1; }  // k from 1
int OperatorId(int group, int button) {             // group 1..4, button 0 AND, 1 OR, 2 NOT
  return kFirstOperator + 3 * (group - 1) + button;
}
bool IsKeyId(int id) { return id >= KeyId(1) && id <= KeyId(kMaxSearchKeys); }

// The check boxes whose state the settings keep, one byte each.
struct OptionBox {
  int id;
  uint8_t Settings::*byte;
};
constexpr OptionBox kOptionBoxes[] = {
    {kLitdexFile, &Settings::outputDatafile},   {kScreen, &Settings::outputScreen},
    {kPrinter, &Settings::outputPrinter},       {kAscii, &Settings::outputAscii},
    {kActiveFile, &Settings::searchActiveFile}, {kIgnoreCase, &Settings::ignoreCase},
    {kExit, &Settings::exitAfterSearch},        {kLoadResult, &Settings::loadSearchResult},
    {kWholeWord, &Settings::wholeWords},        {kClipboard, &Settings::outputClipboard},
    {kIgnoreAccents, &Settings::ignoreAccents},
};

// Every control a running search disables, but for the operator buttons.
constexpr int kRunLockedIds[] = {
    211, 212, 213, 214, 215, 69,  70,  71,  72,  73,  501, 502, 503, 504, 505, 506,
    507, 508, 220, 221, 222, 226, 510, 511, 235, 236, 237, 556, 75,  801, 217, 295,
};

bool DatafileIsOpen() {
  const AppState& app = App();
  return app.datafile.openFlag && !app.settings.datafileName.Empty();
}

// Active file is offered only with a datafile to search; without one it is also unchecked, so
// that a box the user cannot reach never holds every later Search back.
void OfferActiveFile(ui::Dialog& dialog) {
  if (DatafileIsOpen()) {
    dialog.EnableItem(kActiveFile, true);
    return;
  }
  dialog.CheckItem(kActiveFile, false);
  App().settings.searchActiveFile = 0;
  dialog.EnableItem(kActiveFile, false);
}

void Refuse(const std::string& text, const std::string& caption) {
  Beep(0);
  MessageBox(text, caption, kMbOk | kMbIconExclamation);
}

}  // namespace

SearchDialog::SearchDialog(ui::Window* parent, SearchRun run)
    : ProgressDialog(parent, kSearchTemplate, 1, false), run_(std::move(run)) {
  for (int k = 1; k <= kMaxSearchKeys; ++k) {
    OnSetFocus(KeyId(k), &SearchDialog::KeyFocused);
    OnSetFocus(FieldId(k), &SearchDialog::FieldFocused);
    OnChanged(KeyId(k), &SearchDialog::KeyChanged);
  }
  OnClicked(kHistory, &SearchDialog::History);
  OnRightButtonUp(&SearchDialog::RightButtonUp);
  OnClicked(kKeyword, &SearchDialog::Keyword);
  OnClicked(kHelp, &SearchDialog::Help);
  OnClicked(kSearch, &SearchDialog::Search);
  OnClicked(ui::kCommandCancel, &SearchDialog::Cancel);
  ShowNames(kStatusLine);  // "Searching file: " and the file's name
}

void SearchDialog::SetupWindow() {
  ProgressDialog::SetupWindow();
  Settings& settings = App().settings;
  CentreOnScreen();
  for (int k = 1; k <= kMaxSearchKeys; ++k) {
    ui::ListControl fields = List(FieldId(k));
    for (const char* line : kFieldLines) fields.Add(line);
    fields.Select(-1);
  }
  SetItemText(kRate, "- - ");
  SetItemText(kMatches, "0");
  SetItemText(kStatusLine, "Waiting for input");
  SetCaption("Searching in data files");
  for (int group = 1; group < kMaxSearchKeys; ++group) {
    for (int button = 0; button < 3; ++button) EnableItem(OperatorId(group, button), false);
  }
  for (const OptionBox& box : kOptionBoxes) CheckItem(box.id, settings.*box.byte == 1);
  ProposeAsciiName();
  if (!DatafileIsOpen()) OfferActiveFile(*this);
  ApplyDialogEditFont(*this, {kAsciiName});
  // The history button shows a list, with its name as a tip.
  if (auto* button = qobject_cast<QPushButton*>(Item(kHistory))) {
    button->setIcon(button->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(QStringLiteral("Search history"));
  }
}

int SearchDialog::KeyCount() const {
  for (int k = kMaxSearchKeys; k >= 1; --k) {
    if (!ItemText(KeyId(k)).empty()) return k;
  }
  return 0;
}

int SearchDialog::NextFreeKey() const { return KeyId(std::min(KeyCount() + 1, kMaxSearchKeys)); }

// Keys are filled from the top: the focus cannot land on a key more than one past the last.
void SearchDialog::KeyFocused(int id) {
  const int k = id - KeyId(1) + 1;
  const int count = KeyCount();
  if (k < 2 || count >= k - 1) return;
  Beep(0);
  FocusItem(KeyId(count + 1));
}

void SearchDialog::FieldFocused(int id) {
  const int k = id - FieldId(1) + 1;
  const int count = KeyCount();
  if (k < 2 || count >= k - 1) return;
  Beep(0);
  ui::ListControl fields = List(id);
  fields.ShowDropDown(true);
  FocusItem(FieldId(count + 1));
  // A drop-down closes when its list loses the focus.
  fields.ShowDropDown(false);
}

void SearchDialog::KeyChanged(int id) {
  const int k = id - KeyId(1) + 1;
  const bool empty = ItemText(id).empty();
  ui::ListControl fields = List(FieldId(k));
  if (k == 1) {
    if (empty) {
      fields.Select(-1);
    } else if (fields.Selection() < 0) {
      fields.Select(kAllFields);
    }
    return;
  }
  const int group = k - 1;
  if (empty) {
    fields.Select(-1);
    for (int button = 0; button < 3; ++button) {
      EnableItem(OperatorId(group, button), false);
      CheckItem(OperatorId(group, button), false);
    }
    return;
  }
  bool checked = false;
  for (int button = 0; button < 3; ++button) {
    EnableItem(OperatorId(group, button), true);
    checked = checked || IsItemChecked(OperatorId(group, button));
  }
  if (fields.Selection() < 0) fields.Select(kAllFields);
  if (!checked) CheckItem(OperatorId(group, kOr), true);
}

void SearchDialog::History() {
  const HistoryChoice choice = RunHistoryDialog(this, App().historyList);
  if (choice.code != HistoryDialog::kCancelled) SetItemText(NextFreeKey(), choice.text);
}

void SearchDialog::RightButtonUp() {
  if (IsKeyId(FocusedItem())) History();
}

void SearchDialog::Keyword() {
  int code = KeywordSelectDialog::kInsert;
  while (code == KeywordSelectDialog::kInsert && KeyCount() < kMaxSearchKeys) {
    const KeywordSelectResult result = RunKeywordSelectDialog(this);
    code = result.code;
    if (code != KeywordSelectDialog::kInsertAndClose && code != KeywordSelectDialog::kInsert) {
      return;
    }
    // Nothing selected gives no keyword, and a key without a text keeps no field.
    if (result.keyword.empty()) continue;
    const int k = KeyCount() + 1;
    List(FieldId(k)).Select(kKeywordsField);
    SetItemText(KeyId(k), result.keyword);
  }
  if (KeyCount() == kMaxSearchKeys) Beep(0);
}

void SearchDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Search"); }

void SearchDialog::Search() {
  // A click taken while a stopped run is still on its way out waits for the next Search.
  if (running_ || inRun_ || !Validate()) return;
  if (!run_) return;
  inRun_ = true;
  run_(*this);
  inRun_ = false;
}

bool SearchDialog::Validate() {
  const Settings& settings = App().settings;
  const int count = KeyCount();
  query_.keyCount = count;
  if (count == 0) {
    Refuse("Please specify search keys !", kInsufficient);
    return false;
  }
  // An empty key would never match, and the operator before it would be left from an earlier
  // search (possibly one that fails every record): the user is asked to close the gap instead.
  for (int k = 1; k < count; ++k) {
    if (!ItemText(KeyId(k)).empty()) continue;
    Refuse("Search key " + std::to_string(k) +
               " is empty. Please fill it in, or clear the keys after it !",
           kInsufficient);
    FocusItem(KeyId(k));
    return false;
  }
  StoreOptions({kIgnoreAccents, kClipboard, kScreen, kAscii, kPrinter, kLitdexFile, kActiveFile,
                kLoadResult});
  if (IsItemChecked(kActiveFile) && settings.datafileName.Empty()) {
    Refuse("To search in an active file, a file has to be opened", "Error");
    return false;
  }
  if (!IsItemChecked(kScreen) && !IsItemChecked(kAscii) && !IsItemChecked(kPrinter) &&
      !IsItemChecked(kClipboard) && !IsItemChecked(kLitdexFile)) {
    Refuse("Please specify search output path !", kInsufficient);
    return false;
  }
  for (int t = 0; t < 5; ++t) query_.typeFilter[t] = IsItemChecked(kFirstType + t);
  query_.statusFilter[0] = IsItemChecked(kStatusIn);
  query_.statusFilter[1] = IsItemChecked(kStatusOut);
  App().searchHitList.clear();
  StoreOptions({kIgnoreCase, kExit, kWholeWord});
  for (int k = 1; k <= kMaxSearchKeys; ++k) {
    SearchKey& key = query_.keys[k - 1];
    if (k > count) {
      key = SearchKey{};
      SetItemText(KeyId(k), "");
      continue;
    }
    key.text = ItemText(KeyId(k)).substr(0, kSearchKeyLength);
    const int line = List(FieldId(k)).Selection();
    key.field = line < 0 ? uint8_t{kNoField} : static_cast<uint8_t>(line);
    App().historyList.Add(key.text);
  }
  for (int group = 1; group < kMaxSearchKeys; ++group) {
    for (int button = 0; button < 3; ++button) {
      if (IsItemChecked(OperatorId(group, button))) query_.operators[group - 1] = button;
    }
  }
  for (int group = count; group < kMaxSearchKeys; ++group) {
    query_.operators[group - 1] = kNoOperator;
  }
  return true;
}

void SearchDialog::Cancel() {
  if (!running_) {
    StoreOptions({kScreen, kClipboard, kAscii, kPrinter, kIgnoreCase, kExit, kWholeWord});
    EndDialog(ui::kCommandCancel);
    return;
  }
  running_ = false;
  // Files mode reads other files than the current datafile, which is then not open.
  if (App().datafile.file.IsOpen()) CloseDatafile(App().datafile);
  ShowWaiting();
}

void SearchDialog::StoreOptions(std::initializer_list<int> ids) {
  Settings& settings = App().settings;
  for (const OptionBox& box : kOptionBoxes) {
    if (std::find(ids.begin(), ids.end(), box.id) != ids.end()) {
      settings.*box.byte = IsItemChecked(box.id) ? 1 : 0;
    }
  }
}

void SearchDialog::ShowWaiting() {
  SetItemText(kMatches, "0");
  ProposeAsciiName();
  EnableControls(true);
  SetItemText(kRate, "- - ");
  SetItemText(kStatusLine, "Waiting for input");
  // Last, as the gauge lets the events through: the dialog is all at rest when they come.
  StepGaugeBack(lastPercent_);
  lastPercent_ = 0;
}

void SearchDialog::EnableControls(bool enabled) {
  for (int id : kRunLockedIds) EnableItem(id, enabled);
  // A run may have left no datafile current: its active file could not be opened.
  if (enabled) OfferActiveFile(*this);
  for (int group = 1; group < kMaxSearchKeys; ++group) {
    const bool usable = enabled && !ItemText(KeyId(group + 1)).empty();
    for (int button = 0; button < 3; ++button) EnableItem(OperatorId(group, button), usable);
  }
}

void SearchDialog::ShowPercent(int percent) {
  if (percent <= lastPercent_) return;
  StepGauge(percent - lastPercent_);
  lastPercent_ = percent;
}

void SearchDialog::ResetAfterRun() {
  for (int k = 1; k <= kMaxSearchKeys; ++k) {
    SetItemText(KeyId(k), "");
    List(FieldId(k)).Select(-1);
  }
  for (int group = 1; group < kMaxSearchKeys; ++group) {
    for (int button = 0; button < 3; ++button) CheckItem(OperatorId(group, button), false);
  }
  List(FieldId(1)).Select(kAllFields);
  CheckItem(OperatorId(1, kOr), true);
  // Once the keys are empty, so that the controls come back as the entry rules have them.
  ShowWaiting();
  FocusItem(KeyId(1));
}

void SearchDialog::ProposeAsciiName() {
  const std::string name = FreeNumberedName(App().settings.datafileDirectory.Get(), "sel#", ".txt");
  // The limit is the user's; a proposal past "sel#99.txt" is shown whole.
  SetItemLimit(kAsciiName, static_cast<int>(std::max(kAsciiNameLimit, name.size())));
  SetItemText(kAsciiName, name);
}

int RunSearchDialog(ui::Window* parent) {
  SearchDialog dialog(parent, RunSearch);
  return dialog.Execute();
}

}  // namespace litdex
