/*
 * Edits the program's settings in place and shows the effect of each change at once. SetupWindow
 * puts a sample record into the shared current record, and ShowExample formats it through the
 * stored template whenever the template edit changes. The four font lists are driven by one table
 * that ties a control to a settings field, its choices and the way a stored value finds its line.
 * The two check settings are read from their controls only in Ok.
 */
#include "records/options_dialog.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "app/app_state.h"
#include "app/edit_font.h"
#include "records/format_record.h"
#include "resources/options_templates.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using namespace options;  // NOLINT: the control ids

// Equal to kMaxTemplateLength in format_record.h; a change to one needs the same change to the
// other.
constexpr size_t kTemplateLimit = 254;
constexpr const char* kFontSampleText =
    "This is an example of the font that will be displayed in the edit-controls of your dialogs.";

// One line of a font list and the settings value it stands for.
struct Choice {
  const char* text;
  int16_t value;
};

// Negative as in a Windows LOGFONT, where a negative height measures the characters and a positive
// one the whole cell.
constexpr Choice kSizes[] = {
    {"8", -8},   {"9", -9},   {"10", -10}, {"11", -11}, {"12", -12}, {"13", -13}, {"14", -14},
    {"15", -15}, {"16", -16}, {"17", -17}, {"18", -18}, {"19", -19}, {"20", -20},
};
// Heavy is the weight of Black. The stored weight selects its line by hundreds (900 the ninth,
// Black; 1000 the tenth, Heavy), so the list shows Black again after Heavy was chosen.
constexpr Choice kWeights[] = {
    {"Thin", 100},      {"ultra light", 200}, {"Light", 300},      {"Normal", 400}, {"Medium", 500},
    {"Semi bold", 600}, {"Bold", 700},        {"Extra bold", 800}, {"Black", 900},  {"Heavy", 900},
};
constexpr Choice kSets[] = {
    {"Ansi", 0}, {"Default", 1}, {"Symbol", 2}, {"Shiftjis", 128}, {"Oem", 255},
};
// Variable pitch (2) with the family codes.
constexpr Choice kFamilies[] = {
    {"Decorative", 82}, {"Don't care", 2}, {"Modern", 50},
    {"Roman", 18},      {"Script", 66},    {"Swiss", 34},
};

// How a stored value finds its line.
enum class Match {
  kValue,
  kMagnitude,  // a height by its magnitude, so a cell height selects its size as well
  kHundreds,   // 100 × (line + 1)
};

struct FontList {
  int id;
  // A pointer to member, so that one loop can read or write a different setting for each list.
  int16_t Settings::*field;
  std::span<const Choice> choices;
  Match match;
};

const FontList kFontLists[] = {
    {kSizeList, &Settings::fontHeight, kSizes, Match::kMagnitude},
    {kWeightList, &Settings::fontWeight, kWeights, Match::kHundreds},
    {kSetList, &Settings::charSet, kSets, Match::kValue},
    {kFamilyList, &Settings::pitchAndFamily, kFamilies, Match::kValue},
};

// The line that shows the stored value; -1 when the list has none.
int LineOf(const FontList& list, int stored) {
  if (list.match == Match::kHundreds) {
    const int line = stored / 100 - 1;
    const bool listed = stored % 100 == 0 && line >= 0 && line < int(list.choices.size());
    return listed ? line : -1;
  }
  if (list.match == Match::kMagnitude) stored = -std::abs(stored);
  for (size_t line = 0; line < list.choices.size(); ++line) {
    if (list.choices[line].value == stored) return static_cast<int>(line);
  }
  return -1;
}

void SetSampleRecord(LitRecord& record) {
  // Clearing first empties the keyword fields that are not set below, which would otherwise keep
  // the text of the record held before.
  ClearRecord(record);
  SetField(record, Field::kAuthors, "Smith, J.");
  SetField(record, Field::kYear, "1995");
  SetField(record, Field::kTitle, "A study on the use of nosepicking as occupation therapy.");
  SetField(record, Field::kJournal, "Am. J. Usel. Sc. 12: 45-93");
  SetKeyword(record, 0, "nosepicking");
  SetKeyword(record, 1, "therapy");
  SetKeyword(record, 2, "study");
  SetField(record, Field::kAbstract,
           "This study has been done to study the usefulness of picking noses to fight "
           "timewasting activities.");
  SetField(record, Field::kNumber, "1313");
  record.publicationType = 1;
  record.status = 1;
}

