// The search run in the search dialog: the three modes and the datafile current afterwards,
// the outputs the dialog asks for (the name of an ASCII file, a datafile to write into), Cancel
// during a run, and the dialog after each failure.

#include "search/search_run_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "data/io.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "data/paths.h"
#include "gui_support/modal_driver.h"
#include "gui_support/recorded_printer.h"
#include "gui_support/scripted_messages.h"
#include "search/search_dialog.h"
#include "search/search_run.h"
#include "support/datafile_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"
#include "ui/file_dialog.h"
#include "ui/routines.h"
#include "ui/window.h"

namespace litdex {
namespace {

using testing::AuthorsInFile;
using testing::IoErrorText;
using testing::ReadBytes;
using testing::WriteDatafile;
using Lines = std::vector<std::string>;

constexpr const char* kNoneFound = "No matched records found";

class SearchRunDialogTest : public ::testing::Test {
 protected:
  SearchRunDialogTest() {
    ResetApp();
    App().currentRecord = std::make_unique<LitRecord>();
    App().workingDirectory = work.Path();
    App().settings = DefaultSettings(work.Path());
    Settings& s = App().settings;
    s.outputScreen = 0;
    s.exitAfterSearch = 0;
    s.outputClipboard = 1;
    s.outputTemplate.Set("A");
    WriteDatafile(lit.File("lit.lxf"), {{"Smith, J.", "1", "cancer"},
                                        {"Adams, B.", "2", "growth"},
                                        {"Brown, C.", "3", "Cancer cells"}});
    WriteDatafile(lit.File("more.lxf"), {{"Clark, D.", "4", "cancer"}});
    MakeCurrent(lit.Path(), "lit");
    ui::SetClipboardRoutines({[] { return std::nullopt; },
                              [this](const std::string& text) { clipboard.push_back(text); }});
  }
  ~SearchRunDialogTest() override {
    ui::SetClipboardRoutines({});
    ui::SetTickCountRoutine(nullptr);
    io::ClearFaults();
  }

  static void MakeCurrent(const std::string& directory, const std::string& base) {
    App().datafile.Name(directory, base);
    App().datafile.openFlag = true;
    App().index.Clear();
    NoProgress progress;
    LoadDatafile(App().datafile, App().index, progress);
  }
  // Types the key and presses Search; `after` acts in the dialog once the run has returned.
  int Search(const std::string& key, const std::function<void(SearchDialog&)>& after = {},
             const std::string& asciiName = "sel#1.txt") {
    SearchDialog dialog(nullptr, RunSearch);
    return testing::RunModalOn(dialog, [&](ui::Dialog&) {
      dialog.TypeItem(211, key);
      dialog.SetItemText(295, asciiName);
      dialog.ClickItem(217);
      if (after) after(dialog);
      if (!dialog.IsEnded()) dialog.EndDialog(99);
    });
  }
  // The MULTFILES dialog takes these datafiles of the listed directory.
  void Choose(const Lines& names) {
    driver.On("MULTFILES", [names](ui::Dialog& d) {
      const Lines lines = d.List(102).Lines();
      for (const std::string& name : names) {
        d.ToggleItem(102,
                     static_cast<int>(std::find(lines.begin(), lines.end(), name) - lines.begin()));
      }
      d.ClickItem(1);
    });
  }
  // The LOADING dialog runs on its own, as often as these events show it.
  void ExpectLoading(const Lines& events) {
    for (const std::string& e : events) {
      if (e == "open LOADING") driver.On("LOADING", [](ui::Dialog&) {});
    }
  }
  // The dialogs the run opened, without the search dialog's own open and close.
  Lines Nested() const { return Lines(driver.events.begin() + 1, driver.events.end() - 1); }
  std::string Current() const {
    return App().datafile.openFlag ? App().datafile.Directory() + App().datafile.BaseName() : "";
  }

