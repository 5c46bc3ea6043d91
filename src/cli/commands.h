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
  std::vector<std::string> valuedOptions;
  std::vector<std::string> flagOptions;
  size_t arguments;  // how many positional arguments it takes
  int (*run)(const Arguments& args);
};

const std::vector<Command>& Commands();

// Runs the command line (without the program name) and returns the exit status.
int RunCli(const std::vector<std::string>& words);

int RunList(const Arguments& args);
int RunDump(const Arguments& args);
int RunFromTsv(const Arguments& args);
int RunCompact(const Arguments& args);
int RunFormat(const Arguments& args);
int RunKeywords(const Arguments& args);
int RunIndex(const Arguments& args);

}  // namespace litdex::cli
