// The backup copy before a bulk change: a faithful copy, and a failed one that leaves the older
// backup as it was.

#include "tools/backup.h"

#include <gtest/gtest.h>

#include "data/io.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

TEST(BackUpDatafile, CopiesTheDatafileOverAnOlderBackup) {
  testing::MessageRecorder messages;
  testing::TempDir dir;
  const std::string datafile = dir.File("Books.lxf");
  std::string bytes(3 * 2448 + 100, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  WriteBytes(datafile, bytes);
  WriteBytes(dir.File("Books.lxf.bak"), "older");
  EXPECT_EQ(BackupName(datafile), dir.File("Books.lxf.bak"));
  EXPECT_TRUE(BackUpDatafile(datafile));
  EXPECT_EQ(ReadBytes(dir.File("Books.lxf.bak")), bytes);
  EXPECT_FALSE(io::Exists(dir.File("Books.lxf.bak.tmp")));
  EXPECT_TRUE(messages.messages.empty());
}

TEST(BackUpDatafile, AFailedCopyIsReportedAndLeavesTheOlderBackup) {
  const struct {
    io::Op op;
    int error;
    int site;
  } cases[] = {
      {io::Op::kOpen, io::kAccessDenied, 110},  // the datafile cannot be read
      {io::Op::kRead, io::kDiskRead, 110},
      {io::Op::kCreate, io::kAccessDenied, 111},  // the copy cannot be written
      {io::Op::kWrite, io::kDiskWrite, 111},
      {io::Op::kSync, io::kDiskWrite, 111},
      {io::Op::kRename, io::kAccessDenied, 112},  // it cannot replace the older backup
  };
  for (const auto& c : cases) {
    testing::MessageRecorder messages;
    testing::TempDir dir;
    WriteBytes(dir.File("books.lxf"), std::string(2448, 'r'));
    WriteBytes(dir.File("books.lxf.bak"), "older");
    io::InjectFault(c.op, 1, c.error);
    EXPECT_FALSE(BackUpDatafile(dir.File("books.lxf"))) << c.site;
    ASSERT_FALSE(messages.messages.empty()) << c.site;
    EXPECT_EQ(messages.messages[0].text, testing::IoErrorText(93, c.error, c.site));
    EXPECT_EQ(ReadBytes(dir.File("books.lxf.bak")), "older");
    EXPECT_EQ(ReadBytes(dir.File("books.lxf")), std::string(2448, 'r'));
    EXPECT_FALSE(io::Exists(dir.File("books.lxf.bak.tmp"))) << c.site;
  }
}

}  // namespace
}  // namespace litdex
