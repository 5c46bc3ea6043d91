// Choosing the datafiles of a search: the listing, moving between directories, and Ok.

#include "search/multi_file_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "gui_support/modal_driver.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"
#include "ui/routines.h"

namespace litdex {
namespace {

using Lines = std::vector<std::string>;

// Each test gets a fresh datafile directory with names that should and should not be listed, plus
// a separate working directory, so that a listing shows which of the two it came from.
class MultiFileDialogTest : public ::testing::Test {
 protected:
  MultiFileDialogTest() {
    // The reset has to come first, since it would otherwise undo the two directories set after it.
    ResetApp();
    App().workingDirectory = work.Path();
    App().settings.datafileDirectory.Set(dir.Path());
    for (const char* name : {"a.lxf", "B.LXF", "notes.txt", "x[1].lxf", ".hidden.lxf", "lxf",
                             "sub/c.lxf", "d.lxf/e.lxf", ".cache/f.lxf"}) {
      // Names such as "sub/c.lxf" need their directory before the file can be written; this also
      // makes "d.lxf" a directory whose name looks like a datafile.
      std::filesystem::create_directories(std::filesystem::path(dir.File(name)).parent_path());
      testing::WriteBytes(dir.File(name), "");
    }
    std::filesystem::create_directories(dir.File("empty"));
  }
  // The help routine set by a test may hold a reference to a local string of that test, so it must
  // not outlive the test.
  ~MultiFileDialogTest() override { ui::SetHelpRoutine(nullptr); }

  // Runs the dialog; one still open after `drive` is ended with 99.
  int Run(const std::function<void(MultiFileDialog&)>& drive) {
    // Ok fills the fixture's list rather than something inside the dialog, so the choice can be
    // checked after the dialog is gone.
    MultiFileDialog dialog(nullptr, files);
    return testing::RunModalOn(dialog, [&](ui::Dialog&) {
      drive(dialog);
      if (!dialog.IsEnded()) dialog.EndDialog(99);
    });
  }
  // The line with this text; lists are sorted, files before [directories].
  static int Line(ui::Dialog& d, const std::string& text) {
    const Lines lines = d.List(102).Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == text) return static_cast<int>(i);
    }
    // A missing line fails the test here with its text, instead of showing up later as a puzzling
    // click on line -1.
    ADD_FAILURE() << "no line " << text;
    return -1;
  }

  testing::TempDir dir;
  testing::TempDir work;
  testing::MessageRecorder messages;
  SearchFileList files;
};

TEST_F(MultiFileDialogTest, ListsDatafilesAndSubdirectoriesOfTheDatafileDirectory) {
  Run([&](MultiFileDialog& d) {
    EXPECT_EQ(d.Caption(), "Select files to search in");
    EXPECT_EQ(d.Directory(), dir.Path());
    EXPECT_EQ(d.ItemText(103), dir.Path());
    // The ending counts in either case, so "B.LXF" is listed. Left out are "notes.txt", the bare
    // "lxf" without a dot, and the names starting with a dot, both the file and the directory.
    EXPECT_EQ(d.List(102).Lines(),
              (Lines{"a.lxf", "B.LXF", "x[1].lxf", "[..]", "[d.lxf]", "[empty]", "[sub]"}));
  });
}

// An empty directory setting falls back to the working directory. The file written there proves
// that its contents are listed, not just its path shown.
TEST_F(MultiFileDialogTest, WithoutADatafileDirectoryTheWorkingDirectoryIsListed) {
  App().settings.datafileDirectory.Set("");
  testing::WriteBytes(work.File("w.lxf"), "");
  Run([&](MultiFileDialog& d) {
    EXPECT_EQ(d.Directory(), work.Path());
    EXPECT_EQ(d.List(102).Lines(), (Lines{"w.lxf", "[..]"}));
  });
}

TEST_F(MultiFileDialogTest, DoubleClicksMoveIntoAndOutOfDirectories) {
  Run([&](MultiFileDialog& d) {
    d.DoubleClickItem(102, Line(d, "a.lxf"));  // a datafile: nothing happens
    EXPECT_EQ(d.Directory(), dir.Path());
    d.DoubleClickItem(102, Line(d, "[sub]"));
    EXPECT_EQ(d.Directory(), dir.Path() + "sub/");
    EXPECT_EQ(d.ItemText(103), dir.Path() + "sub/");
    EXPECT_EQ(d.List(102).Lines(), (Lines{"c.lxf", "[..]"}));
    d.DoubleClickItem(102, Line(d, "[..]"));
    EXPECT_EQ(d.Directory(), dir.Path());
    d.DoubleClickItem(102, Line(d, "[d.lxf]"));  // a directory, whatever its name
    EXPECT_EQ(d.List(102).Lines(), (Lines{"e.lxf", "[..]"}));
    // Up to the root, which has no [..].
    for (Lines lines = d.List(102).Lines();
         std::find(lines.begin(), lines.end(), "[..]") != lines.end();
         lines = d.List(102).Lines()) {
      // The line is looked up anew on each round because [..] moves with the number of datafiles
      // listed before it.
      d.DoubleClickItem(102, Line(d, "[..]"));
    }
    EXPECT_EQ(d.Directory(), "/");
  });
}

