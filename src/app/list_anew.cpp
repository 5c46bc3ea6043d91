#include "app/list_anew.h"

#include "app/app_state.h"
#include "app/shell_dialogs.h"
#include "ui/window.h"

namespace litdex {

void ListRecordsAnew() {
  AppState& app = App();
  app.index.Clear();
  app.searchHitList.clear();
  app.editMode = false;
  // Runs inside the handler of whichever dialog opened the datafile: the loading is modal over
  // it, so that nothing else can act on the list meanwhile.
  RunLoadingDialog(ui::TopWindow());
  // As for adding: no place of the new list is being changed.
  app.currentIndexPosition = app.index.Count() + 1;
}

}  // namespace litdex
