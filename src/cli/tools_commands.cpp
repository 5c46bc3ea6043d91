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
      std::cerr << "litdex-cli: unknown field \"" << name
                << "\" (author, year, title, journal, keywords, number, abstract)\n";
      return false;
    }
  }
  if (!fields.Any()) {
    std::cerr << "litdex-cli: --fields names no field\n";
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
  const int error = io::TakeError();
  if (error == io::kLockViolation) {
    std::cerr << "litdex-cli: " << path << " is being changed by another program, which did not "
              << "finish in time\n";
  } else {
    std::cerr << "litdex-cli: cannot write " << path << " (I/O error " << error << ")\n";
  }
  return false;
}

}  // namespace

int RunDoubles(const Arguments& args) {
  Settings settings = DefaultSettings("./");
  CurrentDatafile datafile(settings);
  if (!NameDatafile(args.positional[0], datafile)) return kExitUsage;
  RecordIndex index;
  NoProgress progress;
  DatafileLock lock;
  if (io::Exists(datafile.FullName()) && !TakeWriteLock(lock, datafile.FullName())) {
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
  auto first = std::make_unique<LitRecord>();
  auto second = std::make_unique<LitRecord>();
  const ScanEnd end = EraseDoubles(datafile.file, index, *first, *second, progress, run);
  CloseDatafile(datafile);
  if (end != ScanEnd::kComplete) return kExitFailed;
  if (run.erased > 0 &&
      (!BackUpDatafile(datafile.FullName()) || !SaveDatafile(datafile, index, progress))) {
    return kExitFailed;
  }
  std::cerr << run.erased << " doubles erased\n";
  return kExitOk;
}

int RunReplace(const Arguments& args) {
  ReplaceRun run;
  const auto fields = args.Option("fields");
  if (!fields) {
    std::cerr << "litdex-cli: replace needs --fields\n";
    return kExitUsage;
  }
  if (!ParseFields(*fields, run.request.fields) ||
      !TextArgument(args.positional[1], "find", "searched", run.request.find) ||
      !TextArgument(args.positional[2], "replacement", "stored", run.request.replacement)) {
    return kExitUsage;
  }
  if (run.request.find.empty()) {
    std::cerr << "litdex-cli: the find text is empty\n";
    return kExitUsage;
  }
  run.request.ignoreCase = args.Flag("ignore-case");
  run.write = !args.Flag("dry-run");
  Settings settings = DefaultSettings("./");
  CurrentDatafile datafile(settings);
  if (!NameDatafile(args.positional[0], datafile)) return kExitUsage;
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
