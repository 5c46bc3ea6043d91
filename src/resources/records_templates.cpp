/*
 * Lays out the record input dialog, the small dialogs that go with it and the record manager as
 * constant tables of controls. An entry gives the kind of control, an id, a text where it has one,
 * and a rectangle of x, y, width and height in dialog units. Fixed captions share the id -1, while
 * texts that start empty have an id of their own so that they can be filled. The record manager's
 * table is put together by a function call, the others are plain lists. Ids need to be unique only
 * within one dialog: 103 is a button in one table here and a list box in another.
 */
#include "resources/records_templates.h"

namespace litdex {

using namespace ui;  // NOLINT: template tables read best with the short helper names

// The record's edits come first, in the order Enter and Tab walk them.
const DialogTemplate kAddTemplate{
    "ADD",
    "Input",
    {0, 0, 412, 310},
    {
        StaticText(-1, "Number:", {8, 10, 34, 10}),
        Edit(add::kNumber, {44, 8, 66, 14}, 8),
        StaticText(-1, "Author (s):", {8, 26, 100, 10}),
        MultiLineEdit(add::kAuthors, {8, 36, 292, 36}, 150),
        StaticText(-1, "Year:", {8, 78, 34, 10}),
        Edit(add::kYear, {44, 76, 66, 14}, 8),
        StaticText(-1, "Title:", {8, 94, 100, 10}),
        MultiLineEdit(add::kTitle, {8, 104, 292, 46}, 300),
        StaticText(-1, "Journal:", {8, 154, 100, 10}),
        MultiLineEdit(add::kJournal, {8, 164, 292, 38}, 150),

        GroupBox(-1, "Keywords", {8, 208, 292, 96}),
        Edit(add::kFirstKeyword + 0, {14, 220, 138, 14}, 30),
        Edit(add::kFirstKeyword + 1, {14, 236, 138, 14}, 30),
        Edit(add::kFirstKeyword + 2, {14, 252, 138, 14}, 30),
        Edit(add::kFirstKeyword + 3, {14, 268, 138, 14}, 30),
        Edit(add::kFirstKeyword + 4, {14, 284, 138, 14}, 30),
        Edit(add::kFirstKeyword + 5, {156, 220, 138, 14}, 30),
        Edit(add::kFirstKeyword + 6, {156, 236, 138, 14}, 30),
        Edit(add::kFirstKeyword + 7, {156, 252, 138, 14}, 30),
        Edit(add::kFirstKeyword + 8, {156, 268, 138, 14}, 30),
        Edit(add::kFirstKeyword + 9, {156, 284, 138, 14}, 30),

        GroupBox(-1, "Type", {308, 4, 96, 76}),
        RadioButton(add::kArticle + 0, "&Article", {316, 16, 84, 12}),
        RadioButton(add::kArticle + 1, "&Book", {316, 28, 84, 12}),
        RadioButton(add::kArticle + 2, "&Report", {316, 40, 84, 12}),
        RadioButton(add::kArticle + 3, "Co&mmunication", {316, 52, 84, 12}),
        RadioButton(add::kArticle + 4, "O&ther", {316, 64, 84, 12}),
        GroupBox(-1, "Status", {308, 84, 96, 28}),
        RadioButton(add::kStatusIn, "In", {316, 96, 38, 12}),
        RadioButton(add::kStatusIn + 1, "Out", {358, 96, 38, 12}),

        StaticText(-1, "File:", {308, 120, 96, 10}),
        StaticText(add::kFileName, "", {308, 130, 96, 10}),
        StaticText(-1, "Total file size:", {308, 144, 62, 10}),
        StaticText(add::kRecordCount, "", {370, 144, 34, 10}, kRightAligned),
        StaticText(add::kMode, "", {308, 158, 96, 10}),
        StaticText(-1, "Highest number used:", {176, 10, 84, 10}),
        StaticText(add::kHighestNumber, "", {260, 10, 40, 10}),

        DefaultButton(1, "&Ok", {308, 200, 96, 14}),
        PushButton(2, "&Cancel", {308, 218, 96, 14}),
        PushButton(add::kAbstract, "Ab&stract", {308, 242, 96, 14}),
        PushButton(add::kKeyword, "&Keyword", {308, 260, 96, 14}),
        PushButton(add::kUnused, "Unused ?", {116, 8, 50, 14}),
        PushButton(add::kHelp, "&Help", {308, 290, 96, 14}),
    },
    "bordlg",
};

// The default button is the one with id 2, the Cancel id of the neighbouring dialogs. The default
// answer is thus to go back to the input window, and none of the three ways of settling the author
// field is taken unless its button is chosen.
const DialogTemplate kIncompleteTemplate{
    "INCOMPLETE",
    "Incomplete input",
    {0, 0, 184, 118},
    {
        StaticText(
            -1, "You left the AUTHOR field with no information. Do you want to:", {8, 6, 168, 20}),
        PushButton(incomplete::kLeaveBlank, "&Leave the field blank", {8, 30, 168, 14}),
        PushButton(incomplete::kAnonymous, "&Put 'Anonymous'", {8, 48, 168, 14}),
        PushButton(incomplete::kUnknown, "P&ut 'Unknown'", {8, 66, 168, 14}),
        DefaultButton(2, "&Return to input window", {8, 96, 112, 14}),
        PushButton(incomplete::kHelp, "&Help", {126, 96, 50, 14}),
    },
    "bordlg",
};

// Search is the default button and has id 1, which means Ok in the input and abstract dialogs.
// Here 1 must start a search over First to Last and not end the dialog with a result; taking a
// number from the list has its own id, kUseNumber. The list ends at x 78, and the right column
// starts 8 units further on, at 86.
const DialogTemplate kUnusedTemplate{
    "UNUSED",
    "Unused numbers",
    {0, 0, 162, 132},
    {
        ListBox(unused::kNumbers, {8, 8, 70, 116}),
        StaticText(-1, "First", {86, 8, 68, 10}),
        Edit(unused::kFirst, {86, 18, 68, 14}, 9),
        StaticText(-1, "Last", {86, 36, 68, 10}),
        Edit(unused::kLast, {86, 46, 68, 14}, 9),
        DefaultButton(unused::kSearch, "&Search", {86, 72, 68, 14}),
        PushButton(unused::kUseNumber, "&Use number", {86, 90, 68, 14}),
        PushButton(2, "&Cancel", {86, 108, 68, 14}),
    },
    "bordlg",
};

// Not centred: it opens at this place over the input dialog.
const DialogTemplate kAbstractTemplate{
    "ABSTRACT",
    "Abstract",
    {24, 24, 300, 198},
    {
        MultiLineEdit(abstract::kText, {8, 8, 284, 162}, 1499, kWantReturn),
        DefaultButton(1, "&Ok", {8, 176, 52, 14}),
        PushButton(2, "&Cancel", {66, 176, 52, 14}),
        PushButton(abstract::kPaste, "&Paste", {124, 176, 52, 14}),
        PushButton(abstract::kCopy, "C&opy", {182, 176, 52, 14}),
        PushButton(abstract::kHelp, "&Help", {240, 176, 52, 14}),
    },
    "bordlg",
};

// The buttons use the same coordinates as the whole dialog, not ones relative to a button column.
// The widest rows here end at x 330 (124 + 206 and 294 + 36), so a button should start to the
// right of that, as the record manager's do at 336. The list and the abstract both end at y 250
// (36 + 214 and 204 + 46), which leaves the strip below free for a gauge at 256. This runs during
// static initialization to build kSelectTemplate, so it must not rely on objects that other source
// files initialize dynamically.
std::vector<ControlTemplate> WithRecordListAndDetails(std::vector<ControlTemplate> buttons) {
  // The details are edits with kReadOnly, so they show a record without letting the user change
  // it. Their last numbers match those of the same fields in the input and abstract dialogs: 150
  // for authors and journal, 8 for the year, 300 for the title and 1499 for the abstract. Change
  // both places together.
  std::vector<ControlTemplate> controls = {
      StaticText(-1, "Search:", {6, 6, 112, 10}),
      Edit(select::kSearch, {6, 16, 112, 16}, 50),
      ListBox(select::kList, {6, 36, 112, 214}, kExtendedSelection),
      StaticText(-1, "Selections", {124, 6, 50, 10}),
      StaticText(select::kSelections, "", {124, 16, 50, 10}),
      StaticText(-1, "Number:", {178, 6, 50, 10}),
      StaticText(select::kNumber, "", {178, 16, 50, 10}),
      StaticText(-1, "Type:", {232, 6, 58, 10}),
      StaticText(select::kType, "", {232, 16, 58, 10}),
      StaticText(-1, "Status:", {294, 6, 36, 10}),
      StaticText(select::kStatus, "", {294, 16, 36, 10}),
      StaticText(-1, "Author(s):", {124, 30, 206, 10}),
      MultiLineEdit(select::kAuthors, {124, 40, 206, 30}, 150, kReadOnly),
      StaticText(-1, "Year:", {124, 74, 60, 10}),
      Edit(select::kYear, {124, 84, 60, 16}, 8, kReadOnly),
      StaticText(-1, "Title:", {124, 104, 206, 10}),
      MultiLineEdit(select::kTitle, {124, 114, 206, 36}, 300, kReadOnly),
      StaticText(-1, "Journal:", {124, 154, 206, 10}),
      MultiLineEdit(select::kJournal, {124, 164, 206, 26}, 150, kReadOnly),
      StaticText(-1, "Abstract:", {124, 194, 206, 10}),
      MultiLineEdit(select::kAbstract, {124, 204, 206, 46}, 1499, kReadOnly),
  };
  // The buttons go after the shared controls, in the order the caller gave them, so the search
  // line stays the first control that takes input. An empty list adds nothing and leaves just the
  // shared part.
  controls.insert(controls.end(), buttons.begin(), buttons.end());
  return controls;
}

// Not centred: it opens at this place over the main window. The gauge runs along the bottom.
const DialogTemplate kSelectTemplate{
    "SELECT",
    "Manage records",
    {8, 8, 408, 262},
    WithRecordListAndDetails({
        DefaultButton(select::kEdit, "&Edit", {336, 6, 66, 14}),
        PushButton(select::kLeave, "&Cancel", {336, 22, 66, 14}),
        PushButton(select::kDelete, "&Delete", {336, 44, 66, 14}),
        PushButton(select::kConvert, "Co&nvert", {336, 60, 66, 14}),
        PushButton(select::kExport, "E&xport", {336, 76, 66, 14}),
        PushButton(select::kClipboard, "C&lipboard", {336, 92, 66, 14}),
        PushButton(select::kPrint, "&Print", {336, 108, 66, 14}),
        PushButton(select::kSelectAll, "Select all", {336, 130, 66, 14}),
        PushButton(select::kOptions, "&Options", {336, 152, 66, 14}),
        PushButton(select::kHelp, "&Help", {336, 236, 66, 14}),

        Gauge(select::kGauge, {0, 256, 408, 6}),
    }),
    "bordlg",
};

}  // namespace litdex
