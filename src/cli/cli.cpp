// The subcommand table and the dispatch of litdex-cli.

#include <iostream>

#include "cli/commands.h"
#include "cli/console.h"

namespace litdex::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"list",
       "list FILE.lxf",
       "Prints one line per record in the order of the record list:\n"
       "position, number and authors, separated by tabs.",
       {},
       {},
       1,
       RunList},
      {"dump",
       "dump FILE.lxf",
       "Prints every record in file order as tab-separated values under a header line.\n"
       "CR, LF, TAB and backslash in texts are written as \\r, \\n, \\t and \\\\.",
       {},
       {},
       1,
       RunDump},
      {"from-tsv",
       "from-tsv [--force] IN.tsv OUT.lxf",
       "Creates a datafile from the output of dump. A malformed line is reported with its\n"
       "line number and nothing is written. --force replaces an existing OUT.lxf.",
       {},
       {"force"},
       2,
       RunFromTsv},
      {"compact",
       "compact FILE.lxf",
       "Rewrites the datafile in the order of the record list, dropping a trailing partial\n"
       "record, through a temporary file that replaces it only when complete.",
       {},
       {},
       1,
       RunCompact},
      {"format",
       "format [--template T] FILE.lxf",
       "Writes every record in the order of the record list through the output template,\n"
       "as bytes (Windows-1252, CR LF). The template is T, else the one in LITDEX36.INI of\n"
       "the current directory, else \"A, Y. T J\".",
       {"template"},
       {},
       1,
       RunFormat},
      {"search",
       "search [options] FILE.lxf [FILE.lxf...]",
       "Searches datafiles as the search dialog does. Keys, in order, each at most 50\n"
       "characters:\n"
       "  -k, --key TEXT      a key (one to five)\n"
       "  -f, --field FIELD   after a key: the field it is tested against: all (the\n"
       "                      default), author, year, title, journal, keywords, abstract\n"
       "                      or number\n"
       "  --and, --or, --not  between two keys: how they are joined (default --or); OR binds\n"
       "                      more strongly than AND and NOT, and NOT means AND NOT\n"
       "Options:\n"
       "  --case-sensitive    letter case matters (it is ignored by default)\n"
       "  --whole-word        a key must stand as a whole word\n"
       "  --ignore-accents    accented letters match their plain forms\n"
       "  --type TYPE         article, book, report, communication or other; repeatable,\n"
       "                      and like the dialog's check boxes each one must hold\n"
       "  --status in|out     likewise for the status\n"
       "  --format            print the found records through the output template, as bytes\n"
       "  --template T        the template for --format (see format)\n"
       "  --count             print only the number of records found\n"
       "With one datafile the found records are printed as list lines in the order of the\n"
       "record list; with several, each file in turn in file order, each line the file's\n"
       "path, a tab and the list line. Exit status 0 when records were found, 1 when none\n"
       "were, 2 for a usage error or a datafile that cannot be read.",
       {},
       {},
       0,
       nullptr,
       RunSearch},
      {"make-corpus",
       "make-corpus [--seed S] lxf|medline|dsi|kwl N OUT | keys",
       "Writes made-up but realistic data for benchmarks and large-data tests, the same\n"
       "bytes for the same seed (default 1): N records as a datafile (lxf), as a MEDLINE\n"
       "download (medline) or as a DSI download (dsi), or N keywords as a keyword list\n"
       "(kwl); keys prints five search keys that each find a few records in a hundred.",
       {},
       {},
       0,
       nullptr,
       RunMakeCorpus,
       true},
  };
  return commands;
}

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: litdex-cli SUBCOMMAND [options] ARGS\n\nSubcommands:\n";
  for (const Command& c : Commands()) {
    if (!c.hidden) out << "  " << c.synopsis << "\n";
  }
  out << "\nlitdex-cli SUBCOMMAND --help describes one; --version prints the version.\n";
}

}  // namespace

void PrintHelp(const Command& command) {
  std::cout << "usage: litdex-cli " << command.synopsis << "\n\n" << command.help << "\n";
}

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
    if (c.runWords) {
      UseConsoleMessages();
      return c.runWords(c, rest);
    }
    for (const std::string& w : rest) {
      if (w == "--") break;
      if (w == "--help") {
        PrintHelp(c);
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
