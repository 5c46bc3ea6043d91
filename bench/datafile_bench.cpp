// Loading and saving a full datafile (16,380 records) through the core.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "corpus.h"
#include "data/load_save.h"

namespace litdex {
namespace {

using bench::CorpusDirectory;

// Each pass names the datafile again and fills a new RecordIndex, so no pass starts from the
// entries of the one before. The index's construction and destruction fall inside the timed loop.
void BM_LoadDatafile(benchmark::State& state) {
  Settings settings = DefaultSettings(CorpusDirectory());
  CurrentDatafile datafile(settings);
  NoProgress progress;
  for (auto _ : state) {
    datafile.Name(CorpusDirectory(), "corpus");
    RecordIndex index;
    LoadDatafile(datafile, index, progress);
    benchmark::DoNotOptimize(index.Count());
  }
  // Counts a full datafile for each pass, whatever the index holds at the end.
  state.SetItemsProcessed(state.iterations() * RecordIndex::kMaxEntries);
}
BENCHMARK(BM_LoadDatafile)->Unit(benchmark::kMillisecond);

void BM_SaveDatafile(benchmark::State& state) {
  const std::string dir = CorpusDirectory();
  // Saving runs on a copy, since corpus.lxf is shared by other benchmarks. Without
  // overwrite_existing, a save.lxf left by an earlier run would make copy_file throw.
  std::filesystem::copy_file(dir + "corpus.lxf", dir + "save.lxf",
                             std::filesystem::copy_options::overwrite_existing);
  Settings settings = DefaultSettings(dir);
  CurrentDatafile datafile(settings);
  datafile.Name(dir, "save");
  RecordIndex index;
  NoProgress progress;
  LoadDatafile(datafile, index, progress);
  // The load above is outside the timing, and each pass saves from that same index.
  for (auto _ : state) {
    datafile.Name(dir, "save");
    benchmark::DoNotOptimize(SaveDatafile(datafile, index, progress));
  }
  state.SetItemsProcessed(state.iterations() * index.Count());
}
BENCHMARK(BM_SaveDatafile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace litdex
