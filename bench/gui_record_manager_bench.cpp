// The record manager on a full datafile (16,380 records): opening it until its list is on the
// screen, "Select all", and deleting every selected line, scattered lines among them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelection>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "corpus.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "records/record_manager_dialog.h"
#include "ui/window.h"

namespace litdex {
namespace {

void MakeApplication() {
  static int argc = 1;
  static char name[] = "gui_record_manager_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
  }();
}

// A fresh program state with the corpus loaded; Delete's question is answered Yes.
void LoadCorpus() {
  MakeApplication();
  ResetApp();
  AppState& app = App();
  app.currentRecord = std::make_unique<LitRecord>();
  app.settings = DefaultSettings(bench::CorpusDirectory());
  app.datafile.Name(bench::CorpusDirectory(), "corpus");
  app.datafile.openFlag = true;
  app.editMode = true;
  NoProgress progress;
  if (!LoadDatafile(app.datafile, app.index, progress)) std::abort();
  SetMessageBoxRoutine([](const std::string&, const std::string&, unsigned) { return kIdYes; });
}

// Runs the manager and hands it, once it is on the screen, to `work`; it is then ended without
// the rewrite that leaving after a Delete would run.
void WithManager(const std::function<void(ui::Dialog&)>& work) {
  ui::SetOpenHook([&](ui::Window& window) {
    auto& dialog = dynamic_cast<ui::Dialog&>(window);
    work(dialog);
    dialog.EndDialog(2);
  });
  RecordManagerDialog(nullptr).Execute();
  ui::SetOpenHook(nullptr);
}

void BM_OpenManager(benchmark::State& state) {
  LoadCorpus();
  for (auto _ : state) WithManager([](ui::Dialog&) {});
  state.SetItemsProcessed(state.iterations() * App().index.Count());
}
BENCHMARK(BM_OpenManager)->Unit(benchmark::kMillisecond);

// Every press alternates between selecting all lines and none.
void BM_SelectAll(benchmark::State& state) {
  LoadCorpus();
  WithManager([&](ui::Dialog& d) {
    for (auto _ : state) d.ClickItem(336);
  });
  state.SetItemsProcessed(state.iterations() * App().index.Count());
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

// Deletes every `step`th line (1: all of them) after selecting them.
void BM_DeleteSelected(benchmark::State& state) {
  const int step = static_cast<int>(state.range(0));
  int deleted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoadCorpus();
    WithManager([&](ui::Dialog& d) {
      // The lines go into the selection in one step, as a user's shift-click would put them.
      auto* list = static_cast<QListWidget*>(d.Item(151));
      QItemSelection selection;
      for (int line = 0; line < list->count(); line += step) {
        selection.select(list->model()->index(line, 0), list->model()->index(line, 0));
      }
      list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
      deleted = static_cast<int>(d.List(151).SelectedLines().size());
      state.ResumeTiming();
      d.ClickItem(333);
      state.PauseTiming();
    });
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * deleted);
}
BENCHMARK(BM_DeleteSelected)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace litdex
