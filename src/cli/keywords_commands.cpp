// keywords and index: a keyword list made from a datafile, and the keyword index, from a shell.

#include <iostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "data/io.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/text_codec.h"
#include "keywords/index_list.h"
#include "keywords/keyword_file.h"
#include "keywords/make_list.h"

namespace litdex::cli {
namespace {

struct LoadedDatafile {
  Settings settings = DefaultSettings("./");
  CurrentDatafile datafile{settings};
  RecordIndex index;
};

// Names a "NAME.kwl" argument as the keyword file in the settings; false (after a message) when
// the name does not end in ".kwl".
bool NameKeywordFile(const std::string& argument, Settings& settings) {
  const auto name = SplitFileArgument(argument, kKeywordFileExtension, "keyword file");
  if (!name) return false;
  settings.keywordFileDirectory.Set(name->directory);
  settings.keywordFileName.Set(name->baseName);
  return true;
}

bool RefusedAsExisting(const std::string& path, const Arguments& args) {
  if (!io::Exists(path) || args.Flag("force")) return false;
  std::cerr << "litdex-cli: " << path << ": File exists; use --force to replace it\n";
  return true;
}

}  // namespace

int RunKeywords(const Arguments& args) {
  LoadedDatafile loaded;
  if (const auto status = NameDatafile(args.positional[0], loaded.datafile)) return *status;
  Settings out = DefaultSettings("./");
  if (!NameKeywordFile(args.positional[1], out)) return kExitUsage;
  const std::string outPath = ResolveName(out.keywordFileDirectory.Get() +
                                          out.keywordFileName.Get() + kKeywordFileExtension);
  if (RefusedAsInput(outPath, {loaded.datafile.FullName()}, "the datafile")) return kExitUsage;
  if (RefusedAsExisting(outPath, args)) return kExitFailed;
  NoProgress progress;
  // A partly read datafile would give a list that lacks keywords: no list is written from it.
  if (!LoadDatafile(loaded.datafile, loaded.index, progress, DatafileAccess::kReadOnly)) {
    return kExitFailed;
  }
  KeywordList list;
  const MakeListOutcome made =
      MakeKeywordList(loaded.datafile, loaded.index, list, progress, DatafileAccess::kReadOnly);
  if (made.status != MakeListOutcome::Status::kDone) return kExitFailed;
  CloseDatafile(loaded.datafile);
  if (list.Empty()) {
    std::cerr << "litdex-cli: " << MakeListReport(made.total, 0) << " " << outPath
              << " is not written\n";
    return kExitOk;
  }
  if (!SaveKeywordList(out, "./", list, nullptr)) return kExitFailed;
  std::cerr << "litdex-cli: " << Windows1252ToUtf8(MakeListReport(made.total, list.Count()))
            << "\n";
  return kExitOk;
}

int RunIndex(const Arguments& args) {
  LoadedDatafile loaded;
  if (const auto status = NameDatafile(args.positional[0], loaded.datafile)) return *status;
  if (!NameKeywordFile(args.positional[1], loaded.settings)) return kExitUsage;
  const std::string& outPath = args.positional[2];
  const bool toStandardOutput = outPath == "-";
  if (!toStandardOutput && RefusedAsExisting(outPath, args)) return kExitFailed;

  const std::string listPath =
      ResolveName(loaded.settings.keywordFileDirectory.Get() +
                  loaded.settings.keywordFileName.Get() + kKeywordFileExtension);
  // Not even --force writes the index over what it is made from.
  if (!toStandardOutput && RefusedAsInput(outPath, {loaded.datafile.FullName(), listPath},
                                          "the datafile or the keyword list")) {
    return kExitUsage;
  }
  const KeywordList list = LoadKeywordList(loaded.settings);
  // The program takes an unreadable keyword file for an empty list; asked for by name, it is
  // an error.
  if (loaded.settings.keywordFileName.Empty()) {
    std::cerr << "litdex-cli: " << listPath << ": " << io::FailureText(io::LastFailure()) << "\n";
    return kExitFailed;
  }
  NoProgress progress;
  // Each record is read once, to be loaded and matched on a few threads.
  KeywordHitCollector collector(list, KeywordHitCollector::Slots::kFilePosition);
  if (!LoadDatafileShared(loaded.datafile, loaded.index, collector, DatafileAccess::kReadOnly)) {
    return kExitFailed;
  }
  KeywordHits hits;
  if (collector.Finish(loaded.index, progress, false, hits) != IndexStatus::kDone) {
    return kExitFailed;
  }
  // Like the program, a record that cannot be read is reported and left out; the run then
  // counts as failed.
  const int status = hits.unreadRecords > 0 ? kExitFailed : kExitOk;
  if (toStandardOutput) {
    const IndexStatus written = WriteKeywordIndex(hits, list, progress, [](std::string_view b) {
      std::cout.write(b.data(), static_cast<std::streamsize>(b.size()));
      return static_cast<bool>(std::cout);
    });
    return written == IndexStatus::kDone ? status : kExitFailed;
  }
  IndexFileWriter writer;
  if (!writer.Begin(outPath)) return kExitFailed;
  if (WriteKeywordIndex(hits, list, progress, writer.Sink()) != IndexStatus::kDone) {
    writer.Discard();
    return kExitFailed;
  }
  return writer.Commit() ? status : kExitFailed;
}

}  // namespace litdex::cli
