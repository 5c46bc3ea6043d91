#pragma once
// Runs litdex-cli in the test process and captures what it prints.

#include <fcntl.h>
#include <unistd.h>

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

// Standard output goes to `stdoutBuffer` when one is given (a failing one, say). Its descriptor,
// which tells the run whether it writes to a terminal, is `stdoutDescriptor` (a terminal's) when
// one is given, else /dev/null: the same for whoever runs the tests.
inline CliRun Cli(std::vector<std::string> words, std::streambuf* stdoutBuffer = nullptr,
                  int stdoutDescriptor = -1) {
  std::ostringstream out, err;
  const int savedDescriptor = ::dup(STDOUT_FILENO);
  const int descriptor = stdoutDescriptor >= 0 ? stdoutDescriptor : ::open("/dev/null", O_WRONLY);
  ::dup2(descriptor, STDOUT_FILENO);
  if (descriptor != stdoutDescriptor) ::close(descriptor);
  auto* oldOut = std::cout.rdbuf(stdoutBuffer ? stdoutBuffer : out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  const int status = RunCli(words);
  ::dup2(savedDescriptor, STDOUT_FILENO);
  ::close(savedDescriptor);
  std::cout.rdbuf(oldOut);
  std::cout.clear();
  std::cerr.rdbuf(oldErr);
  SetMessageBoxRoutine(nullptr);
  SetIOReportRoutine(nullptr);
  return {status, out.str(), err.str()};
}

}  // namespace litdex::cli
