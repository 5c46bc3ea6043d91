#pragma once
// The print devices of the desktop: one that prints through Qt (a CUPS printer, or a PDF file)
// and one that records what is printed as transcript lines, for tests and the scenario runner.

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/print_device.h"

class QPagedPaintDevice;
class QPainter;
class QPageLayout;

namespace litdex::ui {

// Where a Qt job goes. The document is kept in memory until it ends and only then painted, so
// a job stopped with the abort dialog leaves nothing behind: no half job on the printer, no
// half PDF under the user's name.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // Prepares the job (a PDF target asks for its file name here); above 0 when ready.
  virtual int Open(const QString& title) = 0;
  // The paint device: its page and resolution give the metrics, and the job is painted on it.
  virtual QPagedPaintDevice& Device() = 0;
  // The job has been painted: hand it on (or write the file); false when that failed.
  virtual bool Finish() = 0;
  // The job was stopped while `painter` was painting it on Device(): the painting ends and
  // nothing of it is to come out.
  virtual void Abandon(QPainter& painter) = 0;
};

// A CUPS queue by name, with the page layout the user chose in its setup (or its defaults).
std::unique_ptr<PrintTarget> CupsTarget(const QString& queue, const std::string& pageSettings);
// A PDF file whose name `askName` gives when the job starts (nullopt: the user declined). The
// file is written at the end, through a temporary file beside it.
std::unique_ptr<PrintTarget> PdfTarget(std::function<std::optional<std::string>()> askName,
                                       const std::string& pageSettings);

// The page settings a printer's setup dialog gives, as one WIN.INI value
// ("A4,portrait,15,15,15,15": page size, orientation, margins in millimetres), and back.
std::string PageSettingsText(const QPageLayout& layout);
bool ApplyPageSettings(const std::string& text, QPageLayout& layout);
// The layout a PDF job prints with: its page settings, else the default page with 15 mm margins.
QPageLayout PdfPageLayout(const std::string& pageSettings);

class QtPrintDevice : public PrintDevice {
 public:
  // `goOn` is asked before each page is painted at the end of the job, so that the windows
  // stay usable and the abort dialog can still stop a long job; by default it lets the waiting
  // events through and asks whether the job was stopped.
  explicit QtPrintDevice(std::unique_ptr<PrintTarget> target, std::function<bool()> goOn = {});
  ~QtPrintDevice() override;

  int StartDocument(const std::string& title) override;
  TextMetrics Metrics() override;
  void DrawText(int x, int y, const std::string& text) override;
  void DrawName(int x, int y, const std::string& text) override;
  int NewFrame() override;
  int EndDocument() override;
  void AbortDocument() override;

 private:
  struct Item {
    int x;
    int y;
    QString text;
  };
  std::unique_ptr<PrintTarget> target_;
  std::function<bool()> goOn_;
  std::vector<std::vector<Item>> pages_;
  bool started_ = false;
};

// Prints each event as a transcript line: print start "TITLE", print PAGE LINE X "text",
// print newpage, print end. Its pages have 66 lines of 12 device units; a character is 7 wide.
class RecordingPrintDevice : public PrintDevice {
 public:
  static constexpr TextMetrics kMetrics{12, 0, 7, 792};

  explicit RecordingPrintDevice(std::function<void(const std::string& line)> sink);

  int StartDocument(const std::string& title) override;
  TextMetrics Metrics() override { return kMetrics; }
  void DrawText(int x, int y, const std::string& text) override;
  void DrawName(int x, int y, const std::string& text) override;
  int NewFrame() override;
  int EndDocument() override;
  void AbortDocument() override { aborted_ = true; }

 private:
  void Draw(int x, int y, const std::string& utf8);

  std::function<void(const std::string&)> sink_;
  int page_ = 1;
  bool aborted_ = false;
};

}  // namespace litdex::ui
