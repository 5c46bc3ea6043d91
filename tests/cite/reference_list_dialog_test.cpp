// The reference lists of the record manager's list menu, and the choice of their style, with a
// stand-in for the processor: what it is given, where its answer goes, what is told when
// something is missing.

#include "cite/reference_list_dialog.h"

#include <gtest/gtest.h>

#include "cite/citation_choice.h"
#include "cite/citation_style_dialog.h"
#include "cite/cite_fixture.h"
#include "data/program_files.h"
#include "gui_support/recorded_printer.h"
#include "records/input_dialog_fixture.h"
#include "records/record_manager_dialog.h"
#include "records/search_result_dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using testing::ScopedEnv;
using Lines = std::vector<std::string>;

constexpr int kList = 151;
constexpr char kCopy[] = "&Copy as reference list";
constexpr char kSave[] = "&Save reference list...";
constexpr char kPrint[] = "&Print reference list";
constexpr char kStyle[] = "Citation &style...";

// Runs the real dialogs over five records, while the styles, the locales and the processor are
// files in the temporary directory, reached through environment variables. Clipboard and help
// calls are recorded in driver.events beside the dialogs' own events, so tests can check their
// order.
class ReferenceListTest : public testing::InputDialogTest {
 protected:
  ReferenceListTest() {
    App().settings = DefaultSettings(dir.Path());
    App().windowsDirectory = dir.File("win/");
    io::MakeDirectories(App().windowsDirectory);
    io::MakeDirectories(repo + "dependent");
    testing::WriteBytes(repo + "apa.csl", testing::StyleText("American Psychological Association",
                                                             "", " default-locale=\"en-US\""));
    testing::WriteBytes(
        repo + "vancouver.csl",
        testing::StyleText("Vancouver", "    <category citation-format=\"numeric\"/>\n"));
    // A dependent style holds no formatting, only the link to its parent, so a list in this style
    // has to be made with vancouver.csl.
    testing::WriteBytes(
        repo + "dependent/lancet.csl",
        testing::StyleText("The Lancet", testing::ParentLink("vancouver") +
                                             "    <category citation-format=\"numeric\"/>\n"));
    io::MakeDirectories(locales);
    for (const char* name : {"locales-de-DE.xml", "locales-en-US.xml"})
      testing::WriteBytes(locales + name, "<locale/>");
    std::vector<LitRecord> records = testing::Records(testing::RecordsOfEachType());
    UseRecords(records);  // listed Adams, Clark, Dunn, Evora, Smith
    ui::SetFormattedClipboardRoutine([this](const std::string& text, const std::string& html) {
      copied.push_back({text, html});
      driver.events.push_back("clipboard");
    });
    ui::SetHelpRoutine([this](ui::HelpCommand, const std::string& keyword) {
      driver.events.push_back("help " + keyword);
    });
  }
  ~ReferenceListTest() override {
    // Both routines are global and capture this fixture; left in place they would be called after
    // it is gone.
    ui::SetFormattedClipboardRoutine(nullptr);
    ui::SetHelpRoutine(nullptr);
  }

  void Choose(const std::string& style, const std::string& locale = "") {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(StoreCitationChoice(App().windowsDirectory, {style, locale}));
  }
  // The record manager with lines 0 and 4 (Adams, Smith) selected, driven by `drive`.
  void Manage(const std::function<void(ui::Dialog&)>& drive) {
    testing::RunModal<RecordManagerDialog>(
        [&](RecordManagerDialog& d) {
          d.ToggleItem(kList, 4);
          drive(d);
          // Closes the dialog with Cancel, so `drive` must leave it open.
          d.ClickItem(2);
        },
        nullptr);
  }
  std::string Given(const char* file) const { return testing::ReadBytes(dir.File(file)); }

