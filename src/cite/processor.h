#pragma once
// The citation processor: pandoc, whose citeproc formats CSL JSON in a CSL style. It is started
// without a shell, from an argument vector, so that no text of the user's (a style's path, a
// locale) can become an option or a command.

#include <optional>
#include <string>
#include <vector>

#include "data/progress.h"

namespace litdex {

enum class ReferenceFormat {
  kText,
  kHtml,
  kMarkdown,
  kRtf,
  kOdt,
  kDocx,
  kLatex,
  kClipboard,  // the plain text, a NUL, then an HTML fragment: both forms of one run
};

// The format a file name asks for by its extension (any case): .txt, .html (.htm), .md, .rtf,
// .odt, .docx, .tex; a name without an extension is text. Nullopt for any other extension.
std::optional<ReferenceFormat> FormatOfPath(const std::string& path);

// $LITDEX_PANDOC when set (a path), else the first executable "pandoc" on $PATH; empty when
// there is none.
std::string FindProcessor();

struct ProcessorCall {
  std::string program;       // an absolute path
  std::string style;         // the independent CSL file
  std::string locale;        // normalised (NormalizedLocale)
  std::string bibliography;  // the CSL JSON file
  std::string filter;        // kClipboard's Lua filter file
  ReferenceFormat format = ReferenceFormat::kText;
};

// The argument vector (program first): every value joined to its option by '=', so none can be
// read as an option of its own.
std::vector<std::string> ProcessorArguments(const ProcessorCall& call);
// The document the processor reads on its standard input: no text, every reference of the
// bibliography cited (so the list holds them all, in the style's order), in the locale.
std::string ProcessorInput(const std::string& locale);
// The Lua filter that makes kClipboard's two forms.
const char* ClipboardFilter();

struct ChildResult {
  enum class End { kExited, kNotStarted, kCancelled, kKilled };
  End end = End::kNotStarted;
  int status = -1;  // the exit status when kExited
  int error = 0;    // errno when kNotStarted
  std::string out, err;
};

// Runs the program with `input` on its standard input and collects what it writes. While it runs,
// `progress` is pumped every few milliseconds; a cancel ends the program.
ChildResult RunChild(const std::vector<std::string>& arguments, const std::string& input,
                     Progress& progress);

}  // namespace litdex
