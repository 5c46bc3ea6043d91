#pragma once
// File names on a case-sensitive file system for a program whose files came from one that was not.

#include <string>
#include <string_view>

namespace litdex {

struct SplitName {
  std::string directory;  // up to and including the last '/'; empty when there is none
  std::string baseName;   // without the extension
  std::string extension;  // from the last '.' of the file name on, e.g. ".lxf"; may be empty
};
SplitName SplitPath(std::string_view path);

// Appends '/' when the text does not end in one (and is not empty).
std::string WithSeparator(std::string_view directory);

// Lower-cases the letters A to Z only.
std::string LowerAZ(std::string_view text);
std::string UpperAZ(std::string_view text);
// Compares ignoring the case of A to Z.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The name to use for a file the program names itself (a directory plus a composed or fixed file
// name): the name itself when such a file exists, else the one file of the directory whose name
// equals it ignoring case, else the name itself (so a new file is created with it).
std::string ResolveName(const std::string& path);

// Whether the settings can hold this directory and base name, each of at most 255 characters.
// When they cannot, a message box says so and the result is false: a cut name would name
// another file.
bool CheckSettingsName(std::string_view directory, std::string_view baseName = {});

// Whether a file name matches a pattern with '*' and '?', ignoring the case of A to Z.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace litdex
