/*
 * Fills the input dialog, checks what the user entered and stores it in the datafile and the
 * index. SetupWindow loads the stored record when changing, or sets the defaults when adding; from
 * then on the controls hold the fields, except the abstract, which lives in App().abstractBuffer.
 * Ok gathers everything through Fields, puts it into App().currentRecord and lets Store write that
 * record. Cancel compares the same fields with the stored record before it closes. ReadStored and
 * StoreFields both overwrite the current record, so the order of the steps around them matters.
 */
#include "records/record_input_dialog.h"

#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/edit_font.h"
#include "data/datafile.h"
#include "data/messages.h"
#include "data/paths.h"
#include "keywords/keyword_check_dialog.h"
#include "keywords/keyword_select_dialog.h"
#include "records/abstract_dialog.h"
#include "records/incomplete_input_dialog.h"
#include "records/unused_numbers_dialog.h"
#include "resources/records_templates.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr int kTypeCount = 5;
constexpr int kStatusCount = 2;

int KeywordId(int k) { return add::kFirstKeyword + k; }

// The number of the checked button of a group, 0 when none is checked.
int CheckedOf(const ui::Dialog& dialog, int firstId, int count) {
  // The ids of a group's buttons must follow one another, in the order of the codes: with the
  // third of five checked, i is 2 and the result 3. ShowFields does the reverse.
  for (int i = 0; i < count; ++i) {
    if (dialog.IsItemChecked(firstId + i)) return i + 1;
  }
  return 0;
}

}  // namespace

RecordInputDialog::RecordInputDialog(ui::Window* parent) : Dialog(parent, kAddTemplate) {
  for (int id : {add::kAuthors, add::kTitle, add::kJournal}) {
    OnEnterKey(id, &RecordInputDialog::NewLine);
  }
  OnEnterKey(add::kNumber, &RecordInputDialog::NextControl);
  OnEnterKey(add::kYear, &RecordInputDialog::NextControl);
  for (int k = 0; k < kKeywordCount; ++k) OnEnterKey(KeywordId(k), &RecordInputDialog::NextControl);
  OnClicked(1, &RecordInputDialog::Ok);
  OnClicked(2, &RecordInputDialog::Cancel);
  OnClicked(add::kAbstract, &RecordInputDialog::Abstract);
  OnClicked(add::kKeyword, &RecordInputDialog::Keyword);
  OnClicked(add::kUnused, &RecordInputDialog::Unused);
  OnClicked(add::kHelp, &RecordInputDialog::Help);
}

void RecordInputDialog::SetupWindow() {
  AppState& app = App();
  changing_ = app.editMode;
  listsSeen_ = app.datafile.listsAnew;
  CentreOnScreen();
  ShowIndexFigures();
  ShowNames(add::kFileName);
  SetItemText(add::kFileName, app.datafile.BaseName() + kDatafileExtension);
  SetItemText(add::kMode, changing_ ? "Changing" : "Adding");
  if (changing_) {
    // After a failure the dialog stays as it is now, unfilled.
    storedRead_ = ReadStored(55);
    if (!storedRead_) {
      FollowNewList();
      return;
    }
    // The abstract has no edit here. Fields reads it from this buffer, so it must be loaded along
    // with the controls, or an unchanged record would seem to have a different abstract.
    app.abstractBuffer = GetField(*app.currentRecord, Field::kAbstract);
    ShowFields(FieldsOf(*app.currentRecord));
  } else {
    // The buffer belongs to the application and outlives the dialog; left as it is, an earlier
    // record's abstract would go into the new one.
    app.abstractBuffer.clear();
    SetItemText(add::kNumber, "");
    CheckItem(add::kArticle);
    CheckItem(add::kStatusIn);
  }
  if (app.keywordList.Empty()) EnableItem(add::kKeyword, false);
  ApplyDialogEditFont(
      *this, {add::kAuthors, add::kYear, add::kTitle, add::kJournal, add::kNumber, KeywordId(0),
              KeywordId(1), KeywordId(2), KeywordId(3), KeywordId(4), KeywordId(5), KeywordId(6),
              KeywordId(7), KeywordId(8), KeywordId(9)});
}

void RecordInputDialog::ShowIndexFigures() {
  const RecordIndex& index = App().index;
  highestNumber_ = HighestNumberUsed(index);
  SetItemText(add::kHighestNumber, FormatHighestNumber(highestNumber_));
  SetItemText(add::kRecordCount, std::to_string(index.Count()));
}

