#pragma once
// The lines of a text download, read in blocks. A carriage return or a line feed ends a line, and
// a CR LF pair ends one line: downloads come with DOS, old Macintosh and Unix line ends alike.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/io.h"

namespace litdex {

// Fills a buffer with the next bytes and returns how many it gave; fewer than asked means the
// data has ended (a read error counts as the end).
using BlockSource = std::function<size_t(char* buffer, size_t size)>;

// The blocks of a file opened for reading; a read error ends the data, and its code goes to
// `readError` when one is given (a caller that must not take a cut download for a whole one).
BlockSource FileBlocks(io::File& file, int* readError = nullptr);
// The blocks of bytes held in memory (tests and fuzzing).
BlockSource MemoryBlocks(std::string_view bytes);

class LineReader {
 public:
  static constexpr size_t kBlockSize = 32767;

  // Lines keep at most `limit` characters (the rest of a longer line is dropped). With
  // `dropControl` the bytes 0 to 31 are left out of the lines.
  LineReader(BlockSource source, size_t limit, bool dropControl);

  // The next line, without its end; false when no line remains. The last line of the data
  // needs no line end; an empty piece after the last line end is no line.
  bool Next(std::string& line);

 private:
  bool Fill();

  BlockSource source_;
  size_t limit_;
  bool dropControl_;
  std::vector<char> buffer_;
  size_t position_ = 0;
  size_t count_ = 0;
  bool endOfFile_ = false;
  bool afterCr_ = false;
};

}  // namespace litdex
