// Reading today's citation formats and writing them: 10,000 RIS records (about 10 MB) of the
// corpus generator read and appended to a datafile with their index entries, as an import does
// (bench/import.sh ris times the whole litdex-cli import); the readers alone, and on files of
// more and more byte-order marks; and the writers over a full datafile.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "corpus.h"
#include "data/datafile.h"
#include "data/load_save.h"
#include "data/record_index.h"
#include "export/record_writer.h"
#include "import/citation_import.h"
#include "import/interchange.h"

namespace litdex {
namespace {

using bench::CorpusDirectory;

// A source made once per run by litdex-cli: `words` are its arguments before the output path.
const std::string& Source(const std::string& name, const std::string& words) {
  static std::map<std::string, std::string> made;
  auto it = made.find(name);
  if (it == made.end()) {
    const std::string path = CorpusDirectory() + name;
    const std::string command = std::string(LITDEX_CLI) + " " + words + " " + path;
    if (std::system(command.c_str()) != 0) std::abort();
    io::File file;
    if (!file.Open(path, io::File::Mode::kReadOnly)) std::abort();
    std::string bytes(static_cast<size_t>(file.Size()), '\0');
    if (!file.Read(bytes.data(), bytes.size())) std::abort();
    it = made.emplace(name, std::move(bytes)).first;
  }
  return it->second;
}

const std::string& RisSource() { return Source("corpus.ris", "make-corpus ris 10000"); }

// The import as the program and litdex-cli run it: each record appended to the datafile through
// the importers' target, which puts the entries into the index at the end.
void BM_ImportRis(benchmark::State& state) {
  const std::string& ris = RisSource();
  for (auto _ : state) {
    Settings settings = DefaultSettings(CorpusDirectory());
    CurrentDatafile datafile(settings);
    if (!CreateDatafile(datafile, CorpusDirectory(), "imported")) std::abort();
    RecordIndex index;
    ImportTarget target(datafile, index);
    TargetSink::Options options;
    options.heldOpen = true;
    options.keepNumber = true;
    TargetSink sink(target, options);
    const ImportReport report = ImportCitations(InterchangeFormat::kRis, ris, sink, nullptr);
    target.Flush();
    if (report.taken != 10000 || !CloseDatafile(datafile) || index.Count() != 10000) std::abort();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ris.size()));
}
BENCHMARK(BM_ImportRis)->Unit(benchmark::kMillisecond);

template <InterchangeFormat kFormat>
void BM_Read(benchmark::State& state, const std::string& source) {
  for (auto _ : state) {
    int records = 0;
    ReadInterchange(kFormat, source, [&records](const LitRecord& r, int) {
      benchmark::DoNotOptimize(r.authors[0]);
      return ++records > 0;
    });
    if (records == 0) std::abort();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
}

void BM_ReadRis(benchmark::State& state) { BM_Read<InterchangeFormat::kRis>(state, RisSource()); }
BENCHMARK(BM_ReadRis)->Unit(benchmark::kMillisecond);

void BM_ReadBibtex(benchmark::State& state) {
  BM_Read<InterchangeFormat::kBibtex>(
      state, Source("corpus.bib", "export bibtex " + CorpusDirectory() + "corpus.lxf -o"));
}
BENCHMARK(BM_ReadBibtex)->Unit(benchmark::kMillisecond);

// Byte-order marks, `n` in a row and then one at the start of each of `n` records, as in a file
// joined from `n` exports: the time per byte stays the same at every size (the complexity fit
// says whether it does).
void BM_ReadMarks(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  std::string source;
  for (size_t i = 0; i < n; ++i) source += "\xEF\xBB\xBF";
  for (size_t i = 0; i < n; ++i) source += "\xEF\xBB\xBFTY  - JOUR\nTI  - T\nER  - \n";
  BM_Read<InterchangeFormat::kRis>(state, source);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadMarks)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Each writer over the full corpus datafile (16,380 records).
void BM_Write(benchmark::State& state) {
  const auto format = static_cast<ExportFormat>(state.range(0));
  Settings settings = DefaultSettings(CorpusDirectory());
  CurrentDatafile datafile(settings);
  datafile.Name(CorpusDirectory(), "corpus");
  RecordIndex index;
  NoProgress progress;
  if (!LoadDatafile(datafile, index, progress) || !OpenDatafile(datafile)) std::abort();
  std::vector<LitRecord> records(static_cast<size_t>(index.Count()));
  for (int i = 0; i < index.Count(); ++i) {
    if (!ReadRecord(datafile.file, index.At(i).position, records[i])) std::abort();
  }
  CloseDatafile(datafile);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = ExportRecords(format, records);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Write)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("ris|bibtex|csl")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace litdex
