#pragma once
// A record as text through the user's output template.

#include <string>
#include <string_view>
#include <vector>

#include "data/record.h"

namespace litdex {

inline constexpr size_t kFormattedRecordLimit = 2500;
// The longest output template: what the options dialog's edit takes and the settings keep.
inline constexpr size_t kMaxTemplateLength = 254;

// The template's letters A Y T J N K R P S give the record's fields, every other character
// stands for itself, and CR LF ends the text; the whole is cut at 2500 characters.
std::string FormatRecord(const LitRecord& record, std::string_view outputTemplate);

// A formatted text as the printer takes it: the characters before each CR make a line, the
// character after the CR (its LF) is passed over, and what follows the last CR is left out.
std::vector<std::string> PrintedLines(std::string_view formatted);

// The non-empty keywords in field order with " / " between them.
std::string TemplateKeywords(const LitRecord& record);

}  // namespace litdex