  testing::TempDir work;
  testing::TempDir lit;
  testing::ModalDriver driver;
  Lines clipboard;
};

TEST_F(SearchRunDialogTest, EachModeSearchesItsRecordsAndLeavesItsDatafileCurrent) {
  const struct {
    const char* what;
    bool active, load;
    Lines clipboard;  // the found records in the order the outputs read them
    Lines events;
    std::string current;  // relative to the working directory, or the datafile's
    Lines result;         // the records of search1.lxf; none: no such file
  } cases[] = {
      {"files mode with load",
       false,
       true,
       {"Smith, J.\r\nBrown, C.\r\nClark, D.\r\n"},
       {"open MULTFILES", "close MULTFILES 1", "open LOADING", "close LOADING 1"},
       "work:search1",
       {"Smith, J.", "Brown, C.", "Clark, D."}},
      {"files mode without load",
       false,
       false,
       {"Smith, J.\r\nBrown, C.\r\nClark, D.\r\n"},
       {"open MULTFILES", "close MULTFILES 1", "open LOADING", "close LOADING 1"},
       "lit:lit",
       {"Smith, J.", "Brown, C.", "Clark, D."}},
      // Through the record index, sorted by authors.
      {"active mode", true, false, {"Brown, C.\r\nSmith, J.\r\n"}, {}, "lit:lit", {}},
      {"active mode with load",
       true,
       true,
       {"Brown, C.\r\nSmith, J.\r\n"},
       {"open LOADING", "close LOADING 1"},
       "work:search1",
       {"Brown, C.", "Smith, J."}},
  };
  for (const auto& c : cases) {
    MakeCurrent(lit.Path(), "lit");
    std::filesystem::remove(work.File("search1.lxf"));
    clipboard.clear();
    driver.events.clear();
    App().settings.searchActiveFile = c.active;
    App().settings.loadSearchResult = c.load;
    if (!c.active) Choose({"lit.lxf", "more.lxf"});
    ExpectLoading(c.events);
    Search("cancer", [](SearchDialog& d) {
      EXPECT_EQ(d.ItemText(211), "");  // ready for the next search
      EXPECT_EQ(d.ItemText(202), "Waiting for input");
      EXPECT_EQ(d.Position(1), 0);
      EXPECT_TRUE(d.IsItemEnabled(217));
    });
    EXPECT_EQ(clipboard, c.clipboard) << c.what;
    EXPECT_EQ(Nested(), c.events) << c.what;
    const std::string current = c.current.substr(c.current.find(':') + 1);
    EXPECT_EQ(Current(), (c.current[0] == 'w' ? work.Path() : lit.Path()) + current) << c.what;
    EXPECT_EQ(App().index.Count(), current == "lit" ? 3 : static_cast<int>(c.result.size()));
    EXPECT_TRUE(App().searchHitList.empty()) << c.what;
    if (c.result.empty()) {
      EXPECT_FALSE(std::filesystem::exists(work.File("search1.lxf"))) << c.what;
    } else {
      EXPECT_EQ(AuthorsInFile(work.File("search1.lxf")), c.result) << c.what;
    }
  }
}

TEST_F(SearchRunDialogTest, NothingFoundErasesTheResultAndExitClosesTheDialogAllTheSame) {
  const struct {
    bool load;
    Lines events;
  } cases[] = {
      {true, {"open MULTFILES", "close MULTFILES 1"}},
      // The datafile current before the run is loaded again.
      {false, {"open MULTFILES", "close MULTFILES 1", "open LOADING", "close LOADING 1"}},
  };
  for (const auto& c : cases) {
    testing::ScriptedMessages messages;
    messages.Expect(kNoneFound, kIdOk);
    driver.events.clear();
    App().settings.exitAfterSearch = 1;
    App().settings.loadSearchResult = c.load;
    Choose({"lit.lxf"});
    ExpectLoading(c.events);
    EXPECT_EQ(Search("nothing"), 1);
    EXPECT_EQ(Nested(), c.events);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Message");
    EXPECT_EQ(messages.shown[0].style, kMbOk | kMbIconInformation);
    EXPECT_FALSE(std::filesystem::exists(work.File("search1.lxf")));
    EXPECT_EQ(Current(), lit.File("lit"));
    EXPECT_TRUE(clipboard.empty());
  }
}

// The status line spells a datafile's name as the file lists do.
TEST_F(SearchRunDialogTest, TheStatusLineShowsTheSearchedNameAsTheSystemSpellsIt) {
  const std::string base = "my lit \xC3\xBC";  // "my lit ü" in UTF-8
  WriteDatafile(lit.File(base + ".lxf"), {{"Smith, J.", "1", "cancer"}});
  const struct {
    bool active;
    std::string shown;
  } cases[] = {
      {false, "Searching file: " + LowerAZ(lit.File(base + ".lxf"))},
      {true, "Searching active file: " + lit.File(base + ".lxf")},
  };
  for (const auto& c : cases) {
    MakeCurrent(lit.Path(), base);
    std::filesystem::remove(work.File("search1.lxf"));
    App().settings.searchActiveFile = c.active;
    App().settings.loadSearchResult = 1;
    if (!c.active) Choose({base + ".lxf"});
    ExpectLoading({"open LOADING"});
    // The walk asks the time as it goes: the status line is read then.
    QStringList seen;
    ui::SetTickCountRoutine([&] {
      if (auto* dialog = dynamic_cast<ui::Dialog*>(ui::TopWindow())) {
        if (auto* status = qobject_cast<QLabel*>(dialog->Item(202))) seen << status->text();
      }
      return std::int64_t{0};
    });
    Search("cancer");
    ui::SetTickCountRoutine(nullptr);
    EXPECT_TRUE(seen.contains(QString::fromUtf8(c.shown.c_str()))) << c.shown;
  }
}

TEST_F(SearchRunDialogTest, ScreenShowsTheHitsOrTheResultDatafileInTheRecordManager) {
  const struct {
    const char* what;
    bool active;
    Lines events;  // the dialogs the run opens
    std::string caption;
  } cases[] = {
      {"active mode", true, {"open SELECT", "close SELECT 2"}, "Found matches during search"},
      // Without Load search result the result is loaded for the manager, and the datafile
      // current before comes back after it.
      {"files mode",
       false,
       {"open MULTFILES", "close MULTFILES 1", "open LOADING", "close LOADING 1", "open SELECT",
        "close SELECT 2", "open LOADING", "close LOADING 1"},
       "File:search1.lxf"},
  };
  for (const auto& c : cases) {
    driver.events.clear();
    Settings& s = App().settings;
    s.searchActiveFile = c.active;
    s.loadSearchResult = 0;
    s.outputScreen = 1;
    s.outputClipboard = 0;
    if (!c.active) Choose({"lit.lxf", "more.lxf"});
    ExpectLoading(c.events);
    driver.On("SELECT", [&c](ui::Dialog& d) {
      EXPECT_EQ(d.Caption(), c.caption) << c.what;
      EXPECT_EQ(d.List(151).Count(), c.active ? 2 : 3) << c.what;
      d.ClickItem(2);
    });
    Search("cancer");
    EXPECT_EQ(Nested(), c.events) << c.what;
    EXPECT_EQ(Current(), lit.File("lit")) << c.what;
    EXPECT_EQ(App().index.Count(), 3) << c.what;
    std::filesystem::remove(work.File("search1.lxf"));
  }
}

TEST_F(SearchRunDialogTest, AnAsciiNameInUseIsOverwrittenOnlyWhenTheUserSaysSo) {
  Settings& s = App().settings;
  s.searchActiveFile = 1;
  s.loadSearchResult = 0;
  s.outputClipboard = 0;
  s.outputAscii = 1;
  testing::WriteBytes(lit.File("noname.txt"), "mine");
  testing::WriteBytes(lit.File("taken.txt"), "also mine");
  testing::ScriptedMessages messages;
  const std::string question = "File does already exists ! Do you want to overwrite it?";
  messages.Expect(question, kIdNo);
  // Cancel in the name input asks again; a name in use asks about that name.
  driver.On("INPUT", [](ui::Dialog& d) { d.ClickItem(2); });
  messages.Expect(question, kIdNo);
  driver.On("INPUT", [](ui::Dialog& d) {
    EXPECT_EQ(d.Caption(), "Filename duplication");
    EXPECT_EQ(d.ItemText(101), "Please give name for output text file:");
    EXPECT_EQ(d.ItemText(102), "noname.txt");
    d.TypeItem(102, "taken.txt");
    d.ClickItem(1);
  });
  messages.Expect(question, kIdNo);
  driver.On("INPUT", [](ui::Dialog& d) {
    d.TypeItem(102, "fresh.txt");
    d.ClickItem(1);
  });
  messages.Expect("Search result stored in ASCII-file \r" + lit.File("fresh.txt"), kIdOk);
  Search("cancer", {}, "");
  EXPECT_EQ(messages.beeps, 3);  // before each question
  EXPECT_EQ(ReadBytes(lit.File("fresh.txt")), "Brown, C.\r\nSmith, J.\r\n");
  EXPECT_EQ(ReadBytes(lit.File("noname.txt")), "mine");
  EXPECT_EQ(ReadBytes(lit.File("taken.txt")), "also mine");

  // Yes overwrites.
  messages.Expect(question, kIdYes);
  messages.Expect("Search result stored in ASCII-file \r" + lit.File("taken.txt"), kIdOk);
  Search("growth", {}, "taken.txt");
  EXPECT_EQ(ReadBytes(lit.File("taken.txt")), "Adams, B.\r\n");

  // An empty name with no noname.txt there yet: no question.
  std::filesystem::remove(lit.File("noname.txt"));
  messages.Expect("Search result stored in ASCII-file \r" + lit.File("noname.txt"), kIdOk);
  Search("growth", {}, "");
  EXPECT_EQ(ReadBytes(lit.File("noname.txt")), "Adams, B.\r\n");
}

TEST_F(SearchRunDialogTest, TheDatafileOutputAppendsToTheChosenDatafileOrIsSkipped) {
  Settings& s = App().settings;
  s.searchActiveFile = 1;
  s.loadSearchResult = 0;
  s.outputDatafile = 1;
  WriteDatafile(lit.File("mine.lxf"), {{"Old, A.", "9"}});
  driver.On("STOREFILE", [this](ui::Dialog& d) {
    EXPECT_EQ(d.Caption(), "Save multiple search datafile as");
    d.TypeItem(ui::kFileNameId, lit.File("mine.lxf"));
    d.ClickItem(1);
  });
  Search("cancer");
  EXPECT_EQ(AuthorsInFile(lit.File("mine.lxf")), (Lines{"Old, A.", "Brown, C.", "Smith, J."}));
  EXPECT_EQ(App().fileDialogMode, 4);

  // Cancel skips this output; the next ones follow.
  driver.On("STOREFILE", [](ui::Dialog& d) { d.ClickItem(2); });
  Search("growth");
  EXPECT_EQ(AuthorsInFile(lit.File("mine.lxf")).size(), 3u);
  EXPECT_EQ(clipboard.back(), "Adams, B.\r\n");

  // A chosen file that is no datafile is told and left whole: the records would overwrite it.
  testing::WriteBytes(lit.File("notes.lxf"), "my own notes");
  driver.On("STOREFILE", [this](ui::Dialog& d) {
    d.TypeItem(ui::kFileNameId, lit.File("notes.lxf"));
    d.ClickItem(1);
  });
  testing::ScriptedMessages messages;
  messages.Expect(MessageText(127), kIdOk);
  Search("cancer");
  EXPECT_EQ(ReadBytes(lit.File("notes.lxf")), "my own notes");
}

TEST_F(SearchRunDialogTest, CancelDuringARunStopsItBeforeTheNextRecord) {
  // The clock is read when the walk starts and at each record's time slice (three records
  // here): on the read numbered `cancelAt` the click that Cancel is gets posted, and the next
  // events let through take it.
  int64_t now = 0;
  int reads = 0;
  int cancelAt = 0;
  std::function<void()> cancel;
  ui::SetTickCountRoutine([&] {
    if (++reads == cancelAt && cancel) cancel();
    return now += 10;
  });
  const struct {
    bool active;
    bool timeSlicing;  // off: only the gauge lets the events through
    int cancelAt;      // 0: clicked before the walk starts
  } cases[] = {
      {true, true, 0},  {false, true, 0},
      {true, false, 1},                    // taken by the gauge before the first record is read
      {true, true, 4},  {false, true, 4},  // taken in the last record's time slice
  };
  for (const auto& c : cases) {
    testing::MessageRecorder messages;
    App().settings.searchActiveFile = c.active;
    App().settings.timeSlicing = c.timeSlicing;
    App().settings.loadSearchResult = 0;
    if (!c.active) driver.On("LOADING", [](ui::Dialog&) {});  // the second run's end
    std::filesystem::remove(work.File("search1.lxf"));
    // The gauge lets the events through only in a dialog with an owner, as the main window is.
    SearchDialog owner(nullptr, {});
    SearchDialog dialog(&owner, RunSearch);
    cancel = [&dialog] { QTimer::singleShot(0, [&dialog] { dialog.ClickItem(2); }); };
    reads = 0;
    cancelAt = c.cancelAt;
    if (!c.active) {
      driver.On("MULTFILES", [&](ui::Dialog& d) {
        d.ToggleItem(102, 0);
        d.ClickItem(1);
        if (c.cancelAt == 0) cancel();
      });
    }
    testing::RunModalOn(dialog, [&](ui::Dialog&) {
      dialog.TypeItem(211, "cancer");
      if (c.active && c.cancelAt == 0) cancel();
      dialog.ClickItem(217);
      EXPECT_FALSE(dialog.IsEnded()) << c.cancelAt;
      EXPECT_FALSE(dialog.IsRunning()) << c.cancelAt;
      EXPECT_EQ(dialog.ItemText(211), "cancer") << c.cancelAt;
      EXPECT_EQ(dialog.ItemText(234), "0") << c.cancelAt;
      EXPECT_TRUE(dialog.IsItemEnabled(217)) << c.cancelAt;
      EXPECT_TRUE(clipboard.empty()) << c.cancelAt;
      EXPECT_FALSE(App().datafile.file.IsOpen()) << c.cancelAt;
      // A result datafile begun stays on disk.
      EXPECT_EQ(std::filesystem::exists(work.File("search1.lxf")), !c.active) << c.cancelAt;
      EXPECT_TRUE(messages.messages.empty()) << messages.messages.at(0).text;
      // The next Search is a run of its own, over all the records.
      cancel = nullptr;
      if (!c.active) Choose({"lit.lxf"});
      dialog.ClickItem(217);
      dialog.EndDialog(99);
    });
    EXPECT_EQ(clipboard,
              Lines{c.active ? "Brown, C.\r\nSmith, J.\r\n" : "Smith, J.\r\nBrown, C.\r\n"});
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.at(0).text;
    clipboard.clear();
  }
}

TEST_F(SearchRunDialogTest, AFailureLeavesTheDialogAsItsPlaceInTheRunSays) {
  const struct {
    const char* what;
    bool active;
    int outputs;  // outputDatafile 1, ascii 2, clipboard 4, printer 8
    io::Op op;
    int nth;
    int messageId, error, site;
    bool inWalk;  // Cancel then makes the dialog usable; otherwise it closes the dialog
  } cases[] = {
      {"a datafile to search", false, 4, io::Op::kOpen, 2, 42, io::kFileNotFound, 1, true},
      {"a hit into the result", false, 4, io::Op::kWrite, 2, 47, io::kDiskWrite, 80, true},
      {"creating the chosen datafile", true, 1, io::Op::kCreate, 1, 77, io::kAccessDenied, 71,
       false},
      {"writing the chosen datafile", true, 1, io::Op::kWrite, 1, 47, io::kDiskWrite, 81, false},
      {"reading for the ASCII file", true, 2, io::Op::kRead, 4, 72, io::kDiskRead, 47, false},
      {"reading for the clipboard", true, 4, io::Op::kRead, 4, 72, io::kDiskRead, 48, false},
      // Reading WIN.INI comes first: the fault waits for the result datafile (nth 0).
      {"reading for the printer", false, 8, io::Op::kRead, 0, 72, io::kDiskRead, 49, false},
      // The datafile current before the run is back.
      {"reading the result, files mode", false, 4, io::Op::kRead, 5, 72, io::kDiskRead, 48, false},
  };
  for (const auto& c : cases) {
    MakeCurrent(lit.Path(), "lit");
    Settings& s = App().settings;
    s.searchActiveFile = c.active;
    s.loadSearchResult = 0;
    s.outputDatafile = (c.outputs & 1) != 0;
    s.outputAscii = (c.outputs & 2) != 0;
    s.outputClipboard = (c.outputs & 4) != 0;
    s.outputPrinter = (c.outputs & 8) != 0;
    testing::RecordedPrinter printer;
    testing::MessageRecorder messages;
    if (!c.active) Choose({"lit.lxf", "more.lxf"});
    if (c.outputs & 1) {
      driver.On("STOREFILE", [this](ui::Dialog& d) {
        d.TypeItem(ui::kFileNameId, lit.File("out.lxf"));
        d.ClickItem(1);
      });
    }
    if (!c.active && !c.inWalk) driver.On("LOADING", [](ui::Dialog&) {});
    if (c.nth == 0) {
      io::InjectPathFault(work.File("search1.lxf"), c.op, c.error);
    } else {
      io::InjectFault(c.op, c.nth, c.error);
    }
    const int result = Search("cancer", [&](SearchDialog& d) {
      io::ClearFaults();
      ASSERT_FALSE(messages.messages.empty()) << c.what;
      EXPECT_EQ(messages.messages[0].text, IoErrorText(c.messageId, c.error, c.site)) << c.what;
      EXPECT_EQ(d.IsRunning(), c.inWalk) << c.what;
      EXPECT_FALSE(d.IsItemEnabled(217)) << c.what;
      EXPECT_EQ(d.ItemText(211), "cancer") << c.what;
      EXPECT_FALSE(App().datafile.file.IsOpen()) << c.what;
      EXPECT_EQ(Current(), lit.File("lit")) << c.what;
      EXPECT_TRUE(clipboard.empty()) << c.what;
      d.ClickItem(2);
      EXPECT_EQ(d.IsEnded(), !c.inWalk) << c.what;
      if (c.inWalk) {
        EXPECT_TRUE(d.IsItemEnabled(217)) << c.what;
      }
    });
    EXPECT_EQ(result, c.inWalk ? 99 : 2) << c.what;
    EXPECT_EQ(App().index.Count(), 3) << c.what;
    std::filesystem::remove(work.File("search1.lxf"));
    std::filesystem::remove(lit.File("out.lxf"));
  }
}

TEST_F(SearchRunDialogTest, TheResultDatafileFailuresAreToldInTheProgramsWords) {
  App().settings.exitAfterSearch = 1;
  // Not created: nothing is searched, and the dialog waits for input with the keys as typed.
  {
    testing::MessageRecorder messages;
    Choose({"lit.lxf"});
    io::InjectFault(io::Op::kCreate, 1, io::kAccessDenied);
    Search("cancer", [](SearchDialog& d) {
      EXPECT_FALSE(d.IsRunning());
      EXPECT_TRUE(d.IsItemEnabled(217));
      EXPECT_EQ(d.ItemText(211), "cancer");
    });
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].text, IoErrorText(47, io::kAccessDenied, kResultCreateSite));
    EXPECT_TRUE(clipboard.empty());
  }
  // Not erased when nothing was found: told, and the run ends as it would.
  {
    testing::MessageRecorder messages;
    Choose({"lit.lxf"});
    io::InjectFault(io::Op::kErase, 1, io::kAccessDenied);
    EXPECT_EQ(Search("nothing"), 1);
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[0].text, kNoneFound);
    EXPECT_EQ(messages.messages[1].text, IoErrorText(47, io::kAccessDenied, kResultEraseSite));
  }
}

