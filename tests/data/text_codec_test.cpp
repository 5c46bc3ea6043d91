// Names shown as the system spells them, and texts from other programs stored as near as
// Windows-1252 can.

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

TEST(Transliterate, NearestWindows1252TextAndHowNearItIs) {
  using enum Transliteration;
  const struct {
    const char* utf8;
    const char* stored;
    Transliteration how;
  } cases[] = {
      {"caf\xC3\xA9", "caf\xE9", kExact},   // é stays
      {"cafe\xCC\x81", "caf\xE9", kExact},  // e and a combining acute
      {"\xC5\x81ukasz", "Lukasz", kNearest},
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA",
       "L\xF3"
       "dz",
       kNearest},                                          // Łódź
      {"Erd\xC5\x91s", "Erdos", kNearest},                 // ő has no Windows-1252 form
      {"\xC5\xA0koda \xC5\xBD", "\x8Akoda \x8E", kExact},  // Š and Ž are in it
      {"Nguy\xE1\xBB\x85n", "Nguy\xEAn", kNearest},        // ễ keeps its circumflex
      {"\xC7\x96", "\xFC", kNearest},                      // ǖ
      {"Ba\xC8\x99"
       "escu",
       "Basescu", kNearest},                                // ș
      {"\xCE\xB1-helix \xE6\x97\xA5", "?-helix ?", kLost},  // Greek and CJK
      {"\xC5\x81 \xCE\xB1", "L ?", kLost},                  // the worst character counts
      {"\xEF\xAC\x81"
       "ne",
       "fine", kNearest},  // ligature
      {"p \xE2\x89\xA4 0.05", "p <= 0.05", kNearest},
      {"H\xE2\x82\x82O", "H2O", kNearest},
      {"a\xE2\x80\x89"
       "b\xE2\x80\x8B"
       "c",
       "a bc", kNearest},  // thin space, zero width
      {"a\xE2\x80\x8B"
       "b",
       "ab", kExact},  // nothing that shows is gone
      {"\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x82\xAC", "\x93q\x94 \x80", kExact},
      {"x\xCC\x81", "x", kNearest},  // a mark on nothing it fits
      {"bad \xC3 byte", "bad ? byte", kLost},
      {"", "", kExact},
  };
  for (const auto& c : cases) {
    Transliteration how = kLost;
    EXPECT_EQ(TransliterateToWindows1252(c.utf8, how), c.stored) << c.utf8;
    EXPECT_EQ(how, c.how) << c.utf8;
    EXPECT_EQ(TransliterateToWindows1252(c.utf8), c.stored) << c.utf8;
  }
}

TEST(Utf8, EncodedAndChecked) {
  std::string out;
  AppendUtf8(out, 0x1F600);
  AppendUtf8(out, 0xE9);
  EXPECT_EQ(out, "\xF0\x9F\x98\x80\xC3\xA9");
  EXPECT_TRUE(IsUtf8(out));
  EXPECT_FALSE(IsUtf8("\xE9t\xE9"));
  EXPECT_EQ(Utf8ToWindows1252("\xC3\xA9\xCE\xB1"), "\xE9?");  // the strict form is unchanged
  // Forms that are not UTF-8 give no character: an overlong '/' stays out of a name.
  for (const char* bad : {"a\xC0\xAF", "a\xE0\x80\xAF", "a\xED\xA0\x80", "a\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(Utf8ToWindows1252(bad, out)) << bad;
    EXPECT_EQ(out.find('/'), std::string::npos) << bad;
    EXPECT_EQ(out.substr(0, 2), "a?") << bad;
  }
}

}  // namespace
}  // namespace litdex
