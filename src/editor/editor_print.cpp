/*
 * Turns the editor's text into print calls. PrintEditorLines opens a job, PrintTextLines sends
 * each line to a LineSink, whole or as the pieces TabPieces computes, and then the job is ended.
 * LinePrinterSink forwards the calls to the line printer, which keeps the layout apart from the
 * device.
 */
#include "editor/editor_print.h"

#include <algorithm>

#include "print/line_printer.h"

namespace litdex {
namespace {

constexpr const char* kPrintTitle = "Litdex ASCII editor";

class LinePrinterSink : public LineSink {
 public:
  // Without the qualifier the name would mean this member, which would then call itself.
  void PrintLine(const std::string& text) override { litdex::PrintLine(text); }
  void SkipLine() override { litdex::SkipLine(); }
  void PrintAtColumn(const std::string& text, int column) override {
    litdex::PrintAtColumn(text, column);
  }
};

// Position 7 gives 8, position 8 gives 16, and from 248 on the cap makes it 255.
int TabStopAfter(size_t position) {
  const int column = static_cast<int>((position / 8 + 1) * 8);
  return std::min(column, kLastPrintColumn);
}

}  // namespace

std::optional<std::vector<PrintPiece>> TabPieces(std::string_view line) {
  const std::string_view scanned = line.substr(0, kTabScanLength);
  if (scanned.find('\t') == scanned.npos) return std::nullopt;
  std::vector<PrintPiece> pieces;
  size_t start = 0;
  int column = 0;
  // In "ab\tcd" the tab is at position 3, so "ab" goes to column 0 and "cd" to 8.
  for (size_t tab = scanned.find('\t'); tab != scanned.npos; tab = scanned.find('\t', start)) {
    // The piece that this tab ends goes to the stop after this tab (the first one to column 0).
    const int stop = TabStopAfter(tab + 1);
    pieces.push_back({std::string(scanned.substr(start, tab - start)), pieces.empty() ? 0 : stop});
    column = stop;
    start = tab + 1;
  }
  pieces.push_back({std::string(scanned.substr(start)), column});
  return pieces;
}

void PrintTextLines(const std::vector<std::string>& lines, LineSink& sink) {
  for (const std::string& line : lines) {
    const auto pieces = TabPieces(line);
    if (!pieces) {
      sink.PrintLine(line);
      continue;
    }
    sink.SkipLine();
    for (const PrintPiece& piece : *pieces) sink.PrintAtColumn(piece.text, piece.column);
  }
}

void PrintEditorLines(const std::vector<std::string>& lines) {
  // A job that did not start must not be ended, hence the early return.
  if (lines.empty() || !StartPrintJob(kPrintTitle)) return;
  LinePrinterSink printer;
  PrintTextLines(lines, printer);
  EndPrintJob();
}

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', start)) {
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  // A text that ends in '\n' therefore yields a last, empty line.
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace litdex
