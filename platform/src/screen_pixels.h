// Lengths laid out in 1/96 inch, as the handheld's screens are designed,
// turned into pixels of the emulated screen.
#pragma once

#include "platform/density.h"
#include "platform/screen.h"

namespace plat::detail {

// The system font's height in 1/96 inch (12, that is 9 points): the size of
// the handheld's dialogs, and the text size the shell reports.
constexpr int kSystemFontUnits = 12;

// `units` of 1/96 inch in pixels at the screen's density, to the nearest pixel.
inline int ScreenPixels(int units) { return MulDivRound(units, ScreenDpi(), 96); }

}  // namespace plat::detail
