// import and merge: records of MEDLINE and DSI downloads and of other datafiles appended to a
// datafile from a shell, through the program's own readers and append.

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/console.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/settings_file.h"
#include "import/citation_import.h"
#include "import/dsi.h"
#include "import/import_checks.h"
#include "import/medline.h"
#include "import/merge.h"

namespace litdex::cli {
namespace {

// INTO.lxf made current as the program makes a datafile current, created when missing.
struct Into {
  DatafileLock lock;  // held until the import has ended, and left after the clean-up below
  Settings settings = DefaultSettings("./");
  CurrentDatafile datafile{settings};
  RecordIndex index;
  bool created = false;
  bool succeeded = false;

  // A datafile made for an import that failed before it took a record is not left behind.
  ~Into() {
    if (created && !succeeded && io::FileSize(datafile.FullName()) == 0) {
      io::Erase(datafile.FullName());
      io::TakeError();
    }
  }
};

// Opens SOURCE for reading ("-" is standard input), so that one that cannot be read is told
// before INTO is touched; false after the message.
bool OpenSource(const std::string& source, io::File& file) {
  if (source == "-" ? file.OpenStandardInput() : file.Open(source, io::File::Mode::kReadOnly)) {
    return true;
  }
  ReportFailure();
  return false;
}

// Checks SOURCE against INTO (named already) as the import command does, creates INTO when it is
// missing and loads its index. Gives the exit status when it cannot go on.
std::optional<int> Prepare(const std::string& source, const io::File* opened, Into& into) {
  const std::string into_ = into.datafile.FullName();
  if (opened && source == "-") {
    if (opened->Identity().SameFile(io::IdentityOf(into_))) {
      return UsageError("standard input is " + into_ + " itself");
    }
  } else if (!CheckNotIntoItself(source, into_)) {
    return kExitUsage;
  }
  const bool existed = io::Exists(into_);
  const SplitName name = SplitPath(into_);
  if (!existed && !CheckSettingsName(name.directory, name.baseName)) return kExitFailed;
  // Another import into the same file waits until this one has ended: each appends to all the
  // records the other left.
  if (!into.lock.Take(into_, DatafileLock::Missing::kCreated)) {
    ReportFailure();
    return kExitFailed;
  }
  into.created = !existed;
  NoProgress progress;
  if (!LoadDatafile(into.datafile, into.index, progress)) return kExitFailed;
  return std::nullopt;
}

// The whole of an open text, for the readers that take it at once.
bool ReadWhole(io::File& file, std::string& bytes) {
  constexpr size_t kChunk = 1 << 16;
  for (;;) {
    const size_t old = bytes.size();
    bytes.resize(old + kChunk);
    size_t got = 0;
    const bool read = file.ReadSome(bytes.data() + old, kChunk, got);
    bytes.resize(old + got);
    if (!read) return !ReportFailure();
    if (got < kChunk) return true;
  }
}

int Finish(Into& into, ImportTarget& target, bool failed) {
  target.Flush();
  std::cerr << target.Count() << " records imported\n";
  into.succeeded = !failed;
  return failed ? kExitFailed : kExitOk;
}

// "5,2,9" or "0-3,7": positions from 0, at most 65535; nullopt when malformed.
std::optional<std::vector<uint16_t>> ParsePositions(const std::string& text) {
  std::vector<uint16_t> positions;
  const auto number = [](const std::string& t) -> std::optional<long> {
    if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != t.npos) return {};
    const long n = std::stol(t);
    if (n > 65535) return {};
    return n;
  };
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == text.npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    const size_t dash = item.find('-');
    const auto from = number(item.substr(0, dash));
    const auto to = dash == item.npos ? from : number(item.substr(dash + 1));
    if (!from || !to || *to < *from) return {};
    for (long p = *from; p <= *to; ++p) positions.push_back(static_cast<uint16_t>(p));
    start = end + 1;
  }
  // As the selection dialog hands them over: ascending, each once.
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  return positions;
}

