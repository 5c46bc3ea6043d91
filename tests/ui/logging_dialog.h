/*
 * Gives the platform tests a dialog whose handlers write each notification they receive into one
 * public log, as a word, the control's id and sometimes the control's state. The constructor ties
 * handlers to chosen ids of the template, so a control without a handler for some notification
 * leaves no line for it. Tests work the controls and then compare the log as a whole, which checks
 * the order of events and that nothing extra came.
 */
#pragma once
// A dialog for the platform tests: one control of every kind, and a log of every notification
// its handlers and its command fallback receive.

#include <string>
#include <vector>

#include "ui/dialog.h"

namespace litdex::testing {

// The tests address the controls by these ids, so a changed id or flag must be followed there; the
// list tests, for instance, count on 105 being sorted with multiple selection. Being inline, the
// template is one object however many test files include it.
inline const ui::DialogTemplate kLoggingTemplate{
    "LOGGING",
    "Logging",
    {10, 10, 220, 140},
    {
        ui::StaticText(-1, "&Name:", {4, 6, 30, 8}),
        ui::Edit(101, {36, 4, 100, 12}, 8),
        ui::MultiLineEdit(102, {36, 20, 100, 30}, 10),
        ui::MultiLineEdit(103, {36, 54, 100, 20}, 0, ui::kWantReturn),
        ui::ListBox(104, {4, 78, 60, 40}),
        ui::ListBox(105, {68, 78, 60, 40}, ui::kMultipleSelection | ui::kSorted),
        ui::ComboBox(106, {140, 78, 70, 50}),
        ui::CheckBox(107, "&Check", {140, 96, 60, 10}),
        ui::RadioButton(108, "&One", {140, 108, 30, 10}),
        ui::RadioButton(109, "&Two", {172, 108, 30, 10}),
        ui::RadioButton(110, "&Three", {140, 120, 40, 10}, ui::kGroupStart),
        ui::DefaultButton(1, "&Ok", {160, 4, 50, 14}),
        ui::PushButton(2, "&Cancel", {160, 22, 50, 14}),
        ui::PushButton(111, "&Other", {160, 40, 50, 14}),
        ui::PushButton(112, "&Off", {160, 58, 50, 14}, ui::kDisabled),
        ui::Gauge(201, {4, 126, 120, 4}),
    }};

class LoggingDialog : public ui::Dialog {
 public:
  // A test may pass its own template, but the handlers below are tied to the same ids in any case.
  explicit LoggingDialog(ui::Window* parent = nullptr,
                         const ui::DialogTemplate& dialogTemplate = kLoggingTemplate)
      : Dialog(parent, dialogTemplate) {
    OnClicked(111, &LoggingDialog::Clicked);
    OnClicked(107, &LoggingDialog::Clicked);
    OnChanged(101, &LoggingDialog::Changed);
    OnChanged(102, &LoggingDialog::Changed);
    OnSelectionChanged(104, &LoggingDialog::SelectionChanged);
    OnSelectionChanged(105, &LoggingDialog::SelectionChanged);
    OnSelectionChanged(106, &LoggingDialog::SelectionChanged);
    OnDoubleClicked(104, &LoggingDialog::DoubleClicked);
    OnCloseUp(106, &LoggingDialog::ClosedUp);
    OnSetFocus(101, &LoggingDialog::FocusIn);
    OnKillFocus(101, &LoggingDialog::FocusOut);
    OnSetFocus(102, &LoggingDialog::FocusIn);
    OnOutOfSpace(104, &LoggingDialog::OutOfSpace);
    OnRightButtonUp(&LoggingDialog::RightButtonUp);
  }

  std::vector<std::string> log;

  using Dialog::OnEnterKey;
  using Dialog::OnTimer;
  // The constructor does not register this one; it is public, like OnEnterKey above, so that a
  // test can tie it to a control itself.
  void EnterIn(int id) { log.push_back("enter " + std::to_string(id)); }

 protected:
  // The line is written before the base class acts, so it precedes whatever that call sets off.
  // Codes other than a click pass on without a line.
  void Command(int id, ui::Notification code) override {
    if (code == ui::Notification::kClicked) log.push_back("command " + std::to_string(id));
    Dialog::Command(id, code);
  }

 private:
  void Clicked(int id) { log.push_back("clicked " + std::to_string(id)); }
  void Changed(int id) { log.push_back("changed " + std::to_string(id) + " " + ItemText(id)); }
  // The selection is read while the notification is handled, so the log holds the state the
  // handler saw, with -1 for none.
  void SelectionChanged(int id) {
    log.push_back("selection " + std::to_string(id) + " " + std::to_string(List(id).Selection()));
  }
  void DoubleClicked(int id) { log.push_back("double " + std::to_string(id)); }
  void ClosedUp(int id) { log.push_back("closeup " + std::to_string(id) + " " + ItemText(id)); }
  void FocusIn(int id) { log.push_back("setfocus " + std::to_string(id)); }
  void FocusOut(int id) { log.push_back("killfocus " + std::to_string(id)); }
  void OutOfSpace(int id) { log.push_back("outofspace " + std::to_string(id)); }
  void RightButtonUp() { log.push_back("rbuttonup"); }
};

}  // namespace litdex::testing
