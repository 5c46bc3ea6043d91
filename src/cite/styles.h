#pragma once
// The citation styles (CSL files) of the installed style repository: listed with their titles,
// and a short name ("apa") or a .csl file resolved to the independent style a processor reads.
// A dependent style (a journal's name for its publisher's style) names its parent by a web
// address; the parent is taken from the repository, so that nothing is fetched from the network.

#include <string>
#include <string_view>
#include <vector>

namespace litdex {

// $LITDEX_CSL_STYLES, else the Debian package's folder; ends in '/'. Dependent styles are in its
// dependent/ folder.
std::string StylesDirectory();

// What the <info> of a style tells.
struct StyleHead {
  bool isStyle = false;        // the root element is a CSL <style>
  std::string title;           // UTF-8, entities resolved
  std::string parent;          // a dependent style's independent parent, as a short name
  std::string defaultLocale;   // "de-DE", when the style asks for one
  std::string citationFormat;  // author-date, numeric, note, label or author
};

// Reads the start of a style's text, up to its </info>.
StyleHead ParseStyleHead(std::string_view xml);
// The head of a style file; not isStyle when it cannot be read.
StyleHead ReadStyleHead(const std::string& path);

struct StyleEntry {
  std::string name;  // the file name without ".csl"
  bool dependent = false;
  StyleHead head;
};

// Every style of the repository, independent and dependent, by name; a name found in both keeps
// the independent one. Empty when no style is installed.
std::vector<StyleEntry> ListStyles(const std::string& directory = StylesDirectory());

// Whether the text is a short name of the repository rather than a path: letters, digits and
// '-', not starting with '-', and not ending in ".csl".
bool IsStyleName(std::string_view style);

enum class StyleProblem {
  kNone,
  kNoRepository,   // no style is installed at all
  kUnknown,        // no installed style has that name, or the path names no file
  kNotAStyle,      // the file is no CSL style
  kParentMissing,  // a dependent style whose parent is not installed
  kBadName,        // a name starting with '-' (it would read as an option)
};

struct ResolvedStyle {
  std::string file;           // the independent style the processor reads (an absolute path)
  std::string title;          // of the style asked for
  std::string defaultLocale;  // of the style asked for, else of its parent
  std::string parent;         // the parent's name, for a dependent style (also when missing)
};

// A short name of the repository or a path to a .csl file.
StyleProblem ResolveStyle(const std::string& style, ResolvedStyle& out,
                          const std::string& directory = StylesDirectory());

}  // namespace litdex
