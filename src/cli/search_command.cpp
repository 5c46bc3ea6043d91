// search: the search dialog's matching from a shell, with grep's exit convention.

#include <iostream>
#include <optional>
#include <vector>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/search_words.h"
#include "records/format_record.h"

namespace litdex::cli {
namespace {

constexpr int kMatched = 0;
constexpr int kNoneMatched = 1;
constexpr int kTrouble = 2;

struct SearchRequest {
  SearchWords words;
  bool count = false;
  bool format = false;
  std::optional<std::string> outputTemplate;
};

// The search words, then the options of the search's own outputs.
bool ParseSearch(const std::vector<std::string>& words, SearchRequest& request) {
  const OwnOptions own{{"--template"}, {"--count", "--format"}};
  if (!ParseSearchWords(words, "search", own, true, request.words)) return false;
  const SearchWords& w = request.words;
  if (w.help) return true;
  request.count = w.flags.count("--count") > 0;
  request.format = w.flags.count("--format") > 0;
  if (const auto it = w.values.find("--template"); it != w.values.end())
    request.outputTemplate = it->second;
  const auto usage = [](const char* problem) {
    std::cerr << "litdex-cli: search: " << problem << "\n";
    return false;
  };
  if (w.arguments.empty()) return usage("no datafile given");
  if (request.outputTemplate && !request.format) return usage("--template goes with --format");
  if (request.count && request.format) return usage("--count and --format exclude each other");
  return true;
}

// Prints the hits as the request asks, and counts them.
class HitPrinter {
 public:
  HitPrinter(const SearchRequest& request, std::string outputTemplate)
      : request_(request), template_(std::move(outputTemplate)) {}

  // `file` is empty for a single datafile.
  void Print(const std::string& file, const IndexEntry& entry, const LitRecord* record) {
    ++hits_;
    if (request_.count) return;
    if (request_.format) {
      std::cout << FormatRecord(*record, template_);
      return;
    }
    if (!file.empty()) std::cout << file << '\t';
    std::cout << entry.position << '\t' << entry.number << '\t' << EscapedText(entry.Key()) << '\n';
  }
  long Hits() const { return hits_; }

 private:
  const SearchRequest& request_;
  std::string template_;
  long hits_ = 0;
};

// Several datafiles: each in turn, every record of it, its hits in file order.
bool SearchWhole(const std::string& path, const SearchRequest& request, HitPrinter& printer) {
  RecordReader reader;
  if (!reader.Open(path)) return false;
  Found found;
  if (!ScanFile(reader.File(), 0, reader.Count(), request.words, request.format, found))
    return reader.Close(false);
  for (size_t k = 0; k < found.entries.size(); ++k) {
    printer.Print(path, found.entries[k], request.format ? &found.records[k] : nullptr);
  }
  return reader.Close(true);
}

}  // namespace

int RunSearch(const Command& command, const std::vector<std::string>& words) {
  SearchRequest request;
  if (!ParseSearch(words, request)) {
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
  for (const std::string& file : files) {
    Settings scratch = DefaultSettings("./");  // only the form of the name is checked here
    CurrentDatafile named(scratch);
    if (!NameDatafile(file, named)) return kTrouble;
  }
  HitPrinter printer(request, outputTemplate);
  bool readAll = true;
  if (files.size() == 1) {
    readAll = ForEachListed(files[0], request.words, request.format,
                            [&printer](const IndexEntry& entry, const LitRecord* record) {
                              printer.Print("", entry, record);
                            });
  } else {
    for (const std::string& file : files) {
      if (!(readAll = SearchWhole(file, request, printer))) break;
    }
  }
  if (request.count && readAll) std::cout << printer.Hits() << '\n';
  // Output that could not be written is told, and made a failure, by the dispatcher.
  if (!std::cout) return kTrouble;
  if (!readAll) return kTrouble;
  return printer.Hits() > 0 ? kMatched : kNoneMatched;
}

}  // namespace litdex::cli
