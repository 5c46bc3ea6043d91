#pragma once
// The window-free part of the record manager: the texts of its lines and details, the
// incremental search, the corrections of the search hits when records are deleted, and the
// block copy with which Convert hands its text over.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/io.h"
#include "data/record_index.h"

namespace litdex {

// A list line shows this many characters of the authors.
inline constexpr size_t kManagerLineLength = 21;
// The incremental search looks at this many typed characters.
inline constexpr size_t kIncrementalSearchLength = 40;
// The most characters the clipboard receives from one command.
inline constexpr size_t kClipboardTextLimit = 65529;

// The first characters of the authors as a list line shows them: a line break in the authors
// shows as blanks, as a list line has room for one line only.
std::string ManagerLineText(std::string_view authors, size_t length = kManagerLineLength);

// "Article" to "Other" for 1 to 5; "Error" for 0 and for every code without a name.
const char* DetailTypeName(int code);
// "In" for 1, "Out" for any other value.
const char* DetailStatusName(int code);

// The first line, of lines already folded with FoldAccents, that compares equal to or after the
// typed text (its first 40 characters, accents folded), the case of A to Z ignored; -1 when
// none does or nothing was typed.
int IncrementalMatch(const std::vector<std::string>& foldedLines, std::string_view typed);

// Deletes the hits at these list lines (ascending, each once) and moves every other hit's
// record index position up by the number of deleted records before it, so that each stays on
// its record once those records are gone from the index. Returns the index positions of the
// deleted records, ascending. Lines past the end are passed over.
std::vector<int> DeleteHits(std::vector<int>& hits, const std::vector<int>& lines);

// Removes the index entries at these places (ascending) in one pass.
void DeleteIndexEntries(RecordIndex& index, const std::vector<int>& places);

// The hits as the file positions of their records, for finding them again in an index made
// anew from the file; a hit past the index's end has none (-1).
std::vector<int> HitPositions(const std::vector<int>& hits, const RecordIndex& index);
// The index places of the records at these file positions, ascending: the hits again after the
// index was made anew. A position no entry holds is dropped.
std::vector<int> HitsAt(const std::vector<int>& positions, const RecordIndex& index);


// Appends as much of the text as keeps the whole within the limit.
void AppendCapped(std::string& collected, std::string_view text, size_t limit);

enum class CopyResult { kCopied, kReadFailed, kWriteFailed };

// Copies the rest of `from` to `to` in blocks of 1024 bytes, calling `beforeBlock` (when set)
// before each; the pending I/O error tells what failed.
CopyResult CopyBlocks(io::File& from, io::File& to, const std::function<void()>& beforeBlock);

}  // namespace litdex
