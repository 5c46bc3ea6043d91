/*
 * Checks the line printer with a host and a device that print nothing and write the drawing, page
 * and document requests into a Log. A FakeHost makes itself the print host, StartPrintJob asks it
 * for a printer and gets a FakeDevice, and the print calls then leave their coordinates and texts
 * as events. Tests mostly compare the whole event list, so a missing, extra or misplaced request
 * fails too. The current host and the running job live outside the fakes, so a test that starts a
 * job also ends it with EndPrintJob before its host goes away.
 */
#include "print/line_printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/messages.h"
#include "print/print_device.h"
#include "support/message_recorder.h"

namespace litdex {
namespace {

using testing::MessageRecorder;
using Lines = std::vector<std::string>;

// Everything the line printer asks of its device and host, as one list of events.
struct Log {
  // Requests to the host and to the device share this list, so the order between them can be
  // checked, for example that the dialog closes before the device is destroyed.
  Lines events;
  // Filled by DrawText alone; names drawn with DrawName appear in the events but not here.
  std::vector<std::string> drawn;  // the texts only
};

// Answers with results fixed at construction. The Log is held by reference, so it has to outlive
// the device.
class FakeDevice : public PrintDevice {
 public:
  FakeDevice(Log& log, TextMetrics metrics, int startResult, std::vector<int> frameResults,
             int endResult)
      : log_(log),
        metrics_(metrics),
        startResult_(startResult),
        frames_(std::move(frameResults)),
        endResult_(endResult) {}
  // Makes the end of the device's life an event, so the lists also show that a job lets go of its
  // device, and when.
  ~FakeDevice() override { log_.events.push_back("destroyed"); }

  int StartDocument(const std::string& title) override {
    log_.events.push_back("start " + title);
    return startResult_;
  }
  // Leaves no event, so the lists do not depend on how often the printer asks for its metrics.
  TextMetrics Metrics() override { return metrics_; }
  void DrawText(int x, int y, const std::string& text) override {
    log_.events.push_back("draw " + std::to_string(x) + " " + std::to_string(y) + " " + text);
    log_.drawn.push_back(text);
  }
  void DrawName(int x, int y, const std::string& text) override {
    log_.events.push_back("name " + std::to_string(x) + " " + std::to_string(y) + " " + text);
  }
  // Hands out the scripted results in order, one for each ejection, and 1 for success once they
  // are used up. With {kPrintError} the first ejection fails and a second one would succeed.
  int NewFrame() override {
    log_.events.push_back("frame");
    if (frames_.empty()) return 1;
    const int result = frames_.front();
    frames_.erase(frames_.begin());
    return result;
  }
  // In the cancelled case the abort is requested before the result is returned, so it is already
  // in place when the caller sees kPrintCancelled.
  int EndDocument() override {
    log_.events.push_back("end");
    // The user's click, seen while the pages are being painted.
    if (endResult_ == kPrintCancelled) AbortPrintJob();
    return endResult_;
  }
  void AbortDocument() override { log_.events.push_back("abort"); }

 private:
  Log& log_;
  TextMetrics metrics_;
  int startResult_;
  std::vector<int> frames_;
  int endResult_;
};

// Is the print host for as long as it lives; declare it after its Log, which it refers to. The
// device gets copies of the metrics and results when it is created, so a test must set them before
// StartPrintJob.
class FakeHost : public PrintHost {
 public:
  explicit FakeHost(Log& log) : log_(log) { SetPrintHost(this); }
  // Without this the next test could print through a pointer to a host that no longer exists.
  ~FakeHost() override { SetPrintHost(nullptr); }

  std::optional<std::string> DefaultPrinter() override { return printer; }
  std::unique_ptr<PrintDevice> CreateDevice(const std::string& device, const std::string& driver,
                                            const std::string& port) override {
    // Logged before the refusal below, so a failed start still shows which printer was asked for.
    log_.events.push_back("device " + device + "|" + driver + "|" + port);
    if (device.empty()) return nullptr;
    return std::make_unique<FakeDevice>(log_, metrics, startResult, frameResults, endResult);
  }
  bool OpenAbortDialog() override {
    log_.events.push_back("dialog open");
    return dialogOpens;
  }
  void CloseAbortDialog() override { log_.events.push_back("dialog close"); }
  void PumpMessages() override {
    // Counted before the callback runs, so the first call passes 1, not 0.
    ++pumps;
    if (onPump) onPump(pumps);
  }

