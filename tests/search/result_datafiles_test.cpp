// Which search result datafiles quitting erases: those that still hold what their search wrote.

#include "search/result_datafiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/io.h"
#include "data/record.h"
#include "support/datafile_fixture.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

Fingerprint Of(const std::string& bytes) {
  Fingerprint f;
  f.Add(bytes.data(), bytes.size());
  return f;
}

TEST(FingerprintTest, TheSameBytesInAnyPiecesAndNoOtherBytes) {
  std::string bytes;
  for (int i = 0; i < 100; ++i) bytes += static_cast<char>(i * 37 + 11);
  for (size_t piece : {1, 3, 7, 8, 13, 64}) {
    Fingerprint f;
    for (size_t at = 0; at < bytes.size(); at += piece) {
      const std::string part = bytes.substr(at, piece);
      f.Add(part.data(), part.size());
    }
    EXPECT_EQ(f, Of(bytes)) << piece;
  }
  // Changes that a plain multiplying hash lets cancel out: the top bit of two words.
  std::string twoAccents = bytes;
  twoAccents[7] ^= '\x80';
  twoAccents[15] ^= '\x80';
  std::string longer = bytes + '\0';
  for (const std::string& other : {twoAccents, longer, bytes.substr(1)}) {
    EXPECT_FALSE(Of(other) == Of(bytes));
  }
}

class ResultDatafilesTest : public ::testing::Test {
 protected:
  ~ResultDatafilesTest() override { io::ClearFaults(); }

  testing::TempDir dir;
  ResultDatafiles results;
};

TEST_F(ResultDatafilesTest, OnlyTheFilesAsTheirSearchLeftThemAreErased) {
  const struct {
    const char* name;
    std::function<void(const std::string& path)> change;  // what happens after the search
    bool kept;
  } cases[] = {
      {"search1.lxf", [](const std::string&) {}, false},
      // The same size and, on a coarse file system clock, the same time: only the bytes differ.
      {"search2.lxf",
       [](const std::string& path) {
         std::string bytes = ReadBytes(path);
         bytes[kRecordSize + 1] = 'X';
         WriteBytes(path, bytes);
       },
       true},
      {"search3.lxf",
       [](const std::string& path) {
         WriteBytes(path, ReadBytes(path) + ReadBytes(path).substr(0, kRecordSize));
       },
       true},
      {"search4.lxf",
       [](const std::string& path) { WriteBytes(path, ReadBytes(path).substr(kRecordSize)); },
       true},
      // Saved anew through a temporary file with nothing changed: nothing of the user's is lost.
      {"search5.lxf",
       [](const std::string& path) {
         WriteBytes(path + ".tmp", ReadBytes(path));
         std::rename((path + ".tmp").c_str(), path.c_str());
       },
       false},
      {"search6.lxf", [](const std::string& path) { std::remove(path.c_str()); }, false},
      // What cannot be read cannot be shown to be unchanged.
      {"search7.lxf",
       [](const std::string& path) { io::InjectPathFault(path, io::Op::kOpen, io::kAccessDenied); },
       true},
  };
  for (const auto& c : cases) {
    testing::WriteDatafile(dir.File(c.name), {{"Smith, J.", "1"}, {"Brown, C.", "2"}});
    results.Made(dir.File(c.name), Of(ReadBytes(dir.File(c.name))));
  }
  // Not made in this run: it may hold what an earlier run kept.
  testing::WriteDatafile(dir.File("search8.lxf"), {{"Lee, A.", "3"}});
  for (const auto& c : cases) c.change(dir.File(c.name));

  std::vector<std::string> kept;
  for (const auto& c : cases) {
    if (c.kept) kept.push_back(dir.File(c.name));
  }
  EXPECT_EQ(results.EraseUnchanged(), kept);
  EXPECT_EQ(io::PendingError(), 0);
  for (const auto& c : cases) {
    EXPECT_EQ(io::Exists(dir.File(c.name)), c.kept) << c.name;
  }
  EXPECT_TRUE(io::Exists(dir.File("search8.lxf")));
  // Told once, they are forgotten.
  EXPECT_TRUE(results.EraseUnchanged().empty());
  EXPECT_TRUE(io::Exists(dir.File("search2.lxf")));
}

TEST_F(ResultDatafilesTest, ANameMadeAgainCountsWithItsNewContents) {
  const std::string path = dir.File("search1.lxf");
  testing::WriteDatafile(path, {{"Smith, J.", "1"}});
  results.Made(path, Of(ReadBytes(path)));
  std::remove(path.c_str());
  testing::WriteDatafile(path, {{"Brown, C.", "2"}, {"Lee, A.", "3"}});
  results.Made(path, Of(ReadBytes(path)));
  EXPECT_TRUE(results.EraseUnchanged().empty());
  EXPECT_FALSE(io::Exists(path));
}

}  // namespace
}  // namespace litdex
