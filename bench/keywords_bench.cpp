// The keyword work over a full datafile (16,380 records): making a list, and the two passes of
// the keyword index against a list of 2,000 keywords, through the core with the record index
// already loaded (as the program has it when the user presses the button).

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "corpus.h"
#include "data/load_save.h"
#include "keywords/index_list.h"
#include "keywords/keyword_file.h"
#include "keywords/keyword_matcher.h"
#include "keywords/make_list.h"

namespace litdex {
namespace {

using bench::CorpusDirectory;

// The setup shared by the benchmarks below, built before their timed loops. Members are
// initialised in the order they are declared, so settings has to stay ahead of datafile, which is
// constructed from it.
struct Loaded {
  Settings settings = DefaultSettings(CorpusDirectory());
  CurrentDatafile datafile{settings};
  RecordIndex index;
  KeywordList list;
  Loaded() {
    NoProgress progress;
    datafile.Name(CorpusDirectory(), "corpus");
    LoadDatafile(datafile, index, progress);
    // Called for its effect: the first call in a run makes corpus.kwl, and later calls only return
    // the path. It has to come before LoadKeywordList, which finds the file through the directory
    // and name set in the settings here.
    bench::CorpusKeywordList();
    settings.keywordFileDirectory.Set(CorpusDirectory());
    settings.keywordFileName.Set("corpus");
    list = LoadKeywordList(settings);
  }
};

void BM_MakeKeywordList(benchmark::State& state) {
  Loaded loaded;
  NoProgress progress;
  KeywordList made;
  for (auto _ : state) {
    loaded.datafile.Name(CorpusDirectory(), "corpus");
    benchmark::DoNotOptimize(MakeKeywordList(loaded.datafile, loaded.index, made, progress));
    // The close is inside the loop, so its cost is part of each pass's time.
    CloseDatafile(loaded.datafile);
  }
  state.SetItemsProcessed(state.iterations() * loaded.index.Count());
}
BENCHMARK(BM_MakeKeywordList)->Unit(benchmark::kMillisecond);

void BM_CollectKeywordHits(benchmark::State& state) {
  Loaded loaded;
  NoProgress progress;
  KeywordHits hits;
  for (auto _ : state) {
    loaded.datafile.Name(CorpusDirectory(), "corpus");
    benchmark::DoNotOptimize(
        CollectKeywordHits(loaded.datafile, loaded.index, loaded.list, progress, hits));
  }
  state.SetItemsProcessed(state.iterations() * loaded.index.Count());
}
BENCHMARK(BM_CollectKeywordHits)->Unit(benchmark::kMillisecond);

// The matcher alone, on one thread, over the texts the index searches in every record.
void BM_MatchKeywords(benchmark::State& state) {
  Loaded loaded;
  std::vector<LitRecord> records(static_cast<size_t>(loaded.index.Count()));
  OpenDatafile(loaded.datafile);
  // Records are read by their place in the file, 0 to Count() - 1, and not in the index's order;
  // the totals of hits and bytes don't depend on the order.
  for (int i = 0; i < loaded.index.Count(); ++i) {
    ReadRecord(loaded.datafile.file, i, records[static_cast<size_t>(i)]);
  }
  CloseDatafile(loaded.datafile);
  // The matcher and its scratch are built once, outside the timing, and serve every record of
  // every pass.
  const KeywordMatcher matcher(loaded.list.Entries());
  KeywordMatcher::Scratch scratch = matcher.MakeScratch();
  std::vector<std::string_view> texts;
  size_t bytes = 0;
  for (auto _ : state) {
    size_t found = 0;
    // Reset in each pass, so that after the loop it holds the text size of one pass, which is then
    // multiplied by the iterations.
    bytes = 0;
    for (const LitRecord& record : records) {
      // clear() keeps the vector's storage, so after the first record the 2 + kKeywordCount views
      // are pushed without allocating. They point into records, which must stay unchanged while
      // they are in use.
      texts.clear();
      texts.push_back(FieldView(record, Field::kTitle));
      texts.push_back(FieldView(record, Field::kAbstract));
      for (int j = 0; j < kKeywordCount; ++j) texts.push_back(KeywordView(record, j));
      for (std::string_view text : texts) bytes += text.size();
      matcher.Match(scratch, texts, [&found](int) { ++found; });
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MatchKeywords)->Unit(benchmark::kMillisecond);

void BM_WriteKeywordIndex(benchmark::State& state) {
  Loaded loaded;
  NoProgress progress;
  KeywordHits hits;
  // The hits are collected once, ahead of the loop, so that only the writing pass is timed.
  CollectKeywordHits(loaded.datafile, loaded.index, loaded.list, progress, hits);
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    // The output callback counts each block and drops it, so no output file adds to the time. It
    // answers true for every block.
    WriteKeywordIndex(hits, loaded.list, progress, [&bytes](std::string_view b) {
      bytes += b.size();
      return true;
    });
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteKeywordIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace litdex
