#pragma once
// What a long core loop sees of the dialog that shows its progress.

#include <cmath>
#include <string>

namespace litdex {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void SetGauge(int value, int gauge = 1) = 0;
  virtual void StepGauge(int amount, int gauge = 1) = 0;
  virtual void StepGaugeBack(int amount, int gauge = 1) = 0;
  // Line 0 is the dialog caption, line n the status text control 100 + n.
  virtual void SetStatusText(const std::string& text, int line) = 0;
  // Lets waiting window messages through (called between records when time-slicing is on).
  virtual void Pump() = 0;
  virtual bool Cancelled() const = 0;
};

// Moves gauge 1 to round(done / total * 100) whenever that whole percentage has grown, so a long
// loop repaints it at most about a hundred times.
class GaugeSteps {
 public:
  explicit GaugeSteps(Progress& progress, int total = 0) : progress_(progress), total_(total) {}
  void Show(int done) { Show(done, total_); }
  // For a loop whose total changes on the way.
  void Show(int done, int total) {
    if (total <= 0) return;
    const int p = static_cast<int>(std::round(done * 100.0 / total));
    if (p > shown_) {
      progress_.StepGauge(p - shown_, 1);
      shown_ = p;
    }
  }
  int Shown() const { return shown_; }
  // Back by the highest percentage shown, to empty.
  void Reset() {
    if (shown_ > 0) progress_.StepGaugeBack(shown_, 1);
    shown_ = 0;
  }

 private:
  Progress& progress_;
  int total_;
  int shown_ = 0;
};

// For work that shows no progress (the command-line companion, tests).
class NoProgress : public Progress {
 public:
  void SetGauge(int, int) override {}
  void StepGauge(int, int) override {}
  void StepGaugeBack(int, int) override {}
  void SetStatusText(const std::string&, int) override {}
  void Pump() override {}
  bool Cancelled() const override { return false; }
};

}  // namespace litdex
