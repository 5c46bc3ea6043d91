// The import dialogs against `litdex-cli import` of the same file: a MEDLINE download (argument
// 0) and a RIS export (argument 1) of 10,000 citations each, into an empty datafile. The dialog
// shows its counter and gauge and lets the events through as it goes, which must cost little
// next to the import itself: the goal is at most 1.5 times the command line's time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "corpus.h"
#include "data/datafile.h"
#include "data/messages.h"
#include "import/citation_import_dialog.h"
#include "import/medline_import_dialog.h"
#include "resources/print_templates.h"
#include "ui/dialog.h"

namespace litdex {
namespace {

constexpr int kCitations = 10000;
constexpr const char* kKinds[] = {"medline", "ris"};

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "gui_import_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)application;
}

// The download of that kind, made once per run by the corpus generator.
std::string Download(const std::string& kind) {
  const std::string path = bench::CorpusDirectory() + "import." + kind;
  if (!std::filesystem::exists(path)) {
    const std::string command = std::string(LITDEX_CLI) + " make-corpus " + kind + " " +
                                std::to_string(kCitations) + " " + path;
    if (std::system(command.c_str()) != 0) std::abort();
  }
  return path;
}

// The datafile the citations go into, empty again.
std::string EmptyInto() {
  const std::string path = bench::CorpusDirectory() + "into.lxf";
  std::filesystem::remove(path);
  return path;
}

template <class F>
double Seconds(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ImportDialog(benchmark::State& state) {
  EnsureApplication();
  const std::string kind = kKinds[state.range(0)];
  const std::string source = Download(kind);
  ResetApp();
  AppState& app = App();
  app.settings = DefaultSettings(bench::CorpusDirectory());
  SetMessageBoxRoutine([](const std::string&, const std::string&, unsigned) { return kIdOk; });
  SetBeepRoutine([](unsigned) {});
  // The importer's dialog has a window under it, as it has the main window in the program.
  ui::Dialog parent(nullptr, kAbortDiagTemplate);
  parent.Show();
  for (auto _ : state) {
    EmptyInto();
    app.index.Clear();
    if (!CreateDatafile(app.datafile, bench::CorpusDirectory(), "into") ||
        !CloseDatafile(app.datafile)) {
      std::abort();
    }
    state.SetIterationTime(Seconds([&] {
      if (kind == "medline") {
        RunMedlineImportDialog(&parent, source);
      } else {
        RunCitationImportDialog(&parent, source, InterchangeFormat::kRis);
      }
    }));
    if (app.index.Count() != kCitations) state.SkipWithError("not every citation imported");
  }
  state.SetItemsProcessed(state.iterations() * kCitations);
  state.SetLabel(kind);
}
BENCHMARK(BM_ImportDialog)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportCommandLine(benchmark::State& state) {
  const std::string kind = kKinds[state.range(0)];
  const std::string source = Download(kind);
  const std::string command = std::string(LITDEX_CLI) + " import " + kind + " " + source + " " +
                              EmptyInto() + " 2>/dev/null";
  for (auto _ : state) {
    EmptyInto();
    int status = 0;
    state.SetIterationTime(Seconds([&] { status = std::system(command.c_str()); }));
    if (status != 0) state.SkipWithError("litdex-cli import failed");
  }
  state.SetItemsProcessed(state.iterations() * kCitations);
  state.SetLabel(kind);
}
BENCHMARK(BM_ImportCommandLine)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace litdex
