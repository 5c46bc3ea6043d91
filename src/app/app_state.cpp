/*
 * Holds the one program state in a function-local static built on first use; a reset destroys it,
 * so no App() reference may be kept across ResetApp.
 */
#include "app/app_state.h"

#include "app/list_anew.h"

namespace litdex {
namespace {

std::unique_ptr<AppState> FreshState() {
  auto state = std::make_unique<AppState>();
  state->datafile.listAnew = ListRecordsAnew;
  return state;
}

std::unique_ptr<AppState>& Instance() {
  static std::unique_ptr<AppState> state = FreshState();
  return state;
}

}  // namespace

AppState& App() { return *Instance(); }

void ResetApp() { Instance() = FreshState(); }

}  // namespace litdex
