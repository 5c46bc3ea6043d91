/*
 * Prints documents through Qt, to a printer queue or a PDF file, or records them as text lines.
 * The Qt device opens its target at the start and then collects positioned texts page by page;
 * they are painted when the document ends, with goOn_ asked before each page. What opening,
 * finishing and abandoning mean is left to the target, so the device does not know a printer from
 * a PDF. The recording device keeps no pages and hands its events to the sink as they come.
 */
#include "ui/printer_device.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

#include "data/text_codec.h"
#include "ui/character_width.h"
#include "ui/pump.h"
#include "ui/quoted.h"

namespace litdex::ui {
namespace {

// The printer's default font: the system's fixed-pitch face at 10 points, as a line printer's.
QFont PrinterFont() {
  // Metrics and EndDocument must use the same font: callers place text by the measures of the one,
  // and the other paints it there.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(10);
  return font;
}

constexpr int kPdfResolution = 600;
constexpr double kDefaultMarginMm = 15;

QPageLayout DefaultPdfLayout() {
  const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageLayout(
      QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
      QMarginsF(kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm),
      QPageLayout::Millimeter);
}

QString Text(const std::string& bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

class CupsPrintTarget : public PrintTarget {
 public:
  CupsPrintTarget(const QPrinterInfo& info, const std::string& pageSettings)
      : printer_(info, QPrinter::HighResolution) {
    QPageLayout layout = printer_.pageLayout();
    // Settings that do not parse leave the printer's own layout in force.
    if (ApplyPageSettings(pageSettings, layout)) printer_.setPageLayout(layout);
  }
  int Open(const QString& title) override {
    printer_.setDocName(title);
    return printer_.isValid() ? 1 : kPrintError;
  }
  QPagedPaintDevice& Device() override { return printer_; }
  // The painter has ended by now, which hands the job over, so what is left is to ask whether the
  // printer reports an error.
  bool Finish() override { return printer_.printerState() != QPrinter::Error; }
  void Abandon(QPainter& painter) override {
    printer_.abort();  // before the end, which would send the job
    painter.end();
  }

 private:
  QPrinter printer_;
};

class PdfPrintTarget : public PrintTarget {
 public:
  PdfPrintTarget(std::function<std::optional<std::string>()> askName,
                 const std::string& pageSettings)
      : askName_(std::move(askName)), layout_(PdfPageLayout(pageSettings)) {}
  int Open(const QString& title) override {
    // Asked first, so that no file has been touched when the user declines.
    const std::optional<std::string> name = askName_();
    if (!name) return kPrintUserDeclined;
    // The temporary file is made now, so that a folder that cannot take the file fails the
    // start of the job and not its end.
    // A file name is the system's bytes, not a Windows-1252 text.
    file_ = std::make_unique<QSaveFile>(QFile::decodeName(QByteArray::fromStdString(*name)));
    if (!file_->open(QIODevice::WriteOnly)) return kPrintError;
    // The paint device comes into being here, so Device must not be called before Open has
    // returned 1.
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setResolution(kPdfResolution);
    writer_->setPageLayout(layout_);
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Litdex 3.64"));
    return 1;
  }
  QPagedPaintDevice& Device() override { return *writer_; }
  bool Finish() override {
    // The writer holds a pointer to the file, so it goes before commit moves the temporary file to
    // the chosen name. An earlier write error makes commit return false.
    writer_.reset();
    return file_->commit();
  }
  void Abandon(QPainter& painter) override {
    painter.end();
    writer_.reset();
    file_.reset();  // never committed: the temporary file goes, an older file stays
  }

 private:
  std::function<std::optional<std::string>()> askName_;
  QPageLayout layout_;
  std::unique_ptr<QSaveFile> file_;  // uncommitted, it is removed with its temporary file
  // Declared after file_, so it is destroyed first and does not outlive the file it writes to.
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace

std::unique_ptr<PrintTarget> CupsTarget(const QString& queue, const std::string& pageSettings) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
  // Callers must check for null before making a QtPrintDevice, which uses its target unchecked.
  if (info.isNull()) return nullptr;
  return std::make_unique<CupsPrintTarget>(info, pageSettings);
}

std::unique_ptr<PrintTarget> PdfTarget(std::function<std::optional<std::string>()> askName,
                                       const std::string& pageSettings) {
  return std::make_unique<PdfPrintTarget>(std::move(askName), pageSettings);
}

QPageLayout PdfPageLayout(const std::string& pageSettings) {
  QPageLayout layout = DefaultPdfLayout();
  // The result can be ignored, because a failure leaves the default layout as it was.
  ApplyPageSettings(pageSettings, layout);
  return layout;
}

// QString::number writes a decimal point whatever the locale, so a margin of 12.7 becomes "12.7"
// and adds no comma that would upset the split when the text is read back.
std::string PageSettingsText(const QPageLayout& layout) {
  const QMarginsF m = layout.margins(QPageLayout::Millimeter);
  const QStringList parts = {
      layout.pageSize().key(),
      layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait",
      QString::number(m.left()),
      QString::number(m.top()),
      QString::number(m.right()),
      QString::number(m.bottom())};
  return parts.join(',').toStdString();
}

// Assigns `layout` once the whole text has passed, so callers can put a fallback in it first.
// "A4,landscape,10,10,12.5,10" splits into size, orientation and the left, top, right and bottom
// margins. A missing part, a negative margin or an unknown word returns false.
bool ApplyPageSettings(const std::string& text, QPageLayout& layout) {
  const QStringList parts = QString::fromStdString(text).split(',');
  if (parts.size() != 6) return false;
  QPageSize size;
  // The key must match one of Qt's numbered sizes exactly; otherwise `size` stays invalid and the
  // text is refused below.
  for (int id = 0; id <= QPageSize::LastPageSize && !size.isValid(); ++id) {
    const QPageSize candidate(static_cast<QPageSize::PageSizeId>(id));
    if (candidate.key() == parts[0]) size = candidate;
  }
  double margins[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    margins[i] = parts[2 + i].toDouble(&ok);
    if (!ok || margins[i] < 0) return false;
  }
  if (!size.isValid() || (parts[1] != "portrait" && parts[1] != "landscape")) return false;
  QPageLayout chosen(size, parts[1] == "landscape" ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(margins[0], margins[1], margins[2], margins[3]),
                     QPageLayout::Millimeter);
  if (!chosen.isValid()) return false;
  layout = chosen;
  return true;
}

QtPrintDevice::QtPrintDevice(std::unique_ptr<PrintTarget> target, std::function<bool()> goOn)
    : target_(std::move(target)), goOn_(std::move(goOn)) {
  if (!goOn_) {
    goOn_ = [] {
      // Asks twice, because the pumped events may hold the very click that stops the job.
      if (!PrintJobAbortRequested()) PumpMessages();
      return !PrintJobAbortRequested();
    };
  }
}

QtPrintDevice::~QtPrintDevice() = default;

int QtPrintDevice::StartDocument(const std::string& title) {
  const int result = target_->Open(Text(title));
  started_ = result > 0;
  // One empty page from the start keeps pages_.back() valid for drawing. After a result of 0 or
  // below started_ is false, and drawing is dropped.
  pages_.assign(1, {});
  return result;
}

TextMetrics QtPrintDevice::Metrics() {
  QPagedPaintDevice& device = target_->Device();
  // Measured on the target's device, so the results are in its units: at 600 dots to the inch a
  // 10-point size is 10 / 72 * 600, about 83 units. Some fonts have a negative leading, which is
  // held at 0.
  const QFontMetrics metrics(PrinterFont(), &device);
  return {metrics.height(), std::max(0, metrics.leading()), CharacterWidth(PrinterFont(), &device),
          device.height()};
}

void QtPrintDevice::DrawText(int x, int y, const std::string& text) {
  if (started_) pages_.back().push_back({x, y, Text(text)});
}

void QtPrintDevice::DrawName(int x, int y, const std::string& text) {
  if (started_) pages_.back().push_back({x, y, QString::fromStdString(NameToUtf8(text))});
}

int QtPrintDevice::NewFrame() {
  if (!started_) return kPrintError;
  pages_.emplace_back();
  return 1;
}

int QtPrintDevice::EndDocument() {
  if (!started_) return kPrintError;
  // Cleared before the painting, because goOn_ may let events run: text drawn from one of them is
  // dropped and cannot change pages_ while the loop reads it. A second EndDocument gets
  // kPrintError.
  started_ = false;
  // A document on which nothing was drawn and no page ejected comes out as nothing: no blank
  // sheet from the printer, no PDF file.
  if (pages_.size() == 1 && pages_.front().empty()) {
    pages_.clear();
    target_.reset();
    return 1;
  }
  // The last ejected page leaves an empty one behind.
  if (pages_.back().empty()) pages_.pop_back();
  QPagedPaintDevice& device = target_->Device();
  QPainter painter;
  if (!painter.begin(&device)) return kPrintError;
  painter.setFont(PrinterFont());
  // Callers give the top of a line, while drawText wants the baseline: y 100 with an ascent of 70
  // is painted at 170.
  const int ascent = QFontMetrics(painter.font(), &device).ascent();
  for (size_t page = 0; page < pages_.size(); ++page) {
    if (!goOn_()) {
      target_->Abandon(painter);
      pages_.clear();
      return kPrintCancelled;
    }
    // The device begins on a page of its own, so a new one is asked for from the second page on.
    if (page > 0) device.newPage();
    for (const Item& item : pages_[page]) painter.drawText(item.x, item.y + ascent, item.text);
  }
  pages_.clear();
  // Must come before Finish, which for a PDF destroys the writer being painted on.
  const bool painted = painter.end();
  return target_->Finish() && painted ? 1 : kPrintError;
}

void QtPrintDevice::AbortDocument() {
  started_ = false;
  pages_.clear();
  // Dropping the target removes a PDF's temporary file. With target_ gone, this device cannot
  // start another document.
  target_.reset();
}

RecordingPrintDevice::RecordingPrintDevice(std::function<void(const std::string& line)> sink)
    : sink_(std::move(sink)) {}

int RecordingPrintDevice::StartDocument(const std::string& title) {
  sink_("print start " + Quoted(title));
  return 1;
}

void RecordingPrintDevice::DrawText(int x, int y, const std::string& text) {
  Draw(x, y, Windows1252ToUtf8(text));
}

void RecordingPrintDevice::DrawName(int x, int y, const std::string& text) {
  Draw(x, y, NameToUtf8(text));
}

void RecordingPrintDevice::Draw(int x, int y, const std::string& utf8) {
  if (aborted_) return;
  sink_("print " + std::to_string(page_) + " " + std::to_string(y / kMetrics.height) + " " +
        std::to_string(x) + " " + QuotedUtf8(utf8));
}

int RecordingPrintDevice::NewFrame() {
  if (aborted_) return kPrintCancelled;
  sink_("print newpage");
  ++page_;
  return 1;
}

int RecordingPrintDevice::EndDocument() {
  if (aborted_) return kPrintCancelled;
  sink_("print end");
  return 1;
}

}  // namespace litdex::ui
