/*
 * Holds the installed hourglass routine in a function-local static, built on first use, and calls
 * it with true and false as a BusyCursor comes and goes; while none is installed, nothing is
 * called.
 */
#include "data/busy.h"

#include <utility>

namespace litdex {
namespace {

HourglassRoutine& Routine() {
  static HourglassRoutine routine;
  return routine;
}

}  // namespace

void SetHourglassRoutine(HourglassRoutine routine) { Routine() = std::move(routine); }

BusyCursor::BusyCursor() {
  if (Routine()) Routine()(true);
}

BusyCursor::~BusyCursor() {
  if (Routine()) Routine()(false);
}

}  // namespace litdex
