#include "search/fold_accents.h"

#include <gtest/gtest.h>

namespace litdex {
namespace {

TEST(FoldAccents, MapsListedCharactersAndKeepsTheRest) {
  EXPECT_EQ(FoldAccents("M\xFCller \xC9" "cole \xE6\xF8\xE5 \xD1\xF1 \xDD\xFF\xFD \xD7\xA9\xAE"),
            "Muller Ecole aoa Nn Yyy xcR");
  EXPECT_EQ(FoldAccents("\xA1\xA2\xA3\xA5\xA7\xAA\xB2\xB3\xBF\xD0\xF0"), "!CLYSa23?Do");
  // Unlisted codes stay: the gaps of the table, everything below 161, and plain letters.
  const std::string unchanged = "\xA4\xA6\xA8\xAB\xAC\xAD\xAF\xB0\xB1\xB4\xBE\xDE\xDF\xF7\xFE"
                                "\x80\x9F\xA0 abcXYZ";
  EXPECT_EQ(FoldAccents(unchanged), unchanged);
  EXPECT_EQ(FoldAccents("\xC0\xC6\xC8\xCF\xD2\xD6\xD8\xD9\xDC\xE0\xE6\xE8\xEF\xF2\xF6\xF9\xFC"),
            "AAEIOOOUUaaeioouu");
}

}  // namespace
}  // namespace litdex
