#pragma once
// Names numbered from 1 that the search gives its output files ("sel#1.txt", "search1.lxf").

#include <string>
#include <string_view>

namespace litdex {

// prefix + N + suffix for the smallest N >= 1 that names no file of the directory (compared as
// names the program composes itself are: ignoring the case of A to Z).
std::string FreeNumberedName(const std::string& directory, std::string_view prefix,
                             std::string_view suffix);

}  // namespace litdex
