#include "print/line_printer.h"

#include <algorithm>
#include <cmath>

#include "data/messages.h"
#include "print/print_device.h"

namespace litdex {
namespace {

constexpr int kErrorCaption = 160;
constexpr int kPrinterInitializationFailed = 163;
constexpr int kPrintingNotCompleted = 164;
constexpr int kLeftMargin = 10;
constexpr int kFirstLine = 3;  // the line before the first printed one
constexpr int kFooterLines = 3;
constexpr int kMinLinesPerPage = 7;
constexpr int kFallbackLineHeight = 10;
constexpr size_t kMaxWrappedText = 2500;
constexpr size_t kWrapWidth = 65;
constexpr int kMaxColumn = 255;

// The one print job of the program; jobs never overlap.
struct PrintJob {
  PrintHost* host = nullptr;
  std::unique_ptr<PrintDevice> device;
  bool active = false;
  bool abortDialogOpen = false;
  int lastEscape = 0;  // of the last document start or page ejection
  bool cancelled = false;
  bool abortFlag = false;
  int lineHeight = kFallbackLineHeight;
  int linesPerPage = kMinLinesPerPage;
  double averageCharWidth = 0;
  int currentLine = kFirstLine;
};

PrintJob& Job() {
  static PrintJob job;
  return job;
}

// What the driver asks while it works: lets the waiting events through (the abort dialog's
// click among them) and says whether to go on.
bool GoOn() {
  PrintJob& job = Job();
  if (!job.abortFlag) job.host->PumpMessages();
  return !job.abortFlag;
}

// Once the user has stopped the job, the device drops it and nothing more reaches it.
bool StillPrinting() {
  PrintJob& job = Job();
  if (!job.cancelled && !GoOn()) {
    job.cancelled = true;
    job.device->AbortDocument();
  }
  return !job.cancelled;
}

void Draw(int x, const std::string& text, bool names = false) {
  PrintJob& job = Job();
  if (!job.active || !StillPrinting()) return;
  const int y = job.currentLine * job.lineHeight;
  if (names) {
    job.device->DrawName(x, y, text);
  } else {
    job.device->DrawText(x, y, text);
  }
}

void CloseAbortDialog() {
  PrintJob& job = Job();
  if (!job.abortDialogOpen) return;
  job.abortDialogOpen = false;
  job.host->CloseAbortDialog();
}

// A page holds the lines up to lines per page - 3.
void BreakWhenFull() {
  if (Job().currentLine >= Job().linesPerPage - kFooterLines) NewPage();
}

}  // namespace

void SetPrintHost(PrintHost* host) { Job().host = host; }
PrintHost* CurrentPrintHost() { return Job().host; }
void AbortPrintJob() { Job().abortFlag = true; }
bool PrintJobAbortRequested() { return Job().abortFlag; }
bool PrintJobActive() { return Job().active; }

PrinterEntry SplitPrinterEntry(const std::string& entry) {
  std::string parts[3];
  size_t start = 0;
  for (std::string& part : parts) {
    if (start > entry.size()) break;
    const size_t comma = std::min(entry.find(',', start), entry.size());
    part = entry.substr(start, comma - start);
    const size_t first = part.find_first_not_of(" \t");
    const size_t last = part.find_last_not_of(" \t");
    part = first == std::string::npos ? std::string() : part.substr(first, last - first + 1);
    start = comma + 1;
  }
  return {parts[0], parts[1], parts[2]};
}

bool StartPrintJob(const std::string& title) {
  PrintJob& job = Job();
  // A second job while one runs would tangle both; the abort dialog keeps the user from it.
  if (job.active) return false;
  job.abortFlag = false;
  job.cancelled = false;
  job.lastEscape = 0;
  if (job.host) {
    const PrinterEntry printer = SplitPrinterEntry(job.host->DefaultPrinter().value_or(",,"));
    job.device = job.host->CreateDevice(printer.device, printer.driver, printer.port);
  }
  if (job.device) {
    job.abortDialogOpen = job.host->OpenAbortDialog();
    if (job.abortDialogOpen) {
      job.lastEscape = job.device->StartDocument(title);
      job.active = job.lastEscape > 0;
    }
  }
  if (job.active) {
    const TextMetrics metrics = job.device->Metrics();
    job.lineHeight = metrics.height + metrics.externalLeading / 2;
    if (job.lineHeight <= 0) job.lineHeight = kFallbackLineHeight;
    job.linesPerPage = std::max(metrics.pageHeight / job.lineHeight, kMinLinesPerPage);
    job.averageCharWidth = metrics.averageCharWidth;
    job.currentLine = kFirstLine;
    return true;
  }
  CloseAbortDialog();
  job.device.reset();
  // A user who turned the job down (a file name not given) knows why nothing is printed.
  if (job.lastEscape != kPrintUserDeclined) {
    ShowMessage(kPrinterInitializationFailed, kErrorCaption);
  }
  return false;
}

void PrintLine(const std::string& text) {
  if (!Job().active) return;
  ++Job().currentLine;
  Draw(kLeftMargin, text);
  BreakWhenFull();
}

void PrintNameLine(const std::string& text) {
  if (!Job().active) return;
  ++Job().currentLine;
  Draw(kLeftMargin, text, true);
  BreakWhenFull();
}

void SkipLine() {
  if (!Job().active) return;
  ++Job().currentLine;
  BreakWhenFull();
}

void PrintAtColumn(const std::string& text, int column) {
  column = std::clamp(column, 0, kMaxColumn);
  Draw(static_cast<int>(std::lround(column * Job().averageCharWidth)) + kLeftMargin, text);
}

void PrintWrapped(const std::string& text) {
  const std::string copy = text.substr(0, kMaxWrappedText);
  size_t start = 0;
  while (start + kWrapWidth - 1 < copy.size()) {
    size_t w = kWrapWidth - 1;
    while (w > 0 && copy[start + w] != ' ' && copy[start + w] != ',') --w;
    const size_t length = w > 0 ? w + 1 : kWrapWidth;
    PrintLine(copy.substr(start, length));
    start += length;
  }
  PrintLine(copy.substr(start));
}

void NewPage() {
  PrintJob& job = Job();
  if (!job.active || job.lastEscape <= 0) return;
  job.lastEscape = StillPrinting() ? job.device->NewFrame() : kPrintCancelled;
  job.currentLine = kFirstLine;
}

void EndPrintJob() {
  PrintJob& job = Job();
  if (!job.active) return;
  if (job.currentLine > kFirstLine) NewPage();
  bool ended = false;
  if (job.lastEscape > 0 && StillPrinting()) ended = job.device->EndDocument() > 0;
  CloseAbortDialog();
  job.device.reset();
  job.active = false;
  // A document lost on the way (a PDF file that could not be written, a page the printer
  // refused) is not passed over in silence; one the user stopped needs no word.
  if (!ended && !job.cancelled && !job.abortFlag) ShowMessage(kPrintingNotCompleted, kErrorCaption);
}

}  // namespace litdex