void RecordInputDialog::FollowNewList() {
  const int listsAnew = App().datafile.listsAnew;
  if (listsSeen_ == listsAnew) return;
  // Noting the new count makes a later failure with the same list leave the dialog alone.
  listsSeen_ = listsAnew;
  if (changing_) {
    EndDialog(2);
  } else {
    ShowIndexFigures();
  }
}

// Replaces the contents of App().currentRecord, but touches neither the controls nor the abstract
// buffer. The datafile is open only during the call and is closed on the failed read as well.
bool RecordInputDialog::ReadStored(int siteCode) {
  AppState& app = App();
  if (!OpenDatafile(app.datafile)) return false;
  ReadRecord(app.datafile.file, app.index.At(app.currentIndexPosition).position,
             *app.currentRecord);
  if (CheckIO(72, siteCode)) {
    CloseDatafile(app.datafile);
    return false;
  }
  CloseDatafile(app.datafile);
  return true;
}

RecordFields RecordInputDialog::Fields() const {
  RecordFields f;
  f.authors = ItemText(add::kAuthors);
  f.year = ItemText(add::kYear);
  f.title = ItemText(add::kTitle);
  f.journal = ItemText(add::kJournal);
  for (int k = 0; k < kKeywordCount; ++k) f.keywords[k] = ItemText(KeywordId(k));
  f.number = ItemText(add::kNumber);
  f.publicationType = CheckedOf(*this, add::kArticle, kTypeCount);
  f.status = CheckedOf(*this, add::kStatusIn, kStatusCount);
  f.abstract = App().abstractBuffer;
  return f;
}

void RecordInputDialog::ShowFields(const RecordFields& f) {
  SetItemText(add::kAuthors, f.authors);
  SetItemText(add::kYear, f.year);
  SetItemText(add::kTitle, f.title);
  SetItemText(add::kJournal, f.journal);
  for (int k = 0; k < kKeywordCount; ++k) SetItemText(KeywordId(k), f.keywords[k]);
  SetItemText(add::kNumber, f.number);
  // Code 3 checks the button kArticle + 2. A code of 0 checks nothing, and CheckedOf then gives 0
  // again, which StoreFields takes as "keep the record's own value".
  if (f.publicationType != 0) CheckItem(add::kArticle + f.publicationType - 1);
  if (f.status != 0) CheckItem(add::kStatusIn + f.status - 1);
}

void RecordInputDialog::NewLine(int id) { InsertItemText(id, "\r\n"); }

void RecordInputDialog::NextControl() { FocusNextItem(); }

void RecordInputDialog::Ok() {
  AppState& app = App();
  // Only adding makes the index grow, so a change is let through even when the index is full.
  // Asking first spares the user the other questions for a record that cannot be stored.
  if (!changing_ && !IndexHasRoom()) return;
  // The unfilled fields of a record that could not be read would overwrite it.
  if (changing_ && !storedRead_) {
    Beep(0);
    return;
  }
  // Must come before Fields: the replacements chosen in the checker go into the edits and are
  // picked up from there.
  if (app.settings.keywordCheck) CheckKeywords();
  RecordFields fields = Fields();
  if (fields.authors.empty()) {
    IncompleteInputDialog incomplete(this);
    switch (incomplete.Execute()) {
      case IncompleteInputDialog::kLeaveBlank:
        break;
      case IncompleteInputDialog::kAnonymous:
        fields.authors = "Anonymous";
        break;
      case IncompleteInputDialog::kUnknown:
        fields.authors = "Unknown";
        break;
      // Going back to the input stores nothing and leaves the dialog open. The names set above go
      // only into `fields`, so the author edit itself stays empty.
      default:
        return;
    }
  }
  // Must come before StoreFields, because the check compares the entered number with the one in
  // the current record, which StoreFields overwrites.
  if (NumberIsDouble(fields)) return;
  StoreFields(fields, *app.currentRecord);
  if (Store()) {
    EndDialog(1);
  } else {
    FollowNewList();
  }
}

bool RecordInputDialog::IndexHasRoom() {
  if (!App().index.Full()) return true;
  Beep(0);
  MessageBox("The datafile already holds " + std::to_string(RecordIndex::kMaxEntries) +
                 " records, the most it can hold. This record cannot be added.",
             MessageText(23), kMbOk | kMbIconExclamation);
  return false;
}

