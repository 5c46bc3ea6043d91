// The desktop's print devices: a job printed into a PDF file and read back, a stopped job that
// leaves nothing behind, and the recording device with the abort dialog.

#include "ui/printer_device.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>
#include <map>
#include <utility>

#include "app/app_state.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/text_codec.h"
#include "gui_support/modal_driver.h"
#include "gui_support/recorded_printer.h"
#include "gui_support/scripted_messages.h"
#include "print/line_printer.h"
#include "print/print_abort_dialog.h"
#include "print/print_device.h"
#include "support/temp_dir.h"
#include "ui/dialog.h"
#include "ui/window.h"

namespace litdex {
namespace {

using testing::ModalDriver;
using testing::ReadBytes;
using testing::RecordedPrinter;
using testing::ScriptedMessages;
using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// Looks the dialog up afresh at each call, since it comes and goes with the job. The result is
// null when the top window is absent, is no dialog or has another name.
ui::Dialog* AbortDialog() {
  auto* top = dynamic_cast<ui::Dialog*>(ui::TopWindow());
  return top && top->Name() == "ABORTDIAG" ? top : nullptr;
}

// The text of a PDF as pdftotext reads it: its non-empty lines, without the indentation.
Lines PdfLines(const std::string& path) {
  QProcess pdftotext;
  // The option -layout keeps the text placed as on the page, and the last argument "-" sends it to
  // standard output instead of a file.
  pdftotext.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
  // An ASSERT would not compile here, because it returns without a value; a missing tool is
  // reported and the comparison then fails as well.
  EXPECT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
  Lines lines;
  for (QString line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n')) {
    // pdftotext ends each page with a form feed, which lands at the head of the next page's first
    // line; it is dropped so that page breaks do not show in the result.
    line = line.remove('\f').trimmed();
    if (!line.isEmpty()) lines.push_back(line.toStdString());
  }
  return lines;
}

class PdfPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first so that the directory set next is the one the test runs with; win.ini
    // there names PDF as the default device.
    ResetApp();
    App().windowsDirectory = windows.Path();
    WriteBytes(windows.File("win.ini"),
               "[windows]\r\ndevice=PDF,pdf,FILE:\r\n[devices]\r\nPDF=pdf,FILE:\r\n");
    // The machine's own printers play no part; the PDF device is the real one.
    SetPrintRoutines({[] { return SystemPrinters{}; }, nullptr, nullptr});
    InstallPrintHost();
  }
  // Routines and host are set for the whole process, so they are taken back before other tests
  // run.
  void TearDown() override {
    SetPrintRoutines({});
    SetPrintHost(nullptr);
  }

  // The STOREFILE dialog is answered with this name.
  void Name(const std::string& path) {
    // The path is captured by value, because the handler runs later, when the dialog opens, and a
    // caller may have passed a temporary string.
    driver.On("STOREFILE", [path](ui::Dialog& d) {
      EXPECT_EQ(d.Caption(), "Print to PDF file");
      d.TypeItem(100, path);
      d.ClickItem(1);
    });
  }

  // Starts a job into `path`, where a file is already: the user agrees to replace it.
  void StartOverAnOldFile(const std::string& path, const std::string& title) {
    // Writes only when nothing is there, so a second call in the same test starts from whatever
    // the first job left behind.
    if (!io::Exists(path)) WriteBytes(path, "the old file");
    Name(path);
    // Both answers must be in place before the start, since StartPrintJob asks for the name and
    // the overwriting before it returns.
    messages.Expect("File does already exists ! Do you want to overwrite it?", kIdYes);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(StartPrintJob(title));
  }

  // Lists the whole output directory, so a temporary file left by a job would show up beside the
  // result.
  std::vector<std::string> Files() {
    std::vector<io::DirEntry> entries;
    io::ListDirectory(out.Path(), entries);
    std::vector<std::string> names;
    for (const io::DirEntry& e : entries) names.push_back(e.name);
    return names;
  }

  // The two directories are separate so that win.ini never appears among the files of a job.
  TempDir windows;
  TempDir out;
  ModalDriver driver;
  ScriptedMessages messages;
};

