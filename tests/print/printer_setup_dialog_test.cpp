/*
 * Drives the printer setup dialog on a win.ini in a temporary directory, then the page setup
 * dialog that the default print routines open. The fixture replaces the print routines, so the
 * system's printers come from a member and each request for page settings is noted and answered
 * with a fixed layout. The dialog's choices are checked by reading win.ini back. The later tests
 * put the default routines back and work Qt's own dialog from a timer, since the call that opens
 * it does not return until it is closed.
 */
#include "print/printer_setup_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QTimer>
#include <algorithm>

#include "app/app_state.h"
#include "data/profile.h"
#include "gui_support/modal_driver.h"
#include "gui_support/scripted_messages.h"
#include "print/print_abort_dialog.h"
#include "support/temp_dir.h"
#include "ui/printer_device.h"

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
    // The routines read the fixture's members when they are called, so a test can still fill in
    // the system's printers after SetUp.
    SetPrintRoutines({[this] { return system; }, nullptr,
                      [this](const PrinterEntry& printer, const std::string& settings) {
                        setups.push_back(printer.device + "|" + printer.driver + "|" +
                                         printer.port + "|" + settings);
                        return std::optional<std::string>("A5,landscape,1,2,3,4");
                      }});
  }
  // Puts the default routines back; the ones set above hold a pointer to this fixture, which is
  // about to go.
  void TearDown() override { SetPrintRoutines({}); }

  void WinIni(const std::string& text) { WriteBytes(windows.File("win.ini"), text); }
  std::string WinIniText() { return ReadBytes(windows.File("win.ini")); }

  TempDir windows;
  SystemPrinters system;
  // One entry for each page setup opened, as device|driver|port|settings; the last part is empty
  // when nothing was stored.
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

TEST_F(PrinterSetupDialogTest, OkWritesTheWholeNameAndEntryHoweverLong) {
  // The name has 77 characters and the entry 105, so the stored value is 183 long with the comma
  // between them; a cut anywhere would show in the comparison.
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
  // "Gone" is listed in win.ini but unknown here, so its setup must not open. "PDF" is not known
  // here either, yet its setup does open.
  system.names = {"Known"};
  WinIni(
      "[devices]\r\nKnown=cups,Known\r\nGone=cups,Gone\r\nOld=HPPCL,LPT1:\r\nPDF=pdf,FILE:\r\n"
      "[PDF,FILE:]\r\npage=A4,portrait,15,15,15,15\r\n");
  RunModal<PrinterSetupDialog>(
      [&](PrinterSetupDialog& d) {
        d.ClickItem(303);  // no line selected
        const Lines lines = d.List(305).Lines();
        for (const char* name : {"Gone", "Old", "Known", "PDF"}) {
          // The list is sorted, so the line is looked up by name and not taken from the order in
          // the file.
          const auto line = std::find(lines.begin(), lines.end(), name) - lines.begin();
          d.SelectItem(305, static_cast<int>(line));
          d.ClickItem(303);
        }
        // Leaves without choosing a default printer. The page settings are in win.ini all the
        // same, so they do not wait for OK.
        d.ClickItem(302);
      },
      nullptr);
  EXPECT_EQ(setups, (Lines{"Known|cups|Known|", "PDF|pdf|FILE:|A4,portrait,15,15,15,15"}));
  const Profile winIni(windows.File("win.ini"));
  EXPECT_EQ(winIni.Read("Known,Known", "page"), "A5,landscape,1,2,3,4");
  EXPECT_EQ(winIni.Read("PDF,FILE:", "page"), "A5,landscape,1,2,3,4");
  EXPECT_FALSE(winIni.Has("windows", "device"));
}

// A printer without page settings keeps following its defaults.
TEST_F(PrinterSetupDialogTest, SetupLeftUnchangedStoresNothing) {
  WinIni("[devices]\r\nPDF=pdf,FILE:\r\n");
  const std::string before = WinIniText();
  SetPrintRoutines({[this] { return system; }, nullptr,
                    [](const PrinterEntry&, const std::string& settings) {
                      // Stands for OK without a change: gives back the settings it was handed,
                      // here the empty text.
                      return std::optional<std::string>(settings);
                    }});
  RunModal<PrinterSetupDialog>(
      [&](PrinterSetupDialog& d) {
        d.SelectItem(305, 0);
        d.ClickItem(303);
        d.ClickItem(302);
      },
      nullptr);
  EXPECT_EQ(WinIniText(), before);
}

