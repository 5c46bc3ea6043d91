#pragma once
// Texts as JSON strings, for every JSON the program writes.

#include <string>
#include <string_view>

namespace litdex {

// What a carriage return becomes: kept ("\r"), or left out where CR LF is one line break.
enum class CarriageReturns { kKept, kDropped };

// A UTF-8 text as a JSON string, quotes included: '"' and '\' escaped, LF, TAB (and CR when
// kept) as their escapes, other control characters as \u00XX.
std::string JsonString(std::string_view utf8, CarriageReturns carriageReturns);

}  // namespace litdex
