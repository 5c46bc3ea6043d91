/*
 * Lays out the dialogs for erasing doubles, for comparing two records found to be doubles, and for
 * find and replace, as constant tables. Several controls have literal ids that must agree with the
 * first ids and counts in the header, because code can reach them by adding an offset to the first
 * one.
 */
#include "resources/tools_templates.h"

namespace litdex {

using namespace ui;  // NOLINT: template tables read best with the short helper names

// Author and Journal are disabled, so the user cannot change them, and unlike the other boxes they
// have no access key. The table sets no check marks; those have to come from code. Start is the
// default button and has id 1.
const DialogTemplate kDoublesTemplate{
    "DOUBLES",
    "Erase doubles",
    {0, 0, 196, 126},
    {
        StaticText(-1, "Doubles are records with the same fields:", {8, 6, 180, 10}),
        CheckBox(doubles::kAuthor, "Author", {14, 20, 56, 10}, kDisabled),
        CheckBox(doubles::kJournal, "Journal", {14, 32, 56, 10}, kDisabled),
        CheckBox(doubles::kTitle, "&Title", {14, 44, 56, 10}),
        CheckBox(doubles::kAbstract, "&Abstract", {76, 20, 56, 10}),
        CheckBox(doubles::kNumber, "&Number", {76, 32, 56, 10}),
        CheckBox(doubles::kConfirmation, "C&onfirmation", {14, 62, 70, 10}),
        StaticText(-1, "Doubles erased:", {14, 78, 70, 10}),
        StaticText(doubles::kErased, "", {14, 90, 70, 10}),
        DefaultButton(doubles::kStart, "&Start", {140, 20, 48, 14}),
        PushButton(2, "&Cancel", {140, 38, 48, 14}),
        PushButton(doubles::kHelp, "&Help", {140, 56, 48, 14}),
        Gauge(201, {8, 110, 180, 6}),
    },
    "bordlg",
};

// Seven rows, 12 units apart, show the two records side by side. The row at offset n has ids 101 +
// n and 201 + n: Title is offset 3, so 104 and 204 at y 56. An eighth row would need id 108, which
// is already kDeleteFirst. Cancel is the default, so deleting a record takes a deliberate choice.
const DialogTemplate kDoubleFoundTemplate{
    "DBFOUND",
    "Double records found",
    {20, 20, 372, 134},
    {
        StaticText(-1, "First record:", {50, 6, 150, 10}),
        StaticText(-1, "Second record:", {214, 6, 150, 10}),
        StaticText(-1, "Number:", {8, 20, 40, 10}),
        StaticText(-1, "Author:", {8, 32, 40, 10}),
        StaticText(-1, "Year:", {8, 44, 40, 10}),
        StaticText(-1, "Title:", {8, 56, 40, 10}),
        StaticText(-1, "Journal:", {8, 68, 40, 10}),
        StaticText(-1, "Keywords:", {8, 80, 40, 10}),
        StaticText(-1, "Abstract:", {8, 92, 40, 10}),
        StaticText(101, "", {50, 20, 152, 10}),
        StaticText(102, "", {50, 32, 152, 10}),
        StaticText(103, "", {50, 44, 152, 10}),
        StaticText(104, "", {50, 56, 152, 10}),
        StaticText(105, "", {50, 68, 152, 10}),
        StaticText(106, "", {50, 80, 152, 10}),
        StaticText(107, "", {50, 92, 152, 10}),
        StaticText(201, "", {214, 20, 150, 10}),
        StaticText(202, "", {214, 32, 150, 10}),
        StaticText(203, "", {214, 44, 150, 10}),
        StaticText(204, "", {214, 56, 150, 10}),
        StaticText(205, "", {214, 68, 150, 10}),
        StaticText(206, "", {214, 80, 150, 10}),
        StaticText(207, "", {214, 92, 150, 10}),
        PushButton(dbfound::kDeleteFirst, "&Delete first", {50, 112, 70, 14}),
        PushButton(dbfound::kDeleteSecond, "D&elete second", {214, 112, 70, 14}),
        DefaultButton(2, "&Cancel", {294, 112, 70, 14}),
    },
    "bordlg",
};

// The field boxes run down the columns, not across, to keep the order given at kFirstField: Number
// is offset 5, so 918. A new field needs the next id, 920, and a higher kFieldCount.
const DialogTemplate kFindTemplate{
    "FIND",
    "Search and Replace in records",
    {20, 16, 232, 140},
    {
        StaticText(-1, "Find string:", {8, 8, 50, 10}),
        Edit(find::kFind, {60, 6, 164, 12}, 149),
        StaticText(-1, "Replace with:", {8, 24, 50, 10}),
        Edit(find::kReplacement, {60, 22, 164, 12}, 149),
        CheckBox(find::kIgnoreCase, "&Ignore case", {60, 38, 80, 10}),
        GroupBox(-1, "Search in fields:", {8, 52, 156, 52}),
        CheckBox(913, "Author", {14, 64, 46, 10}),
        CheckBox(914, "Year", {14, 76, 46, 10}),
        CheckBox(915, "Title", {14, 88, 46, 10}),
        CheckBox(916, "Journal", {62, 64, 46, 10}),
        CheckBox(917, "Keywords", {62, 76, 46, 10}),
        CheckBox(918, "Number", {62, 88, 46, 10}),
        CheckBox(919, "Abstract", {110, 64, 48, 10}),
        DefaultButton(1, "&Ok", {172, 56, 52, 14}),
        PushButton(2, "&Cancel", {172, 74, 52, 14}),
        PushButton(find::kHelp, "&Help", {172, 92, 52, 14}),
        StaticText(-1, "Replacements made:", {8, 110, 76, 10}),
        StaticText(find::kReplacements, "", {86, 110, 60, 10}),
        Gauge(201, {8, 126, 216, 6}),
    },
    "bordlg",
};

}  // namespace litdex