TEST_F(MultiFileDialogTest, OkTakesOnlyTheSelectedDatafilesWithTheListedDirectory) {
  const int result = Run([&](MultiFileDialog& d) {
    // Directories are selected along with datafiles, and "x[1].lxf" before "a.lxf": the result
    // drops the directories and follows the order of the list, not that of the clicks.
    d.ToggleItem(102, Line(d, "[..]"));
    d.ToggleItem(102, Line(d, "[sub]"));
    d.ToggleItem(102, Line(d, "x[1].lxf"));
    d.ToggleItem(102, Line(d, "a.lxf"));
    d.ClickItem(1);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(files, (Lines{dir.File("a.lxf"), dir.File("x[1].lxf")}));
  EXPECT_EQ(messages.beeps, 0);
}

TEST_F(MultiFileDialogTest, OkWithoutADatafileBeepsAndStaysOpen) {
  const struct {
    const char* name;
    std::function<void(MultiFileDialog&)> choose;
  } cases[] = {
      {"nothing selected", [](MultiFileDialog&) {}},
      {"only [..] in a directory without datafiles",
       [&](MultiFileDialog& d) {
         d.DoubleClickItem(102, Line(d, "[empty]"));
         EXPECT_EQ(d.List(102).Lines(), (Lines{"[..]"}));
         d.ToggleItem(102, 0);
       }},
  };
  for (const auto& c : cases) {
    // The recorder is shared by the cases, so the count starts again for each one.
    messages.beeps = 0;
    const int result = Run([&](MultiFileDialog& d) {
      c.choose(d);
      d.ClickItem(1);
      EXPECT_FALSE(d.IsEnded()) << c.name;
    });
    // The end code 99 comes from the helper, which confirms that Ok itself did not end the dialog.
    EXPECT_EQ(result, 99) << c.name;
    EXPECT_EQ(messages.beeps, 1) << c.name;
    EXPECT_TRUE(files.empty()) << c.name;
  }
}

// UTF-8 names show as the system spells them, old Windows-1252 names as they always did; the
// files chosen are the bytes on disk.
TEST_F(MultiFileDialogTest, NamesShowAsTheSystemSpellsThemAndKeepTheirBytes) {
  const std::string books = dir.File("lit \xC3\xBC/");  // "lit ü/" in UTF-8
  App().settings.datafileDirectory.Set(books);
  std::filesystem::create_directories(books + "sub \xC3\xA9");
  // The second name holds the single byte FC, which is not valid UTF-8 and is shown as the
  // Windows-1252 letter ü.
  const std::string utf8 = "my lit \xC3\xBC.lxf", old = "old \xFC.lxf";
  for (const std::string& name : {utf8, old}) testing::WriteBytes(books + name, "");
  // Reads the texts straight from the Qt list, so the check covers what the user sees and not a
  // converted copy.
  const auto shown = [](ui::Dialog& d) {
    QStringList lines;
    auto* list = static_cast<QListWidget*>(d.Item(102));
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  };
  const int result = Run([&](MultiFileDialog& d) {
    EXPECT_EQ(shown(d),
              (QStringList{QString::fromUtf8("my lit ü.lxf"), QString::fromUtf8("old ü.lxf"),
                           "[..]", QString::fromUtf8("[sub é]")}));
    EXPECT_EQ(static_cast<QLabel*>(d.Item(103))->toolTip(), QString::fromUtf8(books.c_str()));
    EXPECT_EQ(d.ItemTextUtf8(103), books);
    // In this UTF-8 reading of the lines the old name has C3 BC for its ü, although the file on
    // disk has FC.
    EXPECT_EQ(d.List(102).LinesUtf8(), (Lines{utf8, "old \xC3\xBC.lxf", "[..]", "[sub \xC3\xA9]"}));
    d.ToggleItem(102, 0);
    d.ToggleItem(102, 1);
    d.ClickItem(1);
  });
  EXPECT_EQ(result, 1);
  // The paths must hold the bytes on disk: built from the shown text, the old name would get C3 BC
  // in place of FC and match no file.
  EXPECT_EQ(files, (Lines{books + utf8, books + old}));
}

TEST_F(MultiFileDialogTest, CancelAndHelp) {
  std::string help;
  ui::SetHelpRoutine([&](ui::HelpCommand, const std::string& keyword) { help = keyword; });
  const int result = Run([](MultiFileDialog& d) {
    d.ToggleItem(102, 4);
    // Help leaves the dialog open, so the Cancel after it can still end it with 2.
    d.ClickItem(905);
    d.ClickItem(2);
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(help, "Select multiple files");
  EXPECT_TRUE(files.empty());
}

}  // namespace
}  // namespace litdex
