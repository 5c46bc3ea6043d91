// The PubMed, RIS and BibTeX file types of the import command, with their progress dialog and
// the report after it.

#include "import/citation_import_dialog.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "data/io.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "import/import_dialog.h"
#include "resources/import_templates.h"
#include "support/datafile_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::AuthorsInFile;
using testing::IoErrorText;
using Lines = std::vector<std::string>;

// Gives each test a datafile with one record, opened and indexed as the program would have it, and
// a RIS file to import. Steps and message boxes are queued before the command runs, because the
// dialogs open and close within that call.
class CitationImportCommandTest : public ::testing::Test {
 public:
  CitationImportCommandTest() { Reset({{"Old, A.", "1"}}); }
  // Keeps a fault from reaching the next test when this one ended before clearing it.
  ~CitationImportCommandTest() override { io::ClearFaults(); }

  void Reset(const std::vector<testing::RecordSpec>& records) {
    // The order matters: the application state is cleared first, and the datafile must be on disk
    // before the index is loaded from it.
    ResetApp();
    testing::WriteDatafile(datafile, records);
    App().datafile.Name(dir.Path(), "lit");
    App().datafile.openFlag = true;
    NoProgress progress;
    LoadDatafile(App().datafile, App().index, progress);
    testing::WriteBytes(dir.File("a.ris"),
                        "TY  - JOUR\nAU  - Zorn, Z\nTI  - T\nCN  - 17\nER  - \n"
                        "TY  - BOOK\nAU  - Abel, A\nER  - \nTY  - JOUR\nPY  - 2001\n");
  }

  // The import dialog answered with a file type and a name; the progress dialog runs alone.
  bool Import(int type, const std::string& name, const char* progress) {
    driver.On("IMPORT", [type, name](ui::Dialog& d) {
      d.SelectItem(import::kFileType, type);
      d.TypeItem(ui::kFileNameId, name);
      d.ClickItem(1);
    });
    // Even a dialog that needs no action must have a step, since the driver fails the test for one
    // without.
    if (progress) driver.On(progress, [](ui::Dialog&) {});
    return RunImportCommand(nullptr);
  }

  // The directory is declared first because the datafile's path is made from it, and it outlives
  // the driver and the messages, which are destroyed before it.
  testing::TempDir dir;
  const std::string datafile = dir.File("lit.lxf");
  testing::ModalDriver driver;
  testing::ScriptedMessages messages;
};

TEST_F(CitationImportCommandTest, RisRecordsAreAppendedAndIndexedThenReported) {
  driver.On("IMPORT", [](ui::Dialog& d) {
    d.SelectItem(import::kFileType, 4);
    d.TypeItem(ui::kFileNameId, "a.ris");
    d.ClickItem(1);
  });
  driver.On("RIS", [](ui::Dialog& d) {
    // The step runs as the dialog opens, before a record has been counted.
    EXPECT_EQ(d.ItemText(import::kCounter), "0");
    EXPECT_EQ(d.Caption(), " ");
  });
  messages.Expect(
      "2 records imported; 1 entry skipped.\nline 9: no authors, title or journal, entry skipped\n",
      kIdOk);
  EXPECT_TRUE(RunImportCommand(nullptr));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Import report");
  EXPECT_EQ(AuthorsInFile(datafile), (Lines{"Old, A.", "Zorn, Z", "Abel, A"}));
  const RecordIndex& index = App().index;
  ASSERT_EQ(index.Count(), 3);
  // The file keeps the order of arrival, while the index is sorted by author, so the record added
  // last comes first here.
  EXPECT_EQ(index.At(0).Key(), "Abel, A");
  EXPECT_EQ(index.At(2).Key(), "Zorn, Z");
  EXPECT_EQ(index.At(2).number, 17);  // the call number, in the index as in the record
  EXPECT_EQ(messages.beeps, 1);
}

TEST_F(CitationImportCommandTest, EachFormatHasItsProgressDialog) {
  testing::WriteBytes(dir.File("a.nbib"), "PMID- 1\nAU  - Smith J\nTI  - T\n");
  testing::WriteBytes(dir.File("a.bib"), "@book{k, author = {Roe, R}, title = {T}}");
  messages.Expect("1 record imported.\n", kIdOk);
  EXPECT_TRUE(Import(3, "a.nbib", "PUBMED"));
  messages.Expect("1 record imported.\n", kIdOk);
  EXPECT_TRUE(Import(5, "a.bib", "BIBTEX"));
  EXPECT_EQ(AuthorsInFile(datafile), (Lines{"Old, A.", "Smith, J", "Roe, R"}));
}

// Failures with their messages and site codes, and what stays imported.
TEST_F(CitationImportCommandTest, FailureRows) {
  const struct {
    // Takes the fixture because some faults are tied to the paths of its files.
    std::function<void(CitationImportCommandTest&)> inject;
    int message, error, site;
    bool report;     // the report still follows
    size_t records;  // in the datafile afterwards
  } rows[] = {
      // A failed write ends the import; the records before it stay.
      {[](auto&) { io::InjectFault(io::Op::kWrite, 2, 101); }, 74, 101, 79, true, 2},
      {[](auto& t) { io::InjectPathFault(t.datafile, io::Op::kOpen, 5); }, 42, 5, 1, false, 1},
      {[](auto& t) { io::InjectPathFault(t.dir.File("a.ris"), io::Op::kOpen, 5); }, 150, 5, 150,
       false, 1},
      {[](auto&) { io::InjectFault(io::Op::kRead, 1, 100); }, 150, 100, 151, false, 1},
  };
  for (const auto& row : rows) {
    Reset({{"Old, A.", "1"}});
    // Injected after the reset, whose own reading and writing would otherwise meet the fault.
    row.inject(*this);
    messages.ExpectPart(IoErrorText(row.message, row.error, row.site), kIdOk);
    // An empty part is contained in every text, so this accepts whatever the second box says.
    messages.ExpectPart("", kIdOk);  // the explanation
    if (row.report) messages.ExpectPart("1 record imported", kIdOk);
    EXPECT_TRUE(Import(4, "a.ris", "RIS"));
    // Cleared before the datafile is read back, so that the check itself cannot fail on the fault.
    io::ClearFaults();
    EXPECT_EQ(AuthorsInFile(datafile).size(), row.records) << row.site;
  }
}

TEST_F(CitationImportCommandTest, AFullRecordListStopsTheImport) {
  // Leaves room for one record: the first RIS entry fills the index, and the second, though valid,
  // is not imported.
  Reset(std::vector<testing::RecordSpec>(RecordIndex::kMaxEntries - 1, {"Same", ""}));
  messages.ExpectPart("Records imported: 1", kIdOk);
  messages.Expect("1 record imported.\n", kIdOk);
  EXPECT_TRUE(Import(4, "a.ris", "RIS"));
  EXPECT_EQ(App().index.Count(), RecordIndex::kMaxEntries);
  EXPECT_EQ(AuthorsInFile(datafile).size(), static_cast<size_t>(RecordIndex::kMaxEntries));
}

}  // namespace
}  // namespace litdex
