#pragma once
// How the editor prints its text: line by line, a line with a tab as pieces placed at columns
// on one printed line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace litdex {

// Only this many characters of a line are looked at for tabs; a tabbed line prints no more.
inline constexpr size_t kTabScanLength = 255;
inline constexpr int kLastPrintColumn = 255;

struct PrintPiece {
  std::string text;
  int column = 0;

  bool operator==(const PrintPiece&) const = default;
};

// The pieces a line prints as, or nullopt when it has no tab in its first 255 characters and is
// printed whole. The piece before the first tab goes to column 0; the piece after the last tab to
// the tab stop after that tab's 1-based position p, ((p div 8) + 1) * 8; a piece between two tabs
// to the stop after the tab that ends it. Positions are those of the line as it is, so two
// pieces can share a column.
std::optional<std::vector<PrintPiece>> TabPieces(std::string_view line);

// What the editor prints through: the line printer, or a test's recorder.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void PrintLine(const std::string& text) = 0;
  virtual void SkipLine() = 0;
  virtual void PrintAtColumn(const std::string& text, int column) = 0;
};

// Prints each line whole, or moves on a line and prints its pieces there.
void PrintTextLines(const std::vector<std::string>& lines, LineSink& sink);

// Prints the lines on the default printer as a job of their own, titled "Litdex ASCII editor";
// without a printer the user is told and nothing is printed.
void PrintEditorLines(const std::vector<std::string>& lines);

// The lines of an editor text ('\n' breaks); an empty text is one empty line.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace litdex
