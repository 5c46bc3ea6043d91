#include "editor/editor_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litdex {
namespace {

using Pieces = std::vector<PrintPiece>;

TEST(TabPiecesTest, PlacesEachPieceAtTheStopAfterTheTabThatEndsIt) {
  const struct {
    std::string line;
    Pieces pieces;
  } cases[] = {
      {"a\tb", {{"a", 0}, {"b", 8}}},
      {"\tx", {{"", 0}, {"x", 8}}},
      {"x\t", {{"x", 0}, {"", 8}}},
      // 1-based positions: the tab at 7 stops at 8, the tab at 8 already at 16.
      {"abcdef\tx", {{"abcdef", 0}, {"x", 8}}},
      {"abcdefg\tx", {{"abcdefg", 0}, {"x", 16}}},
      {"abcdefghijklmn\tx", {{"abcdefghijklmn", 0}, {"x", 16}}},
      {"abcdefghijklmno\tx", {{"abcdefghijklmno", 0}, {"x", 24}}},
      // A piece between two tabs goes by the tab that ends it; the last piece by the last tab.
      {"Name\tYear\tTitle", {{"Name", 0}, {"Year", 16}, {"Title", 16}}},
      {"a\tb\tc", {{"a", 0}, {"b", 8}, {"c", 8}}},
      {"a\t\t\tb", {{"a", 0}, {"", 8}, {"", 8}, {"b", 8}}},
      // Positions are those of the raw line: the earlier tab's widening does not count.
      {"a\tbbbbbbbbbbbbbbbbbbbb\tc", {{"a", 0}, {"bbbbbbbbbbbbbbbbbbbb", 24}, {"c", 24}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto pieces = TabPieces(c.line);
    ASSERT_TRUE(pieces.has_value());
    EXPECT_EQ(*pieces, c.pieces);
  }
}

TEST(TabPiecesTest, OnlyTheFirst255CharactersCount) {
  const std::string head(254, 'h');
  EXPECT_FALSE(TabPieces("").has_value());
  EXPECT_FALSE(TabPieces("no tab at all").has_value());
  // A tab after the first 255 characters leaves the line to be printed whole.
  EXPECT_FALSE(TabPieces(head + "x\ty").has_value());
  // A tab among them cuts the line there; the stop after position 255 is the last column.
  const auto cut = TabPieces(head + "\tyz");
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(*cut, (Pieces{{head, 0}, {"", kLastPrintColumn}}));
  const auto late = TabPieces(std::string(240, 'h') + "\t" + std::string(30, 'y'));
  ASSERT_TRUE(late.has_value());
  EXPECT_EQ(*late, (Pieces{{std::string(240, 'h'), 0}, {std::string(14, 'y'), 248}}));
}

// Records the calls as the printer would get them.
class RecordingSink : public LineSink {
 public:
  void PrintLine(const std::string& text) override { calls.push_back("line " + text); }
  void SkipLine() override { calls.push_back("skip"); }
  void PrintAtColumn(const std::string& text, int column) override {
    calls.push_back("at " + std::to_string(column) + " " + text);
  }
  std::vector<std::string> calls;
};

TEST(PrintTextLinesTest, PrintsWholeLinesAndTabbedLinesAsPiecesOnOneLine) {
  RecordingSink sink;
  const std::string longLine(300, 'w');
  PrintTextLines(TextLines("first\n\ncell\t12, 7\n" + longLine), sink);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"line first", "line ", "skip", "at 0 cell",
                                                  "at 8 12, 7", "line " + longLine}));
}

TEST(PrintTextLinesTest, AnEmptyTextIsOneEmptyLine) {
  EXPECT_EQ(TextLines(""), (std::vector<std::string>{""}));
  EXPECT_EQ(TextLines("a\n"), (std::vector<std::string>{"a", ""}));
  RecordingSink sink;
  PrintTextLines(TextLines(""), sink);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"line "}));
}

}  // namespace
}  // namespace litdex
