#pragma once
// Runs litdex-cli in the test process, with standard output and error caught.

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

// Standard output on a full disk: nothing it is given can be written.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

inline CliRun Cli(std::vector<std::string> words, std::streambuf* stdoutBuffer = nullptr) {
  std::ostringstream out, err;
  auto* oldOut = std::cout.rdbuf(stdoutBuffer ? stdoutBuffer : out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  const int status = RunCli(words);
  std::cout.rdbuf(oldOut);
  std::cout.clear();
  std::cerr.rdbuf(oldErr);
  SetMessageBoxRoutine(nullptr);
  return {status, out.str(), err.str()};
}

}  // namespace litdex::cli
