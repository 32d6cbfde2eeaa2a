#pragma once
// The form's two fonts, the boxes' font and the density ratio taken from the window
// font. Where the form's face is not installed they ask for the proportional Japanese
// Gothic that stands in for it, by its own name; nothing is installed but Qt's
// substitution table.

#include <QFont>

namespace dentaku {

// The layout's stored text height: that of "0" in the window font at 96 dpi.
inline constexpr int kDesignedTextHeight = 12;

// Makes a proportional Japanese Gothic stand in for the form's face where that face
// is not installed. Safe to call more than once.
void InstallFormFontSubstitutes();

QFont WindowFont();
// Bold, scaled by the ratio of measuredTextHeight to the designed one.
QFont ButtonFont(int measuredTextHeight);
// The boxes' font, as the system's message font would be: Windows' own; elsewhere the
// desktop's default font in the form's stand-in, where a desktop's default face would
// take Japanese glyphs from whichever font the font system offers first (IPAGothic, a
// fixed-pitch one).
QFont MessageFont();

// The height of the text "0" in the given font, in device-independent pixels; the
// designed height when the font system matches no font at all.
int TextHeight(const QFont& font);

// A stored layout value at the measured text height, rounded to the nearest pixel
// (halves away from zero).
int Scaled(int value, int measuredTextHeight);

}  // namespace dentaku