  // The order of these members matters: the two paths must be initialised before the guards that
  // put them into the environment, and all of them are ready before the constructor body creates
  // the files.
  const std::string repo = dir.File("styles/");
  const std::string locales = dir.File("locales/");
  const ScopedEnv styles_{"LITDEX_CSL_STYLES", repo};
  const ScopedEnv locales_{"LITDEX_CSL_LOCALES", locales};
  // The C locale names no language, so the settings of the machine running the tests cannot
  // influence the result.
  const ScopedEnv lang_{"LC_ALL", "C"};
  // The answer holds the plain text, a NUL byte and the HTML. The doubled backslashes leave \n and
  // \000 for the shell's printf to turn into bytes.
  const ScopedEnv processor_{
      "LITDEX_PANDOC", testing::WriteFakeProcessor(dir, "Adams, Z. (1990).\\n\\000<p>Adams</p>")};
  std::vector<std::pair<std::string, std::string>> copied;
};

TEST_F(ReferenceListTest, WithTheStyleNoneOnlyTheChoiceIsOffered) {
  // No choice has been stored yet, which counts as the style none.
  Manage([&](ui::Dialog& d) {
    for (const char* item : {kCopy, kSave, kPrint})
      EXPECT_FALSE(d.ChooseContextMenuItem(kList, item));
    EXPECT_FALSE(d.ChooseContextMenuItem(kList, "Delete"));
  });
  Choose("apa");
  testing::RunModal<RecordManagerDialog>(
      [&](RecordManagerDialog& d) {
        // Index -1 stands for every line, so this clears the whole selection.
        d.List(kList).SetSelected(-1, false);
        EXPECT_FALSE(d.ChooseContextMenuItem(kList, kCopy));  // nothing selected
        d.ClickItem(2);
      },
      nullptr);
  EXPECT_FALSE(io::Exists(dir.File("ARGS")));
  EXPECT_TRUE(copied.empty());
}

TEST_F(ReferenceListTest, CopyPutsBothFormsOfOneRunOverTheSelectedRecordsOnTheClipboard) {
  Choose("lancet", "de-DE");
  const std::string before = testing::ReadBytes(DatafilePath());
  Manage([&](ui::Dialog& d) {
    EXPECT_TRUE(d.ChooseContextMenuItem(kList, kCopy));
    EXPECT_TRUE(d.IsItemEnabled(kList));  // on again afterwards
  });
  ASSERT_EQ(copied.size(), 1u);
  // The one output is split at its NUL byte: what precedes it is the text, what follows is the
  // HTML.
  EXPECT_EQ(copied[0].first, "Adams, Z. (1990).\n");
  EXPECT_EQ(copied[0].second, "<p>Adams</p>");
  const std::string json = Given("JSON");
  EXPECT_NE(json.find("\"title\": \"The big book of cells\""), std::string::npos);
  EXPECT_NE(json.find("\"title\": \"Insulin and the liver\""), std::string::npos);
  // Clark's record is in the datafile but not selected, so it must not reach the bibliography.
  EXPECT_EQ(json.find("Water quality"), std::string::npos);
  const std::string args = Given("ARGS");
  // The stored style is lancet, yet the processor gets the file of its parent.
  EXPECT_NE(args.find("--csl=" + repo + "vancouver.csl\n"), std::string::npos) << args;
  EXPECT_NE(args.find("--lua-filter="), std::string::npos);
  EXPECT_NE(Given("INPUT").find("lang: 'de-DE'"), std::string::npos);
  // The beep comes once the clipboard has been filled, and the dialog is still open then.
  EXPECT_EQ(driver.events, (Lines{"open SELECT", "clipboard", "beep", "close SELECT 2"}));
  EXPECT_EQ(testing::ReadBytes(DatafilePath()), before);
}

TEST_F(ReferenceListTest, TheSearchResultViewHasTheMenuToo) {
  Choose("apa");
  // Hits are zero-based positions in the sorted listing: Adams 0, Clark 1, Dunn 2, Evora 3.
  App().searchHitList = {2, 3};  // Dunn, Evora
  testing::RunModal<SearchResultDialog>(
      [&](SearchResultDialog& d) {
        d.ClickItem(336);  // select all
        EXPECT_TRUE(d.ChooseContextMenuItem(kList, kCopy));
        d.ClickItem(2);
      },
      nullptr);
  ASSERT_EQ(copied.size(), 1u);
  const std::string json = Given("JSON");
  EXPECT_NE(json.find("Fast sorting"), std::string::npos);
  EXPECT_NE(json.find("Notes on islands"), std::string::npos);
  EXPECT_EQ(json.find("Insulin"), std::string::npos);
}

