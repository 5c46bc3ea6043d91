#include "cite/citation_style_dialog.h"

#include <algorithm>

#include "app/app_state.h"
#include "cite/citation_choice.h"
#include "cite/locale.h"
#include "cite/processor.h"
#include "cite/styles.h"
#include "data/messages.h"
#include "data/paths.h"
#include "resources/cite_templates.h"
#include "ui/dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using namespace citestyle;  // NOLINT: the template's ids

constexpr int kNoProcessorText = 180;
constexpr int kNoStylesText = 181;
constexpr int kStoreProblem = 191;
constexpr int kStoringChoiceSite = 183;
constexpr char kNone[] = "none";
constexpr char kAutomatic[] = "automatic";

class CitationStyleDialog : public ui::Dialog {
 public:
  explicit CitationStyleDialog(ui::Window* parent) : Dialog(parent, kCitationStyleTemplate) {
    OnChanged(kFind, &CitationStyleDialog::Fill);
    OnSelectionChanged(kStyles, &CitationStyleDialog::StyleSelected);
    OnDoubleClicked(kStyles, &CitationStyleDialog::Ok);
    OnClicked(1, &CitationStyleDialog::Ok);
    OnClicked(kHelp, &CitationStyleDialog::Help);
  }

 protected:
  void SetupWindow() override {
    // Titles are UTF-8, shown as they are.
    ShowNames(kStyles);
    choice_ = ReadCitationChoice(App().windowsDirectory);
    chosen_ = choice_.style;
    {
      // The block ends the hourglass as soon as both lookups are done.
      const ui::ScopedHourglass hourglass;
      styles_ = ListStyles();
      processor_ = !FindProcessor().empty();
    }
    // Sorted before the first Fill, because shown_ keeps pointers into this vector and moving its
    // elements later would make them name other styles.
    std::sort(styles_.begin(), styles_.end(), [](const StyleEntry& a, const StyleEntry& b) {
      return LowerAZ(a.head.title) < LowerAZ(b.head.title);
    });
    ui::ListControl locales = List(kLocale);
    locales.Add(kAutomatic);
    std::vector<std::string> installed = InstalledLocales();
    // A language kept from before stays on offer, installed or not.
    if (!choice_.locale.empty() &&
        std::find(installed.begin(), installed.end(), choice_.locale) == installed.end()) {
      installed.insert(installed.begin(), choice_.locale);
    }
    for (const std::string& locale : installed) locales.Add(locale);
    const auto at = std::find(installed.begin(), installed.end(), choice_.locale);
    locales.Select(choice_.locale.empty() ? 0 : static_cast<int>(at - installed.begin()) + 1);
    Fill();
    FocusItem(kFind);
  }

 private:
  // The styles whose name or title holds the typed text, after "none"; the chosen one selected
  // while it is among them, else the first of them.
  void Fill() {
    const std::string typed = LowerAZ(ItemTextUtf8(kFind));
    ui::ListControl list = List(kStyles);
    // While this is set, StyleSelected returns at once, so emptying and refilling the list cannot
    // overwrite chosen_.
    filling_ = true;
    list.Clear();
    shown_.clear();
    std::vector<std::string> lines = {kNone};
    for (const StyleEntry& s : styles_) {
      if (!typed.empty() && LowerAZ(s.name).find(typed) == std::string::npos &&
          LowerAZ(s.head.title).find(typed) == std::string::npos)
        continue;
      shown_.push_back(&s);
      lines.push_back(s.head.title + " (" + s.name + ")");
    }
    list.AddLines(lines);
    int line = 0;
    for (size_t i = 0; i < shown_.size(); ++i) {
      if (shown_[i]->name == chosen_) line = static_cast<int>(i) + 1;
    }
    if (line == 0 && !chosen_.empty() && !typed.empty() && !shown_.empty()) line = 1;
    list.Select(line);
    filling_ = false;
    ShowState();
  }

  void StyleSelected() {
    if (filling_) return;
    const int line = List(kStyles).Selection();
    chosen_ = line > 0 ? shown_[static_cast<size_t>(line) - 1]->name : "";
    ShowState();
  }

  // What is missing, else what the selected line is.
  void ShowState() {
    std::string state;
    if (!processor_) {
      state = MessageText(kNoProcessorText);
    } else if (styles_.empty()) {
      state = MessageText(kNoStylesText);
    } else if (const int line = List(kStyles).Selection(); line <= 0) {
      state = "none: no reference lists; every other output stays as it is.";
    } else {
      const StyleEntry& s = *shown_[static_cast<size_t>(line) - 1];
      state = s.name + " (" + (s.head.citationFormat.empty() ? "a" : s.head.citationFormat) +
              " style" + (s.dependent ? ", based on " + s.head.parent : std::string()) + ")";
    }
    SetItemText(kState, state);
  }

  void Ok() {
    // What counts is the line selected now, not chosen_: when a filter has moved the selection to
    // its first match, that match is stored.
    const int line = List(kStyles).Selection();
    CitationChoice choice{line > 0 ? shown_[static_cast<size_t>(line) - 1]->name : "",
                          List(kLocale).Selection() > 0 ? ItemText(kLocale) : ""};
    if (!StoreCitationChoice(App().windowsDirectory, choice)) {
      // The dialog stays open after a failed store, so the selection is still there for another
      // try.
      CheckIO(kStoreProblem, kStoringChoiceSite);
      return;
    }
    EndDialog(1);
  }

  void Help() { ui::Help(ui::HelpCommand::kKeyword, "Citation style"); }

  CitationChoice choice_;
  std::string chosen_;  // the name of the style selected last
  std::vector<StyleEntry> styles_;
  std::vector<const StyleEntry*> shown_;  // line n + 1 of the list
  bool processor_ = false;
  bool filling_ = false;
};

}  // namespace

int RunCitationStyleDialog(ui::Window* parent) { return CitationStyleDialog(parent).Execute(); }

}  // namespace litdex
