// The small dialogs of the shell: the input dialog's question, and the dialogs without a title
// bar.

#include "app/shell_dialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

#include "gui_support/modal_driver.h"
#include "resources/templates.h"

namespace litdex {
namespace {

constexpr const char* kPrompt = "Request for keyword list filename";

// Runs the dialog once with a question too long for the title bar and once with a short caption.
// The caption is set in both cases; the label in the body is filled and given room in the first
// only.
TEST(InputDialog, AQuestionTooLongForTheTitleBarIsAskedInTheDialogAsWell) {
  const std::string longQuestion =
      "You have some keywords stored in memory, but no filename is given yet. If you want to "
      "save these data in a list, please specify a name:";
  // Only the first element names the pair type. The compiler takes the list's type from it, which
  // is what allows plain braces for the second.
  for (const auto& [caption, inBody] :
       {std::pair<std::string, bool>{longQuestion, true}, {"Filename duplication", false}}) {
    SCOPED_TRACE(caption);
    // A new driver for each round, so the handler refers to this round's caption and flag. It can
    // capture by reference because RunInputDialog returns before they go out of scope.
    testing::ModalDriver driver;
    driver.On("INPUT", [&](ui::Dialog& d) {
      EXPECT_EQ(d.Caption(), caption);
      EXPECT_EQ(d.ItemText(kInputQuestionId), inBody ? caption : "");
      EXPECT_EQ(d.ItemText(kInputPromptId), kPrompt);
      // The cast is needed for heightForWidth, which tells how tall the wrapped text has to be at
      // the label's actual width. It relies on the item being a QLabel.
      const auto* question = static_cast<QLabel*>(d.Item(kInputQuestionId));
      const QRect asked = question->geometry();
      if (inBody) {
        // The whole question, wrapped, above the prompt; the buttons still inside the dialog.
        EXPECT_GE(asked.height(), question->heightForWidth(asked.width()));
        EXPECT_GE(d.Item(kInputPromptId)->y(), asked.y() + asked.height());
        EXPECT_LE(d.Item(1)->geometry().bottom(), d.Widget()->height());
      } else {
        // With a short caption the label takes no height at all, so the dialog shows no empty gap
        // above the prompt.
        EXPECT_EQ(asked.height(), 0);
      }
      // Typed and confirmed inside the handler, since the dialog blocks until it is closed; the
      // text then comes back as the result of RunInputDialog.
      d.TypeItem(kInputEditId, "mykw");
      d.ClickItem(1);
    });
    EXPECT_EQ(RunInputDialog(nullptr, caption, kPrompt, "", 8), "mykw");
  }
}

// The dialogs are only constructed, not run, so no driver is needed. Three templates that do have
// a title bar are included to show that the frameless flag is not simply set everywhere.
TEST(ShellDialogs, StartLoadingAndSavingHaveNoTitleBar) {
  for (const auto& [dialogTemplate, titleBar] : {std::pair{&kStartTemplate, false},
                                                 {&kLoadingTemplate, false},
                                                 {&kSavingTemplate, false},
                                                 {&kInputTemplate, true},
                                                 {&kAboutTemplate, true},
                                                 {&kMainTemplate, true}}) {
    ui::Dialog dialog(nullptr, *dialogTemplate);
    EXPECT_EQ(dialog.Widget()->windowFlags().testFlag(Qt::FramelessWindowHint), !titleBar)
        << dialogTemplate->name;
  }
}

// Every text the shell's own windows show, in template order; nothing more.
TEST(ShellDialogs, TemplatesShowExactlyTheirTexts) {
  using Texts = std::vector<std::string>;
  // The ampersands mark the keyboard shortcuts and are part of the stored text, so moving a
  // shortcut to another letter fails this test too.
  for (const auto& [dialogTemplate, texts] : {
           std::pair<const ui::DialogTemplate*, Texts>{&kMainTemplate,
                                                       {"Scientific literature manager",
                                                        "&Open datafile",
                                                        "Number of records:",
                                                        "Open &list",
                                                        "&Make list",
                                                        "Chec&k",
                                                        "Mana&ge",
                                                        "Inde&x list",
                                                        "Records",
                                                        "&Add",
                                                        "Ma&nage",
                                                        "&Search",
                                                        "Impor&t",
                                                        "Ed&it",
                                                        "Do&ubles",
                                                        "Miscellaneous",
                                                        "&Quit",
                                                        "P&rinter",
                                                        "E&ditor",
                                                        "A&bout",
                                                        "O&ptions",
                                                        "&Help"}},
           {&kAboutTemplate, {"About", "Litdex for Windows", "Version 3.64", "&Ok", "&Help"}},
           {&kEndingTemplate,
            {"Request to end", "Are you sure you want to end", "&Yes", "&No", "&Help"}},
       }) {
    // Built the same way for each template: the caption first if there is one, then the controls
    // in template order. Controls without text are passed over, so adding one of those does not
    // disturb the test.
    Texts shown;
    if (!dialogTemplate->caption.empty()) shown.push_back(dialogTemplate->caption);
    for (const ui::ControlTemplate& control : dialogTemplate->controls) {
      if (!control.text.empty()) shown.push_back(control.text);
    }
    // Comparing whole lists makes a missing, an extra or a reordered text fail alike, and the
    // template's name says where.
    EXPECT_EQ(shown, texts) << dialogTemplate->name;
  }
}

}  // namespace
}  // namespace litdex
