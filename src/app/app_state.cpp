/*
 * Owns the one AppState through a function-local pointer; ResetApp frees the old state, so
 * references from App() end there.
 */
#include "app/app_state.h"

namespace litdex {
namespace {

std::unique_ptr<AppState>& Instance() {
  static std::unique_ptr<AppState> state = std::make_unique<AppState>();
  return state;
}

}  // namespace

AppState& App() { return *Instance(); }

void ResetApp() { Instance() = std::make_unique<AppState>(); }

}  // namespace litdex
