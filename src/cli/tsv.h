#pragma once
// Records as tab-separated lines: the layout of `dump` and `from-tsv`.

#include <optional>
#include <string>

#include "data/record.h"

namespace litdex::cli {

// "number type status authors year title journal keyword1 ... keyword10 abstract"
std::string TsvHeader();
std::string TsvLine(const LitRecord& record);
// Parses one line; nullopt with `problem` set when it is malformed.
std::optional<LitRecord> ParseTsvLine(const std::string& line, std::string& problem);

}  // namespace litdex::cli