// The citation format an import kind names; none for the two download kinds.
std::optional<InterchangeFormat> CitationFormat(const std::string& kind) {
  if (kind == "pubmed") return InterchangeFormat::kPubmed;
  if (kind == "ris") return InterchangeFormat::kRis;
  if (kind == "bibtex") return InterchangeFormat::kBibtex;
  return std::nullopt;
}

}  // namespace

int RunImport(const Arguments& args) {
  const std::string& kind = args.positional[0];
  const std::optional<InterchangeFormat> citations = CitationFormat(kind);
  if (kind != "medline" && kind != "dsi" && !citations) {
    return UsageError(kind +
                      ": not a kind of file to import (medline, dsi, pubmed, ris or bibtex)");
  }
  const std::string& source = args.positional[1];
  Into into;
  if (const auto status = NameNewDatafile(args.positional[2], into.datafile)) return *status;
  io::File file;
  if (!OpenSource(source, file)) return kExitFailed;
  std::string bytes;
  if (citations && !ReadWhole(file, bytes)) return kExitFailed;
  if (const auto status = Prepare(source, &file, into)) return *status;
  ImportTarget target(into.datafile, into.index);
  TargetSink::Options options;
  options.heldOpen = kind == "medline" || citations;
  options.keepNumber = citations.has_value();
  TargetSink sink(target, options);
  if (citations) {
    if (!OpenDatafile(into.datafile)) return kExitFailed;
    const ImportReport report = ImportCitations(*citations, bytes, sink, nullptr);
    const bool closed = CloseDatafile(into.datafile);
    for (const std::string& line : report.Lines())
      std::cerr << source << ":" << line.substr(5) << "\n";
    target.Flush();
    std::cerr << report.Summary() << "\n";
    into.succeeded = !sink.Failed() && closed;
    return into.succeeded ? kExitOk : kExitFailed;
  }
  int readError = 0;
  bool closed = true;
  if (kind == "medline") {
    if (!OpenDatafile(into.datafile)) return kExitFailed;
    ReadMedline(FileBlocks(file, &readError), sink);
    closed = CloseDatafile(into.datafile);
  } else {
    ReadDsi(FileBlocks(file, &readError), sink);
  }
  // The program reads a download cut by a read error as a shorter one; here it is a failure.
  if (readError != 0) {
    io::SetError(readError);
    ReportFailure();
  }
  return Finish(into, target, sink.Failed() || !closed || readError != 0);
}

int RunMerge(const Arguments& args) {
  std::optional<std::vector<uint16_t>> positions;
  if (const auto records = args.Option("records")) {
    positions = ParsePositions(*records);
    if (!positions) {
      return UsageError("--records " + *records +
                        ": not a list of positions (N,M-K,... counted from 0)");
    }
  }
  const std::string& source = args.positional[0];
  Into into;
  if (const auto status = NameNewDatafile(args.positional[1], into.datafile)) return *status;
  if (const auto status = RefusedAsDatafile(source)) return *status;
  // One that cannot be read is told as import tells it, before INTO is made.
  if (io::File file; !OpenSource(source, file)) return kExitFailed;
  if (positions && !positions->empty()) {
    const int64_t size = io::FileSize(source);
    const int64_t count = size < 0 ? 0 : size / static_cast<int64_t>(kRecordSize);
    if (positions->back() >= count) {
      return UsageError(source + " has no record at position " + std::to_string(positions->back()) +
                        " (it holds " + std::to_string(count) + ")");
    }
  }
  if (const auto status = Prepare(source, nullptr, into)) return *status;
  ImportTarget target(into.datafile, into.index);
  MergeObserver observer;
  bool merged = false;
  if (!positions) {
    merged = MergeAll(source, target, observer);
  } else {
    SelectionsFile selections;
    merged = WriteSelections(selections.Path(), *positions) &&
             MergeSelected(source, selections.Path(), target, observer);
  }
  return Finish(into, target, !merged);
}

}  // namespace litdex::cli
