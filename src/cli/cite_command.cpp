// cite: the records of datafiles (all, or a search's hits) as a reference list in a citation
// style, formatted by the citation processor in one run.

#include <iostream>

#include "cite/reference_list.h"
#include "cite/styles.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/search_words.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/text_codec.h"
#include "export/record_writer.h"

namespace litdex::cli {
namespace {

std::string Value(const SearchWords& words, std::initializer_list<const char*> names) {
  std::string value;
  for (const char* name : names) {
    if (const auto it = words.values.find(name); it != words.values.end()) value = it->second;
  }
  return value;
}

bool Contains(const std::string& text, const std::string& word) {
  return LowerAZ(text).find(LowerAZ(word)) != std::string::npos;
}

int PrintStyles(const std::vector<std::string>& arguments) {
  const std::vector<StyleEntry> styles = ListStyles();
  if (styles.empty()) {
    std::cerr << "litdex-cli: cite: " << CiteProblemText(CiteProblem::kNoStyles, "") << "\n";
    return kExitFailed;
  }
  const std::string word = arguments.empty() ? "" : arguments[0];
  for (const StyleEntry& s : styles) {
    if (word.empty() || Contains(s.name, word) || Contains(s.head.title, word))
      std::cout << s.name << '\t' << s.head.title << '\n';
  }
  return kExitOk;
}

// The problems that come from what was asked for are usage errors; the others, a missing
// program or a failed run, failures.
int StatusOf(CiteProblem problem) {
  switch (problem) {
    case CiteProblem::kUnknownStyle:
    case CiteProblem::kNotAStyle:
    case CiteProblem::kBadStyleName:
    case CiteProblem::kUnknownLocale:
      return kExitUsage;
    default:
      return kExitFailed;
  }
}

}  // namespace

int RunCite(const Command& command, const std::vector<std::string>& words) {
  SearchWords request;
  const auto usage = [&command](const std::string& problem) {
    if (!problem.empty()) std::cerr << "litdex-cli: cite: " << problem << "\n";
    std::cerr << "usage: litdex-cli " << command.synopsis << "\n";
    return kExitUsage;
  };
  const OwnOptions own{{"--style", "--locale", "-o", "--output"}, {"--list-styles"}};
  if (!ParseSearchWords(words, "cite", own, false, request)) return usage("");
  if (request.help) {
    PrintHelp(command);
    return kExitOk;
  }
  if (request.flags.count("--list-styles")) {
    if (request.arguments.size() > 1) return usage("--list-styles takes one word at most");
    return PrintStyles(request.arguments);
  }
  ReferenceRequest cite{Value(request, {"--style"}), Value(request, {"--locale"}),
                        ReferenceFormat::kText};
  if (cite.style.empty()) return usage("no style given (--style STYLE)");
  if (request.arguments.empty()) return usage("no datafile given");
  for (const std::string& path : request.arguments) {
    if (const auto status = RefusedAsDatafile(path))
      return *status == kExitUsage ? usage("") : *status;
  }
  std::string out = Value(request, {"-o", "--output"});
  if (out == "-") out.clear();
  if (!out.empty()) {
    // A reference list over a datafile would replace the user's records with text.
    for (const std::string& path : request.arguments) {
      if (RefusedAsInput(out, {path}, "a datafile cited")) return kExitUsage;
    }
    const auto format = FormatOfPath(out);
    if (!format) return usage(Windows1252ToUtf8(MessageText(189)) + out);
    cite.format = *format;
  }
  // The style, the locale and the processor are looked at before a record is read.
  const CiteSetup setup = PrepareCitation(cite);
  if (setup.problem != CiteProblem::kNone) {
    std::cerr << "litdex-cli: cite: " << CiteProblemText(setup.problem, setup.detail) << "\n";
    return StatusOf(setup.problem);
  }
  // All the records first: their citation keys (the CSL ids) are made over all of them.
  std::vector<LitRecord> records;
  for (const std::string& path : request.arguments) {
    const bool read = ForEachListed(
        path, request, true,
        [&records](const IndexEntry&, const LitRecord* record) { records.push_back(*record); });
    if (!read) return kExitFailed;
  }
  const long count = static_cast<long>(records.size());
  const std::string json = ExportRecords(ExportFormat::kCslJson, records);
  NoProgress progress;
  const ReferenceList list = FormatReferences(json, setup, cite.format, progress);
  if (list.problem != CiteProblem::kNone) {
    const std::string text = CiteProblemText(list.problem, list.detail);
    if (!text.empty()) std::cerr << "litdex-cli: cite: " << text << "\n";
    return kExitFailed;
  }
  if (out.empty()) {
    std::cout << list.output;  // a lost output is told by the dispatcher
  } else if (!WriteReferenceFile(out, list.output)) {
    std::cerr << "litdex-cli: cannot write " << out << " (I/O error " << io::TakeError() << ")\n";
    return kExitFailed;
  }
  std::cerr << count << (count == 1 ? " record" : " records") << " formatted\n";
  return kExitOk;
}

}  // namespace litdex::cli
