#pragma once
// Accented Windows-1252 letters and signs mapped to plain ones, for accent-blind comparisons.

#include <string>
#include <string_view>

namespace litdex {

// A text of the same length with every listed accented character replaced.
std::string FoldAccents(std::string_view text);
char FoldAccent(char c);

}  // namespace litdex
