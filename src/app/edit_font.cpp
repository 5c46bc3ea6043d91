#include "app/edit_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "ui/dialog.h"

namespace litdex {
namespace {

constexpr int kFixedPitch = 1;
constexpr int kSymbolCharSet = 2;
constexpr int kShiftJisCharSet = 128;

// The family nibble as a generic family, which fontconfig resolves to a face; "don't care"
// keeps the desktop's own face.
void SetFamily(QFont& font, int family) {
  switch (family) {
    case 0x10:
      font.setFamily(QStringLiteral("serif"));
      font.setStyleHint(QFont::Serif, font.styleStrategy());
      break;
    case 0x20:
      font.setFamily(QStringLiteral("sans-serif"));
      font.setStyleHint(QFont::SansSerif, font.styleStrategy());
      break;
    case 0x30:
      font.setFamily(QStringLiteral("monospace"));
      font.setStyleHint(QFont::Monospace, font.styleStrategy());
      break;
    case 0x40:
      font.setFamily(QStringLiteral("cursive"));
      font.setStyleHint(QFont::Cursive, font.styleStrategy());
      break;
    case 0x50:
      font.setFamily(QStringLiteral("fantasy"));
      font.setStyleHint(QFont::Fantasy, font.styleStrategy());
      break;
    default:
      break;
  }
}

// A face that cannot show the character set gives way, as the font mapper would rather change
// the face than the character set: a symbol or Japanese set takes the first face that has it, and
// a text set never takes a symbol face (fontconfig's fantasy face may be dingbats).
void FitCharacterSet(QFont& font, int charSet) {
  const QList<QFontDatabase::WritingSystem> systems =
      QFontDatabase::writingSystems(QFontInfo(font).family());
  if (charSet == kSymbolCharSet || charSet == kShiftJisCharSet) {
    const auto wanted = charSet == kSymbolCharSet ? QFontDatabase::Symbol : QFontDatabase::Japanese;
    if (systems.contains(wanted)) return;
    const QStringList faces = QFontDatabase::families(wanted);
    if (!faces.isEmpty()) font.setFamily(faces.front());
  } else if (systems.contains(QFontDatabase::Symbol)) {
    font.setFamily(QApplication::font().family());
  }
}

void SetHeight(QFont& font, int height) {
  if (height < 0) {
    font.setPixelSize(-height);
  } else if (height > 0) {
    // A cell height: the character height that gives the face's line height.
    QFont probe = font;
    probe.setPixelSize(height);
    const double cell = QFontMetricsF(probe).height();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * height / cell))));
  }
}

}  // namespace

QFont BuildDialogEditFont(const Settings& settings) {
  QFont font = QApplication::font();
  font.setStyleStrategy(QFont::PreferQuality);  // proof quality
  const int pitchAndFamily = settings.pitchAndFamily & 0xFF;
  SetFamily(font, pitchAndFamily & 0xF0);
  if ((pitchAndFamily & 0x0F) == kFixedPitch) font.setFixedPitch(true);
  FitCharacterSet(font, settings.charSet & 0xFF);
  const int weight = settings.fontWeight == 0 ? 400 : std::clamp<int>(settings.fontWeight, 1, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  SetHeight(font, settings.fontHeight);
  return font;
}

void ApplyDialogEditFont(ui::Dialog& dialog, std::initializer_list<int> ids) {
  for (int id : ids) dialog.SetItemFont(id, App().dialogEditFont);
}

}  // namespace litdex
