// Names shown as the system spells them: valid UTF-8 as it is, anything else as Windows-1252.

#include "data/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace litdex {
namespace {

TEST(NameToUtf8, ValidUtf8IsShownAsItIsAndAnythingElseAsWindows1252) {
  const struct {
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"books.lxf", "books.lxf"},
      {"M\xC3\xBCller.lxf", "M\xC3\xBCller.lxf"},  // UTF-8, as names made here
      {"\xE2\x82\xAC \xF0\x9F\x93\x9A", "\xE2\x82\xAC \xF0\x9F\x93\x9A"},
      {"M\xFCller.lxf", "M\xC3\xBCller.lxf"},  // Windows-1252, from the old disk
      {"\x80", "\xE2\x82\xAC"},
      {"\xC3", "\xC3\x83"},                                              // cut short
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                                  // overlong
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                  // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // above U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(NameToUtf8(c.bytes), c.shown) << c.bytes;
}

TEST(CutName, AUtf8NameIsNotCutInsideACharacter) {
  EXPECT_EQ(CutName("abc", 5), "abc");
  EXPECT_EQ(CutName("abcdef", 4), "abcd");
  EXPECT_EQ(CutName("a\xC3\xBC"
                    "b",
                    2),
            "a");  // UTF-8: before the "ü"
  EXPECT_EQ(CutName("a\xE2\x82\xAC", 3), "a");
  EXPECT_EQ(CutName("a\xFC\xBC"
                    "b",
                    2),
            "a\xFC");  // Windows-1252: by bytes
}

}  // namespace
}  // namespace litdex
