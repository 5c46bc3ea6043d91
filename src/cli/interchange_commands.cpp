// export (and import) of today's citation formats: RIS, BibTeX, CSL JSON and PubMed's text.

#include <iostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/search_words.h"
#include "data/io.h"
#include "export/citation_keys.h"
#include "export/record_writer.h"

namespace litdex::cli {
namespace {

struct FormatName {
  const char* name;
  ExportFormat format;
};
constexpr FormatName kExportFormats[] = {{"ris", ExportFormat::kRis},
                                         {"bibtex", ExportFormat::kBibtex},
                                         {"csl-json", ExportFormat::kCslJson}};

// The exported text goes to standard output, or to a file that is replaced only once it is
// whole (so an export that fails half-way leaves an older file of that name as it was).
class ExportOutput {
 public:
  explicit ExportOutput(std::string path) : path_(std::move(path)) {}

  bool Begin() {
    if (path_.empty()) return true;
    if (!replacement_.Begin(path_, io::Replacement::Naming::kExtensionAdded)) return Failed();
    return true;
  }
  bool Add(const std::string& text) {
    if (path_.empty()) {
      std::cout << text;
      return static_cast<bool>(std::cout);  // the dispatcher tells of a lost output
    }
    buffer_ += text;
    if (buffer_.size() < (1u << 20)) return true;
    return Flush();
  }
  bool Finish() {
    if (path_.empty()) return static_cast<bool>(std::cout);
    if (!Flush() || !replacement_.Sync() || !replacement_.Close() || !replacement_.Rename())
      return Failed();
    return true;
  }

 private:
  bool Flush() {
    if (!replacement_.Temporary().Write(buffer_.data(), buffer_.size())) return Failed();
    buffer_.clear();
    return true;
  }
  bool Failed() {
    replacement_.Discard();
    ReportFailure();
    return false;
  }

  std::string path_;
  std::string buffer_;
  io::Replacement replacement_;
};

}  // namespace

int RunExport(const Command& command, const std::vector<std::string>& words) {
  SearchWords request;
  const auto usage = [&command](const std::string& problem) {
    if (!problem.empty()) UsageError(problem);
    std::cerr << "usage: litdex-cli " << command.synopsis << "\n";
    return kExitUsage;
  };
  if (!ParseSearchWords(words, "export", {{"-o", "--output"}, {}}, false, request))
    return usage("");
  if (request.help) {
    PrintHelp(command);
    return kExitOk;
  }
  if (request.arguments.size() != 2) return usage("a format and one datafile are needed");
  const FormatName* format = nullptr;
  for (const FormatName& f : kExportFormats) {
    if (request.arguments[0] == f.name) format = &f;
  }
  if (!format) return usage("unknown format " + request.arguments[0] + " (ris, bibtex, csl-json)");
  const std::string& path = request.arguments[1];
  if (const auto status = RefusedAsDatafile(path))
    return *status == kExitUsage ? usage("") : *status;
  std::string out;
  for (const char* option : {"-o", "--output"}) {
    if (const auto it = request.values.find(option); it != request.values.end()) out = it->second;
  }
  if (out == "-") out.clear();
  // An export over its own datafile would replace the user's records with text.
  if (!out.empty() && io::SameFile(out, path)) {
    return usage(out + " is the datafile itself");
  }

  // All the records first: a made citation key that another record's would collide with gets
  // a letter, whichever comes first in the file.
  std::vector<LitRecord> records;
  const bool read = ForEachListed(
      path, request, true,
      [&records](const IndexEntry&, const LitRecord* record) { records.push_back(*record); });
  if (!read) return kExitFailed;  // nothing is written, so an older file stays as it was
  ExportOutput output(out);
  if (!output.Begin()) return kExitFailed;
  const auto writer = MakeRecordWriter(format->format);
  const std::vector<std::string> keys = CitationKeys(records);
  bool written = output.Add(writer->Begin());
  for (size_t i = 0; written && i < records.size(); ++i)
    written = output.Add(writer->Write(records[i], keys[i]));
  if (!written || !output.Add(writer->End()) || !output.Finish()) return kExitFailed;
  const size_t exported = records.size();
  std::cerr << exported << (exported == 1 ? " record" : " records") << " exported\n";
  return kExitOk;
}

}  // namespace litdex::cli