// The datafile to search in active mode cannot be opened: with no datafile current, Active
// file is unchecked as well as disabled, and the next Search goes through chosen datafiles.
// Another program appended a record since the records were listed: the run does not start, the
// records are listed anew, and the next run searches them.
TEST_F(SearchRunDialogTest, AnActiveFileChangedBehindTheListIsListedAnewAndStaysCurrent) {
  App().settings.searchActiveFile = 1;
  App().settings.loadSearchResult = 0;
  testing::MessageRecorder messages;
  std::ofstream(lit.File("lit.lxf"), std::ios::binary | std::ios::app)
      << ReadBytes(lit.File("more.lxf"));
  ExpectLoading({"open LOADING"});
  Search("cancer", [&](SearchDialog& d) {
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, MessageText(170) + lit.File("lit.lxf"));
    EXPECT_EQ(clipboard, Lines{});
    EXPECT_EQ(App().index.Count(), 4);
    EXPECT_TRUE(d.IsItemEnabled(217));
    d.TypeItem(211, "cancer");
    d.ClickItem(217);
  });
  EXPECT_EQ(Nested(), (Lines{"open LOADING", "close LOADING 1"}));
  EXPECT_EQ(Current(), lit.File("lit"));
  EXPECT_EQ(clipboard, Lines{"Brown, C.\r\nClark, D.\r\nSmith, J.\r\n"});
}

TEST_F(SearchRunDialogTest, ACurrentDatafileThatCannotBeOpenedLeavesActiveFileUnchecked) {
  App().settings.searchActiveFile = 1;
  App().settings.loadSearchResult = 0;
  testing::MessageRecorder messages;
  io::InjectFault(io::Op::kOpen, 1, io::kFileNotFound);
  // Without a datafile directory the datafiles of the working directory are listed.
  WriteDatafile(work.File("w.lxf"), {{"Clark, D.", "4", "cancer"}});
  Choose({"w.lxf"});
  Search("cancer", [&](SearchDialog& d) {
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].text, IoErrorText(42, io::kFileNotFound, 1));
    EXPECT_TRUE(d.IsItemEnabled(217));
    EXPECT_FALSE(d.IsItemEnabled(511));
    EXPECT_FALSE(d.IsItemChecked(511));
    EXPECT_EQ(App().settings.searchActiveFile, 0);
    d.ClickItem(217);
    EXPECT_NE(std::find(driver.events.begin(), driver.events.end(), "open MULTFILES"),
              driver.events.end());
  });
  EXPECT_EQ(clipboard, Lines{"Clark, D.\r\n"});
}

}  // namespace
}  // namespace litdex
