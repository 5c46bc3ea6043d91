// Matching a full datafile (16,380 records) held in memory: the five corpus keys joined by OR
// over all fields, with each option, so that the matcher's own cost shows apart from reading.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/text_codec.h"
#include "search/matching.h"

namespace litdex {
namespace {

// The corpus datafile and its keys, made once per run by the project's corpus generator.
struct Corpus {
  std::vector<LitRecord> records;
  std::vector<std::string> keys;  // Windows-1252
};

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) std::abort();
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  if (pclose(pipe) != 0) std::abort();
  return out;
}

const Corpus& TheCorpus() {
  static const Corpus corpus = [] {
    Corpus c;
    const auto dir = std::filesystem::temp_directory_path() / "litdex-bench";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "matching.lxf").string();
    const std::string cli = LITDEX_CLI;
    Output(cli + " make-corpus lxf 16380 " + file);
    const std::string keys = Output(cli + " make-corpus keys");
    for (size_t at = 0; at < keys.size();) {
      const size_t end = keys.find('\n', at);
      std::string key;
      Utf8ToWindows1252(keys.substr(at, end - at), key);
      c.keys.push_back(key);
      at = end + 1;
    }
    FILE* f = std::fopen(file.c_str(), "rb");
    c.records.resize(16380);
    if (!f || std::fread(c.records.data(), sizeof(LitRecord), 16380, f) != 16380) std::abort();
    std::fclose(f);
    return c;
  }();
  return corpus;
}

void BM_MatchFiveKeys(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  SearchQuery query;
  query.keyCount = static_cast<int>(corpus.keys.size());
  for (int i = 0; i < query.keyCount; ++i) query.keys[i] = {corpus.keys[i], kAllFields};
  query.operators = {kOr, kOr, kOr, kOr};
  const MatchOptions options{.ignoreCase = state.range(0) != 0,
                             .wholeWord = state.range(1) != 0,
                             .ignoreAccents = state.range(2) != 0};
  RecordMatcher matcher(query, options);
  for (auto _ : state) {
    int hits = 0;
    const size_t n = corpus.records.size();
    for (size_t i = 0; i < n; ++i) {
      if (i + RecordMatcher::kPrefetchDistance < n) {
        RecordMatcher::Prefetch(corpus.records[i + RecordMatcher::kPrefetchDistance]);
      }
      hits += matcher.Matches(corpus.records[i]);
    }
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(corpus.records.size()));
}
BENCHMARK(BM_MatchFiveKeys)
    ->ArgNames({"ignore_case", "whole_word", "ignore_accents"})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Args({1, 1, 0})
    ->Args({0, 1, 1})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMillisecond);

// The floor under the above: one key that no record holds, so that the texts are copied and
// scanned once and nothing more; without (0) and with (1) the records asked for ahead.
void BM_MatchAbsentKey(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  SearchQuery query;
  query.keyCount = 1;
  query.keys[0] = {"qzqzqzq", kAllFields};
  RecordMatcher matcher(query, {.ignoreCase = true});
  for (auto _ : state) {
    int hits = 0;
    const size_t n = corpus.records.size();
    for (size_t i = 0; i < n; ++i) {
      if (state.range(0) && i + RecordMatcher::kPrefetchDistance < n) {
        RecordMatcher::Prefetch(corpus.records[i + RecordMatcher::kPrefetchDistance]);
      }
      hits += matcher.Matches(corpus.records[i]);
    }
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(corpus.records.size()));
}
BENCHMARK(BM_MatchAbsentKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace litdex
