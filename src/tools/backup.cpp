/*
 * Copies a datafile in chunks to a temporary file, which takes the backup's name only in the final
 * rename. A step that fails leaves through one helper, which reports the error, discards the
 * temporary copy and gives the caller false.
 */
#include "tools/backup.h"

#include <vector>

#include "data/io.h"
#include "data/messages.h"

namespace litdex {
namespace {

constexpr int kBackupProblem = 93;
constexpr int kReadSite = 110;
constexpr int kWriteSite = 111;
constexpr int kReplaceSite = 112;
constexpr size_t kChunk = 1 << 16;

// Reports the pending error of the failed step and removes the unfinished copy.
bool Fail(int site, io::File& source, io::Replacement& copy) {
  // Reported before the cleanup, because closing and discarding may leave errors of their own,
  // which TakeError then drops.
  CheckIO(kBackupProblem, site);
  source.Close();
  copy.Discard();
  io::TakeError();
  return false;
}

}  // namespace

std::string BackupName(const std::string& datafilePath) { return datafilePath + kBackupExtension; }

bool BackUpDatafile(const std::string& datafilePath) {
  io::File source;
  io::Replacement copy;
  if (!source.Open(datafilePath, io::File::Mode::kReadOnly)) return Fail(kReadSite, source, copy);
  if (!copy.Begin(BackupName(datafilePath), io::Replacement::Naming::kExtensionAdded)) {
    return Fail(kWriteSite, source, copy);
  }
  io::CopyMode(datafilePath, copy.Temporary().Path());
  std::vector<char> buffer(kChunk);
  for (;;) {
    size_t got = 0;
    if (!source.ReadSome(buffer.data(), buffer.size(), got)) return Fail(kReadSite, source, copy);
    // A successful read of 0 bytes is the end of the file. With full reads, 150000 bytes arrive as
    // 65536, 65536 and 18928.
    if (got == 0) break;
    if (!copy.Temporary().Write(buffer.data(), got)) return Fail(kWriteSite, source, copy);
  }
  if (!copy.Sync() || !copy.Close()) return Fail(kWriteSite, source, copy);
  source.Close();
  io::TakeError();  // the datafile was only read: closing it cannot lose anything
  if (!copy.Rename()) return Fail(kReplaceSite, source, copy);
  return true;
}

}  // namespace litdex