// The default page setup, Qt's dialog: `change` acts on it before OK (nullptr cancels it).
std::optional<std::string> RunQtPageSetup(const std::string& settings,
                                          const std::function<void(QPageSetupDialog&)>& change) {
  SetPrintRoutines({});
  // Its ticks arrive while the dialog's own event loop runs inside the printerSettings call below,
  // the one place from which the open dialog can be reached.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QPageSetupDialog*>(window);
      if (!dialog || !dialog->isVisible()) continue;
      // Stopped first, so no later tick can act on the same dialog again while it is being changed
      // or closed.
      poll.stop();
      if (!change) {
        dialog->reject();
        return;
      }
      change(*dialog);
      dialog->accept();
    }
  });
  poll.start(10);
  return CurrentPrintRoutines().printerSettings({"PDF", "pdf", "FILE:"}, settings);
}

// Finds the box by its object name in Qt's dialog. The suffix is checked because a value in
// another unit could not be compared with the millimetres of the settings.
double Margin(QPageSetupDialog& dialog, const char* name) {
  auto* box = dialog.findChild<QDoubleSpinBox*>(name);
  EXPECT_NE(box, nullptr) << name;
  // No case expects -1, so a missing box also fails the comparison of margins.
  if (!box) return -1;
  EXPECT_EQ(box->suffix(), "mm") << name;
  return box->value();
}

TEST(PdfPageSetup, ShowsTheLayoutPdfJobsPrintWith) {
  ResetApp();
  const QMarginsF jobMargins = ui::PdfPageLayout("").margins(QPageLayout::Millimeter);
  ASSERT_EQ(jobMargins, QMarginsF(15, 15, 15, 15));
  struct Case {
    std::string settings;
    double left, top, right, bottom;
  };
  // The four numbers in the settings are left, top, right and bottom; four different values would
  // show two sides that were swapped.
  const Case cases[] = {{"", 15, 15, 15, 15}, {"A5,landscape,10,20,30,40", 10, 20, 30, 40}};
  for (const Case& c : cases) {
    double shown[4] = {};
    const std::optional<std::string> chosen = RunQtPageSetup(c.settings, [&](QPageSetupDialog& d) {
      shown[0] = Margin(d, "leftMargin");
      shown[1] = Margin(d, "topMargin");
      shown[2] = Margin(d, "rightMargin");
      shown[3] = Margin(d, "bottomMargin");
    });
    EXPECT_EQ(shown[0], c.left) << c.settings;
    EXPECT_EQ(shown[1], c.top) << c.settings;
    EXPECT_EQ(shown[2], c.right) << c.settings;
    EXPECT_EQ(shown[3], c.bottom) << c.settings;
    // OK without a change keeps the settings as they were, none stays none.
    EXPECT_EQ(chosen, c.settings);
  }
  SetPrintRoutines({});
}

TEST(PdfPageSetup, GivesTheChangedLayoutOrNothingWhenCancelled) {
  ResetApp();
  const std::optional<std::string> chosen = RunQtPageSetup(
      "A5,landscape,10,20,30,40",
      [](QPageSetupDialog& d) { d.findChild<QDoubleSpinBox*>("topMargin")->setValue(25); });
  // Just the second number changes, from 20 to 25; size, orientation and the other margins come
  // back as they went in.
  EXPECT_EQ(chosen, "A5,landscape,10,25,30,40");
  // Cancelling gives no value at all, which differs from the empty text that OK gives for a
  // printer without settings.
  EXPECT_EQ(RunQtPageSetup("A5,landscape,10,20,30,40", nullptr), std::nullopt);
  SetPrintRoutines({});
}

}  // namespace
}  // namespace litdex
