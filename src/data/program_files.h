#pragma once
// Where the program's own installed files are and where a user's files go by default.

#include <string>

namespace litdex {

// An environment variable, empty when it is not set.
std::string Environment(const char* name);
// $HOME, else the user's home directory from the password database.
std::string HomeDirectory();

// The directory of the running program, ending in '/'; empty when it cannot be had.
std::string ProgramDirectory();

// A file the program installs, by its name under share/litdex ("help/litdex.html"): beside an
// installed program (PREFIX/bin/../share/litdex) or in a build tree (build/share/litdex).
// Empty when neither holds it.
std::string ProgramDataFile(const std::string& name,
                            const std::string& programDirectory = ProgramDirectory());

// The base directory an XDG variable names ("XDG_DATA_HOME"), else `fallback` under the home
// directory (".local/share"). A relative value is ignored, as the base directory rules say.
std::string XdgBaseDirectory(const char* variable, const char* fallback);

// $XDG_DATA_HOME/litdex, else ~/.local/share/litdex; ends in '/'. Not made here.
std::string UserDataDirectory();

// Makes `directory` when it is missing and makes it the current directory. When either fails,
// that is said on standard error, the current directory stays and the result is false.
bool EnterDirectory(const std::string& directory);

}  // namespace litdex
