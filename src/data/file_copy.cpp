/*
 * Copies a file in chunks to a temporary file and renames that over the target. The order matters:
 * the data is synced and closed before the rename, so the target's name never points at a
 * half-written copy. Every failure goes through Fail, which cleans up and returns the step.
 */
#include "data/file_copy.h"

#include <vector>

#include "data/io.h"

namespace litdex {
namespace {

constexpr size_t kChunk = 1 << 16;

CopyStep Fail(CopyStep step, io::File& source, io::Replacement& copy) {
  // Taken first because closing the source overwrites the pending error, even when the source was
  // never opened.
  const int error = io::TakeError();
  source.Close();
  copy.Discard();
  io::SetError(error);
  return step;
}

}  // namespace

CopyStep CopyFileSafely(const std::string& from, const std::string& to, bool keepMode) {
  io::File source;
  io::Replacement copy;
  if (!source.Open(from, io::File::Mode::kReadOnly)) return Fail(CopyStep::kRead, source, copy);
  if (!copy.Begin(to, io::Replacement::Naming::kExtensionAdded)) {
    return Fail(CopyStep::kWrite, source, copy);
  }
  // Overrides the mode that Begin took over from an existing target.
  if (keepMode) io::CopyMode(from, copy.Temporary().Path());
  std::vector<char> buffer(kChunk);
  for (;;) {
    size_t got = 0;
    if (!source.ReadSome(buffer.data(), buffer.size(), got)) {
      return Fail(CopyStep::kRead, source, copy);
    }
    if (got == 0) break;
    if (!copy.Temporary().Write(buffer.data(), got)) return Fail(CopyStep::kWrite, source, copy);
  }
  if (!copy.Sync() || !copy.Close()) return Fail(CopyStep::kWrite, source, copy);
  source.Close();
  io::TakeError();  // the source was only read: closing it cannot lose anything
  if (!copy.Rename()) return Fail(CopyStep::kReplace, source, copy);
  return CopyStep::kNone;
}

}  // namespace litdex
