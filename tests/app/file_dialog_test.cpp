// The file-name dialogs: what a typed name does, the lists, and the OPENFILE and STOREFILE rules.

#include "ui/file_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/file_name_dialogs.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "support/temp_dir.h"
#include "ui/dialog.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using testing::ModalDriver;
using testing::ScriptedMessages;
using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

constexpr int kName = ui::kFileNameId;
constexpr int kDirectory = ui::kFileDirectoryId;
constexpr int kFiles = ui::kFileListId;
constexpr int kDirectories = ui::kDirectoryListId;

// The help keywords asked for while it lives.
class HelpRecorder {
 public:
  HelpRecorder() {
    ui::SetHelpRoutine(
        [this](ui::HelpCommand, const std::string& keyword) { keywords.push_back(keyword); });
  }
  ~HelpRecorder() { ui::SetHelpRoutine(nullptr); }
  Lines keywords;
};

// A directory of datafiles and other files, with a subdirectory.
class FileDialogTest : public ::testing::Test {
 protected:
  FileDialogTest() {
    ResetApp();
    for (const char* name :
         {"books.lxf", "Zoology.LXF", "Notes.TXT", "readme", "list.kwl", ".hidden.lxf"}) {
      WriteBytes(dir.File(name), "");
    }
    std::filesystem::create_directory(dir.File("old"));
    std::filesystem::create_directory(dir.File(".cache"));
    WriteBytes(dir.File("old/early.lxf"), "");
  }

  // What the OPENFILE dialog shows after the step, and what it gave back.
  struct Seen {
    int result = 0;
    std::string buffer;
    std::string directory;
    std::string name;
    Lines files;
    Lines directories;
  };
  Seen OpenFile(std::string buffer, const std::function<void(ui::Dialog&)>& step,
                OpenFileVariant variant = OpenFileVariant::kDatafile) {
    Seen seen;
    driver.On("OPENFILE", [&](ui::Dialog& d) {
      step(d);
      seen.directory = d.ItemText(kDirectory);
      seen.name = d.ItemText(kName);
      seen.files = d.List(kFiles).Lines();
      seen.directories = d.List(kDirectories).Lines();
    });
    seen.result = RunOpenFileDialog(nullptr, variant, buffer);
    seen.buffer = buffer;
    return seen;
  }

  TempDir dir;
  ScriptedMessages messages;
  ModalDriver driver;
};

TEST_F(FileDialogTest, SetUpSplitsTheMaskIntoDirectoryAndPatternAndListsBoth) {
  const Seen seen = OpenFile(dir.Path() + "*.lxf", [](ui::Dialog& d) { d.ClickItem(2); });
  EXPECT_EQ(seen.result, 2);
  EXPECT_EQ(seen.buffer, dir.Path() + "*.lxf");
  EXPECT_EQ(seen.directory, dir.Path());
  EXPECT_EQ(seen.name, "*.lxf");
  // Matching ignores case; hidden entries are left out; directories come after "..".
  EXPECT_EQ(seen.files, (Lines{"Zoology.LXF", "books.lxf"}));
  EXPECT_EQ(seen.directories, (Lines{"..", "old"}));
}

TEST_F(FileDialogTest, MasksWithoutADirectoryOrAPatternAndTheRoot) {
  const std::string cwd = std::filesystem::current_path().string() + "/";
  EXPECT_EQ(OpenFile("*.lxf", [](ui::Dialog& d) { d.ClickItem(2); }).directory, cwd);
  const Seen plainDirectory = OpenFile(dir.Path(), [](ui::Dialog& d) { d.ClickItem(2); });
  EXPECT_EQ(plainDirectory.name, "*");
  EXPECT_EQ(plainDirectory.files.size(), 5u);
  const Seen root = OpenFile("/*", [](ui::Dialog& d) { d.ClickItem(2); });
  EXPECT_EQ(root.directory, "/");
  ASSERT_FALSE(root.directories.empty());
  EXPECT_NE(root.directories.front(), "..");
}

TEST_F(FileDialogTest, NameFieldTakesAtMost79Characters) {
  const Seen seen = OpenFile(dir.Path() + "*.lxf", [](ui::Dialog& d) {
    d.TypeItem(kName, std::string(100, 'a'));
    d.ClickItem(2);
  });
  EXPECT_EQ(seen.name, std::string(79, 'a'));
}

