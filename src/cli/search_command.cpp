// search: the search dialog's matching from a shell, with grep's exit convention.

#include <iostream>
#include <optional>
#include <vector>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/record_table.h"
#include "cli/search_words.h"
#include "records/format_record.h"

namespace litdex::cli {
namespace {

// Usage errors and failed reads or writes share status 2, so a script can tell a search without
// hits (1) from one that didn't finish.
constexpr int kMatched = 0;
constexpr int kNoneMatched = 1;
constexpr int kTrouble = 2;

// outputTemplate is optional so that a template given as empty text still counts as given when the
// options are checked against each other.
struct SearchRequest {
  SearchWords words;
  bool count = false;
  bool format = false;
  std::optional<std::string> outputTemplate;
  TableForm form = TableForm::kLines;
  TextEncoding encoding = TextEncoding::kUtf8;
};

// The command table names options without dashes, while the parser compares whole words: "output"
// becomes "--output".
std::vector<std::string> LongNames(const std::vector<std::string>& names) {
  std::vector<std::string> options;
  for (const std::string& name : names) options.push_back("--" + name);
  return options;
}

// The option must be passed with its dashes, since that is how ParseSearchWords keys the values.
std::optional<std::string> Value(const SearchWords& w, const char* option) {
  const auto it = w.values.find(option);
  return it == w.values.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// The search words, then the options of the search's own outputs.
bool ParseSearch(const Command& command, const std::vector<std::string>& words,
                 SearchRequest& request) {
  // The dashed names are passed in so that the shared parser accepts them and files them under
  // values and flags. What they mean is settled below.
  const OwnOptions own{LongNames(command.valuedOptions), LongNames(command.flagOptions)};
  if (!ParseSearchWords(words, "search", own, true, request.words)) return false;
  const SearchWords& w = request.words;
  // Help ends the parsing early, so the checks below would complain of a datafile that the user
  // had no need to give.
  if (w.help) return true;
  request.count = w.flags.count("--count") > 0;
  request.format = w.flags.count("--format") > 0;
  request.outputTemplate = Value(w, "--template");
  const auto usage = [](const char* problem) {
    UsageError(problem);
    return false;
  };
  if (w.arguments.empty()) return usage("no datafile given");
  if (request.outputTemplate && !request.format) return usage("--template goes with --format");
  if (request.count && request.format) return usage("--count and --format exclude each other");
  const auto output = Value(w, "--output");
  // Even --output lines is refused here: the test is whether the option was given, not which form
  // it names.
  if (output && (request.count || request.format)) {
    return usage("--output goes with neither --count nor --format");
  }
  const auto form = TableFormOption(output);
  if (!form) return false;
  const auto encoding = EncodingOption(Value(w, "--encoding"),
                                       request.format ? FormattedEncoding() : TextEncoding::kUtf8);
  if (!encoding) return false;
  // --format can't fail this check although its default encoding may differ from UTF-8: --output
  // was refused beside it, so the form is still lines.
  if (*form != TableForm::kLines && *encoding != TextEncoding::kUtf8) {
    return usage("tsv and json are written in UTF-8 only");
  }
  request.form = *form;
  request.encoding = *encoding;
  return true;
}

// A datafile of more records than the program's record list holds: every record is searched,
// alone or beside others, and the user is told that the program itself lists fewer.
void WarnBeyondTheList(const std::string& path) {
  // The division drops an incomplete record at the end of the file. The count stays 64-bit, so a
  // very large file is compared without being narrowed to int.
  const int64_t records = io::FileSize(path) / static_cast<int64_t>(kRecordSize);
  if (records <= RecordIndex::kMaxEntries) return;
  std::cerr << "litdex-cli: " << path << ": " << records << " records, more than the "
            << RecordIndex::kMaxEntries << " of the record list: all are searched, those beyond "
            << "it after it, but the program lists only the first " << RecordIndex::kMaxEntries
            << "\n";
}

// Prints the hits as the request asks, and counts them.
class HitPrinter {
 public:
  // The request is kept by reference and must outlive the printer. The table is built even for
  // --count and --format, which is harmless because its header waits for the first row or End.
  HitPrinter(const SearchRequest& request, std::string outputTemplate, bool files)
      : request_(request),
        template_(std::move(outputTemplate)),
        table_(std::cout, request.form, request.encoding, files) {}

  // --count doesn't ask for whole records: ParseSearch refuses both --format and --output beside
  // it, which leaves the form at lines.
  bool NeedsRecords() const { return request_.format || table_.NeedsRecords(); }
  void Print(const std::string& file, const IndexEntry& entry, const LitRecord* record) {
    // Hits are counted before the output is chosen, because the exit status depends on the number
    // whatever is printed.
    ++hits_;
    if (request_.count) return;
    if (request_.format) {
      // The record is dereferenced without a test. This holds as long as callers fetch records
      // whenever NeedsRecords says so.
      std::cout << Encoded(FormatRecord(*record, template_), request_.encoding);
      return;
    }
    table_.Row(file, entry, record);
  }
  // Counts and formatted records have no header or closing bracket, so the table must stay
  // untouched for them.
  void End() {
    if (!request_.count && !request_.format) table_.End();
  }
  long Hits() const { return hits_; }

 private:
  const SearchRequest& request_;
  std::string template_;
  RecordTable table_;
  long hits_ = 0;
};

// Several datafiles: each in turn, every record of it, its hits in file order.
bool SearchWhole(const std::string& path, const SearchRequest& request, HitPrinter& printer) {
  RecordReader reader;
  if (!reader.Open(path)) return false;
  Found found;
  // The same answer decides whether the scan keeps records and whether they are read below, where
  // records[k] belongs to entries[k]. Nothing of a file is printed until its whole scan has
  // succeeded.
  const bool records = printer.NeedsRecords();
  if (!ScanFile(reader.File(), 0, reader.Count(), request.words, records, found))
    return reader.Close(false);
  for (size_t k = 0; k < found.entries.size(); ++k) {
    printer.Print(path, found.entries[k], records ? &found.records[k] : nullptr);
  }
  return reader.Close(true);
}

}  // namespace

int RunSearch(const Command& command, const std::vector<std::string>& words) {
  SearchRequest request;
  if (!ParseSearch(command, words, request)) {
    std::cerr << "usage: litdex-cli " << command.synopsis << "\n";
    return kTrouble;
  }
  if (request.words.help) {
    PrintHelp(command);
    return kMatched;
  }
  std::string outputTemplate;
  if (request.format && !OutputTemplate(request.outputTemplate, outputTemplate)) return kTrouble;
  const std::vector<std::string>& files = request.words.arguments;
  // All names are checked before the first search, so a refused third name doesn't leave the hits
  // of two files already printed.
  for (const std::string& file : files) {
    if (RefusedAsDatafile(file)) return kTrouble;
  }
  HitPrinter printer(request, outputTemplate, files.size() > 1);
  bool readAll = true;
  for (const std::string& file : files) {
    WarnBeyondTheList(file);
    // A single file gives its hits in record list order and without its name. With several, the
    // hits follow file order and all go into one table that names the file in its rows.
    if (files.size() == 1) {
      readAll = ForEachListed(file, request.words, printer.NeedsRecords(),
                              [&printer](const IndexEntry& entry, const LitRecord* record) {
                                printer.Print("", entry, record);
                              });
    } else {
      readAll = SearchWhole(file, request, printer);
    }
    // The first file that fails ends the search. Hits already printed stay, but the table isn't
    // ended and no count is given.
    if (!readAll) break;
  }
  if (readAll) printer.End();
  // The count is one total over all the files: hits of 2, 0 and 5 print 7.
  if (request.count && readAll) std::cout << printer.Hits() << '\n';
  // Output that could not be written is told, and made a failure, by the dispatcher.
  if (!std::cout) return kTrouble;
  if (!readAll) return kTrouble;
  return printer.Hits() > 0 ? kMatched : kNoneMatched;
}

}  // namespace litdex::cli