TEST_F(PdfPrintTest, ThePdfHoldsThePrintedLinesInOrder) {
  const std::string path = out.File("result.pdf");
  Name(path);
  Lines printed;
  ASSERT_TRUE(StartPrintJob("Search result, Litdex 3.64"));
  // Enough lines for three pages, with Windows-1252 letters among them.
  for (int i = 1; i <= 150; ++i) {
    printed.push_back("Line " + std::to_string(i) + " M\xFCller, caf\xE9");
    PrintLine(printed.back());
  }
  PrintWrapped(std::string(70, 'w'));
  // Names as the system spells them: UTF-8, or Windows-1252 from the old system.
  PrintNameLine("/home/ann/my lit \xC3\xBC.lxf");
  PrintNameLine("/home/ann/old \xFC.lxf");
  EndPrintJob();
  printed.push_back(std::string(65, 'w'));
  printed.push_back(std::string(5, 'w'));

  Lines expected;
  for (const std::string& line : printed) expected.push_back(Windows1252ToUtf8(line));
  expected.push_back("/home/ann/my lit \xC3\xBC.lxf");
  expected.push_back("/home/ann/old \xC3\xBC.lxf");
  EXPECT_EQ(PdfLines(path), expected);
  EXPECT_EQ(Files(), (Lines{"result.pdf"}));
  QProcess info;
  info.start("pdfinfo", {QString::fromStdString(path)});
  info.waitForFinished(20000);
  const QString report = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(report.contains(QRegularExpression("Title: +Search result, Litdex 3.64\n")))
      << report.toStdString();
  // 150 lines at 10 points do not fit on one page.
  const QRegularExpressionMatch pages = QRegularExpression("Pages: +(\\d+)\n").match(report);
  EXPECT_GE(pages.captured(1).toInt(), 2) << report.toStdString();
}

// A typed name is UTF-8, as names here are, and the file gets it.
TEST_F(PdfPrintTest, APdfGetsTheTypedNameAsTheSystemSpellsIt) {
  Name(out.File("r\xE9sum\xE9.pdf"));  // typed: "résumé.pdf"
  const std::string name = "r\xC3\xA9sum\xC3\xA9.pdf";
  ASSERT_TRUE(StartPrintJob("Litdex ASCII editor"));
  PrintLine("first");
  EndPrintJob();
  EXPECT_EQ(Files(), (Lines{name}));
}

TEST_F(PdfPrintTest, AStoppedJobLeavesTheOldFileAndNoOther) {
  const std::string path = out.File("result.pdf");
  StartOverAnOldFile(path, "Litdex ASCII editor");
  PrintLine("first");
  ASSERT_NE(AbortDialog(), nullptr);
  // Item 310 is the dialog's stop button; the line printed after it must not count, and the old
  // file must survive although the user agreed to replace it.
  AbortDialog()->ClickItem(310);
  PrintLine("second");
  EndPrintJob();
  EXPECT_EQ(ReadBytes(path), "the old file");
  EXPECT_EQ(Files(), (Lines{"result.pdf"}));
  EXPECT_EQ(AbortDialog(), nullptr);
}

// A piece printed at a column starts where the character of that column starts in a full line:
// the column width is the real advance of the fixed-pitch font, which its average width (8% wider
// in one such font) is not.
TEST_F(PdfPrintTest, PiecesAtColumnsLineUpWithTheCharactersOfAFullLine) {
  const std::string path = out.File("columns.pdf");
  Name(path);
  ASSERT_TRUE(StartPrintJob("Columns"));
  std::string digits;
  for (int i = 0; i < 7; ++i) digits += "0123456789";
  PrintLine(digits);
  SkipLine();
  const int columns[] = {8, 24, 64};
  for (const int column : columns) PrintAtColumn("c" + std::to_string(column), column);
  EndPrintJob();

  // Each word of the PDF with its left and right edge, in points.
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-bbox", QString::fromStdString(path), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
  const QString page = QString::fromUtf8(pdftotext.readAllStandardOutput());
  std::map<std::string, std::pair<double, double>> words;
  const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re");
  for (auto match = word.globalMatch(page); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    words[m.captured(3).toStdString()] = {m.captured(1).toDouble(), m.captured(2).toDouble()};
  }
  ASSERT_EQ(words.count(digits), 1u) << page.toStdString();
  const auto [left, right] = words[digits];
  const double advance = (right - left) / static_cast<double>(digits.size());
  for (const int column : columns) {
    SCOPED_TRACE(column);
    const std::string piece = "c" + std::to_string(column);
    ASSERT_EQ(words.count(piece), 1u);
    EXPECT_NEAR(words[piece].first, left + column * advance, advance / 4);
  }
}

