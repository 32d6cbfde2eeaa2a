#include "window/form_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

namespace dentaku {

namespace {

constexpr std::string_view kFormFace = "ＭＳ Ｐゴシック";
constexpr int kWindowFontPixels = 12;
constexpr int kButtonFontPixels = 21;

// Stand-ins, tried in order: the face under its Latin name (where a desktop registers
// only that one), then proportional Japanese Gothic faces of free desktops, the
// closest in metrics first (IPAPGothic keeps the em box and the proportional Latin).
constexpr std::array<std::string_view, 4> kSubstituteFaces = {"MS PGothic", "IPAPGothic",
                                                              "VL PGothic", "Noto Sans CJK JP"};

QString FormFace() {
  return QString::fromUtf8(kFormFace);
}

// The first stand-in installed; none where no stand-in is. By the families the font
// system lists: resolving a name as an alias would have it match a font for each.
QString InstalledStandIn(const QStringList& installed) {
  for (std::string_view name : kSubstituteFaces)
    if (const QString face = QString::fromUtf8(name); installed.contains(face)) return face;
  return {};
}

// The face the form's fonts ask for: the form's own where it is installed, else the
// stand-in that its substitution leads to, by name. Asked for by its own name, Qt takes
// it at once; asked for as the form's face, Qt first has the font system sort every
// installed font by that name for the glyphs it may lack, once for each script drawn,
// which costs the start an eighth of its work.
QString RequestedFace() {
  const QString face = FormFace();
  const QStringList installed = QFontDatabase::families();
  if (installed.contains(face)) return face;
  const QString standIn = InstalledStandIn(installed);
  return standIn.isEmpty() ? face : standIn;
}

QFont FormFont(int pixels, bool bold) {
  QFont font(RequestedFace());
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

void InstallFormFontSubstitutes() {
  const QString face = FormFace();
  if (QFontDatabase::families().contains(face) || !QFont::substitutes(face).isEmpty()) return;
  QStringList substitutes;
  for (std::string_view name : kSubstituteFaces) substitutes << QString::fromUtf8(name);
  QFont::insertSubstitutions(face, substitutes);
}

QFont WindowFont() {
  return FormFont(kWindowFontPixels, false);
}

QFont ButtonFont(int measuredTextHeight) {
  return FormFont(Scaled(kButtonFontPixels, measuredTextHeight), true);
}

QFont MessageFont() {
#ifdef Q_OS_WIN
  return QGuiApplication::font();  // Windows' own message font
#else
  QFont font = QGuiApplication::font();
  if (const QString standIn = InstalledStandIn(QFontDatabase::families()); !standIn.isEmpty())
    font.setFamily(standIn);
  return font;
#endif
}

// The text height of the form's face is its cell height, and that face has no internal
// leading, so cell and em are one: 12 px for the 12 px window font. Substitutes carry
// leading of their own (IPAPGothic's ascent plus descent is 12.9 px at a 12 px em),
// which must not rescale the layout; what the measurement is for is a font that came
// out at another size than asked (a bitmap face, a minimum font size). So the height
// is the em size the font system actually matched. Screen density needs no part in it:
// Qt's device-pixel ratio already maps these pixels to the screen. With no font
// installed at all nothing is matched and the size comes out 0 or negative; scaling by
// that would shrink every control to nothing, so the layout keeps its designed sizes.
int TextHeight(const QFont& font) {
  const int matched = QFontInfo(font).pixelSize();
  return matched > 0 ? matched : kDesignedTextHeight;
}

int Scaled(int value, int measuredTextHeight) {
  const long long product = static_cast<long long>(value) * measuredTextHeight;
  const long long half = kDesignedTextHeight / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kDesignedTextHeight
                                       : (product - half) / kDesignedTextHeight);
}

}  // namespace dentaku
