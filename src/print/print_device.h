#pragma once
// What the line printer prints on, and what it needs from the desktop. The line printer does the
// layout and the paging; a device only draws text and ejects pages, and the host supplies the
// default printer, the dialog that stops a job and the message pump.

#include <memory>
#include <optional>
#include <string>

namespace litdex {

// Results of the document and page operations: above 0 means done.
inline constexpr int kPrintError = -1;
inline constexpr int kPrintCancelled = -2;     // the job was stopped with the abort dialog
inline constexpr int kPrintUserDeclined = -3;  // the user said no (to a file name, say)

struct TextMetrics {
  int height = 0;           // of the default font, in device units
  int externalLeading = 0;  // the space the font wants between lines
  // The width of a character column (for a fixed-pitch font its real advance, which need not be a
  // whole number of device units): x of column c is c times this, rounded, plus the margin.
  double averageCharWidth = 0;
  int pageHeight = 0;  // the printable height, in device units
};

class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // Starts the document; above 0 when it has started.
  virtual int StartDocument(const std::string& title) = 0;
  virtual TextMetrics Metrics() = 0;
  // Draws Windows-1252 text with its top left corner at x, y.
  virtual void DrawText(int x, int y, const std::string& text) = 0;
  // Draws a text of file or directory names, shown as the name lists on the screen show them
  // (NameToUtf8).
  virtual void DrawName(int x, int y, const std::string& text) = 0;
  // Ejects the page; above 0 when done.
  virtual int NewFrame() = 0;
  virtual int EndDocument() = 0;
  // The job has been stopped: nothing of it is to come out. No call follows but the
  // destructor. A device destroyed with a document started and not ended discards it too.
  virtual void AbortDocument() = 0;
};

class PrintHost {
 public:
  virtual ~PrintHost() = default;
  // The "device" entry of [windows] in WIN.INI ("name,driver,port"); nullopt when there is none.
  virtual std::optional<std::string> DefaultPrinter() = 0;
  // The device of a printer; nullptr when it cannot be had.
  virtual std::unique_ptr<PrintDevice> CreateDevice(const std::string& device,
                                                    const std::string& driver,
                                                    const std::string& port) = 0;
  // Shows the dialog with which the user stops the job; false when it could not be made.
  virtual bool OpenAbortDialog() = 0;
  virtual void CloseAbortDialog() = 0;
  // Lets the waiting events through, so the windows (and the abort dialog) stay usable.
  virtual void PumpMessages() = 0;
};

// The host every job uses; nullptr (the start) means there is no printer at all.
void SetPrintHost(PrintHost* host);
PrintHost* CurrentPrintHost();

// The abort dialog's doing: the job is to stop. Cleared when a job starts.
void AbortPrintJob();
bool PrintJobAbortRequested();
// A job has started and not yet ended.
bool PrintJobActive();

// The parts of a "device" entry: device name, driver and port, separated by commas, each
// without the spaces around it.
struct PrinterEntry {
  std::string device;
  std::string driver;
  std::string port;
};
PrinterEntry SplitPrinterEntry(const std::string& entry);

}  // namespace litdex
