/*
 * Splits a stream of bytes into lines without needing all of it at once. LineReader::Next takes
 * bytes from a buffer that Fill refills from a BlockSource, backed by a file or by memory. Whether
 * the last byte was a CR is kept in the object, so a CR LF pair split between two blocks or two
 * calls still ends one line.
 */
#include "import/line_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace litdex {

BlockSource FileBlocks(io::File& file, int* readError) {
  // Holds the file by reference and the error pointer as given, so both must outlive the returned
  // source.
  return [&file, readError](char* buffer, size_t size) {
    size_t got = 0;
    if (!file.ReadSome(buffer, size, got)) got = 0;
    // A read error is the end of the download, not a message.
    const int error = io::TakeError();
    if (readError && error != 0) *readError = error;
    return got;
  };
}

BlockSource MemoryBlocks(std::string_view bytes) {
  // The captured view shrinks with each call and owns no bytes, so the memory behind it must
  // outlive the source.
  return [bytes](char* buffer, size_t size) mutable {
    const size_t n = std::min(size, bytes.size());
    std::memcpy(buffer, bytes.data(), n);
    bytes.remove_prefix(n);
    return n;
  };
}

LineReader::LineReader(BlockSource source, size_t limit, bool dropControl)
    : source_(std::move(source)), limit_(limit), dropControl_(dropControl), buffer_(kBlockSize) {}

bool LineReader::Fill() {
  if (endOfFile_) return false;
  count_ = source_(buffer_.data(), kBlockSize);
  position_ = 0;
  // After a short block the source is not asked again; data that fill the last block exactly take
  // one more call, which gives 0.
  if (count_ < kBlockSize) endOfFile_ = true;
  return count_ > 0;
}

bool LineReader::Next(std::string& line) {
  line.clear();
  bool any = false;  // a byte of this line seen, kept or not
  for (;;) {
    if (position_ >= count_ && !Fill()) return any;
    const unsigned char c = static_cast<unsigned char>(buffer_[position_++]);
    if (c == '\r') {
      afterCr_ = true;
      return true;
    }
    if (c == '\n') {
      // Leaves any false, so "a\r\n" gives one line and not an empty second one.
      if (std::exchange(afterCr_, false)) continue;  // the second half of CR LF
      return true;
    }
    afterCr_ = false;
    any = true;
    if (dropControl_ && c < 32) continue;
    // Bytes past the limit are still consumed, so the next call starts at the next line.
    if (line.size() < limit_) line.push_back(static_cast<char>(c));
  }
}

}  // namespace litdex
