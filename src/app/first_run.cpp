/*
 * Decides whether a start without a settings file should open the user's own copies of the
 * installed samples, and returns the command line for it. The datafile is required and the keyword
 * list is optional, so a failure with the first gives an empty result and a failure with the
 * second just drops its option.
 */
#include "app/first_run.h"

#include <iostream>

#include "data/file_copy.h"
#include "data/io.h"
#include "data/paths.h"
#include "data/settings.h"

namespace litdex {
namespace {

// The user's copy of an installed file, made when it is not there yet; false when it cannot be
// had.
bool UserCopy(const std::string& installed, const std::string& copy) {
  // Tested before copying, so that a file the user has changed since is not overwritten.
  if (io::Exists(copy)) return true;
  if (CopyFileSafely(installed, copy, false) == CopyStep::kNone) return true;
  std::cerr << "litdex: cannot copy " << installed << " to " << copy << " (I/O error "
            << io::TakeError() << ")\n";
  return false;
}

}  // namespace

std::vector<std::string> FirstRunArguments(const std::string& workingDirectory,
                                           const SampleFiles& sample,
                                           const std::string& dataDirectory) {
  if (sample.datafile.empty() || io::Exists(ResolveName(workingDirectory + kSettingsFileName))) {
    return {};
  }
  if (!io::MakeDirectories(dataDirectory)) {
    std::cerr << "litdex: cannot make " << dataDirectory << " (I/O error " << io::TakeError()
              << ")\n";
    return {};
  }
  // The names are simply joined, so dataDirectory must end in '/', as must workingDirectory above.
  const std::string datafile = dataDirectory + kSampleDatafile;
  if (!UserCopy(sample.datafile, datafile)) return {};
  std::vector<std::string> arguments{"--open", datafile};
  const std::string keywords = dataDirectory + kSampleKeywords;
  if (!sample.keywords.empty() && UserCopy(sample.keywords, keywords)) {
    arguments.insert(arguments.end(), {"--keywords", keywords});
  }
  return arguments;
}

}  // namespace litdex
