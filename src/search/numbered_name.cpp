/*
 * Probes the disk with prefix1suffix, prefix2suffix and so on, and returns the first free name
 * without its directory.
 */
#include "search/numbered_name.h"

#include "data/io.h"
#include "data/paths.h"

namespace litdex {

std::string FreeNumberedName(const std::string& directory, std::string_view prefix,
                             std::string_view suffix) {
  for (int n = 1;; ++n) {
    std::string name = std::string(prefix) + std::to_string(n) + std::string(suffix);
    // The directory is joined as it stands, so it must already end in its separator.
    if (!io::Exists(ResolveName(directory + name))) return name;
  }
}

}  // namespace litdex
