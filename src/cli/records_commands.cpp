// list, dump, from-tsv and compact: datafiles seen and rewritten from a shell.

#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/tsv.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/settings_file.h"
#include "data/text_codec.h"
#include "records/format_record.h"

namespace litdex::cli {
namespace {

// A datafile named on the command line, made current as the program would.
struct NamedDatafile {
  Settings settings = DefaultSettings("./");
  CurrentDatafile datafile{settings};
  RecordIndex index;
};

void PrintTsvLine(const std::string& line) { std::cout << line << '\n'; }

}  // namespace

int RunList(const Arguments& args) {
  NamedDatafile named;
  if (!NameDatafile(args.positional[0], named.datafile)) return kExitUsage;
  NoProgress progress;
  const bool complete =
      LoadDatafile(named.datafile, named.index, progress, DatafileAccess::kReadOnly);
  for (int i = 0; i < named.index.Count() && std::cout; ++i) {
    const IndexEntry& e = named.index.At(i);
    std::cout << e.position << '\t' << e.number << '\t' << EscapedText(e.Key()) << '\n';
  }
  return complete ? kExitOk : kExitFailed;
}

int RunDump(const Arguments& args) {
  NamedDatafile named;
  if (!NameDatafile(args.positional[0], named.datafile)) return kExitUsage;
  if (!OpenDatafile(named.datafile, DatafileAccess::kReadOnly)) return kExitFailed;
  const int count = RecordCount(named.datafile.file);
  if (CheckIO(42, 1)) {
    CloseDatafile(named.datafile);
    return kExitFailed;
  }
  PrintTsvLine(TsvHeader());
  RecordStream stream(named.datafile.file, 0, count);
  for (int i = 0; i < count && std::cout; ++i) {
    const LitRecord* record = stream.Next();
    if (CheckIO(72, 63)) {
      CloseDatafile(named.datafile);
      return kExitFailed;
    }
    PrintTsvLine(TsvLine(*record));
  }
  return CloseDatafile(named.datafile) ? kExitOk : kExitFailed;
}

int RunFromTsv(const Arguments& args) {
  const std::string& in = args.positional[0];
  NamedDatafile named;
  if (!NameDatafile(args.positional[1], named.datafile)) return kExitUsage;
  const std::string out = named.datafile.FullName();
  if (io::Exists(out) && !args.Flag("force")) {
    std::cerr << "litdex-cli: " << out << " exists; use --force to replace it\n";
    return kExitFailed;
  }
  // All of the input is read and checked before OUT is touched.
  io::TextReader reader;
  if (!reader.Open(in)) {
    std::cerr << "litdex-cli: cannot read " << in << " (I/O error " << io::TakeError() << ")\n";
    return kExitFailed;
  }
  std::vector<LitRecord> records;
  std::string line;
  int lineNumber = 0;
  while (reader.ReadLine(line)) {
    ++lineNumber;
    if (lineNumber == 1) {
      if (line != TsvHeader()) {
        std::cerr << "litdex-cli: " << in << ":1: expected the header line of dump\n";
        return kExitFailed;
      }
      continue;
    }
    std::string problem;
    const auto record = ParseTsvLine(line, problem);
    if (!record) {
      std::cerr << "litdex-cli: " << in << ":" << lineNumber << ": " << problem << "\n";
      return kExitFailed;
    }
    records.push_back(*record);
  }
  if (const int error = io::TakeError()) {
    std::cerr << "litdex-cli: reading " << in << " failed (I/O error " << error << ")\n";
    return kExitFailed;
  }
  reader.Close();
  io::TakeError();
  // Not even the header: this is no output of dump (a truncated pipe, a wrong file).
  if (lineNumber == 0) {
    std::cerr << "litdex-cli: " << in << " is empty; expected the header line of dump\n";
    return kExitFailed;
  }
  DatafileReplacement replacement;
  if (!replacement.Begin(out)) return kExitFailed;
  for (size_t i = 0; i < records.size(); ++i) {
    WriteRecord(replacement.Temporary(), static_cast<int>(i), records[i]);
    if (CheckIO(74, 79)) {
      replacement.Discard();
      return kExitFailed;
    }
  }
  return replacement.Commit() ? kExitOk : kExitFailed;
}

int RunFormat(const Arguments& args) {
  NamedDatafile named;
  if (!NameDatafile(args.positional[0], named.datafile)) return kExitUsage;
  std::string outputTemplate;
  if (!OutputTemplate(args.Option("template"), outputTemplate)) return kExitUsage;
  NoProgress progress;
  if (!LoadDatafile(named.datafile, named.index, progress, DatafileAccess::kReadOnly)) {
    return kExitFailed;
  }
  if (!OpenDatafile(named.datafile, DatafileAccess::kReadOnly)) return kExitFailed;
  auto record = std::make_unique<LitRecord>();
  for (int i = 0; i < named.index.Count() && std::cout; ++i) {
    ReadRecord(named.datafile.file, named.index.At(i).position, *record);
    if (CheckIO(72, 63)) {
      CloseDatafile(named.datafile);
      return kExitFailed;
    }
    std::cout << FormatRecord(*record, outputTemplate);
  }
  return CloseDatafile(named.datafile) ? kExitOk : kExitFailed;
}

int RunCompact(const Arguments& args) {
  NamedDatafile named;
  if (!NameDatafile(args.positional[0], named.datafile)) return kExitUsage;
  NoProgress progress;
  // No other writer may add records between the load and the save: they would be lost.
  DatafileLock lock;
  if (!lock.Take(named.datafile.FullName(), DatafileLock::Missing::kRefused)) {
    CheckIO(42, 1);
    return kExitFailed;
  }
  // A partly read datafile is never written back: the unread records would be lost.
  if (!LoadDatafile(named.datafile, named.index, progress)) return kExitFailed;
  return SaveDatafile(named.datafile, named.index, progress) ? kExitOk : kExitFailed;
}

}  // namespace litdex::cli
