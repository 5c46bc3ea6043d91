#pragma once
// LaTeX as BibTeX values hold it, made plain text.

#include <string>
#include <string_view>
#include <vector>

namespace litdex {

// What a text held besides its letters.
struct LatexFinds {
  std::vector<std::string> links;     // the targets of \url and \href, in order
  std::vector<std::string> unknowns;  // commands without an argument that gave nothing, once each
};

// LaTeX text as UTF-8: groups and math shifts vanish, accent commands put their mark on the
// letter (é as e and a combining acute, which the store composes again), the commands of
// LatexCommandText give their text, any other command leaves its argument; \url gives its
// target as written, \href{target}{text} its text. A run of blanks becomes one, a blank line a
// paragraph break. `finds`, when given, gets what the text held besides.
std::string LatexText(std::string_view raw, LatexFinds* finds = nullptr);

// A value that is no text but a name of something (a DOI, a URL, an ISBN) as written:
// groups and command names left out, an escaped character ("\_", "\%") as itself, nothing else
// changed ("--" and "~" stay).
std::string LatexVerbatim(std::string_view raw);

}  // namespace litdex
