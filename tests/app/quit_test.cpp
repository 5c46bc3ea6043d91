// Ending the program: once Yes is chosen, a step that fails is reported and the others still run.

#include "app/quit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "data/io.h"
#include "data/messages.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "support/datafile_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"
#include "ui/dialog.h"

namespace litdex {
namespace {

using testing::IoErrorText;
using testing::ModalDriver;
using testing::ScriptedMessages;
using testing::TempDir;

// One way for the quit to go wrong. The step name also selects which file the test expects to be
// absent and becomes part of the test's name, so it must match the strings compared in the test
// body. The message number and site go into the expected error text.
struct QuitFault {
  const char* step;
  const char* file;  // the file whose creation fails
  int messageId;
  int site;
};

class QuitFixture : public ::testing::Test {
 protected:
  // The reset comes first because App() is shared by the whole process. The keyword and the
  // history entry give those two steps something to save, and both directories point to the
  // temporary one, so the files land where the tests look.
  QuitFixture() {
    ResetApp();
    AppState& app = App();
    app.workingDirectory = dir.Path();
    app.windowsDirectory = dir.Path();
    app.settings.keywordFileDirectory.Set(dir.Path());
    app.settings.keywordFileName.Set("words");
    app.keywordList.Insert("cell");
    app.historyList.Add("growth");
  }
  // Injected faults live outside the fixture and would otherwise still be active in the next test.
  ~QuitFixture() override { io::ClearFaults(); }

  TempDir dir;
  ScriptedMessages messages;
  ModalDriver driver;
};

class QuitTest : public QuitFixture, public ::testing::WithParamInterface<QuitFault> {};

TEST_P(QuitTest, AFailingStepIsReportedAndTheQuitGoesOn) {
  const QuitFault& c = GetParam();
  // The fault hits the .tmp name, not the final one: creating the temporary file fails, so the
  // final file must not appear.
  io::InjectPathFault(dir.File(c.file), io::Op::kCreate, io::kAccessDenied);
  // A failure gives two messages in this order: the error with its number and site, then the
  // explanation of the error code.
  messages.Expect(IoErrorText(c.messageId, io::kAccessDenied, c.site), kIdOk);
  messages.Expect(ExplanationText(io::kAccessDenied), kIdOk);
  driver.On("ENDING", [](ui::Dialog& d) { d.ClickItem(6); });
  driver.On("SAVING", [](ui::Dialog&) {});
  EXPECT_TRUE(RunQuitSequence(nullptr));

  // Every step but the failed one has written its file, the last one the closing log line.
  const std::string step = c.step;
  // With the step "settings", for example, LITDEX36.INI must be absent while words.kwl and
  // histlist.lx4 exist.
  EXPECT_EQ(io::Exists(dir.File("words.kwl")), step != "keyword list");
  EXPECT_EQ(io::Exists(dir.File("LITDEX36.INI")), step != "settings");
  EXPECT_EQ(io::Exists(dir.File("histlist.lx4")), step != "history");
  // rfind with position 0 can match only at the start, so this checks that the log begins with the
  // closing line.
  EXPECT_EQ(testing::ReadBytes(dir.File("litdex36.log")).rfind("Session closed: ", 0), 0u);
  EXPECT_TRUE(App().keywordList.Empty());
}

INSTANTIATE_TEST_SUITE_P(Quit, QuitTest,
                         ::testing::Values(QuitFault{"keyword list", "words.kwl.tmp", 34, 16},
                                           QuitFault{"settings", "LITDEX36.INI.tmp", 32, 5},
                                           QuitFault{"history", "histlist.lx4.tmp", 90, 19}),
                         [](const auto& info) {
                           // Test names may not contain spaces, so "keyword list" becomes
                           // "keyword_list".
                           std::string name = info.param.step;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

TEST_F(QuitFixture, SearchResultsChangedSinceTheSearchAreKeptAndNamed) {
  const std::vector<std::string> names = {"search1.lxf", "search2.lxf", "search3.lxf"};
  for (const std::string& name : names) {
    testing::WriteDatafile(dir.File(name), {{"Smith, J.", "1"}});
    // The fingerprint is taken straight after writing and records the state the search left; later
    // changes to a file are measured against it.
    App().resultDatafiles.Made(dir.File(name), *FingerprintOf(dir.File(name)));
  }
  // A record added to one, another edited in place.
  testing::WriteDatafile(dir.File("search1.lxf"), {{"Smith, J.", "1"}, {"Brown, C.", "2"}});
  // Still a single record, so the number of records cannot reveal this change.
  testing::WriteDatafile(dir.File("search3.lxf"), {{"Smith, J.", "7"}});
  // Only the two changed files are named, each after a carriage return; search2.lxf is untouched
  // and is deleted without a word.
  messages.Expect(MessageText(96) + "\r" + dir.File("search1.lxf") + "\r" + dir.File("search3.lxf"),
                  kIdOk);
  driver.On("ENDING", [](ui::Dialog& d) { d.ClickItem(6); });
  driver.On("SAVING", [](ui::Dialog&) {});
  EXPECT_TRUE(RunQuitSequence(nullptr));

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Warning");
  EXPECT_EQ(testing::AuthorsInFile(dir.File("search1.lxf")),
            (std::vector<std::string>{"Smith, J.", "Brown, C."}));
  EXPECT_TRUE(io::Exists(dir.File("search3.lxf")));
  EXPECT_FALSE(io::Exists(dir.File("search2.lxf")));
  EXPECT_TRUE(io::Exists(dir.File("LITDEX36.INI")));
}

}  // namespace
}  // namespace litdex
