// The editor's Replace all over a MEDLINE download of 1,600 or 5,000 records (about 1.6 and
// 5 MB), case-sensitive (/1) and not (/0): every "in" becomes "within", some 100,000 places in
// the larger text. Ignoring case must cost little more than matching it, and the time must grow
// with the text, not with its square. Only the run from the dialog's Ok to the end is timed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "data/messages.h"
#include "editor/ascii_editor_window.h"
#include "resources/editor_templates.h"
#include "ui/dialog.h"
#include "ui/window.h"

namespace litdex {
namespace {

void MakeApplication() {
  static int argc = 1;
  static char name[] = "gui_editor_replace_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
  }();
}

// The corpus generator's MEDLINE download of that many records, made once per run.
const std::string& MedlineText(int records) {
  static std::map<int, std::string> texts;
  std::string& text = texts[records];
  if (!text.empty()) return text;
  const auto dir = std::filesystem::temp_directory_path() / "litdex-bench";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / ("editor-" + std::to_string(records) + ".txt")).string();
  const std::string command =
      std::string(LITDEX_CLI) + " make-corpus medline " + std::to_string(records) + " " + file;
  if (std::system(command.c_str()) != 0) std::abort();
  std::ifstream in(file, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(in), {});
  return text;
}

void BM_EditorReplaceAll(benchmark::State& state) {
  MakeApplication();
  ResetApp();
  SetMessageBoxRoutine([](const std::string&, const std::string&, unsigned) { return kIdOk; });
  const std::string& text = MedlineText(static_cast<int>(state.range(0)));
  const bool matchCase = state.range(1) != 0;
  AsciiEditorWindow editor;
  editor.Show();
  std::chrono::steady_clock::time_point start;
  ui::SetOpenHook([&](ui::Window& window) {
    if (window.Name() != "REPLACETEXT") return;
    auto& dialog = dynamic_cast<ui::Dialog&>(window);
    dialog.TypeItem(kSearchTextId, "in");
    dialog.TypeItem(kReplaceTextId, "within");
    dialog.CheckItem(kMatchCaseId, matchCase);
    dialog.CheckItem(kReplaceAllId, true);
    dialog.CheckItem(kPromptOnReplaceId, false);
    start = std::chrono::steady_clock::now();
    dialog.ClickItem(1);
  });
  for (auto _ : state) {
    editor.TypeItem(kEditorEditId, text);
    editor.Command(kEditorReplace);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  ui::SetOpenHook(nullptr);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_EditorReplaceAll)
    ->ArgsProduct({{1600, 5000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace litdex