// A PDF file that cannot be put in place at the end is said to be missing, not passed over.
TEST_F(PdfPrintTest, APdfThatCannotBeWrittenIsReported) {
  const std::string folder = out.File("gone");
  ASSERT_TRUE(io::MakeDirectories(folder));
  Name(folder + "/result.pdf");
  ASSERT_TRUE(StartPrintJob("Litdex ASCII editor"));
  PrintLine("first");
  // The folder vanishes while the job is running, so the start succeeds and only the end can fail.
  std::filesystem::remove_all(folder);
  messages.Expect(
      "Printing could not be completed: the printer or the file did not take the whole document",
      kIdOk);
  EndPrintJob();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Error");
  // The folder must not have been made again either, as it would be listed here.
  EXPECT_TRUE(Files().empty());
}

// The pages are painted at the end of the job; the abort dialog can still stop it between two
// pages, and then no file comes of it.
TEST_F(PdfPrintTest, AJobStoppedWhileItsPagesArePaintedLeavesTheOldFile) {
  const std::string path = out.File("result.pdf");
  WriteBytes(path, "the old file");
  int asked = 0;
  // The device is used directly, with a target that supplies the path without a dialog. The second
  // function is asked whether to go on: it says yes the first time (1 < 2) and no the second (2 <
  // 2).
  ui::QtPrintDevice device(ui::PdfTarget([&] { return std::optional<std::string>(path); }, ""),
                           [&] { return ++asked < 2; });
  ASSERT_GT(device.StartDocument("Doc"), 0);
  device.DrawText(10, 100, "first page");
  ASSERT_GT(device.NewFrame(), 0);
  // This page is not closed by NewFrame, yet it counts: EndDocument asks a second time before
  // painting it and stops there.
  device.DrawText(10, 100, "second page");
  EXPECT_EQ(device.EndDocument(), kPrintCancelled);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(ReadBytes(path), "the old file");
  EXPECT_EQ(Files(), (Lines{"result.pdf"}));
}

// A job that prints no line ejects no page: the document ends without a blank page, and
// without a file, and an older file stays; an empty line is a page.
TEST_F(PdfPrintTest, AJobWithoutALineMakesNoPageAndNoFile) {
  const std::string path = out.File("result.pdf");
  StartOverAnOldFile(path, "Litdex 3.64, selected records");
  EndPrintJob();
  // The one message is the overwrite question, so the empty job itself reported nothing.
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(ReadBytes(path), "the old file");
  EXPECT_EQ(Files(), (Lines{"result.pdf"}));
  // The old file is still there, so the question comes a second time.
  StartOverAnOldFile(path, "Litdex ASCII editor");
  PrintLine("");
  EndPrintJob();
  EXPECT_EQ(messages.shown.size(), 2u);
  QProcess info;
  info.start("pdfinfo", {QString::fromStdString(path)});
  info.waitForFinished(20000);
  const QString report = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(report.contains(QRegularExpression("Pages: +1\n"))) << report.toStdString();
}

TEST_F(PdfPrintTest, NoFileNameMeansNoJobAndNoMessage) {
  // Item 2 cancels the dialog. That is the user's choice and no error, so no message may follow.
  driver.On("STOREFILE", [](ui::Dialog& d) { d.ClickItem(2); });
  EXPECT_FALSE(StartPrintJob("Litdex ASCII editor"));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(AbortDialog(), nullptr);
  EXPECT_TRUE(Files().empty());
}

