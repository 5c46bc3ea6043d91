// list, dump, from-tsv and compact: datafiles seen and rewritten from a shell.

#include <functional>
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/record_table.h"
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
  // Members are constructed in the order they are declared, so settings must stay above the
  // datafile built from it.
  Settings settings = DefaultSettings("./");
  CurrentDatafile datafile{settings};
  RecordIndex index;
};

void PrintTsvLine(const std::string& line) { std::cout << line << '\n'; }

// Reads the listed records in list order, each handed to `take` while standard output takes what
// it prints; false after the report of a record that could not be read or a failed close.
bool EachListedRecord(NamedDatafile& named,
                      const std::function<void(const IndexEntry&, const LitRecord&)>& take) {
  // A failed open returns before any record is taken, with nothing to close.
  if (!OpenDatafile(named.datafile, DatafileAccess::kReadOnly)) return false;
  auto record = std::make_unique<LitRecord>();
  // A failed standard output ends the loop early but doesn't make the result false. The file is
  // still closed, and the stream keeps its failed state for whoever tests it next.
  for (int i = 0; i < named.index.Count() && std::cout; ++i) {
    // i counts places in the list, while position is the record's place in the file, so the reads
    // may jump about. One buffer serves all the reads: take must finish with the record before it
    // returns, because the next read overwrites it.
    ReadRecord(named.datafile.file, named.index.At(i).position, *record);
    if (CheckIO(72, 63)) {
      CloseDatafile(named.datafile);
      return false;
    }
    take(named.index.At(i), *record);
  }
  return CloseDatafile(named.datafile);
}

}  // namespace

// The load fills the index, and lines are printed from that alone. tsv and json then open the
// datafile a second time to fetch the whole records.
int RunList(const Arguments& args) {
  const auto form = TableFormOption(args.Option("output"));
  // A bad form makes the encoding empty too, so the one test below covers both options, and
  // reading *form after it is valid.
  const auto encoding =
      form ? EncodingOption(args.Option("encoding"), TextEncoding::kUtf8) : std::nullopt;
  if (!encoding) return kExitUsage;
  if (*form != TableForm::kLines && *encoding != TextEncoding::kUtf8) {
    return UsageError("tsv and json are written in UTF-8 only");
  }
  NamedDatafile named;
  if (const auto status = NameDatafile(args.positional[0], named.datafile)) return *status;
  NoProgress progress;
  const bool complete =
      LoadDatafile(named.datafile, named.index, progress, DatafileAccess::kReadOnly);
  // A load that stopped partway still lists the entries it got. The exit status at the end then
  // tells that the list is incomplete.
  if (!complete && named.index.Count() == 0) return kExitFailed;
  RecordTable table(std::cout, *form, *encoding, false);
  // An empty index skips the second open. The other branch then loops zero times, and End alone
  // writes what a list without rows needs.
  if (table.NeedsRecords() && named.index.Count() > 0) {
    const bool read = EachListedRecord(
        named, [&table](const IndexEntry& entry, const LitRecord& r) { table.Row("", entry, &r); });
    // Returning before End leaves the table cut short, so JSON that broke off can't pass for a
    // whole array.
    if (!read) return kExitFailed;
  } else {
    for (int i = 0; i < named.index.Count() && std::cout; ++i) {
      table.Row("", named.index.At(i), nullptr);
    }
  }
  table.End();
  return complete ? kExitOk : kExitFailed;
}

// Records go out in file order straight from the datafile, with no index loaded, so the dump isn't
// bound to what the record list can hold.
int RunDump(const Arguments& args) {
  const auto encoding = EncodingOption(args.Option("encoding"), TextEncoding::kUtf8);
  if (!encoding) return kExitUsage;
  NamedDatafile named;
  if (const auto status = NameDatafile(args.positional[0], named.datafile)) return *status;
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
    // The read is checked before the record pointer is used. Rows already printed stay printed,
    // and the exit status tells that the dump is incomplete.
    if (CheckIO(72, 63)) {
      CloseDatafile(named.datafile);
      return kExitFailed;
    }
    PrintTsvLine(TsvLine(*record, *encoding));
  }
  return CloseDatafile(named.datafile) ? kExitOk : kExitFailed;
}

