#pragma once
// Copying a file whole: the copy replaces its target only once it is complete and on disk.

#include <string>

namespace litdex {

enum class CopyStep { kNone, kRead, kWrite, kReplace };

// Copies `from` to `to` (written beside it as a temporary file first). On failure the unfinished
// copy is removed, the target is as it was, the step that failed is returned and its error is
// left pending. `keepMode` gives the copy the permission bits of `from`.
CopyStep CopyFileSafely(const std::string& from, const std::string& to, bool keepMode);

}  // namespace litdex
