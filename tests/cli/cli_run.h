#pragma once
// Runs litdex-cli in the test process and captures what it prints.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "data/messages.h"

namespace litdex::cli {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// Standard output goes to `stdoutBuffer` when one is given (a failing one, say).
inline CliRun Cli(std::vector<std::string> words, std::streambuf* stdoutBuffer = nullptr) {
  std::ostringstream out, err;
  auto* oldOut = std::cout.rdbuf(stdoutBuffer ? stdoutBuffer : out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  const int status = RunCli(words);
  std::cout.rdbuf(oldOut);
  std::cout.clear();
  std::cerr.rdbuf(oldErr);
  SetMessageBoxRoutine(nullptr);
  SetIOReportRoutine(nullptr);
  return {status, out.str(), err.str()};
}

}  // namespace litdex::cli
