#pragma once
// The subcommands of litdex-cli.

#include <string>
#include <vector>

#include "cli/arguments.h"

namespace litdex::cli {

struct Command {
  const char* name;
  const char* synopsis;
  const char* help;
  // Its options' long names (without "--"), the words of a subcommand that reads them itself too.
  std::vector<std::string> valuedOptions;
  std::vector<std::string> flagOptions;
  size_t arguments;  // how many positional arguments it takes
  int (*run)(const Arguments& args);
  // A subcommand whose words mean something in their order reads them itself.
  int (*runWords)(const Command& command, const std::vector<std::string>& words) = nullptr;
  bool hidden = false;         // left out of the tool's --help
  bool searchOptions = false;  // it takes the options of search as well
};

const std::vector<Command>& Commands();

// Runs the command line (without the program name) and returns the exit status.
int RunCli(const std::vector<std::string>& words);
// The subcommand's --help text, on standard output.
void PrintHelp(const Command& command);

int RunList(const Arguments& args);
int RunDump(const Arguments& args);
int RunFromTsv(const Arguments& args);
int RunCompact(const Arguments& args);
int RunFormat(const Arguments& args);
int RunKeywords(const Arguments& args);
int RunIndex(const Arguments& args);
int RunImport(const Arguments& args);
int RunMerge(const Arguments& args);
int RunSearch(const Command& command, const std::vector<std::string>& words);
int RunMakeCorpus(const Command& command, const std::vector<std::string>& words);
int RunDoubles(const Arguments& args);
int RunReplace(const Arguments& args);
int RunExport(const Command& command, const std::vector<std::string>& words);
int RunCite(const Command& command, const std::vector<std::string>& words);

}  // namespace litdex::cli
