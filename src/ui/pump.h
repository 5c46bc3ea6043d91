#pragma once
// The program-wide time-slicing pump that long loops call between records.

#include <cstdint>

namespace litdex::ui {

// Lets every waiting event through. Does nothing when it is already running. A quit request
// taken here ends the program at once with exit code 0 (through ExitProgram).
void PumpMessages();

// Time-slicing for a loop over records: one pass through the event loop costs far more than
// one record, so it pumps only once a few milliseconds (of TickCount) have passed since the
// last pass. A click waits no longer than that, which a user takes for at once.
class TimeSlicer {
 public:
  static constexpr std::int64_t kIntervalMs = 5;

  void Slice();

 private:
  std::int64_t lastPump_ = INT64_MIN / 2;  // the first call pumps
};

}  // namespace litdex::ui