  // Split at its commas, this entry gives the event "device Laser|cups|Laser".
  std::optional<std::string> printer = "Laser,cups,Laser";
  // Line height 12 + 4/2 = 14; 140 / 14 = 10 lines per page, so lines 4 to 7 on each.
  TextMetrics metrics{12, 4, 6, 140};
  int startResult = 1;
  std::vector<int> frameResults;
  int endResult = 1;
  bool dialogOpens = true;
  int pumps = 0;
  std::function<void(int pump)> onPump;

 private:
  Log& log_;
};

// Prints the text as a job of its own and gives the drawn lines without their positions. With a
// line height of 14 the page below has room for more than 7000 lines.
Lines Wrapped(const std::string& text) {
  Log log;
  FakeHost host(log);
  host.metrics.pageHeight = 100000;  // one page, whatever the text
  EXPECT_TRUE(StartPrintJob("t"));
  PrintWrapped(text);
  EndPrintJob();
  return log.drawn;
}

std::string Repeat(char c, size_t n) { return std::string(n, c); }

TEST(PrintWrapped, BreaksAfterTheLastSpaceOrCommaWithin65Characters) {
  // 70 characters. Positions 0 to 64 are searched for a break: the last one is the space at 60,
  // because the space after "llll" is at 65. The first line therefore takes 61 characters and
  // "llll mmmm" is left.
  const std::string list = "aaaa, bbbb cccc, dddd eeee, ffff gggg, hhhh iiii, jjjj kkkk, llll mmmm";
  struct Case {
    const char* what;
    std::string text;
    Lines lines;
  };
  // Text of up to 64 characters goes out whole. From 65 on a line is cut off and the remainder is
  // printed even when it is empty, which is why 65 characters give a full line and an empty one,
  // and 130 give two full lines and an empty one. The break character stays at the end of its
  // line, so joining the lines gives the text back.
  const Case cases[] = {
      {"empty text: one empty line", "", {""}},
      {"64 characters: one line", Repeat('a', 64), {Repeat('a', 64)}},
      {"65 characters ending in a space: that line, then an empty one",
       Repeat('a', 64) + " ",
       {Repeat('a', 64) + " ", ""}},
      {"65 characters without a break", Repeat('a', 65), {Repeat('a', 65), ""}},
      {"130 characters without a break", Repeat('a', 130), {Repeat('a', 65), Repeat('a', 65), ""}},
      {"a list breaks after its last comma or space at or before position 64",
       list,
       {list.substr(0, 61), list.substr(61)}},
      {"a comma ends its line",
       Repeat('x', 60) + "," + Repeat('y', 10),
       {Repeat('x', 60) + ",", Repeat('y', 10)}},
      {"a break only at the first position counts as none",
       " " + Repeat('a', 70),
       {" " + Repeat('a', 64), Repeat('a', 6)}},
      {"the rest after the last break is printed as it is",
       Repeat('a', 30) + " " + Repeat('b', 40),
       {Repeat('a', 30) + " ", Repeat('b', 40)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Wrapped(c.text), c.lines) << c.what;
  }
}

TEST(PrintWrapped, PrintsAtMost2500Characters) {
  // 100 characters over the limit. The 2500 that remain are 38 lines of 65, which hold 2470, and a
  // last one of 30.
  const Lines lines = Wrapped(Repeat('a', 2600));
  std::string joined;
  for (const std::string& line : lines) joined += line;
  EXPECT_EQ(joined, Repeat('a', 2500));
  for (const std::string& line : lines) EXPECT_LE(line.size(), 65u);
}

// The events of one job on a printer with the given metrics.
Lines Job(TextMetrics metrics, const std::function<void()>& print) {
  Log log;
  FakeHost host(log);
  host.metrics = metrics;
  EXPECT_TRUE(StartPrintJob("Doc"));
  print();
  EndPrintJob();
  return log.events;
}

// Fits jobs titled "Doc" on the host's default printer entry; a test with another title or entry
// has to spell out its events.
const Lines kOpening = {"device Laser|cups|Laser", "dialog open", "start Doc"};
// The same ending is expected after a normal end, an abort and a failed page.
const Lines kClosing = {"dialog close", "destroyed"};

Lines Framed(Lines middle) {
  Lines all = kOpening;
  all.insert(all.end(), middle.begin(), middle.end());
  all.insert(all.end(), kClosing.begin(), kClosing.end());
  return all;
}

TEST(LinePrinter, PagesHoldLinesFourToLinesPerPageMinusThree) {
  const auto lines = [](int n) {
    // Captures n by value because the returned function runs in Job, long after the parameter of
    // the outer lambda is gone.
    return [n] {
      for (int i = 1; i <= n; ++i) PrintLine("L" + std::to_string(i));
    };
  };
  struct Case {
    const char* what;
    TextMetrics metrics;
    std::function<void()> print;
    Lines events;
  };
  const Case cases[] = {
      {"nothing printed: no page, the document ends", {12, 4, 6, 140}, [] {}, Framed({"end"})},
      {"line height is height plus half the leading; lines 4 to 7, then a new page",
       {12, 4, 6, 140},
       lines(5),
       Framed({"draw 10 56 L1", "draw 10 70 L2", "draw 10 84 L3", "draw 10 98 L4", "frame",
               "draw 10 56 L5", "frame", "end"})},
      {"a full last page is not ejected twice",
       {12, 4, 6, 140},
       lines(4),
       Framed(
           {"draw 10 56 L1", "draw 10 70 L2", "draw 10 84 L3", "draw 10 98 L4", "frame", "end"})},
      {"fewer than 7 lines per page count as 7: line 4 only",
       {10, 0, 6, 30},
       lines(2),
       Framed({"draw 10 40 L1", "frame", "draw 10 40 L2", "frame", "end"})},
      {"a line height of 0 counts as 10",
       {0, 0, 6, 100},
       lines(1),
       Framed({"draw 10 40 L1", "frame", "end"})},
      {"a skipped line moves down and can break the page",
       {12, 4, 6, 140},
       [] {
         SkipLine();
         PrintLine("a");
         SkipLine();
         SkipLine();
         PrintLine("b");
       },
       Framed({"draw 10 70 a", "frame", "draw 10 56 b", "frame", "end"})},
      {"a column is the average width times the column plus the margin, on the current line",
       {12, 4, 6, 140},
       [] {
         SkipLine();
         PrintAtColumn("x", 0);
         PrintAtColumn("y", 8);
         PrintAtColumn("z", 300);
         PrintLine("next");
       },
       Framed(
           {"draw 10 56 x", "draw 58 56 y", "draw 1540 56 z", "draw 10 70 next", "frame", "end"})},
      {"a name line is a line drawn as names",
       {12, 4, 6, 140},
       [] {
         PrintLine("a");
         PrintNameLine("/home/ann/b.lxf");
         PrintLine("c");
         PrintLine("d");
         PrintNameLine("/e");
       },
       Framed({"draw 10 56 a", "name 10 70 /home/ann/b.lxf", "draw 10 84 c", "draw 10 98 d",
               "frame", "name 10 56 /e", "frame", "end"})},
      {"a column on a fresh page draws on line 3",
       {12, 4, 6, 140},
       [] { PrintAtColumn("x", 1); },
       Framed({"draw 16 42 x", "end"})},
      // A font's advance in device units is seldom whole: 64 columns of 49.8 units are 3187.
      {"a column of a fractional width is its multiple, rounded",
       {12, 4, 49.8, 140},
       [] {
         // Rounding comes after the multiplication: 64 * 49.8 = 3187.2 gives 3187, plus the margin
         // of 10. A width rounded to 50 first would put the text at 3210.
         PrintAtColumn("x", 64);
         PrintAtColumn("y", 3);
       },
       Framed({"draw 3197 42 x", "draw 159 42 y", "end"})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Job(c.metrics, c.print), c.events) << c.what;
  }
}

TEST(LinePrinter, StartFailuresShowMessage163AndPrintNothing) {
  struct Case {
    const char* what;
    std::optional<std::string> printer;
    bool dialogOpens;
    int startResult;
    Lines events;
    bool message;
  };
  // Each case fails one step later than those before it or in another way, and the events show
  // that just the steps already taken are undone: a dialog that did not open is not closed, and a
  // device that was never made is not destroyed.
  const Case cases[] = {
      {"no device entry", std::nullopt, true, 1, {"device ||"}, true},
      {"a printer that cannot be had", ",,", true, 1, {"device ||"}, true},
      {"no abort dialog",
       "Laser,cups,Laser",
       false,
       1,
       {"device Laser|cups|Laser", "dialog open", "destroyed"},
       true},
      {"the document does not start",
       "Laser,cups,Laser",
       true,
       kPrintError,
       {"device Laser|cups|Laser", "dialog open", "start T", "dialog close", "destroyed"},
       true},
      {"the user declined: no message",
       "PDF,pdf,FILE:",
       true,
       kPrintUserDeclined,
       {"device PDF|pdf|FILE:", "dialog open", "start T", "dialog close", "destroyed"},
       false},
  };
  for (const Case& c : cases) {
    Log log;
    MessageRecorder rec;
    FakeHost host(log);
    host.printer = c.printer;
    host.dialogOpens = c.dialogOpens;
    host.startResult = c.startResult;
    EXPECT_FALSE(StartPrintJob("T")) << c.what;
    EXPECT_FALSE(PrintJobActive()) << c.what;
    // With no job running, the print calls and EndPrintJob must do nothing; the event list
    // compared below would show a request from one of them.
    PrintLine("lost");
    PrintWrapped("lost");
    PrintAtColumn("lost", 2);
    SkipLine();
    NewPage();
    EndPrintJob();
    EXPECT_EQ(log.events, c.events) << c.what;
    const bool message = c.message;
    ASSERT_EQ(rec.messages.size(), message ? 1u : 0u) << c.what;
    if (message) {
      EXPECT_EQ(rec.messages[0].text, "Printer initialization failed");
      EXPECT_EQ(rec.messages[0].caption, "Error");
    }
  }
}

TEST(LinePrinter, NoHostMeansNoPrinter) {
  MessageRecorder rec;
  // Set explicitly, so the test does not depend on what ran before it.
  SetPrintHost(nullptr);
  EXPECT_FALSE(StartPrintJob("T"));
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "Printer initialization failed");
}

TEST(LinePrinter, SplitsTheDeviceEntryAtItsCommas) {
  struct Case {
    std::string entry;
    std::string device, driver, port;
  };
  // Spaces after a comma are dropped, parts that are not there come out empty, and what follows a
  // third comma is ignored.
  const Case cases[] = {
      {"Laser,cups,Laser", "Laser", "cups", "Laser"},
      {"PDF, pdf, FILE:", "PDF", "pdf", "FILE:"},
      {",,", "", "", ""},
      {"OnlyName", "OnlyName", "", ""},
      {"HP,HPPCL,LPT1:,LPT2:", "HP", "HPPCL", "LPT1:"},
  };
  for (const Case& c : cases) {
    const PrinterEntry e = SplitPrinterEntry(c.entry);
    EXPECT_EQ(e.device, c.device) << c.entry;
    EXPECT_EQ(e.driver, c.driver) << c.entry;
    EXPECT_EQ(e.port, c.port) << c.entry;
  }
}

TEST(LinePrinter, AfterAnAbortNothingMoreComesOutAndTheDocumentIsNotEnded) {
  // Pump calls for six lines: 1 to 4 for L1 to L4, 5 for the first ejection, 6 and 7 for L5 and
  // L6, 8 for the last ejection, 9 for the document end. An abort seen in a call already stops the
  // request that made it, so at 6 L5 is not drawn.
  struct Case {
    const char* what;
    int abortAtPump;  // the user's click is seen in this call of the pump
    Lines events;
  };
  // Each draw, page ejection and document end asks the host's pump first.
  const Case cases[] = {
      {"during the first page", 3, Framed({"draw 10 56 L1", "draw 10 70 L2", "abort"})},
      {"on the second page", 6,
       Framed(
           {"draw 10 56 L1", "draw 10 70 L2", "draw 10 84 L3", "draw 10 98 L4", "frame", "abort"})},
      {"after the last line, before the document ends", 9,
       Framed({"draw 10 56 L1", "draw 10 70 L2", "draw 10 84 L3", "draw 10 98 L4", "frame",
               "draw 10 56 L5", "draw 10 70 L6", "frame", "abort"})},
  };
  for (const Case& c : cases) {
    Log log;
    FakeHost host(log);
    host.onPump = [&](int pump) {
      if (pump == c.abortAtPump) AbortPrintJob();
    };
    ASSERT_TRUE(StartPrintJob("Doc"));
    for (int i = 1; i <= 6; ++i) PrintLine("L" + std::to_string(i));
    EndPrintJob();
    EXPECT_EQ(log.events, c.events) << c.what;
    EXPECT_FALSE(PrintJobActive());
  }
}

TEST(LinePrinter, ANewJobClearsTheAbortFlag) {
  Log log;
  FakeHost host(log);
  // Requested while no job runs; carried over, it would keep "kept" off the page.
  AbortPrintJob();
  ASSERT_TRUE(StartPrintJob("Doc"));
  EXPECT_FALSE(PrintJobAbortRequested());
  PrintLine("kept");
  EndPrintJob();
  EXPECT_EQ(log.events, Framed({"draw 10 56 kept", "frame", "end"}));
}

TEST(LinePrinter, APageThatCannotBeEjectedStopsThePagesAndTheDocumentEnd) {
  Log log;
  MessageRecorder rec;
  FakeHost host(log);
  // Applies to the ejection after L4, the first one of the job.
  host.frameResults = {kPrintError};
  ASSERT_TRUE(StartPrintJob("Doc"));
  for (int i = 1; i <= 6; ++i) PrintLine("L" + std::to_string(i));
  EndPrintJob();
  // L5 and L6 are still drawn after the failure, but no second frame and no end follow. Unlike an
  // abort by the user, this leaves no "abort" event.
  EXPECT_EQ(log.events, Framed({"draw 10 56 L1", "draw 10 70 L2", "draw 10 84 L3", "draw 10 98 L4",
                                "frame", "draw 10 56 L5", "draw 10 70 L6"}));
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, MessageText(164));
}

// The user hears of a document that did not come out whole, unless he stopped it himself.
TEST(LinePrinter, ADocumentThatWasNotCompletedIsReported) {
  struct Case {
    const char* what;
    std::vector<int> frames;
    int endResult;
    bool aborted;
    bool message;
  } cases[] = {
      {"all went well", {}, 1, false, false},
      {"the document could not be ended", {}, kPrintError, false, true},
      {"a page could not be ejected", {kPrintError}, 1, false, true},
      {"the user stopped the job", {}, 1, true, false},
      {"the user stopped it while its pages were painted", {}, kPrintCancelled, false, false},
  };
  for (const Case& c : cases) {
    Log log;
    MessageRecorder rec;
    FakeHost host(log);
    host.frameResults = c.frames;
    host.endResult = c.endResult;
    ASSERT_TRUE(StartPrintJob("Doc")) << c.what;
    // Six lines make two pages, so a scripted frame result is used up in this loop, before the job
    // is ended.
    for (int i = 1; i <= 6; ++i) PrintLine("L" + std::to_string(i));
    if (c.aborted) AbortPrintJob();
    EndPrintJob();
    ASSERT_EQ(rec.messages.size(), c.message ? 1u : 0u) << c.what;
    if (c.message) {
      EXPECT_EQ(rec.messages[0].text,
                "Printing could not be completed: the printer or the file did not take the whole "
                "document")
          << c.what;
      EXPECT_EQ(rec.messages[0].caption, "Error") << c.what;
    }
  }
}

TEST(LinePrinter, ASecondStartWhileAJobRunsIsRefused) {
  Log log;
  FakeHost host(log);
  ASSERT_TRUE(StartPrintJob("Doc"));
  // The refused start must leave no trace: the events at the end are those of the first job, with
  // no second device or dialog.
  EXPECT_FALSE(StartPrintJob("Other"));
  EXPECT_TRUE(PrintJobActive());
  PrintLine("one");
  EndPrintJob();
  EXPECT_EQ(log.events, Framed({"draw 10 56 one", "frame", "end"}));
}

}  // namespace
}  // namespace litdex
