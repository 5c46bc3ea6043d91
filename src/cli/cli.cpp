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
      {"doubles", "doubles [--title] [--abstract] [--number] FILE.lxf",
       "Erases double records without asking, as the program's Doubles does with\n"
       "confirmation off: records whose authors and journal are the same (and the title,\n"
       "abstract and number, when asked for), exactly, letter case counting. Of each pair\n"
       "the record later in the record list goes. When any went, FILE.lxf is first copied\n"
       "to FILE.lxf.bak, then saved without them. Prints \"N doubles erased\" to standard\n"
       "error.",
       {}, {"title", "abstract", "number"}, 1, RunDoubles},
      {"replace", "replace --fields LIST [--ignore-case] [--dry-run] FILE.lxf FIND REPLACE",
       "Replaces every occurrence of FIND by REPLACE in the fields of LIST, a comma list of\n"
       "author, year, title, journal, keywords, number and abstract, in every record, as\n"
       "the program's Edit does; each keyword is worked on alone. FIND and REPLACE hold at\n"
       "most 149 characters; a text longer than its field is cut to fit. --ignore-case\n"
       "lets A to Z match a to z. FILE.lxf is first copied to FILE.lxf.bak. Prints\n"
       "\"N replacements made\" to standard error; --dry-run counts them, prints\n"
       "\"N replacements would be made\" and writes nothing.",
       {"fields"}, {"ignore-case", "dry-run"}, 3, RunReplace},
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

