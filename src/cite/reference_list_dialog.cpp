/*
 * Adds the reference list commands to a menu and carries them out: copying, saving and printing
 * the list of the selected records. The three share one path: Setup checks the stored style
 * choice, the `selected` callback supplies the records, and Formatted exports them as CSL JSON and
 * runs the processor. They differ in the format asked for and in where the output goes. Setup and
 * Formatted show their own message and return nullopt, so a caller just stops.
 */
#include "cite/reference_list_dialog.h"

#include "app/app_state.h"
#include "cite/citation_choice.h"
#include "cite/citation_style_dialog.h"
#include "cite/reference_list.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/text_codec.h"
#include "export/record_writer.h"
#include "print/line_printer.h"
#include "resources/cite_templates.h"
#include "ui/file_dialog.h"
#include "ui/progress_dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

constexpr int kOwnDatafileRefused = 124;
constexpr int kDatafileTargetRefused = 126;
constexpr int kUnknownExtension = 189;
constexpr int kWriteProblem = 190;
constexpr int kWritingListSite = 182;
constexpr int kOverwriteQuestion = 19;
constexpr int kDuplicationCaption = 21;

// The dialog for the file name, with a handler for control 905 that opens the help at the keyword
// for citation styles.
class ReferenceSaveDialog : public ui::FileDialog {
 public:
  ReferenceSaveDialog(ui::Window* parent, std::string& path)
      : FileDialog(parent, kReferenceSaveTemplate, path) {
    OnClicked(905, &ReferenceSaveDialog::Help);
  }

 private:
  void Help() { ui::Help(ui::HelpCommand::kKeyword, "Citation style"); }
};

void Tell(CiteProblem problem, const std::string& detail) {
  const std::string text = CiteProblemText(problem, detail);
  // Empty for a cancelled run and for a temporary file problem, which the I/O check has already
  // reported.
  if (text.empty()) return;
  Beep(0);
  MessageBox(Utf8ToWindows1252(text), MessageText(23), kMbOk | kMbIconExclamation | kMbTaskModal);
}

// The style and locale chosen, looked at before a record is read; nullopt after the message.
std::optional<CiteSetup> Setup() {
  // Read afresh for each command, so a style chosen a moment ago in the style dialog applies at
  // once.
  const CitationChoice choice = ReadCitationChoice(App().windowsDirectory);
  CiteSetup setup = PrepareCitation({choice.style, choice.locale});
  if (setup.problem == CiteProblem::kNone) return setup;
  Tell(setup.problem, setup.detail);
  return std::nullopt;
}

// The records' list in the format, with the hourglass and the event pump while it is made;
// nullopt after the message.
std::optional<std::string> Formatted(const std::vector<LitRecord>& records, const CiteSetup& setup,
                                     ReferenceFormat format, ui::ProgressDialog& dialog) {
  const ui::ScopedHourglass hourglass;
  // The dialog is passed as the Progress that RunChild pumps, which keeps it responsive and lets a
  // cancel there end the processor.
  ReferenceList list =
      FormatReferences(ExportRecords(ExportFormat::kCslJson, records), setup, format, dialog);
  if (list.problem == CiteProblem::kNone) return std::move(list.output);
  Tell(list.problem, list.detail);
  return std::nullopt;
}

void Copy(ui::ProgressDialog& dialog, const SelectedRecords& selected) {
  const auto setup = Setup();
  if (!setup) return;
  // The function captures locals by reference, so `selected` has to call it before returning; the
  // same holds in Save and Print.
  selected([&](const std::vector<LitRecord>& records) {
    const auto output = Formatted(records, *setup, ReferenceFormat::kClipboard, dialog);
    if (!output) return;
    // One run gives both forms, so the plain text and the HTML on the clipboard come from the same
    // records and style.
    const ClipboardForms forms = SplitClipboardOutput(*output);
    ui::SetClipboardFormatted(forms.text, forms.html);
    Beep(0);
  });
}

