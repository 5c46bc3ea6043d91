#pragma once
// Benchmark data made once per run by the corpus tool, from its fixed seed, so that figures
// compare across changes.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace litdex::bench {

// The directory of the benchmark data, ending in '/'.
inline std::string CorpusDirectory() {
  const auto path = std::filesystem::temp_directory_path() / "litdex-bench";
  std::filesystem::create_directories(path);
  return path.string() + "/";
}

// Makes `name` in that directory with `make-corpus KIND COUNT` unless it is there; aborts when
// the tool fails.
inline void MakeCorpusFile(const char* kind, int count, const std::string& name) {
  const std::string file = CorpusDirectory() + name;
  const char* tool = std::getenv("LITDEX_MAKE_CORPUS");
  const std::string command = std::string(tool ? tool : LITDEX_MAKE_CORPUS) + " " + kind + " " +
                              std::to_string(count) + " " + file;
  if (!std::filesystem::exists(file) && std::system(command.c_str()) != 0) std::abort();
}

}  // namespace litdex::bench
