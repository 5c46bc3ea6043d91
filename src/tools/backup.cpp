#include "tools/backup.h"

#include "data/file_copy.h"
#include "data/io.h"
#include "data/messages.h"

namespace litdex {
namespace {

constexpr int kBackupProblem = 93;
constexpr int kReadSite = 110;
constexpr int kWriteSite = 111;
constexpr int kReplaceSite = 112;

}  // namespace

std::string BackupName(const std::string& datafilePath) { return datafilePath + kBackupExtension; }

bool BackUpDatafile(const std::string& datafilePath) {
  const CopyStep failed = CopyFileSafely(datafilePath, BackupName(datafilePath), true);
  if (failed == CopyStep::kNone) return true;
  CheckIO(kBackupProblem, failed == CopyStep::kRead    ? kReadSite
                          : failed == CopyStep::kWrite ? kWriteSite
                                                       : kReplaceSite);
  io::TakeError();
  return false;
}

}  // namespace litdex
