// doubles and replace: the maintenance tools from a shell, with the backup the program makes.

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "cli/console.h"
#include "data/io.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "data/settings.h"
#include "tools/backup.h"
#include "tools/doubles.h"
#include "tools/find_replace.h"

namespace litdex::cli {
namespace {

// Pairs a name from the command line with the flag it sets, as a pointer to member, so ParseFields
// needs no branch per field.
struct NamedFields {
  const char* name;
  bool ReplaceFields::*flag;
};

constexpr NamedFields kFieldNames[] = {
    {"author", &ReplaceFields::author},     {"year", &ReplaceFields::year},
    {"title", &ReplaceFields::title},       {"journal", &ReplaceFields::journal},
    {"keywords", &ReplaceFields::keywords}, {"number", &ReplaceFields::number},
    {"abstract", &ReplaceFields::abstract}};

// "author,title" into the field flags; false (after a message) for an unknown name.
bool ParseFields(const std::string& list, ReplaceFields& fields) {
  std::istringstream names(list);
  std::string name;
  while (std::getline(names, name, ',')) {
    bool known = false;
    for (const NamedFields& f : kFieldNames) {
      if (name == f.name) fields.*f.flag = known = true;
    }
    if (!known) {
      UsageError("unknown field \"" + name +
                 "\" (author, year, title, journal, keywords, number, abstract)");
      return false;
    }
  }
  if (!fields.Any()) {
    UsageError("--fields names no field");
    return false;
  }
  return true;
}

// A text argument as the program's bytes; false (after a message) when it cannot be one.
bool TextArgument(const std::string& utf8, const char* what, const char* as, std::string& bytes) {
  const std::optional<std::string> given = ArgumentText(utf8, std::string(what) + " text", as);
  if (!given) {
    std::cerr << "litdex-cli: the " << what << " text holds a character that Windows-1252 has no "
              << "letter for, not even a near one\n";
    return false;
  }
  bytes = *given;
  if (bytes.size() > kReplaceTextLimit) {
    std::cerr << "litdex-cli: the " << what << " text is longer than " << kReplaceTextLimit
              << " characters\n";
    return false;
  }
  return true;
}

// Takes the write lock of the datafile at `path`, as replace and the save after doubles open it
// for writing: before the backup, so that a refusal leaves none behind, and for the whole run, so
// that no other writer's records are lost by it. (Its directory needs no asking: the backup is
// made in it through a temporary file too, and fails before anything is left.) False after a
// message naming the file.
bool TakeWriteLock(DatafileLock& lock, const std::string& path) {
  if (lock.Take(path, DatafileLock::Missing::kRefused)) return true;
  ReportFailure();
  return false;
}

// One record of a pair of doubles: position, authors, year and title, tab-separated.
std::string PairHalf(int position, const LitRecord& record) {
  return std::to_string(position) + "\t" + EscapedText(GetField(record, Field::kAuthors)) + "\t" +
         EscapedText(GetField(record, Field::kYear)) + "\t" +
         EscapedText(GetField(record, Field::kTitle));
}

}  // namespace

int RunDoubles(const Arguments& args) {
  const bool dryRun = args.Flag("dry-run");
  const bool ignoreTitle = args.Flag("ignore-title");
  if (ignoreTitle && args.Flag("title"))
    return UsageError("--title and --ignore-title exclude each other");
  Settings settings = DefaultSettings("./");
  CurrentDatafile datafile(settings);
  if (const auto status = NameDatafile(args.positional[0], datafile)) return *status;
  RecordIndex index;
  NoProgress progress;
  DatafileLock lock;
  if (!dryRun && io::Exists(datafile.FullName()) && !TakeWriteLock(lock, datafile.FullName())) {
    return kExitFailed;
  }
  // A partly read datafile is never written back: the unread records would be lost.
  // The scan only reads; the save writes through its own temporary file.
  if (!LoadDatafile(datafile, index, progress, DatafileAccess::kReadOnly) ||
      !OpenDatafile(datafile, DatafileAccess::kReadOnly)) {
    return kExitFailed;
  }
  DoublesRun run;
  run.options.title = args.Flag("title");
  run.options.abstract = args.Flag("abstract");
  run.options.number = args.Flag("number");
  // Imported books hold the publisher where an article holds the journal: two works of one
  // author agree on it, so from a shell a pair whose titles differ goes only when asked.
  int titlesDiffer = 0;
  run.ask = [&](const LitRecord& first, const LitRecord& second) {
    if (ignoreTitle || GetField(first, Field::kTitle) == GetField(second, Field::kTitle)) {
      return kDeleteSecond;
    }
    ++titlesDiffer;
    return kKeepBoth;
  };
  std::vector<std::string> pairs;  // the record kept, then the one erased
  run.erasedPair = [&pairs](int kept, const LitRecord& keptRecord, int erased,
                            const LitRecord& erasedRecord) {
    pairs.push_back(PairHalf(kept, keptRecord) + "\t" + PairHalf(erased, erasedRecord));
  };
  auto first = std::make_unique<LitRecord>();
  auto second = std::make_unique<LitRecord>();
  const ScanEnd end = EraseDoubles(datafile.file, index, *first, *second, progress, run);
  CloseDatafile(datafile);
  if (end != ScanEnd::kComplete) return kExitFailed;
  if (dryRun) {
    for (const std::string& pair : pairs) std::cout << pair << '\n';
  } else if (run.erased > 0 &&
             (!BackUpDatafile(datafile.FullName()) || !SaveDatafile(datafile, index, progress))) {
    return kExitFailed;
  } else {
    for (const std::string& pair : pairs) std::cerr << pair << '\n';
  }
  if (titlesDiffer > 0) {
    std::cerr << titlesDiffer << (titlesDiffer == 1 ? " pair" : " pairs")
              << " with different titles kept (--ignore-title erases them)\n";
  }
  std::cerr << run.erased << (dryRun ? " doubles would be erased\n" : " doubles erased\n");
  return kExitOk;
}

int RunReplace(const Arguments& args) {
  ReplaceRun run;
  const auto fields = args.Option("fields");
  if (!fields) return UsageError("--fields is needed");
  if (!ParseFields(*fields, run.request.fields) ||
      !TextArgument(args.positional[1], "find", "searched", run.request.find) ||
      !TextArgument(args.positional[2], "replacement", "stored", run.request.replacement)) {
    return kExitUsage;
  }
  if (run.request.find.empty()) return UsageError("the find text is empty");
  run.request.ignoreCase = args.Flag("ignore-case");
  run.write = !args.Flag("dry-run");
  Settings settings = DefaultSettings("./");
  CurrentDatafile datafile(settings);
  if (const auto status = NameDatafile(args.positional[0], datafile)) return *status;
  // Written in place. One that is not there is told by the open, as every subcommand tells it.
  DatafileLock lock;
  if (run.write && io::Exists(datafile.FullName()) && !TakeWriteLock(lock, datafile.FullName())) {
    return kExitFailed;
  }
  if (!OpenDatafile(datafile, run.write ? DatafileAccess::kReadWrite : DatafileAccess::kReadOnly)) {
    return kExitFailed;
  }
  if (run.write && !BackUpDatafile(datafile.FullName())) {
    CloseDatafile(datafile);
    return kExitFailed;
  }
  auto record = std::make_unique<LitRecord>();
  NoProgress progress;
  const ReplaceEnd end = FindAndReplace(datafile.file, *record, progress, run);
  const bool closed = CloseDatafile(datafile);
  if (end != ReplaceEnd::kComplete || !closed) return kExitFailed;
  std::cerr << run.replacements
            << (run.write ? " replacements made\n" : " replacements would be made\n");
  return kExitOk;
}

}  // namespace litdex::cli
