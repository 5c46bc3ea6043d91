#include "app/edit_font.h"

#include "app/app_state.h"
#include "ui/dialog.h"

namespace litdex {
namespace {

// The family nibble of the pitch-and-family byte, as a generic family the system resolves.
void SetFamily(QFont& font, int pitchAndFamily) {
  switch (pitchAndFamily & 0xF0) {
    case 0x10:
      font.setFamily(QStringLiteral("Serif"));
      font.setStyleHint(QFont::Serif);
      break;
    case 0x30:
      font.setFamily(QStringLiteral("Monospace"));
      font.setStyleHint(QFont::TypeWriter);
      break;
    case 0x40:
      font.setFamily(QStringLiteral("Cursive"));
      font.setStyleHint(QFont::Cursive);
      break;
    case 0x50:
      font.setFamily(QStringLiteral("Fantasy"));
      font.setStyleHint(QFont::Decorative);
      break;
    default:  // swiss, and "don't care"
      font.setFamily(QStringLiteral("Sans Serif"));
      font.setStyleHint(QFont::SansSerif);
      break;
  }
}

}  // namespace

QFont BuildDialogEditFont(const Settings& settings) {
  QFont font;
  SetFamily(font, settings.pitchAndFamily & 0xFF);
  const int height = settings.fontHeight < 0 ? -settings.fontHeight : settings.fontHeight;
  font.setPixelSize(height > 0 ? height : 11);
  const int weight = settings.fontWeight;
  font.setWeight(static_cast<QFont::Weight>(weight >= 100 && weight <= 900 ? weight : 400));
  return font;
}

void ApplyDialogEditFont(ui::Dialog& dialog, std::initializer_list<int> ids) {
  for (int id : ids) dialog.SetItemFont(id, App().dialogEditFont);
}

}  // namespace litdex
