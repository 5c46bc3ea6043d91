// The import dialog and the import command with its importers' dialogs.

#include "import/import_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/app_state.h"
#include "data/io.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "import/counter_dialog.h"
#include "import/medline_import_dialog.h"
#include "resources/import_templates.h"
#include "support/datafile_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"
#include "ui/routines.h"
#include "ui/window.h"

namespace litdex {
namespace {

using testing::AuthorsInFile;
using testing::IoErrorText;
using testing::ModalDriver;
using testing::ScriptedMessages;
using testing::TempDir;
using testing::WriteBytes;
using testing::WriteDatafile;
using Lines = std::vector<std::string>;

// Gives each test an open datafile with one record, already loaded into the index, and two sources
// of two records each: m.doc in the MEDLINE layout and d.txt in the DSI layout, where a form feed
// parts the records. Tests put their dialog answers into `driver` first and then run the command.
class ImportCommandTest : public ::testing::Test {
 protected:
  // ResetApp() has to come first, as the lines below fill the state it resets. The file must be
  // written and the datafile named before LoadDatafile can read it.
  ImportCommandTest() {
    ResetApp();
    WriteDatafile(dir.File("lit.lxf"), {{"Old, A.", "1"}});
    App().datafile.Name(dir.Path(), "lit");
    App().datafile.openFlag = true;
    NoProgress progress;
    LoadDatafile(App().datafile, App().index, progress);
    WriteBytes(dir.File("m.doc"), "AU: Smith J\r\nSO: Lancet, 1993\r\nAU: Doe K\r\nAB: x\r\n");
    WriteBytes(dir.File("d.txt"),
               " Au:    J Roe\r\n Ti:    T\r\n So:    S\r\n\f\r\n"
               " Au:    K Poe\r\n Ti:    U\r\n So:    S\r\n");
  }
  // Faults live in the io module and not in the fixture, so one left over would reach the next
  // test.
  ~ImportCommandTest() override { io::ClearFaults(); }

  // The import dialog answered with a file type and a name; the importer's dialog runs alone.
  bool Import(int type, const std::string& name, const char* importer) {
    // The type is chosen before the name is typed, because choosing a type writes its mask over
    // the name. Both answers must be in place before RunImportCommand, which returns after the
    // dialogs have closed.
    driver.On("IMPORT", [type, name](ui::Dialog& d) {
      d.SelectItem(import::kFileType, type);
      d.TypeItem(ui::kFileNameId, name);
      d.ClickItem(1);
    });
    // Null is for the refusals, where the command ends before an importer's dialog opens.
    if (importer) driver.On(importer, [](ui::Dialog&) {});
    return RunImportCommand(nullptr);
  }

