#pragma once
// The hourglass cursor as the core sees it: the desktop program installs the routine.

#include <functional>

namespace litdex {

// Called with true when busy work starts and false when it ends; calls nest.
using HourglassRoutine = std::function<void(bool busy)>;
void SetHourglassRoutine(HourglassRoutine routine);

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace litdex
