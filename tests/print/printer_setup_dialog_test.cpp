/*
 * Exercises the printer setup dialog against a temporary windows directory whose win.ini supplies
 * the printer list and receives the results. Each test writes win.ini first and then runs the
 * dialog with a drive function that clicks it to its end; the checks look at the list, the result
 * or the file read back. Fake print routines stand in for the system: one hands out the printers
 * in a fixture field, the other logs each setup request and answers with fixed settings.
 */
#include "print/printer_setup_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_state.h"
#include "data/profile.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "print/print_abort_dialog.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::ReadBytes;
using testing::RunModal;
using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

class PrinterSetupDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetApp();
    App().windowsDirectory = windows.Path();
    // The lambdas keep a pointer to the fixture and read its fields when called, so a test can
    // still fill system after SetUp. TearDown has to drop them before the fixture goes.
    SetPrintRoutines({[this] { return system; }, nullptr,
                      [this](const PrinterEntry& printer, const std::string& settings) {
                        setups.push_back(printer.device + "|" + printer.driver + "|" +
                                         printer.port + "|" + settings);
                        return std::optional<std::string>("A5,landscape,1,2,3,4");
                      }});
  }
  void TearDown() override { SetPrintRoutines({}); }

  void WinIni(const std::string& text) { WriteBytes(windows.File("win.ini"), text); }
  std::string WinIniText() { return ReadBytes(windows.File("win.ini")); }

  TempDir windows;
  SystemPrinters system;
  Lines setups;
};

TEST_F(PrinterSetupDialogTest, TheDefaultIsTheFirstLineBeginningWithItsNameIgnoringCase) {
  const std::string longName(120, 'L');
  struct Case {
    std::string device;
    std::vector<int> selected;
  };
  const Case cases[] = {
      {"device=office,cups,office", {3}},
      {"device=OFF", {3}},
      {"device=Laser", {0}},
      {"device=" + longName + ",cups," + longName, {2}},
      {"device=Nope,cups,Nope", {}},
      {"device=,cups,x", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    WinIni("[windows]\r\n" + c.device +
           "\r\n[devices]\r\nLaser Two=cups,LT\r\noffice=cups,office\r\n" + longName + "=cups," +
           longName + "\r\nLaser=cups,Laser\r\nPDF=pdf,FILE:\r\n");
    RunModal<PrinterSetupDialog>(
        [&](PrinterSetupDialog& d) {
          EXPECT_EQ(d.List(305).Lines(), (Lines{"Laser", "Laser Two", longName, "office", "PDF"}));
          EXPECT_EQ(d.List(305).SelectedLines(), c.selected) << c.device;
          d.ClickItem(302);
        },
        nullptr);
  }
}

// The name has 77 characters and the entry 105, so the stored value is 183 long with its comma.
TEST_F(PrinterSetupDialogTest, OkWritesTheWholeNameAndEntryHoweverLong) {
  const std::string name = "Office " + std::string(70, 'n');
  const std::string entry = "cups," + std::string(100, 'q');
  WinIni("[devices]\r\n" + name + "=" + entry + "\r\n");
  const int result = RunModal<PrinterSetupDialog>(
      [&](PrinterSetupDialog& d) {
        d.SelectItem(305, 0);
        d.ClickItem(301);
      },
      nullptr);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Profile(windows.File("win.ini")).Read("windows", "device"), name + "," + entry);
}

TEST_F(PrinterSetupDialogTest, SetupOpensTheSettingsOfAPrinterTheSystemKnowsAndKeepsThem) {
  system.names = {"Known"};
  WinIni(
      "[devices]\r\nKnown=cups,Known\r\nGone=cups,Gone\r\nOld=HPPCL,LPT1:\r\nPDF=pdf,FILE:\r\n"
      "[PDF,FILE:]\r\npage=A4,portrait,15,15,15,15\r\n");
  RunModal<PrinterSetupDialog>(
      [&](PrinterSetupDialog& d) {
        d.ClickItem(303);  // no line selected
        const Lines lines = d.List(305).Lines();
        for (const char* name : {"Gone", "Old", "Known", "PDF"}) {
          const auto line = std::find(lines.begin(), lines.end(), name) - lines.begin();
          d.SelectItem(305, static_cast<int>(line));
          d.ClickItem(303);
        }
        d.ClickItem(302);
      },
      nullptr);
  // Gone and Old leave no entry, nor does the click without a selection. Known has no page section
  // yet, so its settings are empty and its entry ends in a bar.
  EXPECT_EQ(setups, (Lines{"Known|cups|Known|", "PDF|pdf|FILE:|A4,portrait,15,15,15,15"}));
  const Profile winIni(windows.File("win.ini"));
  EXPECT_EQ(winIni.Read("Known,Known", "page"), "A5,landscape,1,2,3,4");
  EXPECT_EQ(winIni.Read("PDF,FILE:", "page"), "A5,landscape,1,2,3,4");
  // Cancel leaves the default printer unset, though the page settings were already written at each
  // setup.
  EXPECT_FALSE(winIni.Has("windows", "device"));
}

}  // namespace
}  // namespace litdex