// The file to save in, asked for; nullopt when cancelled or refused (after the word why).
std::optional<std::string> AskFile(ui::Window* parent) {
  // Both the pattern the dialog starts with and the place where it leaves the chosen path.
  std::string target = App().datafile.Directory() + "*.*";
  if (ReferenceSaveDialog(parent, target).Execute() != ui::kCommandOk) return std::nullopt;
  // The refusals come before the overwrite question, so nobody is asked about replacing a file
  // that would be turned down anyway. The datafile in use is refused by name, other datafiles by
  // their extension.
  if (RefusedAsOwnFile(target, App().datafile.FullName(), kOwnDatafileRefused)) return std::nullopt;
  if (EqualsIgnoringCase(SplitPath(target).extension, kDatafileExtension)) {
    ShowWarning(kDatafileTargetRefused);
    return std::nullopt;
  }
  // Save relies on this check when it dereferences FormatOfPath for the same path.
  if (!FormatOfPath(target)) {
    ShowWarning(kUnknownExtension, target);
    return std::nullopt;
  }
  if (io::Exists(target) &&
      MessageBox(MessageText(kOverwriteQuestion), MessageText(kDuplicationCaption),
                 kMbYesNo | kMbIconQuestion) != kIdYes) {
    return std::nullopt;
  }
  return target;
}

void Save(ui::ProgressDialog& dialog, const SelectedRecords& selected) {
  const auto setup = Setup();
  if (!setup) return;
  // Asked after the setup, so a missing style or processor is told before the user picks a name,
  // and before the records are fetched, so a cancel costs no work.
  const auto target = AskFile(&dialog);
  if (!target) return;
  selected([&](const std::vector<LitRecord>& records) {
    const auto output = Formatted(records, *setup, *FormatOfPath(*target), dialog);
    // Without output the message has been shown already; CheckIO reports only a failed write.
    if (output && !WriteReferenceFile(*target, *output)) CheckIO(kWriteProblem, kWritingListSite);
  });
}

void Print(ui::ProgressDialog& dialog, const SelectedRecords& selected) {
  const auto setup = Setup();
  if (!setup) return;
  selected([&](const std::vector<LitRecord>& records) {
    // Plain text is used because the printer gets wrapped lines without markup. It is made before
    // the print job starts, so a failed or cancelled run prints nothing.
    auto output = Formatted(records, *setup, ReferenceFormat::kText, dialog);
    if (!output) return;
    if (!StartPrintJob("Litdex 3.64, reference list")) {
      EndPrintJob();
      return;
    }
    while (!output->empty() && output->back() == '\n') output->pop_back();
    // One reference a paragraph, a blank line between; the printer takes Windows-1252.
    for (const std::string& line : TextLines(*output)) {
      // An empty line separates two references: "A", "" and "B" print as two paragraphs with a
      // skipped line between them.
      if (line.empty()) {
        SkipLine();
      } else {
        PrintWrapped(TransliterateToWindows1252(line));
      }
    }
    EndPrintJob();
  });
}

}  // namespace

// The entries hold `dialog` by reference and `records` by copy, so the dialog must outlive the
// menu.
std::vector<ui::MenuItem> ReferenceListMenu(ui::ProgressDialog& dialog, size_t selected,
                                            SelectedRecords records) {
  // Decided when the menu is built: the three list commands need a selection and a stored style.
  // The style entry stays outside this condition, since it is the way to choose a first style.
  const bool on = selected > 0 && !ReadCitationChoice(App().windowsDirectory).style.empty();
  return {
      {"&Copy as reference list", [&dialog, records] { Copy(dialog, records); }, on},
      {"&Save reference list...", [&dialog, records] { Save(dialog, records); }, on},
      {"&Print reference list", [&dialog, records] { Print(dialog, records); }, on},
      {"", nullptr},
      {"Citation &style...", [&dialog] { RunCitationStyleDialog(&dialog); }},
  };
}

}  // namespace litdex
