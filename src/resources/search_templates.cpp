/*
 * Builds the templates of the search dialog, the search history and the file choice. The last two
 * are plain tables, while the search dialog's controls are put together by functions, because its
 * five key rows repeat one pattern with computed ids and positions. These functions run once, when
 * the constant template is initialised before main.
 */
#include "resources/search_templates.h"

namespace litdex {

using namespace ui;  // NOLINT: template tables read best with the short helper names

namespace {

// In dialog units: the edit takes 12, the operators start at 14 and are 10 high, which leaves 2
// before the next row.
constexpr int kKeyRow = 26;  // a key edit and, below it, the operators joining it to the next

// Key k (from 1): its edit, its field list and, for k < 5, the operators that follow it.
std::vector<ControlTemplate> KeyRow(int k) {
  // Key 1 is at 18 and key 5 at 18 + 4 * 26 = 122. A sixth would start at 148 and run into the
  // boxes that begin at 146.
  const int y = 18 + (k - 1) * kKeyRow;
  std::vector<ControlTemplate> row{
      Edit(search::kFirstKey + k - 1, {8, y, 150, 12}, 50),
      ComboBox(search::kFirstField + k - 1, {164, y, 74, 110}),
  };
  // The last key has no next one to be joined to, so it gets no operators.
  if (k < 5) {
    // Three ids per row: key 1 has 101 to 103, key 4 has 110 to 112. Code that reads the operators
    // relies on the order AND, OR, NOT. Just AND carries kGroupStart, so each row's three buttons
    // form a group apart from the other rows.
    const int id = search::kFirstOperator + 3 * (k - 1);
    row.push_back(RadioButton(id, "AND", {24, y + 14, 34, 10}, kGroupStart));
    row.push_back(RadioButton(id + 1, "OR", {62, y + 14, 30, 10}));
    row.push_back(RadioButton(id + 2, "NOT", {96, y + 14, 34, 10}));
  }
  return row;
}

// Puts the headings first, then the key rows, then the fixed controls.
std::vector<ControlTemplate> SearchControls() {
  std::vector<ControlTemplate> controls{
      StaticText(-1, "Search string", {8, 6, 150, 10}),
      StaticText(-1, "Field", {164, 6, 74, 10}),
  };
  for (int k = 1; k <= 5; ++k) {
    // The row is a temporary that lives until the loop ends, so its controls can be moved out
    // instead of copied.
    for (ControlTemplate& c : KeyRow(k)) controls.push_back(std::move(c));
  }
  // The id 68 is written as a number because search:: has no name for it; it lies just below the
  // field lists, 69 to 73.
  const std::vector<ControlTemplate> rest{
      DefaultButton(search::kSearch, "&Search", {250, 18, 62, 14}),
      PushButton(search::kKeyword, "&Keyword", {250, 36, 62, 14}),
      PushButton(2, "&Cancel", {250, 54, 62, 14}),
      PushButton(search::kHelp, "&Help", {250, 72, 62, 14}),
      PushButton(search::kHistory, "", {250, 96, 28, 24}),
      BitmapButton(68, {284, 96, 28, 24}),

      GroupBox(-1, "Type", {8, 146, 84, 76}),
      CheckBox(search::kFirstType + 0, "Article", {14, 157, 74, 10}),
      CheckBox(search::kFirstType + 1, "Boo&k", {14, 169, 74, 10}),
      CheckBox(search::kFirstType + 2, "Report", {14, 181, 74, 10}),
      CheckBox(search::kFirstType + 3, "Communication", {14, 193, 74, 10}),
      CheckBox(search::kFirstType + 4, "Other", {14, 205, 74, 10}),
      GroupBox(-1, "Status", {8, 224, 84, 26}),
      CheckBox(search::kStatusIn, "In", {14, 235, 34, 10}),
      CheckBox(search::kStatusOut, "O&ut", {50, 235, 38, 10}),

      GroupBox(-1, "", {98, 146, 100, 46}),
      CheckBox(search::kIgnoreCase, "I&gnore case", {104, 154, 90, 10}),
      CheckBox(search::kWholeWord, "&Whole word", {104, 166, 90, 10}),
      CheckBox(search::kIgnoreAccents, "Ignore accen&ts", {104, 178, 90, 10}),
      GroupBox(-1, "", {98, 196, 100, 54}),
      CheckBox(search::kActiveFile, "Active file", {104, 204, 90, 10}),
      CheckBox(search::kLoadResult, "Load search resu&lt", {104, 218, 90, 10}),
      CheckBox(search::kExit, "E&xit", {104, 232, 90, 10}),

      // The file name has a line of its own, wide enough for a large edit font.
      GroupBox(-1, "Output device", {204, 146, 108, 90}),
      CheckBox(search::kScreen, "Sc&reen", {210, 157, 96, 10}),
      CheckBox(search::kPrinter, "&Printer", {210, 169, 96, 10}),
      CheckBox(search::kAscii, "Asci&i:", {210, 181, 96, 10}),
      Edit(search::kAsciiName, {222, 193, 84, 14}, 10),
      CheckBox(search::kClipboard, "Clipboard", {210, 210, 96, 10}),
      CheckBox(search::kLitdexFile, "Li&tdex file", {210, 222, 96, 10}),

      StaticText(search::kStatusLine, "Waiting for input", {8, 266, 304, 10}),
      StaticText(-1, "Matches:", {204, 240, 40, 10}),
      StaticText(search::kMatches, "0", {246, 240, 66, 10}),
      StaticText(search::kRate, "", {204, 252, 40, 10}, kRightAligned),
      StaticText(-1, "records/second", {246, 252, 66, 10}),
      Gauge(search::kGauge, {8, 280, 304, 4}),
  };
  // Copies the controls, since a const vector cannot be moved from.
  controls.insert(controls.end(), rest.begin(), rest.end());
  return controls;
}

}  // namespace

// The one template here with the class name "BorDlgLitdex" instead of "bordlg".
const DialogTemplate kSearchTemplate{
    "SEARCH", "Search", {0, 0, 320, 292}, SearchControls(), "BorDlgLitdex",
};

// Insert is the default button but has id 102, not 1, while Cancel keeps the usual 2. The bitmap's
// 69 is also a field list's id in the search dialog, which does no harm as the two are separate
// dialogs.
const DialogTemplate kHistListTemplate{
    "HISTLIST",
    "Search history",
    {24, 24, 306, 128},
    {
        // As wide as a key of 50 characters.
        ListBox(histlist::kList, {8, 8, 230, 112}),
        DefaultButton(histlist::kInsert, "&Insert", {246, 8, 52, 14}),
        PushButton(histlist::kDelete, "&Delete", {246, 26, 52, 14}),
        PushButton(2, "&Cancel", {246, 44, 52, 14}),
        BitmapButton(69, {256, 86, 32, 32}),
    },
    "bordlg",
};

// The list is sorted, so a line's number need not be the order in which the files were added.
// Several lines can be selected at once.
const DialogTemplate kMultFilesTemplate{
    "MULTFILES",
    "Select files to search in",
    {0, 0, 240, 158},
    {
        StaticText(multfiles::kDirectory, "", {8, 8, 224, 10}),
        ListBox(multfiles::kList, {8, 22, 164, 128}, kSorted | kMultipleSelection),
        DefaultButton(1, "&Ok", {180, 22, 52, 14}),
        PushButton(2, "&Cancel", {180, 40, 52, 14}),
        PushButton(multfiles::kHelp, "&Help", {180, 58, 52, 14}),
    },
    "bordlg",
};

}  // namespace litdex
