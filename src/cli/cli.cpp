// The subcommand table and the dispatch of litdex-cli.

#include <iostream>

#include "cli/commands.h"
#include "cli/console.h"

namespace litdex::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"list", "list FILE.lxf",
       "Prints one line per record in the order of the record list:\n"
       "position, number and authors, separated by tabs.",
       {}, {}, 1, RunList},
      {"dump", "dump FILE.lxf",
       "Prints every record in file order as tab-separated values under a header line.\n"
       "CR, LF, TAB and backslash in texts are written as \\r, \\n, \\t and \\\\.",
       {}, {}, 1, RunDump},
      {"from-tsv", "from-tsv [--force] IN.tsv OUT.lxf",
       "Creates a datafile from the output of dump. A malformed line is reported with its\n"
       "line number and nothing is written. --force replaces an existing OUT.lxf.",
       {}, {"force"}, 2, RunFromTsv},
      {"compact", "compact FILE.lxf",
       "Rewrites the datafile in the order of the record list, dropping a trailing partial\n"
       "record, through a temporary file that replaces it only when complete.",
       {}, {}, 1, RunCompact},
      {"format", "format [--template T] FILE.lxf",
       "Writes every record in the order of the record list through the output template,\n"
       "as bytes (Windows-1252, CR LF). The template is T, else the one in LITDEX36.INI of\n"
       "the current directory, else \"A, Y. T J\".",
       {"template"}, {}, 1, RunFormat},
  };
  return commands;
}

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: litdex-cli SUBCOMMAND [options] ARGS\n\nSubcommands:\n";
  for (const Command& c : Commands()) out << "  " << c.synopsis << "\n";
  out << "\nlitdex-cli SUBCOMMAND --help describes one; --version prints the version.\n";
}

}  // namespace

int RunCli(const std::vector<std::string>& words) {
  if (words.empty()) {
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  if (words[0] == "--help" || words[0] == "-h") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  if (words[0] == "--version") {
    std::cout << "litdex-cli 3.64\n";
    return kExitOk;
  }
  for (const Command& c : Commands()) {
    if (words[0] != c.name) continue;
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    for (const std::string& w : rest) {
      if (w == "--") break;
      if (w == "--help") {
        std::cout << "usage: litdex-cli " << c.synopsis << "\n\n" << c.help << "\n";
        return kExitOk;
      }
    }
    const auto args = ParseArguments(rest, c.valuedOptions, c.flagOptions);
    if (!args) return kExitUsage;
    if (args->positional.size() != c.arguments) {
      std::cerr << "usage: litdex-cli " << c.synopsis << "\n";
      return kExitUsage;
    }
    UseConsoleMessages();
    return c.run(*args);
  }
  std::cerr << "litdex-cli: unknown subcommand " << words[0] << "\n";
  PrintUsage(std::cerr);
  return kExitUsage;
}

}  // namespace litdex::cli