  TempDir dir;
  ModalDriver driver;
  ScriptedMessages messages;
};

// For the first type the result depends on the check box: ticked imports all records, clear lets
// the user choose. Another type disables and clears the box, and coming back enables it without
// the tick, so {5, 0} ends with the choosing result.
TEST_F(ImportCommandTest, FileTypesSetMaskCheckBoxAndResult) {
  const struct {
    std::vector<int> types;  // chosen in turn
    bool tick;               // the check box ticked before the last choice
    const char* mask;
    bool boxEnabled, boxChecked;
    int result;
  } rows[] = {
      {{0}, true, "*.lxf", true, true, kImportAllRecords},
      {{0}, false, "*.lxf", true, false, kImportChooseRecords},
      {{1}, true, "*.txt", false, false, kImportDsi},
      {{2}, true, "*.doc", false, false, kImportMedline},
      {{1, 0}, true, "*.lxf", true, false, kImportChooseRecords},
      {{3}, true, "*.nbib", false, false, kImportPubmed},
      {{4}, false, "*.ris", false, false, kImportRis},
      {{5, 0}, true, "*.lxf", true, false, kImportChooseRecords},
      {{5}, true, "*.bib", false, false, kImportBibtex},
  };
  for (const auto& row : rows) {
    // The path goes both ways: it brings in the directory and mask and comes back as the chosen
    // file, so it is set afresh for each row.
    std::string path = dir.Path() + "*.lxf";
    ImportDialog dialog(nullptr, path);
    const int result = testing::RunModalOn(dialog, [&](ui::Dialog& d) {
      EXPECT_EQ(d.List(import::kFileType).Lines(),
                (Lines{"Litdex file", "DSI ASCII formatted", "MEDLINE ASCII formatted",
                       "PubMed MEDLINE", "RIS", "BibTeX"}));
      EXPECT_EQ(d.List(import::kFileType).Selection(), 0);
      EXPECT_FALSE(d.IsItemChecked(import::kAllRecords));
      for (size_t i = 0; i < row.types.size(); ++i) {
        // The click comes just before the last choice. In row {2} it ticks the box and type 2
        // clears it again; in {1, 0} it falls on a box that type 1 has disabled.
        if (i + 1 == row.types.size() && row.tick) d.ClickItem(import::kAllRecords);
        d.SelectItem(import::kFileType, row.types[i]);
      }
      EXPECT_EQ(d.ItemText(ui::kFileNameId), row.mask);
      EXPECT_EQ(d.IsItemEnabled(import::kAllRecords), row.boxEnabled);
      EXPECT_EQ(d.IsItemChecked(import::kAllRecords), row.boxChecked);
      // The same name in each row shows that the result follows the chosen type and not the
      // extension.
      d.TypeItem(ui::kFileNameId, "m.doc");
      d.ClickItem(1);
    });
    EXPECT_EQ(result, row.result) << row.mask;
    EXPECT_EQ(path, dir.File("m.doc"));
  }
  // A pattern or a directory ends the dialog all the same, with the mask left in the path.
  std::string path = dir.Path() + "*.lxf";
  ImportDialog dialog(nullptr, path);
  // The first type is still selected and the box is clear, hence the choosing result.
  EXPECT_EQ(testing::RunModalOn(dialog,
                                [](ui::Dialog& d) {
                                  d.TypeItem(ui::kFileNameId, "*.txt");
                                  d.ClickItem(1);
                                }),
            kImportChooseRecords);
  EXPECT_EQ(path, dir.Path() + "*.lxf");
}

TEST_F(ImportCommandTest, MedlineAndDsiAppendAndIndexTheirRecords) {
  driver.On("IMPORT", [](ui::Dialog& d) {
    d.SelectItem(import::kFileType, 2);
    d.TypeItem(ui::kFileNameId, "m.doc");
    d.ClickItem(1);
  });
  // Answers with checks of its own, which the Import() helper cannot do: as it opens, the dialog
  // shows a count of 0 and a blank caption.
  driver.On("MEDLINE", [](ui::Dialog& d) {
    EXPECT_EQ(d.ItemText(import::kCounter), "0");
    EXPECT_EQ(d.Caption(), " ");
  });
  EXPECT_TRUE(RunImportCommand(nullptr));
  EXPECT_EQ(AuthorsInFile(dir.File("lit.lxf")), (Lines{"Old, A.", "Smith J", "Doe K"}));
  EXPECT_TRUE(Import(1, "d.txt", "DSI"));
  EXPECT_EQ(AuthorsInFile(dir.File("lit.lxf")).size(), 5u);
  const RecordIndex& index = App().index;
  ASSERT_EQ(index.Count(), 5);
  // The index is sorted by author while positions keep the file's order from 0. Doe K was appended
  // after Old and Smith, so it is first in the index with position 2.
  EXPECT_EQ(index.At(0).Key(), "Doe K");
  EXPECT_EQ(index.At(0).position, 2);
  EXPECT_EQ(index.At(4).Key(), "Smith J");
  EXPECT_EQ(messages.beeps, 2);  // each importer beeps at its end
}

// The counter follows the records at most every few tens of milliseconds, and ends at the whole
// count: with the clock standing still it shows 0 until the end, with a clock that moves on by
// 100 ms at every look it shows each record.
TEST_F(ImportCommandTest, TheCounterKeepsToTheClockAndEndsAtTheWholeCount) {
  std::string medline, dsi;
  for (int i = 0; i < 30; ++i) {
    medline += "AU: Smith " + std::to_string(i) + "\r\nSO: Lancet, 1993\r\n";
    dsi += " Au:    J Roe" + std::to_string(i) + "\r\n Ti:    T\r\n So:    S\r\n\f\r\n";
  }
  WriteBytes(dir.File("many.doc"), medline);
  WriteBytes(dir.File("many.txt"), dsi);
  const struct {
    std::string importer;
    std::function<void()> run;
  } importers[] = {
      {"MEDLINE", [&] { RunMedlineImportDialog(nullptr, dir.File("many.doc")); }},
      {"DSI", [&] { RunDsiImportDialog(nullptr, dir.File("many.txt")); }},
  };
  for (const auto& importer : importers) {
    for (const int step : {0, 100}) {
      std::set<std::string> seen;
      std::int64_t now = 0;
      // The clock doubles as a probe: at each look it notes the counter then on show, and moves on
      // by `step`. The name check leaves out looks taken while another window is on top.
      ui::SetTickCountRoutine([&] {
        const auto* top = dynamic_cast<ui::Dialog*>(ui::TopWindow());
        if (top && top->Name() == importer.importer) seen.insert(top->ItemText(import::kCounter));
        return now += step;
      });
      std::string last;
      // The last text has to be taken while the dialog is closing, as the dialog is gone once the
      // importer returns.
      ui::SetCloseHook([&](ui::Window& window, int) {
        if (window.Name() == importer.importer) {
          last = static_cast<ui::Dialog&>(window).ItemText(import::kCounter);
        }
      });
      driver.On(importer.importer, [](ui::Dialog&) {});
      importer.run();
      // The routine refers to this round's `seen` and `now`, so it must be removed before they go
      // out of scope.
      ui::SetTickCountRoutine(nullptr);
      EXPECT_EQ(last, "30") << importer.importer << step;
      if (step == 0) {
        EXPECT_EQ(seen, (std::set<std::string>{"0", "30"})) << importer.importer;
      } else {
        // The texts "0" to "30" make 31.
        EXPECT_EQ(seen.size(), 31u) << importer.importer;
      }
    }
  }
  ui::SetCloseHook(nullptr);
}

// The null importer matters here: no answer is prepared for an importer's dialog, since none may
// open. The own datafile is refused even when chosen as MEDLINE, and button 2 cancels. The
// datafile must be unchanged after all three.
TEST_F(ImportCommandTest, RefusalsBeforeAnyImport) {
  messages.Expect(
      "Problem accessing file...\rCheck if file exists or is not in ue by another program.", kIdOk);
  EXPECT_FALSE(Import(2, "none.doc", nullptr));
  messages.Expect("You can not use your datafile to merge into itself !", kIdOk);
  EXPECT_FALSE(Import(2, "lit.lxf", nullptr));
  driver.On("IMPORT", [](ui::Dialog& d) { d.ClickItem(2); });
  EXPECT_FALSE(RunImportCommand(nullptr));
  EXPECT_EQ(AuthorsInFile(dir.File("lit.lxf")), Lines{"Old, A."});
}

// A source deep in the directory tree is read from its whole path, however long.
TEST_F(ImportCommandTest, SourcesWithLongPathsAreReadWhole) {
  // The length comes from many directories of 60 characters, because file systems commonly limit a
  // single name to 255.
  std::string deep = dir.Path();
  while (deep.size() < 600) deep += std::string(60, 'd') + "/";
  std::filesystem::create_directories(deep);
  WriteBytes(deep + "m.doc", "AU: Smith J\r\nSO: Lancet, 1993\r\n");
  WriteBytes(deep + "d.txt", " Au:    J Roe\r\n Ti:    T\r\n So:    S\r\n");
  WriteDatafile(deep + "s.lxf", {{"Merged, M.", "7"}});
  const struct {
    const char* importer;
    std::function<void()> run;
    const char* authors;
  } rows[] = {
      {"MEDLINE", [&] { RunMedlineImportDialog(nullptr, deep + "m.doc"); }, "Smith J"},
      {"DSI", [&] { RunDsiImportDialog(nullptr, deep + "d.txt"); }, "Roe, J"},
      {"LXFIMPORT", [&] { RunMergeImportDialog(nullptr, deep + "s.lxf", true); }, "Merged, M."},
  };
  for (const auto& row : rows) {
    driver.On(row.importer, [](ui::Dialog&) {});
    row.run();
    // The rows share one datafile, so the record just imported is its last. Together with the old
    // one that makes four in the index.
    EXPECT_EQ(AuthorsInFile(dir.File("lit.lxf")).back(), row.authors) << row.importer;
  }
  EXPECT_EQ(App().index.Count(), 4);
  EXPECT_TRUE(messages.shown.empty());
}

// Each importer's failures with their messages and site codes, and what stays imported.
TEST_F(ImportCommandTest, FailureRows) {
  const std::string datafile = dir.File("lit.lxf");
  const struct {
    int type;
    const char* name;
    const char* importer;
    std::function<void()> inject;
    int message, error, site;
    size_t records;  // in the datafile afterwards
  } rows[] = {
      // MEDLINE goes on after a failed write; DSI stops.
      {2, "m.doc", "MEDLINE", [] { io::InjectFault(io::Op::kWrite, 1, 101); }, 74, 101, 79, 2},
      {2, "m.doc", "MEDLINE", [&] { io::InjectPathFault(datafile, io::Op::kOpen, 5); }, 42, 5, 1,
       1},
      {1, "d.txt", "DSI", [] { io::InjectFault(io::Op::kWrite, 2, 101); }, 74, 101, 79, 2},
      {1, "d.txt", "DSI", [&] { io::InjectPathFault(dir.File("d.txt"), io::Op::kOpen, 5); }, 80, 5,
       78, 1},
  };
  for (const auto& row : rows) {
    WriteDatafile(datafile, {{"Old, A.", "1"}});
    App().datafile.Name(dir.Path(), "lit");
    App().datafile.openFlag = true;
    App().datafile.listIdentity = {};  // written anew here: the last row's list is not of it
    // Set after the datafile is prepared, so that the counted operations are those of the import.
    row.inject();
    messages.ExpectPart(IoErrorText(row.message, row.error, row.site), kIdOk);
    if (row.error == 5 || row.error == 101) messages.ExpectPart("", kIdOk);  // the explanation
    // True although the import failed: the result says that an importer ran, not that it stored
    // everything.
    EXPECT_TRUE(Import(row.type, row.name, row.importer));
    io::ClearFaults();
    EXPECT_EQ(AuthorsInFile(datafile).size(), row.records) << row.importer << row.site;
  }
}

}  // namespace
}  // namespace litdex
