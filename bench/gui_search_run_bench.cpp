// The search run in the search dialog over the current datafile of 16,380 records, with
// time-slicing off (argument 0) and on (argument 1): letting the events through between records
// must cost little next to the walk itself. Only the Search button's handler is timed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/app_state.h"
#include "corpus.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "search/search_dialog.h"
#include "search/search_run_dialog.h"
#include "ui/routines.h"
#include "ui/window.h"

namespace litdex {
namespace {

using bench::CorpusDirectory;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "gui_search_run_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)application;
}

// The first of the corpus generator's search keys: it finds a few records in a hundred.
std::string FirstCorpusKey() {
  const std::string command = std::string(LITDEX_CLI) + " make-corpus keys";
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 256> line{};
  const bool read = pipe && fgets(line.data(), line.size(), pipe);
  if (pipe) pclose(pipe);
  std::string key = read ? line.data() : "cancer";
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
  return key;
}

void BM_SearchRunTimeSlicing(benchmark::State& state) {
  EnsureApplication();
  ResetApp();
  AppState& app = App();
  app.currentRecord = std::make_unique<LitRecord>();
  app.workingDirectory = CorpusDirectory();
  app.settings = DefaultSettings(CorpusDirectory());
  Settings& s = app.settings;
  s.searchActiveFile = 1;
  s.loadSearchResult = 0;
  s.outputScreen = 0;
  s.outputClipboard = 1;
  s.exitAfterSearch = 0;
  s.timeSlicing = static_cast<uint8_t>(state.range(0));
  app.datafile.Name(CorpusDirectory(), "corpus");
  app.datafile.openFlag = true;
  NoProgress progress;
  LoadDatafile(app.datafile, app.index, progress);
  SetMessageBoxRoutine([](const std::string&, const std::string&, unsigned) { return kIdOk; });
  ui::SetClipboardRoutines({[] { return std::nullopt; }, [](const std::string&) {}});
  const std::string key = FirstCorpusKey();

  for (auto _ : state) {
    SearchDialog dialog(nullptr, RunSearch);
    ui::SetOpenHook([&](ui::Window& window) {
      if (&window != &dialog) return;
      dialog.TypeItem(211, key);
      const auto start = std::chrono::steady_clock::now();
      dialog.ClickItem(217);
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      dialog.EndDialog(0);
    });
    dialog.Execute();
  }
  ui::SetOpenHook(nullptr);
  state.SetItemsProcessed(state.iterations() * app.index.Count());
}
BENCHMARK(BM_SearchRunTimeSlicing)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace litdex
