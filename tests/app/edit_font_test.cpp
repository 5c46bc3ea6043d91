/*
 * Checks how BuildDialogEditFont turns the stored height, weight, character set and
 * pitch-and-family numbers into a QFont. Each test builds its Settings through FontSettings,
 * varies one or two numbers and looks at the font that comes back. Some checks read what the QFont
 * asks for, others measure the face Qt really picked, which depends on the fonts installed.
 */
#include "app/edit_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <cstdint>

namespace litdex {
namespace {

Settings FontSettings(int16_t height, int16_t weight, int16_t charSet, int16_t pitchAndFamily) {
  Settings settings = DefaultSettings("/tmp/");
  settings.fontHeight = height;
  settings.fontWeight = weight;
  settings.charSet = charSet;
  settings.pitchAndFamily = pitchAndFamily;
  return settings;
}

// QFontInfo resolves the request to the face in use; QFont::family alone would give back the name
// asked for, even if no such face exists.
bool FaceHas(const QFont& font, QFontDatabase::WritingSystem system) {
  return QFontDatabase::writingSystems(QFontInfo(font).family()).contains(system);
}

TEST(BuildDialogEditFont, NegativeHeightIsTheCharacterHeightInPixels) {
  for (int16_t height : {-8, -11, -20}) {
    EXPECT_EQ(BuildDialogEditFont(FontSettings(height, 400, 0, 34)).pixelSize(), -height);
  }
}

TEST(BuildDialogEditFont, PositiveHeightIsTheCellHeightAndZeroTheDesktopSize) {
  const QFont cell = BuildDialogEditFont(FontSettings(30, 400, 0, 34));
  // A cell holds ascent and descent, so the pixel size must come out below 30 for the line height
  // to reach it, give or take a pixel of rounding.
  EXPECT_LT(cell.pixelSize(), 30);
  EXPECT_NEAR(QFontMetrics(cell).height(), 30, 1);

  const QFont unset = BuildDialogEditFont(FontSettings(0, 400, 0, 34));
  EXPECT_EQ(unset.pointSizeF(), QApplication::font().pointSizeF());
}

TEST(BuildDialogEditFont, WeightIsTakenAsGivenWithZeroForNormal) {
  struct Case {
    int16_t stored;
    int weight;
  };
  // Weights outside Qt's range of 1 to 1000 end at its edges: 1500 becomes 1000 and -5 becomes 1,
  // while 0 means 400.
  for (const Case c : {Case{100, 100}, Case{600, 600}, Case{900, 900}, Case{0, 400},
                       Case{1500, 1000}, Case{-5, 1}}) {
    EXPECT_EQ(BuildDialogEditFont(FontSettings(-11, c.stored, 0, 34)).weight(), c.weight)
        << c.stored;
  }
}

TEST(BuildDialogEditFont, TheFamilyNibbleChoosesTheKindOfFaceAndOnlyTheLowByteCounts) {
  struct Case {
    int16_t pitchAndFamily;
    QFont::StyleHint hint;
  };
  // The high nibble of the low byte decides: 18 is 0x12, nibble 1, so Serif, and 0x0112 has the
  // same low byte.
  for (const Case c :
       {Case{18, QFont::Serif}, Case{34, QFont::SansSerif}, Case{50, QFont::Monospace},
        Case{66, QFont::Cursive}, Case{82, QFont::Fantasy}, Case{0x0112, QFont::Serif}}) {
    EXPECT_EQ(BuildDialogEditFont(FontSettings(-11, 400, 0, c.pitchAndFamily)).styleHint(), c.hint)
        << c.pitchAndFamily;
  }
  const QFont any = BuildDialogEditFont(FontSettings(-11, 400, 0, 2));
  EXPECT_EQ(any.family(), QApplication::font().family());
  const QFontMetrics modern(BuildDialogEditFont(FontSettings(-11, 400, 0, 50)));
  // Equal widths for i and W show that a fixed-width face was really found, not just hinted at.
  EXPECT_EQ(modern.horizontalAdvance(u'i'), modern.horizontalAdvance(u'W'));
  EXPECT_TRUE(BuildDialogEditFont(FontSettings(-11, 400, 0, 0x01)).fixedPitch());
  // 0x32 has the Monospace nibble 3 but pitch bits 2, so the fixed-pitch flag follows the low bits
  // alone.
  EXPECT_FALSE(BuildDialogEditFont(FontSettings(-11, 400, 0, 0x32)).fixedPitch());
}

TEST(BuildDialogEditFont, TheCharacterSetDecidesBetweenTextAndSymbolFaces) {
  for (int16_t family : {2, 18, 34, 50, 66, 82}) {
    for (int16_t charSet : {0, 1, 255}) {
      EXPECT_FALSE(FaceHas(BuildDialogEditFont(FontSettings(-11, 400, charSet, family)),
                           QFontDatabase::Symbol))
          << family << " " << charSet;
    }
  }
  if (QFontDatabase::families(QFontDatabase::Symbol).isEmpty()) GTEST_SKIP() << "no symbol face";
  // 0x0102 has low byte 2 and must act as 2 does.
  for (int16_t charSet : {2, 0x0102}) {
    EXPECT_TRUE(
        FaceHas(BuildDialogEditFont(FontSettings(-11, 400, charSet, 18)), QFontDatabase::Symbol))
        << charSet;
  }
}

TEST(BuildDialogEditFont, ShiftJisTakesAFaceWithJapanese) {
  if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) GTEST_SKIP() << "no such face";
  EXPECT_TRUE(
      FaceHas(BuildDialogEditFont(FontSettings(-11, 400, 128, 34)), QFontDatabase::Japanese));
}

}  // namespace
}  // namespace litdex
