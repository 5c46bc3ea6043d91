/*
 * Edits the caller's keyword list in place behind a list box that shows it line for line. The
 * number of a box line serves directly as the index into the list, so a handler that changes one
 * must bring the other into step: Add and Delete patch the single line, Change refills the box.
 * Changes reach the list at once, with no copy to go back to.
 */
#include "keywords/keyword_edit_dialog.h"

#include <QWidget>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/shell_dialogs.h"
#include "data/messages.h"
#include "data/paths.h"
#include "resources/keywords_templates.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr int kCaption = 67;
constexpr int kAddPrompt = 68;
constexpr int kChangePrompt = 69;
constexpr int kDeleteQuestion = 70;
constexpr int kKeywordLimit = 30;

}  // namespace

KeywordEditDialog::KeywordEditDialog(ui::Window* parent, KeywordList& list)
    : Dialog(parent, kKeywordEditTemplate), list_(list) {
  OnClicked(kwedit::kAdd, &KeywordEditDialog::Add);
  OnClicked(kwedit::kDelete, &KeywordEditDialog::Delete);
  OnClicked(kwedit::kChange, &KeywordEditDialog::Change);
  OnClicked(kwedit::kHelp, &KeywordEditDialog::Help);
}

void KeywordEditDialog::SetupWindow() {
  Dialog::SetupWindow();
  Fill();
  SelectAgain(0);
}

void KeywordEditDialog::Fill() {
  ui::ListControl box = List(kwedit::kList);
  box.Clear();
  for (const std::string& entry : list_.Entries()) box.Add(entry);
}

void KeywordEditDialog::SelectAgain(int line) {
  ui::ListControl box = List(kwedit::kList);
  if (box.Count() == 0) return;
  box.Select(line >= 0 && line < box.Count() ? line : 0);
}

void KeywordEditDialog::Add() {
  const int remembered = List(kwedit::kList).Selection();
  const std::optional<std::string> text =
      RunInputDialog(this, MessageText(kCaption), MessageText(kAddPrompt), "", kKeywordLimit);
  // An empty text is an entry as any other: a keyword file's empty line gives one too.
  if (!text) return;
  const std::string keyword = LowerAZ(*text);
  // Insert also refuses a keyword the list already holds; that passes without a sound.
  if (list_.Insert(keyword)) {
    // Looked up after the insertion, so that the box shows the keyword at the index the list gave
    // it.
    const size_t place = list_.Find(keyword).index;
    List(kwedit::kList).Insert(static_cast<int>(place), list_.At(place));
  } else if (!list_.Contains(keyword)) {
    Beep(0);  // the list is full
  }
  SelectAgain(remembered);
}

void KeywordEditDialog::Delete() {
  const int line = List(kwedit::kList).Selection();
  if (line < 0) {
    Beep(0);
    return;
  }
  const auto entry = static_cast<size_t>(line);
  if (MessageBox(MessageText(kDeleteQuestion) + list_.At(entry), MessageText(kCaption),
                 kMbYesNo | kMbIconQuestion) == kIdYes) {
    List(kwedit::kList).Delete(line);
    list_.RemoveAt(entry);
    SelectAgain(line);
  }
  Widget()->repaint();
}

void KeywordEditDialog::Change() {
  const int line = List(kwedit::kList).Selection();
  if (line < 0) {
    Beep(0);
    return;
  }
  const auto entry = static_cast<size_t>(line);
  const std::optional<std::string> text = RunInputDialog(
      this, MessageText(kCaption), MessageText(kChangePrompt), list_.At(entry), kKeywordLimit);
  if (!text) return;
  // Removed only once a new text is confirmed, and before the insertion, so that even a full list
  // has room for it. The new text may sort elsewhere, hence the refill.
  list_.RemoveAt(entry);
  list_.Insert(*text);  // into another keyword's text: that one stays, once
  Fill();
  SelectAgain(line);
}

void KeywordEditDialog::Help() { ui::Help(ui::HelpCommand::kKeyword, "Manage keyword list"); }

void RunKeywordEditDialog(ui::Window* parent) {
  KeywordEditDialog(parent, App().keywordList).Execute();
}

}  // namespace litdex
