#pragma once
// The benchmarks' datafiles: made afresh once per run by the project's corpus generator (a fixed
// seed), in one directory under the system's temporary directory.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace litdex {

// Makes `baseName`.lxf of 16,380 records (the first time it is asked for in a run) and returns
// its directory, ending in '/'.
inline std::string CorpusDatafileDirectory(const std::string& baseName) {
  const auto path = std::filesystem::temp_directory_path() / "litdex-bench";
  std::filesystem::create_directories(path);
  const std::string file = (path / (baseName + ".lxf")).string();
  const std::string command = std::string(LITDEX_CLI) + " make-corpus lxf 16380 " + file;
  if (std::system(command.c_str()) != 0) std::abort();
  return path.string() + "/";
}

}  // namespace litdex