TEST_F(ReferenceListTest, SaveWritesTheFormatItsNameAsksFor) {
  Choose("apa");
  const std::string target = dir.File("refs.docx");
  // Each call queues the answer for one opening of the save dialog; several calls are used up in
  // the order they were made.
  const auto saveAs = [this](const std::string& name) {
    driver.On("CITESAVE", [name](ui::Dialog& d) {
      EXPECT_EQ(d.Caption(), "Save reference list as");
      d.TypeItem(100, name);
      d.ClickItem(1);
    });
  };
  saveAs("refs.docx");
  Manage([&](ui::Dialog& d) { EXPECT_TRUE(d.ChooseContextMenuItem(kList, kSave)); });
  // The length is given because the literal contains a NUL: 18 bytes of text, the NUL and 12 bytes
  // of HTML make 31. Without it the string would end after the text.
  EXPECT_EQ(testing::ReadBytes(target), std::string("Adams, Z. (1990).\n\0<p>Adams</p>", 31));
  EXPECT_NE(Given("ARGS").find("--to=docx\n"), std::string::npos);

  // An existing file is replaced only when the user agrees; a datafile or an unknown format
  // never.
  testing::WriteBytes(target, "older");
  testing::WriteBytes(dir.File("ARGS"), "");
  saveAs("refs.docx");
  saveAs("other.lxf");
  saveAs("refs.pdf");
  Manage([&](ui::Dialog& d) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(d.ChooseContextMenuItem(kList, kSave));
  });
  EXPECT_EQ(testing::ReadBytes(target), "older");
  EXPECT_EQ(Given("ARGS"), "");
  ASSERT_EQ(shown.size(), 3u);
  // One message for each attempt, in the order queued: the existing file, the datafile, then the
  // unknown format with its full path.
  EXPECT_EQ(shown[0].text, MessageText(19));
  EXPECT_EQ(shown[1].text, MessageText(126));
  EXPECT_EQ(shown[2].text, MessageText(189) + dir.File("refs.pdf"));
  EXPECT_FALSE(io::Exists(dir.File("other.lxf")));
}

TEST_F(ReferenceListTest, PrintPrintsTheTextOfTheList) {
  testing::RecordedPrinter printer;
  Choose("apa");
  Manage([&](ui::Dialog& d) { EXPECT_TRUE(d.ChooseContextMenuItem(kList, kPrint)); });
  ASSERT_GE(printer.lines.size(), 2u);
  EXPECT_EQ(printer.lines[0], "print start \"Litdex 3.64, reference list\"");
  EXPECT_EQ(printer.lines[1], "print 1 4 10 \"Adams, Z. (1990).\"");
  EXPECT_NE(Given("ARGS").find("--to=plain\n"), std::string::npos);
}

TEST_F(ReferenceListTest, WhatIsMissingOrFailedIsToldAndNothingIsOutput) {
  struct Case {
    std::string style;
    std::optional<std::string> processor;  // none: not installed
    std::string message;
  };
  const std::string failing =
      testing::WriteFakeProcessor(dir, "Could not parse the style\\n' >&2 '", 1);
  const std::vector<Case> cases = {
      {"nature", failing, MessageText(182) + "nature"},
      {"apa", std::nullopt, MessageText(180)},
      {"apa", failing, MessageText(188) + "Could not parse the style"},
  };
  for (const Case& c : cases) {
    Choose(c.style);
    shown.clear();
    const ScopedEnv processor("LITDEX_PANDOC", c.processor);
    // Unsetting the variable is not enough for "not installed", because a pandoc on the machine's
    // PATH would still be found.
    const ScopedEnv path("PATH", c.processor ? Environment("PATH") : "/nonexistent");
    Manage([&](ui::Dialog& d) { EXPECT_TRUE(d.ChooseContextMenuItem(kList, kCopy)); });
    ASSERT_EQ(shown.size(), 1u) << c.style;
    EXPECT_EQ(shown[0].text, c.message);
    EXPECT_EQ(shown[0].caption, "Warning");
  }
  EXPECT_TRUE(copied.empty());
}

