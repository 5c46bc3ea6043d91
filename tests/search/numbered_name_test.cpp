/*
 * Checks that a proposed file name gets the lowest number still free in a directory.
 */
#include "search/numbered_name.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace litdex {
namespace {

// Numbers 1 to 3 are taken by a file, an upper-case name and a directory; 4 is free, so the file
// numbered 5 does not matter.
TEST(FreeNumberedNameTest, TakesTheFirstNumberNoFileOrDirectoryUsesIgnoringCase) {
  testing::TempDir dir;
  EXPECT_EQ(FreeNumberedName(dir.Path(), "search", ".lxf"), "search1.lxf");
  testing::WriteBytes(dir.File("search1.lxf"), "");
  testing::WriteBytes(dir.File("SEARCH2.LXF"), "");
  std::filesystem::create_directory(dir.File("search3.lxf"));
  testing::WriteBytes(dir.File("search5.lxf"), "");
  testing::WriteBytes(dir.File("sel#1.txt"), "");
  EXPECT_EQ(FreeNumberedName(dir.Path(), "search", ".lxf"), "search4.lxf");
  EXPECT_EQ(FreeNumberedName(dir.Path(), "sel#", ".txt"), "sel#2.txt");
}

}  // namespace
}  // namespace litdex
