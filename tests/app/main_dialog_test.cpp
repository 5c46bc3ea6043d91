/*
 * Runs the real main window against a temporary directory and checks its keyword line, buttons,
 * datafile list, caption and icon. A test writes its datafile and settings first, then calls
 * Start, which shows the window and pumps events until the set-up is done. ModalDriver answers the
 * dialogs that open on the way and records each opening and closing in its events.
 */
#include "app/main_dialog.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>

#include "app/animation_icons.h"
#include "app/app_state.h"
#include "data/paths.h"
#include "data/settings.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "support/datafile_fixture.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::ModalDriver;
using testing::PumpUntil;
using testing::TempDir;

// The current directory belongs to the whole process, so TearDown puts the old one back; that
// happens before the member dir is destroyed, while the temporary directory is no longer in use.
class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    ResetApp();
    App().windowsDirectory = dir.Path();
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // Writes the Settings struct byte for byte as the settings file. Call it before Start, since the
  // window takes its names from there. The keyword name goes in without its extension: the list
  // itself is that name plus .kwl.
  void StoreSettings(const std::string& keywordName) {
    Settings s = DefaultSettings(dir.Path());
    s.datafileName.Set("books");
    s.keywordFileName.Set(keywordName);
    testing::WriteBytes(dir.File("LITDEX36.INI"),
                        std::string(reinterpret_cast<char*>(&s), sizeof s));
  }
  // Starts the main window as the program does; the start-up dialog runs by itself.
  void Start(MainDialog& main) {
    driver.On("START", [](ui::Dialog&) {});
    main.Show();
    ASSERT_TRUE(PumpUntil([] { return App().mainSetUp; }));
  }

  TempDir dir;
  ModalDriver driver;
  testing::ScriptedMessages messages;

 private:
  std::filesystem::path previous_;
};

TEST_F(MainDialogTest, KeywordLineAndButtonsFollowTheKeywordList) {
  testing::WriteDatafile(dir.File("books.lxf"), {{"Smith", "1"}});
  const std::string longName(120, 'k');
  StoreSettings(longName);
  testing::WriteBytes(dir.File(longName + ".kwl"), "alpha\r\nbeta\r\n");
  MainDialog main;
  Start(main);
  const std::string expected = "Keywords: " + longName + ", 2 words";
  // The whole line would be 10 + 120 + 9 = 139 bytes; the window shows the first 100, so the word
  // count is cut off here.
  EXPECT_EQ(main.ItemText(123), expected.substr(0, 100));
  EXPECT_EQ(main.ItemText(122), "1");
  EXPECT_TRUE(main.IsItemEnabled(112));
  EXPECT_TRUE(main.IsItemEnabled(925));
  // A name spelt in UTF-8 shows whole characters only.
  std::string umlauts = "x";
  for (int i = 0; i < 60; ++i) umlauts += "\xC3\xBC";
  App().settings.keywordFileName.Set(umlauts);
  main.UpdateMainWindow();
  // The prefix and the x take 11 bytes, leaving 89 for two-byte letters: 44 fit, making 99, and a
  // 100th byte would be half a letter.
  EXPECT_EQ(main.ItemText(123).size(), 99u);
  EXPECT_EQ(main.ItemTextUtf8(123).substr(0, 15), "Keywords: x\xC3\xBC\xC3\xBC");
  App().keywordList.Clear();
  main.UpdateMainWindow();
  EXPECT_FALSE(main.IsItemEnabled(112));
  EXPECT_FALSE(main.IsItemEnabled(925));
  EXPECT_TRUE(main.IsItemEnabled(106));
  EXPECT_EQ(main.List(MainDialog::kDatafileCombo).Lines(),
            (std::vector<std::string>{dir.Path() + "books"}));
}

TEST_F(MainDialogTest, ADatafileMadeCurrentBySearchGoesOnTopOfTheDatafileList) {
  testing::WriteDatafile(dir.File("books.lxf"), {{"Smith", "1"}});
  StoreSettings("");
  MainDialog main;
  Start(main);
  // The first search makes its result current, as a search with Load does; the second does not.
  driver.On("SEARCH", [&](ui::Dialog& d) {
    App().datafile.Name(dir.Path(), "search1");
    d.ClickItem(2);
  });
  // The steps for SEARCH are used in the order given, so this one answers the second click.
  driver.On("SEARCH", [](ui::Dialog& d) { d.ClickItem(2); });
  const std::vector<std::string> expected{dir.Path() + "search1", dir.Path() + "books"};
  // The second pass must leave the list as it is: search1 stays on top and is not entered twice.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(main.ClickItem(108));
    EXPECT_EQ(main.List(MainDialog::kDatafileCombo).Lines(), expected) << i;
    EXPECT_EQ(main.Caption(), "Litdex - " + LowerAZ(dir.Path()) + "search1.lxf") << i;
  }
  // START closes before MAIN is reported open, and it ends with 1 although its step clicks
  // nothing.
  EXPECT_EQ(driver.events,
            (std::vector<std::string>{"open START", "close START 1", "open MAIN", "open SEARCH",
                                      "close SEARCH 2", "open SEARCH", "close SEARCH 2"}));
}

TEST_F(MainDialogTest, TheIconAnimatesOnlyWhileMinimised) {
  MainDialog main;
  Start(main);
  // Copies of a QIcon share their cache key, which tells the frame the window is showing; -1 means
  // an icon from outside the animation.
  const auto frame = [&main] {
    const qint64 key = main.Widget()->windowIcon().cacheKey();
    for (int i = 0; i < kAnimationFrames; ++i) {
      if (AnimationIcons()[i].cacheKey() == key) return i;
    }
    return -1;
  };
  EXPECT_EQ(frame(), 0);
  main.Widget()->setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(PumpUntil([&] { return frame() == 3; }));
  EXPECT_TRUE(PumpUntil([&] { return frame() == 0; }));  // round all 15 and back
  main.Widget()->setWindowState(Qt::WindowNoState);
  const int stopped = frame();
  // Here the wait has to run out: any change of frame after the window is restored fails the test.
  EXPECT_FALSE(PumpUntil([&] { return frame() != stopped; }, 600));
  // Closing the widget only raises a request, as Window ignores the close event itself; IsOpen
  // turns false only once Finish runs.
  driver.On("ENDING", [](ui::Dialog& d) { d.ClickItem(7); });
  main.Close();  // answered No: the window stays
  EXPECT_TRUE(main.IsOpen());
}

}  // namespace
}  // namespace litdex
