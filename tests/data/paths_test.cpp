/*
 * Checks the work behind file names: finding a file whose name differs in case, cutting a path
 * into three parts, and matching names against a pattern. ResolveName depends on what is on disk,
 * so its test first creates files in a TempDir; the other two are given plain strings.
 */
#include "data/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace litdex {
namespace {

TEST(ResolveName, FindsTheOneFileThatDiffersOnlyInCase) {
  testing::TempDir dir;
  testing::WriteBytes(dir.File("BOOKS.LXF"), "");
  testing::WriteBytes(dir.File("exact.lxf"), "");
  // Two spellings side by side need a file system that tells case apart; there the exact name wins
  // over its variant.
  testing::WriteBytes(dir.File("EXACT.LXF"), "");
  std::filesystem::create_directory(dir.File("notes.lxf"));
  testing::WriteBytes(dir.File("NOTES.LXF"), "");
  EXPECT_EQ(ResolveName(dir.File("books.lxf")), dir.File("BOOKS.LXF"));
  EXPECT_EQ(ResolveName(dir.File("exact.lxf")), dir.File("exact.lxf"));
  EXPECT_EQ(ResolveName(dir.File("new.lxf")), dir.File("new.lxf"));  // created as composed
  EXPECT_EQ(ResolveName(dir.File("notes.lxf")), dir.File("NOTES.LXF"));  // a directory is no file
}

TEST(SplitPath, CutsAtTheLastSeparatorAndTheLastDot) {
  const struct {
    const char* path;
    const char* directory;
    const char* base;
    const char* extension;
  } cases[] = {
      {"/lit/BOOKS.LXF", "/lit/", "BOOKS", ".LXF"},
      {"books", "", "books", ""},
      {"/a.b/c", "/a.b/", "c", ""},
      {"/x/one.two.lxf", "/x/", "one.two", ".lxf"},
  };
  for (const auto& c : cases) {
    // The three parts joined give the path again. In "/a.b/c" the dot lies before the last slash,
    // so it starts no extension.
    const SplitName s = SplitPath(c.path);
    EXPECT_EQ(s.directory, c.directory) << c.path;
    EXPECT_EQ(s.baseName, c.base) << c.path;
    EXPECT_EQ(s.extension, c.extension) << c.path;
  }
}

TEST(MatchesWildcard, IgnoresTheCaseOfLettersOnly) {
  EXPECT_TRUE(MatchesWildcard("SEARCH12.LXF", "search*.lxf"));
  EXPECT_TRUE(MatchesWildcard("search.lxf", "search*.lxf"));
  EXPECT_FALSE(MatchesWildcard("research1.lxf", "search*.lxf"));
  EXPECT_FALSE(MatchesWildcard("search1.lxf.bak", "search*.lxf"));
  EXPECT_TRUE(MatchesWildcard("a1.kwl", "a?.kwl"));
  // The two bytes are É and é in Windows-1252; case folding stops at the ASCII letters, so they
  // differ.
  EXPECT_FALSE(MatchesWildcard("\xC9.kwl", "\xE9.kwl"));
}

}  // namespace
}  // namespace litdex
