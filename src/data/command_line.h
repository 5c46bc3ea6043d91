#pragma once
// The desktop program's command line: a datafile to start with, in one of two forms, and the
// options every desktop program answers without opening a window.

#include <string>
#include <vector>

namespace litdex {

struct ProgramArguments {
  bool help = false;
  bool version = false;
  bool desktop = false;  // --desktop: started by the desktop entry, not from a shell
  std::string open;      // --open FILE: a datafile, whatever the case of its ".lxf"
  std::string keywords;  // --keywords FILE: a keyword list, whatever the case of its ".kwl"
  std::vector<std::string> plain;    // every other argument, in order
  std::vector<std::string> toolkit;  // the window system's own options, with their values
  std::vector<std::string> unknown;  // options that are neither ours nor the window system's
  std::string error;  // the first usage error of our own options; empty when there is none

  bool Valid() const { return error.empty() && unknown.empty(); }
  // Nothing names a file to start with.
  bool NamesNoFile() const { return open.empty() && keywords.empty() && plain.empty(); }
};

// Reads the arguments (without the program name). "--" ends the options. The window system's own
// options (-platform NAME, -style NAME, -reverse, ... with one dash or two) are set aside with
// their values, so that every other unknown option is a usage error before any window system is
// started. --open or --keywords
// as the last word names nothing, as a desktop's "litdex --open %f" comes when it starts the
// program without a file. The scan goes on past a usage error, so that --help is seen wherever
// it stands.
ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments);

// The arguments of a valid command line with each relative file name it gives made absolute
// against `directory` (ending in '/'), so that they name the same files once the program works
// in another directory: {"--open", FILE, "--keywords", FILE, "--", PLAIN...}, each part only
// when given.
std::vector<std::string> AnchoredArguments(const ProgramArguments& parsed,
                                           const std::string& directory);

// What `litdex --help` prints.
std::string ProgramUsage();
inline constexpr const char* kProgramVersion = "litdex 3.64";

}  // namespace litdex
