#pragma once
// The benchmarks' data: a full datafile (16,380 records) made afresh once per run by the
// project's corpus generator from a fixed seed, so that figures compare across changes.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace litdex::bench {

// The directory of corpus.lxf, ending in '/'.
inline const std::string& CorpusDirectory() {
  static const std::string dir = [] {
    const auto path = std::filesystem::temp_directory_path() / "litdex-bench";
    std::filesystem::create_directories(path);
    const std::string file = (path / "corpus.lxf").string();
    const std::string command = std::string(LITDEX_CLI) + " make-corpus lxf 16380 " + file;
    if (std::system(command.c_str()) != 0) std::abort();
    return path.string() + "/";
  }();
  return dir;
}

// corpus.kwl beside corpus.lxf: a keyword list of 2,000 keywords, made once per run.
inline const std::string& CorpusKeywordList() {
  static const std::string file = [] {
    const std::string path = CorpusDirectory() + "corpus.kwl";
    const std::string command = std::string(LITDEX_CLI) + " make-corpus kwl 2000 " + path;
    if (std::system(command.c_str()) != 0) std::abort();
    return path;
  }();
  return file;
}

}  // namespace litdex::bench
