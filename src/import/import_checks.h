#pragma once
// The checks the import command makes before it reads a source, shared by the program and
// litdex-cli.

#include <string>

namespace litdex {

// True when the source names a file; otherwise beeps and says "Problem accessing file...".
bool CheckSourceFound(const std::string& source);
// True when the source is not the datafile itself (the same file through a link of either kind,
// or the same name ignoring case);
// otherwise beeps and says "You can not use your datafile to merge into itself !".
bool CheckNotIntoItself(const std::string& source, const std::string& datafileName);

}  // namespace litdex
