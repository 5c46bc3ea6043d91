#pragma once
// Records as tab-separated lines: the layout of `dump` and `from-tsv`.

#include <optional>
#include <string>

#include "cli/console.h"
#include "data/record.h"

namespace litdex::cli {

// "number type status authors year title journal keyword1 ... keyword10 abstract"
std::string TsvHeader();
std::string TsvLine(const LitRecord& record, TextEncoding encoding = TextEncoding::kUtf8);
// Parses one line; nullopt with `problem` set when it is malformed.
std::optional<LitRecord> ParseTsvLine(const std::string& line, std::string& problem,
                                      TextEncoding encoding = TextEncoding::kUtf8);

}  // namespace litdex::cli
