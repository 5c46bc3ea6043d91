#pragma once
// ProgressDialog: the base of every dialog that runs a long operation. It draws one or two
// gauges over the template's strips 201 and 202, pumps the dialog's events on every gauge
// change, and turns Cancel (id 2, also Escape) into a request the operation polls.

#include <QColor>
#include <QRect>
#include <string>

#include "data/progress.h"
#include "ui/dialog.h"

class QPixmap;

namespace litdex::ui {

class GaugeStrip;

class ProgressDialog : public Dialog, public Progress {
 public:
  static constexpr int kFirstGaugeId = 201;
  static constexpr int kStatusTextBaseId = 100;

  // The gauge count is cut to 2.
  ProgressDialog(Window* parent, const DialogTemplate& dialogTemplate, int gaugeCount,
                 bool showPercentage);

  // The operations, in the order of the class's virtual table.
  virtual void InitGauges();
  void SetGauge(int value, int gauge = 1) override;
  void StepGauge(int amount, int gauge = 1) override;
  void StepGaugeBack(int amount, int gauge = 1) override;
  virtual void RefreshGauges();
  virtual void PaintGauge(int gauge);
  virtual void PaintPercent(int gauge);
  // Line 0 is the caption, line n the text of control 100 + n; at most 101 characters.
  void SetStatusText(const std::string& text, int line) override;
  virtual void PumpDialogMessages();

  // SetStatusText with the title text.
  void SetStatusText(int line) { SetStatusText(titleText_, line); }
  // Progress: the program-wide pump, and the cancel request.
  void Pump() override;
  bool Cancelled() const override { return cancelRequested_; }

  int GaugeCount() const { return gaugeCount_; }
  int Position(int gauge) const { return Valid(gauge) ? gauges_[gauge - 1].position : 0; }
  QRect GaugeRect(int gauge) const { return Valid(gauge) ? gauges_[gauge - 1].rect : QRect(); }

 protected:
  // The shared set-up: every derived set-up calls it first. The caption becomes the title
  // text, a single blank.
  void SetupWindow() override;
  void SurfacePainted() override;

 private:
  struct GaugeData {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int drawn = -1;  // the position last painted; -1: not painted
    QRect rect;      // relative to the dialog's client area
  };

  bool Valid(int gauge) const { return gauge >= 1 && gauge <= gaugeCount_; }
  void MoveTo(int gauge, int position);
  void ShowPicture(GaugeStrip& strip, const QPixmap& picture);
  void RequestCancel() { cancelRequested_ = true; }

  int gaugeCount_;
  bool showPercentage_;
  std::string titleText_ = " ";
  GaugeData gauges_[2];
  QColor textColour_;
  bool cancelRequested_ = false;
  bool painting_ = false;
};

}  // namespace litdex::ui
