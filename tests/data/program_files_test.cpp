#include "data/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/io.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::TempDir;

// An installed program finds its files under PREFIX/share/litdex, one in a build tree under
// build/share/litdex; a directory of that name is not a file.
TEST(ProgramFiles, FoundBesideAnInstalledOrABuildTreeProgram) {
  TempDir prefix;
  io::MakeDirectories(prefix.File("bin"));
  io::MakeDirectories(prefix.File("share/litdex/help"));
  testing::WriteBytes(prefix.File("share/litdex/help/litdex.html"), "<html>");
  EXPECT_EQ(ProgramDataFile("help/litdex.html", prefix.File("bin/")),
            prefix.File("share/litdex/help/litdex.html"));
  // The same tree now plays the build tree: the program's directory is itself the parent of share.
  EXPECT_EQ(ProgramDataFile("help/litdex.html", prefix.Path()),
            prefix.File("share/litdex/help/litdex.html"));
  EXPECT_EQ(ProgramDataFile("help", prefix.Path()), "");
  EXPECT_EQ(ProgramDataFile("sample.lxf", prefix.File("bin/")), "");
  // Without a program directory there is nothing to search from, and the result is empty.
  EXPECT_EQ(ProgramDataFile("help/litdex.html", ""), "");
}

TEST(ProgramFiles, TheUserDataDirectoryFollowsXdg) {
  const std::string saved = Environment("XDG_DATA_HOME");
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(UserDataDirectory(), "/data/home/litdex/");
  // An empty or relative value counts as unset, so the path falls back to the home directory.
  for (const char* ignored : {"", "relative/data"}) {
    ::setenv("XDG_DATA_HOME", ignored, 1);
    EXPECT_EQ(UserDataDirectory(), HomeDirectory() + "/.local/share/litdex/") << ignored;
  }
  ::unsetenv("XDG_DATA_HOME");
  if (!saved.empty()) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// A start from the desktop works in the data directory, made when missing; where it cannot be
// had the program says so and stays where it was started.
TEST(ProgramFiles, EntersADirectoryMadeWhenMissing) {
  TempDir dir;
  const std::filesystem::path started = std::filesystem::current_path();
  EXPECT_TRUE(EnterDirectory(dir.File("data/litdex/")));
  const std::string data = io::CurrentDirectory();
  EXPECT_EQ(data, io::RealPath(dir.File("data/litdex")) + "/");
  testing::WriteBytes(dir.File("file"), "");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(EnterDirectory(dir.File("file/litdex/")));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot work in " + dir.File("file")),
            std::string::npos);
  EXPECT_EQ(io::CurrentDirectory(), data);
  std::filesystem::current_path(started);
}

}  // namespace
}  // namespace litdex
