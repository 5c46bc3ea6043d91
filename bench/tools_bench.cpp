// Erasing doubles and find and replace on a full datafile (16,380 records), apart from the
// backup copy and the save, which are measured on their own.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "corpus.h"
#include "data/load_save.h"
#include "tools/backup.h"
#include "tools/doubles.h"
#include "tools/find_replace.h"

namespace litdex {
namespace {

using bench::CorpusDirectory;

// Full datafiles made from the corpus: "doubled", its first half with each record written
// again right after itself; "same", its first record 16,380 times (the worst case: one group).
// Made once per run, as the corpus is.
std::string DoublesDatafile(bool allTheSame) {
  static bool made[2] = {false, false};
  const std::string name = allTheSame ? "same" : "doubled";
  const std::string path = CorpusDirectory() + name + ".lxf";
  if (!made[allTheSame]) {
    made[allTheSame] = true;
    io::File in, out;
    LitRecord record;
    if (!in.Open(CorpusDirectory() + "corpus.lxf", io::File::Mode::kReadOnly) ||
        !out.Open(path, io::File::Mode::kCreate)) {
      std::abort();
    }
    for (int i = 0; i < RecordIndex::kMaxEntries; ++i) {
      if ((!allTheSame || i == 0) && !ReadRecord(in, allTheSame ? 0 : i / 2, record)) {
        std::abort();
      }
      if (!WriteRecord(out, i, record)) std::abort();
    }
  }
  return name;
}

struct Loaded {
  explicit Loaded(const std::string& dir, const std::string& name)
      : settings(DefaultSettings(dir)), datafile(settings) {
    datafile.Name(dir, name);
    NoProgress progress;
    if (!LoadDatafile(datafile, index, progress)) std::abort();
  }
  Settings settings;
  CurrentDatafile datafile;
  RecordIndex index;
};

// The scan alone, with no confirmation; args: 0 the corpus (no doubles), 1 every record twice,
// 2 one record 16,380 times.
void BM_EraseDoubles(benchmark::State& state) {
  const int64_t kind = state.range(0);
  Loaded loaded(CorpusDirectory(), kind == 0 ? "corpus" : DoublesDatafile(kind == 2));
  auto first = std::make_unique<LitRecord>();
  auto second = std::make_unique<LitRecord>();
  NoProgress progress;
  int erased = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RecordIndex index = loaded.index;
    OpenDatafile(loaded.datafile);
    state.ResumeTiming();
    DoublesRun run;
    EraseDoubles(loaded.datafile.file, index, *first, *second, progress, run);
    erased = run.erased;
    state.PauseTiming();
    CloseDatafile(loaded.datafile);
    state.ResumeTiming();
  }
  state.counters["erased"] = erased;
  state.SetItemsProcessed(state.iterations() * loaded.index.Count());
}
BENCHMARK(BM_EraseDoubles)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Every record read, replaced in title, keywords and abstract, and written back in place; the
// runs turn "tumour" into "tumor" and back, so the file stays the same size.
void BM_FindAndReplace(benchmark::State& state) {
  const std::string dir = CorpusDirectory();
  std::filesystem::copy_file(dir + "corpus.lxf", dir + "replace.lxf",
                             std::filesystem::copy_options::overwrite_existing);
  Settings settings = DefaultSettings(dir);
  CurrentDatafile datafile(settings);
  auto record = std::make_unique<LitRecord>();
  NoProgress progress;
  bool forth = true;
  int64_t replacements = 0;
  for (auto _ : state) {
    ReplaceRun run;
    run.request.find = forth ? "tumour" : "tumor";
    run.request.replacement = forth ? "tumor" : "tumour";
    run.request.fields.title = run.request.fields.keywords = run.request.fields.abstract = true;
    run.write = state.range(0) != 0;
    datafile.Name(dir, "replace");
    OpenDatafile(datafile);
    FindAndReplace(datafile.file, *record, progress, run);
    CloseDatafile(datafile);
    replacements = run.replacements;
    forth = !forth;
  }
  state.counters["replacements"] = static_cast<double>(replacements);
  state.SetItemsProcessed(state.iterations() * RecordIndex::kMaxEntries);
}
BENCHMARK(BM_FindAndReplace)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The backup copy of the full datafile, synced to disk.
void BM_BackUpDatafile(benchmark::State& state) {
  const std::string corpus = CorpusDirectory() + "corpus.lxf";
  for (auto _ : state) benchmark::DoNotOptimize(BackUpDatafile(corpus));
  state.SetBytesProcessed(state.iterations() * RecordIndex::kMaxEntries *
                          static_cast<int64_t>(kRecordSize));
}
BENCHMARK(BM_BackUpDatafile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace litdex