std::string TemplateText(const ui::Dialog& dialog) {
  return dialog.ItemText(kTemplateEdit).substr(0, kTemplateLimit);
}

}  // namespace

OptionsDialog::OptionsDialog(ui::Window* parent) : Dialog(parent, kOptionsTemplate) {
  OnChanged(kTemplateEdit, &OptionsDialog::TemplateChanged);
  for (const FontList& list : kFontLists) OnCloseUp(list.id, &OptionsDialog::FontChosen);
  OnClicked(ui::kCommandOk, &OptionsDialog::Ok);
  OnClicked(kHelp, &OptionsDialog::Help);
}

void OptionsDialog::SetupWindow() {
  AppState& app = App();
  CentreOnScreen();
  // Must come before ShowExample, which formats whatever the current record holds. The record that
  // was there is lost, so a caller that still needs it has to read it again.
  SetSampleRecord(*app.currentRecord);
  CheckItem(app.settings.keywordCheck != 0 ? kKeywordCheckOn : kKeywordCheckOff);
  CheckItem(kTimeSlicing, app.settings.timeSlicing != 0);
  SetItemText(kTemplateEdit, app.settings.outputTemplate.Get());
  ShowExample();
  SetItemText(kFontSample, kFontSampleText);
  FillFontLists();
  ApplyDialogEditFont(*this, {kTemplateEdit, kExampleEdit, kFontSample});
}

void OptionsDialog::FillFontLists() {
  for (const FontList& list : kFontLists) {
    ui::ListControl lines = List(list.id);
    for (const Choice& choice : list.choices) lines.Add(choice.text);
    // Lines are added in table order, so a line number of the control is also an index into
    // choices; FontChosen relies on this.
    lines.Select(LineOf(list, App().settings.*list.field));
  }
}

void OptionsDialog::ShowExample() {
  SetItemText(kExampleEdit,
              FormatRecord(*App().currentRecord, App().settings.outputTemplate.Get()));
}

void OptionsDialog::TemplateChanged() {
  // Stored first, because ShowExample reads the template from the settings and not from the edit.
  App().settings.outputTemplate.Set(TemplateText(*this));
  ShowExample();
}

// Called whenever a font list closes, changed or not.
void OptionsDialog::FontChosen(int id) {
  const int line = List(id).Selection();
  // Without a selection there is no value to store, and a negative line would index outside
  // choices.
  if (line < 0) return;
  AppState& app = App();
  for (const FontList& list : kFontLists) {
    // Writes the table's value even if the line did not change, so a stored cell height of 12
    // becomes -12 once the size list has been opened and closed.
    if (list.id == id) app.settings.*list.field = list.choices[line].value;
  }
  // The font is rebuilt from all the settings before it is applied. Only the sample gets it here;
  // the template and example edits are given theirs in SetupWindow.
  app.dialogEditFont = BuildDialogEditFont(app.settings);
  ApplyDialogEditFont(*this, {kFontSample});
}

void OptionsDialog::Ok() {
  Settings& settings = App().settings;
  settings.outputTemplate.Set(TemplateText(*this));
  // The two keyword check buttons form one group, so looking at the "on" button is enough.
  settings.keywordCheck = IsItemChecked(kKeywordCheckOn) ? 1 : 0;
  settings.timeSlicing = IsItemChecked(kTimeSlicing) ? 1 : 0;
  EndDialog(ui::kCommandOk);
}

void OptionsDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Options"); }

int RunOptionsDialog(ui::Window* parent) {
  OptionsDialog dialog(parent);
  return dialog.Execute();
}

}  // namespace litdex
