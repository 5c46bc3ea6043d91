#pragma once
// The DSI reader: a text download of tagged fields ("Au:", "Ti:", "So:", "Kwd:", "Abs:"), the
// text of each starting in the ninth column, citations ending at a form feed or the next "Au:".

#include <string>
#include <string_view>
#include <vector>

#include "import/line_reader.h"
#include "import/record_sink.h"

namespace litdex {

inline constexpr size_t kDsiLineLimit = 255;

// The first eight characters (the tag columns) dropped, then runs of blanks made one blank.
std::string CleanDsiText(std::string_view collected);
// "J Smith, K Doe" becomes "Smith, J, K Doe" and "JA Smith" "Smith, JA".
std::string ReorderFirstAuthor(std::string_view authors);
// The year of a source: the first " 19", " 18" or " 20" (tried in that order) whose four
// characters are followed by ')'; empty when there is none.
std::string DsiYear(std::string_view source);
// The keywords of a collected "Kwd:" text: runs of blanks made one, the first six characters
// dropped, then split at "; ", at most ten, each cut to 30 characters and lower-cased (A to Z).
std::vector<std::string> SplitDsiKeywords(std::string_view collected);

// Reads the download and gives the sink one record per citation that begins with an "Au:" line.
void ReadDsi(BlockSource source, RecordSink& sink);

}  // namespace litdex
