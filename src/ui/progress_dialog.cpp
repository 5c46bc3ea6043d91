/*
 * Shows up to two gauges, a caption and status lines while the program works. A progress report
 * moves a position, lets waiting events run, and then repaints the gauges whose position differs
 * from the one last drawn. The pictures are made off the screen and handed to the strip items of
 * the dialog. When the dialog's surface is painted, the gauges are drawn anew by the same path.
 */
#include "ui/progress_dialog.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "data/text_codec.h"
#include "ui/control_widgets.h"
#include "ui/gauge.h"
#include "ui/pump.h"

namespace litdex::ui {
namespace {

constexpr std::size_t kStatusTextLimit = 101;

}  // namespace

ProgressDialog::ProgressDialog(Window* parent, const DialogTemplate& dialogTemplate, int gaugeCount,
                               bool showPercentage)
    : Dialog(parent, dialogTemplate),
      gaugeCount_(std::min(gaugeCount, 2)),
      showPercentage_(showPercentage) {
  OnClicked(kCommandCancel, &ProgressDialog::RequestCancel);
}

void ProgressDialog::SetupWindow() {
  Dialog::SetupWindow();
  // Must come before RefreshGauges, which needs the rectangles and positions set here.
  InitGauges();
  SetCaption(titleText_);
  RefreshGauges();
}

void ProgressDialog::InitGauges() {
  for (int g = 1; g <= gaugeCount_; ++g) {
    GaugeData& gauge = gauges_[g - 1];
    gauge.minimum = 0;
    gauge.maximum = 100;
    gauge.position = gauge.minimum;
    // Outside the range 0 to 100, so the first refresh sees a difference and paints.
    gauge.drawn = -1;
    const int id = kFirstGaugeId + g - 1;
    // A gauge without an item gets an empty rectangle, which PaintGauge passes over.
    gauge.rect = HasItem(id) ? Item(id)->geometry() : QRect();
  }
  textColour_ = QColor(0, 0, 128);
}

// Callers check the number with Valid first, as it becomes an index here. A gauge at 95 stepped by
// 10 would reach 105 and is held at 100.
void ProgressDialog::MoveTo(int gauge, int position) {
  GaugeData& data = gauges_[gauge - 1];
  data.position = std::clamp(position, data.minimum, data.maximum);
}

void ProgressDialog::SetGauge(int value, int gauge) {
  if (!Valid(gauge)) return;
  // Moved before the events run, so a repaint among them already shows the new value.
  MoveTo(gauge, value);
  PumpDialogMessages();
  RefreshGauges();
}

void ProgressDialog::StepGauge(int amount, int gauge) {
  if (!Valid(gauge)) return;
  MoveTo(gauge, gauges_[gauge - 1].position + amount);
  PumpDialogMessages();
  RefreshGauges();
}

void ProgressDialog::StepGaugeBack(int amount, int gauge) {
  if (!Valid(gauge)) return;
  MoveTo(gauge, gauges_[gauge - 1].position - amount);
  PumpDialogMessages();
  RefreshGauges();
}

void ProgressDialog::RefreshGauges() {
  for (int g = 1; g <= gaugeCount_; ++g) {
    GaugeData& gauge = gauges_[g - 1];
    if (gauge.drawn == gauge.position) continue;
    gauge.drawn = gauge.position;
    PaintGauge(g);
    // Must follow PaintGauge, because the figure is written over the picture which that call left
    // on the strip.
    if (showPercentage_ && g == gaugeCount_) PaintPercent(g);
  }
  if (gaugeCount_ >= 1) {
    const GaugeData& last = gauges_[gaugeCount_ - 1];
    // Paints the gauge afresh over the figure just written, so at its minimum the strip shows no
    // "0%".
    if (last.position == last.minimum) PaintGauge(gaugeCount_);
  }
}

void ProgressDialog::PaintGauge(int gauge) {
  const GaugeData& data = gauges_[gauge - 1];
  auto* strip = dynamic_cast<GaugeStrip*>(Item(kFirstGaugeId + gauge - 1));
  if (!strip || data.rect.isEmpty()) return;
  // Drawn off the screen and shown in one piece, so the gauge does not flicker.
  QPixmap picture(data.rect.size());
  {
    QPainter painter(&picture);
    DrawGauge(painter, data.rect.width(), data.rect.height(),
              {data.minimum, data.maximum, data.position}, gauge == gaugeCount_);
  }
  ShowPicture(*strip, picture);
}

void ProgressDialog::PaintPercent(int gauge) {
  const GaugeData& data = gauges_[gauge - 1];
  auto* strip = dynamic_cast<GaugeStrip*>(Item(kFirstGaugeId + gauge - 1));
  if (!strip || strip->Picture().isNull()) return;
  // Needs no scaling, as InitGauges sets the range to 0 to 100: position 42 reads "42%".
  const QString text = QString::number(data.position) + u'%';
  QPixmap picture = strip->Picture();
  {
    QPainter painter(&picture);
    QFont font = Widget()->font();
    font.setStyleStrategy(QFont::NoAntialias);  // the text colour exactly, on a thin strip
    painter.setFont(font);
    painter.setPen(textColour_);
    const QFontMetrics metrics(painter.font());
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    // Centres the text: a picture 200 wide with text 24 wide gives x = 88.
    const QPoint corner((picture.width() - size.width()) / 2,
                        (picture.height() - size.height()) / 2);
    painter.drawText(QRect(corner, size), Qt::AlignLeft | Qt::AlignTop, text);
  }
  ShowPicture(*strip, picture);
}

void ProgressDialog::ShowPicture(GaugeStrip& strip, const QPixmap& picture) {
  strip.SetPicture(picture);
  // Inside the dialog's own painting the strip can only be scheduled.
  if (painting_) {
    strip.update();
  } else {
    // Draws at once, so the gauge moves even while the work keeps the program from its event loop.
    strip.repaint();
  }
}

void ProgressDialog::SetStatusText(const std::string& text, int line) {
  const std::string shown = CutName(text, kStatusTextLimit);
  if (line == 0) {
    SetCaption(shown);
  } else if (HasItem(kStatusTextBaseId + line)) {
    SetItemText(kStatusTextBaseId + line, shown);
  }
  PumpDialogMessages();
}

void ProgressDialog::PumpDialogMessages() {
  // Here a click on Cancel can reach RequestCancel in the middle of the work; a dialog without a
  // parent lets no events through.
  if (Parent()) QCoreApplication::processEvents();
}

void ProgressDialog::Pump() { PumpMessages(); }

void ProgressDialog::SurfacePainted() {
  // Part of the dialog was uncovered: paint every gauge anew.
  painting_ = true;
  // Forgetting the drawn positions makes RefreshGauges paint them all. painting_ must be set
  // meanwhile, since a repaint from inside a paint event would recurse.
  for (int g = 1; g <= gaugeCount_; ++g) gauges_[g - 1].drawn = -1;
  RefreshGauges();
  painting_ = false;
}

}  // namespace litdex::ui
