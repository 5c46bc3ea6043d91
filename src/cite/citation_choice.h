#pragma once
// The citation style the program's reference lists use, kept between sessions in a settings file
// of our own (citation.ini in the Windows directory): LITDEX36.INI keeps its layout.

#include <string>

namespace litdex {

struct CitationChoice {
  std::string style;   // a short name or a .csl path; empty: none, no reference lists
  std::string locale;  // empty: automatic (the style's, else the environment's)

  bool operator==(const CitationChoice&) const = default;
};

std::string CitationChoicePath(const std::string& windowsDirectory);
// The choice stored there; none when there is no file.
CitationChoice ReadCitationChoice(const std::string& windowsDirectory);
// False with the I/O error pending when the file could not be written (it is left as it was).
bool StoreCitationChoice(const std::string& windowsDirectory, const CitationChoice& choice);

}  // namespace litdex