// OK in OPENFILE always ends the dialog, so one step shows both what was accepted and how the
// lists changed when nothing was.
TEST_F(FileDialogTest, WhatATypedNameDoes) {
  const std::string up = std::filesystem::path(dir.Path()).parent_path().parent_path().string();
  struct Case {
    std::string typed;
    std::string accepted;  // the full path given back; empty when nothing was accepted
    std::string directory;
    std::string name;  // the name field afterwards
    Lines files;
    int beeps;
  };
  const Lines datafiles{"Zoology.LXF", "books.lxf"};
  const Lines allFiles{"Notes.TXT", "Zoology.LXF", "books.lxf", "list.kwl", "readme"};
  const std::vector<Case> cases = {
      // A file name: made a full path, with the mask's extension when it has none, case kept.
      {"books", dir.File("books.lxf"), dir.Path(), "books", datafiles, 0},
      {"  New Books  ", dir.File("New Books.lxf"), dir.Path(), "  New Books  ", datafiles, 0},
      {"Notes.TXT", dir.File("Notes.TXT"), dir.Path(), "Notes.TXT", datafiles, 0},
      {"old/later", dir.File("old/later.lxf"), dir.Path(), "old/later", datafiles, 0},
      {"./old/../x", dir.File("x.lxf"), dir.Path(), "./old/../x", datafiles, 0},
      {"../up", up + "/up.lxf", dir.Path(), "../up", datafiles, 0},
      {"/no/such/dir/y", "/no/such/dir/y.lxf", dir.Path(), "/no/such/dir/y", datafiles, 0},
      // A pattern changes the mask, and may change the directory as well.
      {"*.txt", "", dir.Path(), "*.txt", {"Notes.TXT"}, 0},
      {"*", "", dir.Path(), "*", allFiles, 0},
      {"old/*.LXF", "", dir.File("old/"), "*.LXF", {"early.lxf"}, 0},
      // A directory changes the directory and keeps the mask.
      {"old", "", dir.File("old/"), "*.lxf", {"early.lxf"}, 0},
      {"old/", "", dir.File("old/"), "*.lxf", {"early.lxf"}, 0},
      {"", "", dir.Path(), "*.lxf", datafiles, 0},
      // A pattern or a directory that names no directory beeps and changes nothing.
      {"nosuch/", "", dir.Path(), "nosuch/", datafiles, 1},
      {"nosuch/*.lxf", "", dir.Path(), "nosuch/*.lxf", datafiles, 1},
      {"books.lxf/", "", dir.Path(), "books.lxf/", datafiles, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    messages.beeps = 0;
    const Seen seen = OpenFile(dir.Path() + "*.lxf", [&](ui::Dialog& d) {
      d.TypeItem(kName, c.typed);
      d.ClickItem(1);
    });
    EXPECT_EQ(seen.result, 3);
    EXPECT_EQ(seen.buffer, c.accepted.empty() ? dir.Path() + "*.lxf" : c.accepted);
    EXPECT_EQ(seen.directory, c.directory);
    EXPECT_EQ(seen.name, c.name);
    EXPECT_EQ(seen.files, c.files);
    EXPECT_EQ(messages.beeps, c.beeps);
  }
}

// Blanks around a typed name are dropped unless a file of this directory has them.
TEST_F(FileDialogTest, BlanksOfANameThatExistsAreKept) {
  std::filesystem::create_directory(dir.File("blanks"));
  for (const char* name : {" lead.lxf", "trail.lxf ", "plain.lxf"}) {
    WriteBytes(dir.File("blanks/") + name, "");
  }
  const std::string mask = dir.File("blanks/*.lxf");
  for (const auto& [typed, accepted] : std::vector<std::pair<std::string, std::string>>{
           {" lead.lxf", " lead.lxf"},
           {"trail.lxf ", "trail.lxf "},
           {" plain.lxf ", "plain.lxf"},
           {" lead", " lead.lxf"},  // with the mask's extension
           {" none ", "none.lxf"},
       }) {
    SCOPED_TRACE("typed \"" + typed + "\"");
    const Seen seen = OpenFile(mask, [&](ui::Dialog& d) {
      d.TypeItem(kName, typed);
      d.ClickItem(1);
    });
    EXPECT_EQ(seen.buffer, dir.File("blanks/") + accepted);
  }
  const Seen chosen = OpenFile(mask, [](ui::Dialog& d) {
    ASSERT_TRUE(d.SelectItem(kFiles, 0));
    d.ClickItem(1);
  });
  EXPECT_EQ(chosen.buffer, dir.File("blanks/ lead.lxf"));
}

// The limit is for typing: a directory chosen in the list goes into the name field whole.
TEST_F(FileDialogTest, AChosenDirectoryLongerThanTheNameFieldStaysWhole) {
  const std::string longName(80, 'd');
  std::filesystem::create_directory(dir.File(longName));
  WriteBytes(dir.File(longName + "/deep.lxf"), "");
  const Seen seen = OpenFile(dir.Path() + "*.lxf", [&](ui::Dialog& d) {
    ASSERT_TRUE(d.SelectItem(kDirectories, 1));
    EXPECT_EQ(d.ItemText(kName), longName + "/*.lxf");
    d.ClickItem(1);
  });
  EXPECT_EQ(seen.files, (Lines{"deep.lxf"}));
  // Typing over it stops at the limit all the same.
  const Seen typed = OpenFile(dir.Path() + "*.lxf", [&](ui::Dialog& d) {
    ASSERT_TRUE(d.SelectItem(kDirectories, 1));
    d.TypeItem(kName, std::string(100, 'a'));
    d.ClickItem(2);
  });
  EXPECT_EQ(typed.name, std::string(79, 'a'));
}

// UTF-8 names show as the system spells them, old Windows-1252 names as they always did; the
// bytes chosen are the bytes on disk, and a typed name is UTF-8.
TEST_F(FileDialogTest, NamesShowAsTheSystemSpellsThemAndKeepTheirBytes) {
  const std::string books = dir.File(
      "B\xC3\xBC"
      "cher/");  // "Bücher/" in UTF-8
  std::filesystem::create_directory(books);
  for (const char* name : {"Br\xFC"
                           "cke.lxf",
                           "M\xC3\xBC"
                           "ller.lxf"})
    WriteBytes(books + name, "");
  const auto shown = [](ui::Dialog& d, int line) {
    return static_cast<QListWidget*>(d.Item(kFiles))->item(line)->text();
  };
  for (int line : {0, 1}) {
    const Seen seen = OpenFile(books + "*.lxf", [&](ui::Dialog& d) {
      EXPECT_EQ(shown(d, 0), QString::fromUtf8("Brücke.lxf"));
      EXPECT_EQ(shown(d, 1), QString::fromUtf8("Müller.lxf"));
      for (const std::string& dumped : d.Dump()) {
        if (dumped.starts_with("102 ")) {
          EXPECT_NE(dumped.find("\"Müller.lxf\""), dumped.npos);
        }
      }
      EXPECT_EQ(static_cast<QLabel*>(d.Item(kDirectory))->toolTip(), QString::fromStdString(books));
      ASSERT_TRUE(d.SelectItem(kFiles, line));
      d.ClickItem(1);
    });
    EXPECT_EQ(seen.buffer, books + (line == 0 ? "Br\xFC"
                                                "cke.lxf"
                                              : "M\xC3\xBC"
                                                "ller.lxf"));
  }
  const Seen typed = OpenFile(books + "*.lxf", [](ui::Dialog& d) {
    static_cast<QLineEdit*>(d.Item(kName))->setText(QString::fromUtf8("Neu ü"));
    d.ClickItem(1);
  });
  EXPECT_EQ(typed.buffer, books + "Neu \xC3\xBC.lxf");
}

TEST_F(FileDialogTest, ListsFillTheNameFieldAndDoubleClicksActAtOnce) {
  // A file line becomes the name; a directory line becomes directory + mask.
  OpenFile(dir.Path() + "*.lxf", [](ui::Dialog& d) {
    ASSERT_TRUE(d.SelectItem(kFiles, 1));
    EXPECT_EQ(d.ItemText(kName), "books.lxf");
    ASSERT_TRUE(d.SelectItem(kDirectories, 1));
    EXPECT_EQ(d.ItemText(kName), "old/*.lxf");
    d.ClickItem(2);
  });
  // A double-click on a directory enters it, and on ".." leaves it; the dialog stays open.
  const Seen entered = OpenFile(dir.Path() + "*.lxf", [this](ui::Dialog& d) {
    ASSERT_TRUE(d.DoubleClickItem(kDirectories, 1));
    EXPECT_EQ(d.ItemText(kDirectory), dir.File("old/"));
    EXPECT_EQ(d.List(kFiles).Lines(), (Lines{"early.lxf"}));
    ASSERT_TRUE(d.DoubleClickItem(kDirectories, 0));
    EXPECT_EQ(d.ItemText(kDirectory), dir.Path());
    ASSERT_TRUE(d.DoubleClickItem(kDirectories, 1));
    d.ClickItem(2);
  });
  EXPECT_EQ(entered.result, 2);
  EXPECT_EQ(entered.directory, dir.File("old/"));
  // A double-click on a file accepts it as OK would.
  const Seen chosen = OpenFile(dir.Path() + "*.lxf",
                               [](ui::Dialog& d) { ASSERT_TRUE(d.DoubleClickItem(kFiles, 0)); });
  EXPECT_EQ(chosen.result, 3);
  EXPECT_EQ(chosen.buffer, dir.File("Zoology.LXF"));
}

TEST_F(FileDialogTest, OpenFileVariantsAndTheirHelp) {
  struct Case {
    OpenFileVariant variant;
    std::string caption;
    std::string help;
  };
  for (const Case& c :
       {Case{OpenFileVariant::kDatafile, "Open a datafile", "Open datafile"},
        Case{OpenFileVariant::kKeywordFile, "Open a keyword file", "Open keyword list"}}) {
    HelpRecorder help;
    std::string caption;
    const Seen seen = OpenFile(
        dir.Path() + "*.kwl",
        [&](ui::Dialog& d) {
          caption = d.Caption();
          d.ClickItem(905);
          d.ClickItem(2);
        },
        c.variant);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(help.keywords, Lines{c.help});
    EXPECT_EQ(seen.files, Lines{"list.kwl"});
  }
}

TEST_F(FileDialogTest, StoreFileModesPickCaptionMaskAndExtension) {
  struct Case {
    int mode;
    std::string caption;
    std::string mask;
    Lines files;
    std::string saved;  // what typing "result" and OK gives back
  };
  const std::vector<Case> cases = {
      {kStoreKeywordFile, "Save keywordfile as", "*.kwl", {"list.kwl"}, "result.kwl"},
      {kStoreConversionData,
       "Save / Merge conversion data as",
       "*.*",
       {"Notes.TXT", "Zoology.LXF", "books.lxf", "list.kwl", "readme"},
       "result"},
      {kStoreExportData,
       "Save / Merge export data as",
       "*.lxf",
       {"Zoology.LXF", "books.lxf"},
       "result.lxf"},
      {kStoreSearchDatafile,
       "Save multiple search datafile as",
       "*.lxf",
       {"Zoology.LXF", "books.lxf"},
       "result.lxf"},
      {kStoreIndexList, "Save generated indexlist as", "*.txt", {"Notes.TXT"}, "result.txt"},
      // Any other mode keeps the template's empty caption and the caller's mask.
      {0, "", "*.kwl", {"list.kwl"}, "result.kwl"},
      {kStorePdfFile, "Print to PDF file", "*.pdf", {}, "result.pdf"},
      {7, "", "*.kwl", {"list.kwl"}, "result.kwl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    App().fileDialogMode = c.mode;
    HelpRecorder help;
    std::string buffer = dir.Path() + "*.kwl";
    driver.On("STOREFILE", [&](ui::Dialog& d) {
      EXPECT_EQ(d.Caption(), c.caption);
      EXPECT_EQ(d.ItemText(kName), c.mask);
      EXPECT_EQ(d.List(kFiles).Lines(), c.files);
      d.ClickItem(905);
      d.TypeItem(kName, "result");
      d.ClickItem(1);
    });
    EXPECT_EQ(RunStoreFileDialog(nullptr, buffer), 1);
    EXPECT_EQ(buffer, dir.File(c.saved));
    EXPECT_EQ(help.keywords, Lines{"Save file"});
  }
}

// The exports show datafiles only, yet take a name of another program's format as it is typed.
TEST_F(FileDialogTest, ExportDialogsTakeANameWithAnExtensionOfItsOwn) {
  for (const int mode : {kStoreExportData, kStoreSearchDatafile}) {
    for (const char* name : {"refs.bib", "refs.RIS", "refs.json"}) {
      SCOPED_TRACE(std::to_string(mode) + " " + name);
      App().fileDialogMode = mode;
      std::string buffer = dir.Path() + "*.lxf";
      driver.On("STOREFILE", [&](ui::Dialog& d) {
        EXPECT_EQ(d.ItemText(kName), "*.lxf");
        d.TypeItem(kName, name);
        d.ClickItem(1);
      });
      EXPECT_EQ(RunStoreFileDialog(nullptr, buffer), 1);
      EXPECT_EQ(buffer, dir.File(name));
    }
  }
}

TEST_F(FileDialogTest, StoreFileStaysOpenUntilAFileIsNamed) {
  App().fileDialogMode = kStoreExportData;
  std::string buffer = dir.Path() + "*.lxf";
  driver.On("STOREFILE", [&](ui::Dialog& d) {
    d.TypeItem(kName, "old");
    d.ClickItem(1);
    d.TypeItem(kName, "*.txt");
    d.ClickItem(1);
    EXPECT_EQ(buffer, dir.Path() + "*.lxf");
    // The extension now comes from the mask the lists show.
    d.TypeItem(kName, "index");
    d.ClickItem(1);
  });
  EXPECT_EQ(RunStoreFileDialog(nullptr, buffer), 1);
  EXPECT_EQ(buffer, dir.File("old/index.txt"));

  driver.On("STOREFILE", [](ui::Dialog& d) {
    d.TypeItem(kName, "dropped");
    d.ClickItem(2);
  });
  EXPECT_EQ(RunStoreFileDialog(nullptr, buffer), 2);
  EXPECT_EQ(buffer, dir.File("old/index.txt"));
}

}  // namespace
}  // namespace litdex
