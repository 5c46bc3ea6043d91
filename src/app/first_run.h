#pragma once
// The first start: a newcomer finds a datafile to search, manage and print instead of an empty
// window. This runs before the start-up and only decides its command line.

#include <string>
#include <vector>

namespace litdex {

inline constexpr const char* kSampleDatafile = "sample.lxf";
inline constexpr const char* kSampleKeywords = "sample.kwl";

struct SampleFiles {
  std::string datafile;  // the installed sample datafile; empty when it is not installed
  std::string keywords;  // its keyword list; may be empty
};

// The command line for a program started without arguments. When the working directory has no
// settings file (the program never ran there) and the sample is installed, the sample datafile
// and keyword list are copied into `dataDirectory` (made when missing; a copy already there is
// the user's now and stays as it is), and the result opens the copies:
// {"--open", COPY.lxf, "--keywords", COPY.kwl}. Otherwise it is empty and the start-up runs as
// it always does. A copy that fails is said on standard error.
std::vector<std::string> FirstRunArguments(const std::string& workingDirectory,
                                           const SampleFiles& sample,
                                           const std::string& dataDirectory);

}  // namespace litdex
