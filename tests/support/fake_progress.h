/*
 * Stands in for the progress display: gauge moves change clamped positions, while forward steps,
 * status texts and pumps are logged for a test to compare.
 */
#pragma once
// A progress display that remembers what a core loop showed.

#include <string>
#include <vector>

#include "data/progress.h"

namespace litdex::testing {

class FakeProgress : public Progress {
 public:
  void SetGauge(int value, int gauge) override { positions[gauge] = Clamp(value); }
  void StepGauge(int amount, int gauge) override {
    // Logged before clamping, so three steps of 50 leave three entries although the position stops
    // at 100.
    steps.push_back(amount);
    positions[gauge] = Clamp(positions[gauge] + amount);
  }
  void StepGaugeBack(int amount, int gauge) override {
    positions[gauge] = Clamp(positions[gauge] - amount);
  }
  void SetStatusText(const std::string& text, int line) override {
    status.push_back(std::to_string(line) + ":" + text);
  }
  void Pump() override { ++pumps; }
  bool Cancelled() const override { return cancelled; }

  // Indexed directly by gauge, so callers must pass 0 to 2.
  int positions[3] = {0, 0, 0};
  std::vector<int> steps;
  std::vector<std::string> status;
  int pumps = 0;
  bool cancelled = false;

 private:
  static int Clamp(int v) { return v < 0 ? 0 : v > 100 ? 100 : v; }
};

}  // namespace litdex::testing