TEST_F(PdfPrintTest, NoToReplacingAFileAsksForAnotherName) {
  const std::string path = out.File("result.pdf");
  WriteBytes(path, "the old file");
  Name(path);
  messages.Expect("File does already exists ! Do you want to overwrite it?", kIdNo);
  // The second answer for the same dialog: after the No, STOREFILE opens again, and cancelling it
  // ends the attempt.
  driver.On("STOREFILE", [](ui::Dialog& d) { d.ClickItem(2); });
  EXPECT_FALSE(StartPrintJob("Litdex ASCII editor"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Warning");
  EXPECT_EQ(messages.shown[0].style, kMbYesNo | kMbIconQuestion);
  EXPECT_EQ(ReadBytes(path), "the old file");
  EXPECT_EQ(Files(), (Lines{"result.pdf"}));
}

TEST(RecordingPrinter, PrintsTheTranscriptLinesOfAJob) {
  ResetApp();
  RecordedPrinter printer;
  ModalDriver driver;
  ASSERT_TRUE(StartPrintJob("Search result, Litdex 3.64"));
  ui::Dialog* dialog = AbortDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Caption(), "Printing");
  EXPECT_EQ(dialog->FocusedItem(), 310);
  PrintLine("Searched files at 07-03-96, 09:05:00");
  SkipLine();
  PrintAtColumn("tab\tbed", 8);
  for (int i = 0; i < 58; ++i) SkipLine();
  PrintLine("next \"page\"");
  PrintLine("caf\xE9 \xC3\xBC");
  PrintNameLine("lit \xC3\xBC \"1\".lxf");
  PrintNameLine("old \xFC.lxf");
  EndPrintJob();
  EXPECT_EQ(
      printer.lines,
      (Lines{"print start \"Search result, Litdex 3.64\"",
             "print 1 4 10 \"Searched files at 07-03-96, 09:05:00\"", "print 1 5 66 \"tab\\tbed\"",
             "print newpage", "print 2 4 10 \"next \\\"page\\\"\"",
             "print 2 5 10 \"caf\xC3\xA9 \xC3\x83\xC2\xBC\"",
             "print 2 6 10 \"lit \xC3\xBC \\\"1\\\".lxf\"", "print 2 7 10 \"old \xC3\xBC.lxf\"",
             "print newpage", "print end"}));
  EXPECT_EQ(driver.events, (Lines{"open ABORTDIAG", "close ABORTDIAG 0"}));
}

TEST(RecordingPrinter, TheAbortDialogStopsTheJobByButtonEnterEscapeOrClose) {
  const std::pair<const char*, std::function<void(ui::Dialog&)>> ways[] = {
      {"button", [](ui::Dialog& d) { d.ClickItem(310); }},
      {"Enter", [](ui::Dialog& d) { d.KeyItem(310, ui::Key::kEnter); }},
      {"Escape", [](ui::Dialog& d) { d.KeyItem(310, ui::Key::kEscape); }},
      {"Close", [](ui::Dialog& d) { d.Close(); }},
  };
  for (const auto& [way, stop] : ways) {
    // State and printer are new for each way, so a stop requested in one round cannot carry over
    // into the next.
    ResetApp();
    RecordedPrinter printer;
    ASSERT_TRUE(StartPrintJob("Doc")) << way;
    PrintLine("kept");
    ASSERT_NE(AbortDialog(), nullptr) << way;
    stop(*AbortDialog());
    EXPECT_TRUE(PrintJobAbortRequested()) << way;
    EXPECT_NE(AbortDialog(), nullptr) << way << ": the dialog stays until the job ends";
    PrintLine("lost");
    PrintWrapped(std::string(200, 'x'));
    EndPrintJob();
    // Neither a page change nor an end is recorded after the stop, and both later texts are
    // missing.
    EXPECT_EQ(printer.lines, (Lines{"print start \"Doc\"", "print 1 4 10 \"kept\""})) << way;
    EXPECT_EQ(AbortDialog(), nullptr) << way;
  }
}

TEST(RecordingPrinter, NoPrinterGivesMessage163) {
  ResetApp();
  // The argument false sets up a machine without a printer. Printing and ending after the refused
  // start must then do nothing, not even show a second message.
  RecordedPrinter printer(false);
  ScriptedMessages messages;
  messages.Expect("Printer initialization failed", kIdOk);
  EXPECT_FALSE(StartPrintJob("Doc"));
  PrintLine("lost");
  EndPrintJob();
  EXPECT_TRUE(printer.lines.empty());
  EXPECT_EQ(AbortDialog(), nullptr);
}

TEST(PageSettings, RoundTripThroughTheirWinIniText) {
  QPageLayout layout;
  ASSERT_TRUE(ui::ApplyPageSettings("A5,landscape,10,12.5,10,20", layout));
  EXPECT_EQ(layout.pageSize().id(), QPageSize::A5);
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(ui::PageSettingsText(layout), "A5,landscape,10,12.5,10,20");
  // In turn: empty, one margin short, an unknown page size, an unknown orientation, a margin that
  // is no number, and a negative margin.
  for (const char* bad : {"", "A5,portrait,1,2,3", "Nope,portrait,1,1,1,1", "A4,sideways,1,1,1,1",
                          "A4,portrait,1,x,1,1", "A4,portrait,-1,1,1,1"}) {
    // A refused text must change nothing, not even by its valid leading parts:
    // "A4,portrait,1,x,1,1" still leaves A5 landscape.
    QPageLayout kept = layout;
    EXPECT_FALSE(ui::ApplyPageSettings(bad, kept)) << bad;
    EXPECT_TRUE(kept == layout) << bad;
  }
}

}  // namespace
}  // namespace litdex