TEST_F(ReferenceListTest, TheStyleDialogListsNoneAndTheStylesByTitleAndKeepsTheChoice) {
  testing::RunModal<RecordManagerDialog>(
      [&](RecordManagerDialog& d) {
        driver.On("CITESTYLE", [&](ui::Dialog& s) {
          EXPECT_EQ(s.List(102).LinesUtf8(),
                    (Lines{"none", "American Psychological Association (apa)",
                           "The Lancet (lancet)", "Vancouver (vancouver)"}));
          EXPECT_EQ(s.List(102).SelectedLines(), std::vector<int>{0});
          EXPECT_EQ(s.ItemText(104),
                    "none: no reference lists; every other output stays as it is.");
          EXPECT_EQ(s.List(103).Lines(), (Lines{"automatic", "de-DE", "en-US"}));
          s.TypeItem(101, "LANC");
          EXPECT_EQ(s.List(102).LinesUtf8(), (Lines{"none", "The Lancet (lancet)"}));
          s.SelectItem(102, 1);
          // The kind comes from the style's category, the parent from its link.
          EXPECT_EQ(s.ItemText(104), "lancet (numeric style, based on vancouver)");
          s.SelectItem(103, 1);
          // This is the help button; the keyword it sends is checked after the dialog has closed.
          s.ClickItem(905);
          s.ClickItem(1);
        });
        EXPECT_TRUE(d.ChooseContextMenuItem(kList, kStyle));
        d.ClickItem(2);
      },
      nullptr);
  // The style's own name is stored, not its parent's; the parent is looked up when a list is made.
  EXPECT_EQ(ReadCitationChoice(App().windowsDirectory), (CitationChoice{"lancet", "de-DE"}));
  EXPECT_NE(std::find(driver.events.begin(), driver.events.end(), "help Citation style"),
            driver.events.end());
  // Opened again it shows the choice; Cancel keeps it.
  driver.On("CITESTYLE", [](ui::Dialog& s) {
    // The filter is empty again, so lancet is back at its place in the full list, after "none" and
    // the APA style.
    EXPECT_EQ(s.List(102).SelectedLines(), std::vector<int>{2});
    EXPECT_EQ(s.ItemText(103), "de-DE");
    // Picks "none" before cancelling, so a dialog that stored the selection at once would be
    // caught.
    s.SelectItem(102, 0);
    s.ClickItem(2);
  });
  EXPECT_EQ(RunCitationStyleDialog(nullptr), 2);
  EXPECT_EQ(ReadCitationChoice(App().windowsDirectory), (CitationChoice{"lancet", "de-DE"}));
}

TEST_F(ReferenceListTest, TheStyleDialogSaysWhatIsMissing) {
  {
    // Both ways to a processor are closed, the setting and PATH; the end of the block opens them
    // again, so the second half lacks only the styles.
    const ScopedEnv noSetting("LITDEX_PANDOC", std::nullopt);
    const ScopedEnv path("PATH", "/nonexistent");
    driver.On("CITESTYLE", [](ui::Dialog& s) {
      EXPECT_EQ(s.ItemText(104), MessageText(180));
      s.ClickItem(2);
    });
    RunCitationStyleDialog(nullptr);
  }
  const ScopedEnv none("LITDEX_CSL_STYLES", dir.File("nothing/"));
  driver.On("CITESTYLE", [](ui::Dialog& s) {
    EXPECT_EQ(s.List(102).Lines(), Lines{"none"});
    EXPECT_EQ(s.ItemText(104), MessageText(181));
    s.ClickItem(1);  // none is a choice all the same
  });
  EXPECT_EQ(RunCitationStyleDialog(nullptr), 1);
  // Confirming "none" stores the same value as a default-constructed choice.
  EXPECT_EQ(ReadCitationChoice(App().windowsDirectory), CitationChoice{});
}

}  // namespace
}  // namespace litdex