void RecordInputDialog::CheckKeywords() {
  AppState& app = App();
  std::optional<ui::ScopedHourglass> busy(std::in_place);
  for (int k = 0; k < kKeywordCount; ++k) {
    // The converted text serves only for the lookup and the checker; the edit keeps the keyword as
    // typed unless the checker returns a replacement. Empty fields are skipped.
    const std::string keyword = LowerAZ(ItemText(KeywordId(k)));
    if (keyword.empty()) continue;
    const KeywordList::Lookup lookup = app.keywordList.Find(keyword);
    if (lookup.found) continue;
    // The checker is for the user to work in: no hourglass over it.
    busy.reset();
    const KeywordCheckResult result = RunKeywordCheckDialog(this, keyword, lookup.index);
    busy.emplace();
    if (result.code == KeywordCheckDialog::kReplaced) {
      SetItemText(KeywordId(k), result.replacement);
    }
  }
}

bool RecordInputDialog::NumberIsDouble(const RecordFields& fields) {
  const AppState& app = App();
  // A changed record keeps its own number without a check.
  if (changing_ && fields.number == GetField(*app.currentRecord, Field::kNumber)) return false;
  // A text that is not an integer, such as "12a" or an empty one, is never reported as double and
  // passes on to be stored.
  if (!ParseInteger(fields.number) || !NumberInUse(app.index, RecordNumber(fields.number))) {
    return false;
  }
  Beep(0);
  MessageBox("You specified a number that is already in use in your collection",
             "Double number warning", kMbOk | kMbIconStop);
  FocusItem(add::kNumber);
  return true;
}

// The file is written first and the index follows only when CheckIO reports no error, so a failed
// write leaves the index as it was. A changed record goes back to its old position in the file; a
// new one gets its position from AppendRecord. Expects the current record to be filled by
// StoreFields.
bool RecordInputDialog::Store() {
  AppState& app = App();
  LitRecord& record = *app.currentRecord;
  if (!OpenDatafile(app.datafile)) return false;
  int position = 0;
  if (changing_) {
    position = app.index.At(app.currentIndexPosition).position;
    WriteRecord(app.datafile.file, position, record);
  } else {
    AppendRecord(app.datafile.file, record, position);
  }
  if (CheckIO(74, 65)) {
    CloseDatafile(app.datafile);
    return false;
  }
  // A changed record keeps its place in the index, even when its authors changed.
  const IndexEntry entry(record, position, RecordNumber(record));
  if (changing_) {
    app.index.ReplaceAt(app.currentIndexPosition, entry);
  } else {
    app.index.Insert(entry);
  }
  CloseDatafile(app.datafile);
  return true;
}

// Changing reads the stored record afresh, since a failed Store leaves the edited values in the
// current record and a comparison with those would find no difference. The read has to come before
// DiffersFrom, which the && ensures. Any answer but Yes keeps the dialog open with its input.
void RecordInputDialog::Cancel() {
  AppState& app = App();
  // Changing: a stored record that cannot be read counts as unchanged.
  const bool changed =
      changing_ ? ReadStored(57) && DiffersFrom(Fields(), *app.currentRecord) : HasInput(Fields());
  if (changed) {
    Beep(0);
    if (MessageBox(MessageText(12), MessageText(23), kMbYesNo | kMbIconQuestion) != kIdYes) {
      return;
    }
  }
  EndDialog(2);
}

void RecordInputDialog::Abstract() {
  AbstractDialog dialog(this, App().abstractBuffer);
  dialog.Execute();
}

void RecordInputDialog::Keyword() {
  // kInsert opens the selection again after inserting, so several keywords can be taken in a row;
  // kInsertAndClose inserts one and ends. Any other code ends without inserting.
  for (;;) {
    const KeywordSelectResult result = RunKeywordSelectDialog(this);
    if (result.code == KeywordSelectDialog::kInsertAndClose ||
        result.code == KeywordSelectDialog::kInsert) {
      // Into the first empty keyword field; with all ten filled the keyword is dropped.
      for (int k = 0; k < kKeywordCount; ++k) {
        if (ItemText(KeywordId(k)).empty()) {
          SetItemText(KeywordId(k), result.keyword);
          break;
        }
      }
    }
    if (result.code != KeywordSelectDialog::kInsert) return;
  }
}

void RecordInputDialog::Unused() {
  UnusedNumbersDialog dialog(this, App().index, std::to_string(highestNumber_));
  // The chosen number only fills the edit; when adding, it still goes through NumberIsDouble on
  // OK.
  if (dialog.Execute() == 1) SetItemText(add::kNumber, dialog.Chosen());
}

void RecordInputDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Add record"); }

int RunRecordInputDialog(ui::Window* parent) {
  RecordInputDialog dialog(parent);
  return dialog.Execute();
}

}  // namespace litdex
