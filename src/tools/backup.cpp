#include "tools/backup.h"

#include <vector>

#include "data/io.h"
#include "data/messages.h"

namespace litdex {
namespace {

constexpr int kBackupProblem = 92;
constexpr int kReadSite = 110;
constexpr int kWriteSite = 111;
constexpr int kReplaceSite = 112;
constexpr size_t kChunk = 1 << 16;

// Reports the pending error of the failed step and removes the unfinished copy.
bool Fail(int site, io::File& source, io::File& copy, const std::string& temporary) {
  CheckIO(kBackupProblem, site);
  source.Close();
  copy.Close();
  io::Erase(temporary);
  io::TakeError();
  return false;
}

}  // namespace

std::string BackupName(const std::string& datafilePath) { return datafilePath + kBackupExtension; }

bool BackUpDatafile(const std::string& datafilePath) {
  const std::string backup = BackupName(datafilePath);
  const std::string temporary = backup + ".tmp";
  io::File source;
  io::File copy;
  if (!source.Open(datafilePath, io::File::Mode::kReadOnly))
    return Fail(kReadSite, source, copy, temporary);
  if (!copy.Open(temporary, io::File::Mode::kCreate))
    return Fail(kWriteSite, source, copy, temporary);
  io::CopyMode(datafilePath, temporary);
  std::vector<char> buffer(kChunk);
  for (;;) {
    size_t got = 0;
    if (!source.ReadSome(buffer.data(), buffer.size(), got)) {
      return Fail(kReadSite, source, copy, temporary);
    }
    if (got == 0) break;
    if (!copy.Write(buffer.data(), got)) return Fail(kWriteSite, source, copy, temporary);
  }
  if (!copy.Sync()) return Fail(kWriteSite, source, copy, temporary);
  source.Close();
  io::TakeError();  // the datafile was only read: closing it cannot lose anything
  if (!copy.Close()) return Fail(kWriteSite, source, copy, temporary);
  if (!io::Rename(temporary, backup)) return Fail(kReplaceSite, source, copy, temporary);
  const size_t slash = backup.rfind('/');
  io::SyncDirectory(slash == std::string::npos ? "./" : backup.substr(0, slash + 1));
  io::TakeError();
  return true;
}

}  // namespace litdex
