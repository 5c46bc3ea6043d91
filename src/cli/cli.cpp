// The subcommand table and the dispatch of litdex-cli.

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "data/io.h"

namespace litdex::cli {

const std::vector<Command>& Commands() {
  // clang-format off
  static const std::vector<Command> commands = {
      {"list", "list FILE.lxf",
       "Prints one line per record in the order of the record list:\n"
       "position, number and authors, separated by tabs. The datafile is opened for\n"
       "reading only, so a read-only file will do.",
       {}, {}, 1, RunList},
      {"dump", "dump FILE.lxf",
       "Prints every record in file order as tab-separated values under a header line.\n"
       "CR, LF, TAB and backslash in texts are written as \\r, \\n, \\t and \\\\.\n"
       "The datafile is opened for reading only.",
       {}, {}, 1, RunDump},
      {"from-tsv", "from-tsv [--force] IN.tsv OUT.lxf",
       "Creates a datafile from the output of dump. An input without the header line\n"
       "of dump (an empty one too) or with a malformed line (a wrong number of columns,\n"
       "a text over its field's capacity, a NUL, an unknown escape) is reported, with\n"
       "the line number, and OUT.lxf is not touched. --force replaces an existing\n"
       "OUT.lxf as compact does: through a temporary file that replaces it only when\n"
       "complete, keeping its permissions; a symbolic link stays and its target is\n"
       "replaced.",
       {}, {"force"}, 2, RunFromTsv},
      {"compact", "compact FILE.lxf",
       "Rewrites the datafile in the order of the record list, dropping a trailing partial\n"
       "record, through a temporary file that replaces it only when complete.",
       {}, {}, 1, RunCompact},
      {"format", "format [--template T] FILE.lxf",
       "Writes every record in the order of the record list through the output template,\n"
       "as bytes (Windows-1252, CR LF). The template is T (at most 254 characters), else\n"
       "the one in LITDEX36.INI of the current directory, else \"A, Y. T J\". The\n"
       "datafile is opened for reading only.",
       {"template"}, {}, 1, RunFormat},
      {"keywords", "keywords [--force] FILE.lxf OUT.kwl",
       "Makes a keyword list from the keywords the records use, as \"Make list\" does:\n"
       "every keyword once, lower-cased, in list order, one per line ended by CR LF.\n"
       "Standard error gets the report: the keywords used, the different ones and the\n"
       "rate. A datafile without keywords gives no file. An existing OUT.kwl is\n"
       "replaced only with --force, through a temporary file that replaces it only\n"
       "when complete. The datafile is opened for reading only.",
       {}, {"force"}, 2, RunKeywords},
      {"index", "index [--force] FILE.lxf LIST.kwl OUT.txt",
       "Writes the keyword index, as \"Index list\" does: for every keyword of LIST.kwl\n"
       "found in a record's title, abstract or keywords (letter case aside), one line\n"
       "of the keyword, a TAB and the numbers of those records in the order of the\n"
       "record list, joined by \", \", ended by CR LF. OUT.txt - writes to standard\n"
       "output. An existing OUT.txt is replaced only with --force, and only by a\n"
       "complete index. A record that cannot be read is reported and left out, and\n"
       "the exit status is then 1. The datafile is opened for reading only.",
       {}, {"force"}, 3, RunIndex},
  };
  // clang-format on
  return commands;
}

namespace {

// What was written to standard output must have reached it: a full disk or a closed pipe makes
// the run a failure, whatever the work itself did.
int CheckedOutput(int status) {
  std::cout.flush();
  errno = 0;
  const bool lost = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!lost) return status;
  const int error = errno != 0 ? io::ErrorFromErrno(errno) : io::kDiskWrite;
  std::cerr << "litdex-cli: cannot write the output (I/O error " << error << ")\n";
  return status == kExitOk ? kExitFailed : status;
}

void PrintUsage(std::ostream& out) {
  out << "usage: litdex-cli SUBCOMMAND [options] ARGS\n\nSubcommands:\n";
  for (const Command& c : Commands()) out << "  " << c.synopsis << "\n";
  out << "\nlitdex-cli SUBCOMMAND --help describes one; --version prints the version.\n";
}

int Run(const std::vector<std::string>& words) {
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
      if (w == "--help" || w == "-h") {
        std::cout << "usage: litdex-cli " << c.synopsis << "\n\n" << c.help << "\n";
        return kExitOk;
      }
    }
    const auto args = ParseArguments(rest, c.valuedOptions, c.flagOptions);
    if (!args) {
      std::cerr << "usage: litdex-cli " << c.synopsis << "\n";
      return kExitUsage;
    }
    if (args->positional.size() != c.arguments) {
      std::cerr << "usage: litdex-cli " << c.synopsis << "\n";
      return kExitUsage;
    }
    UseConsoleMessages();
    return c.run(*args);
  }
  std::cerr << "litdex-cli: unknown " << (words[0][0] == '-' ? "option " : "subcommand ")
            << words[0] << "\n";
  PrintUsage(std::cerr);
  return kExitUsage;
}

}  // namespace

int RunCli(const std::vector<std::string>& words) { return CheckedOutput(Run(words)); }

}  // namespace litdex::cli