int RunFromTsv(const Arguments& args) {
  const auto encoding = EncodingOption(args.Option("encoding"), TextEncoding::kUtf8);
  if (!encoding) return kExitUsage;
  const std::string& in = args.positional[0];
  NamedDatafile named;
  if (const auto status = NameNewDatafile(args.positional[1], named.datafile)) return *status;
  const std::string out = named.datafile.FullName();
  if (io::Exists(out) && !args.Flag("force")) {
    std::cerr << "litdex-cli: " << out << ": File exists; use --force to replace it\n";
    return kExitFailed;
  }
  // All of the input is read and checked before OUT is touched.
  io::TextReader reader;
  if (!(in == "-" ? reader.OpenStandardInput() : reader.Open(in))) {
    ReportFailure();
    return kExitFailed;
  }
  // All parsed records stay in memory until the last line has passed, so a bad line near the end
  // costs no existing datafile. The memory needed grows with the input.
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
    const auto record = ParseTsvLine(line, problem, *encoding);
    if (!record) {
      std::cerr << "litdex-cli: " << in << ":" << lineNumber << ": " << problem << "\n";
      return kExitFailed;
    }
    records.push_back(*record);
  }
  // ReadLine gives false both at the end of the input and on a failed read. This check tells the
  // two apart, so a broken read isn't taken for a short but whole file.
  if (ReportFailure()) return kExitFailed;
  reader.Close();
  // Any error from closing the input is taken and dropped here: the lines are already in memory,
  // and the checks of the writes below should see their own errors.
  io::TakeError();
  // Not even the header: this is no output of dump (a truncated pipe, a wrong file).
  if (lineNumber == 0) {
    std::cerr << "litdex-cli: " << in << " is empty; expected the header line of dump\n";
    return kExitFailed;
  }
  // Input of a header alone gets here with no records: the loop writes nothing and the replacement
  // is committed without any.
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

// The default encoding comes from FormattedEncoding, not UTF-8 as in the other subcommands here.
// Records are formatted in list order, since EachListedRecord follows the index.
int RunFormat(const Arguments& args) {
  const auto encoding = EncodingOption(args.Option("encoding"), FormattedEncoding());
  if (!encoding) return kExitUsage;
  std::string outputTemplate;
  if (!OutputTemplate(args.Option("template"), outputTemplate)) return kExitUsage;
  NamedDatafile named;
  if (const auto status = NameDatafile(args.positional[0], named.datafile)) return *status;
  NoProgress progress;
  // Unlike list, this prints nothing after a partial load: formatted text has no mark that would
  // show records are absent.
  if (!LoadDatafile(named.datafile, named.index, progress, DatafileAccess::kReadOnly)) {
    return kExitFailed;
  }
  const bool read = EachListedRecord(named, [&](const IndexEntry&, const LitRecord& record) {
    std::cout << Encoded(FormatRecord(record, outputTemplate), *encoding);
  });
  return read ? kExitOk : kExitFailed;
}

// There is no compacting step of its own here: the datafile is loaded into an index and saved
// again from it. The lock is declared in the function's own scope, so it outlives both steps.
int RunCompact(const Arguments& args) {
  NamedDatafile named;
  if (const auto status = NameDatafile(args.positional[0], named.datafile)) return *status;
  NoProgress progress;
  // No other writer may add records between the load and the save: they would be lost.
  DatafileLock lock;
  if (!lock.Take(named.datafile.FullName(), DatafileLock::Missing::kRefused)) {
    ReportFailure();
    return kExitFailed;
  }
  // A partly read datafile is never written back: the unread records would be lost.
  if (!LoadDatafile(named.datafile, named.index, progress)) return kExitFailed;
  return SaveDatafile(named.datafile, named.index, progress) ? kExitOk : kExitFailed;
}

}  // namespace litdex::cli
