// The item's three fonts, all from the system font: main (bold, 8.25 points,
// or the system's text size when the shell tells it), small (7 points) and
// tiny (6.5 points).
#include "today_item.h"

#include <cmath>

#include "platform/module.h"
#include "platform/uimetrics.h"

using namespace plat;

namespace {

int ScreenDpiY() {
  HDC screen = GetDC(0);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(0, screen);
  return dpi > 0 ? dpi : 96;
}

// -trunc(LOGPIXELSY x points / 72).
LONG HeightOf(double points) { return -static_cast<LONG>(std::trunc(ScreenDpiY() * points / 72)); }

LOGFONTW SystemFontWith(double points, LONG weight) {
  LOGFONTW lf;
  GetObjectW(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  lf.lfHeight = HeightOf(points);
  lf.lfWeight = weight;
  return lf;
}

// Main font sizes by the item font size index (index 0 keeps the height built
// at load).
double PointsOfFontSize(int index) {
  switch (index) {
    case 1: return 7.5;
    case 2: return 8;
    case 3: return 8.5;
    default: return 8.25;
  }
}

// The system's text size in hundredths of a point, asked of the shell's
// SHGetUIMetrics where the system offers it; 0 when it does not or fails.
DWORD SystemTextSize() {
  HMODULE shell = LoadLibraryW(kShellLibrary);
  if (!shell) return 0;
  const auto query = reinterpret_cast<SHGetUIMetricsProc>(GetProcAddressW(shell, u"SHGetUIMetrics"));
  DWORD size = 0, required = 0;
  const bool answered = query && SUCCEEDED(query(SHUIM_FONTSIZE_POINT, &size, sizeof size, &required));
  FreeLibrary(shell);
  return answered ? size : 0;
}

}  // namespace

void BuildTodayFonts(TodayItemState& item) {
  DeleteTodayFonts(item);
  LOGFONTW main = SystemFontWith(8.25, FW_BOLD);
  // -(size / 100 x LOGPIXELSY / 72), rounded half up.
  if (const DWORD size = SystemTextSize())
    main.lfHeight = -static_cast<LONG>(std::floor(size / 100.0 * ScreenDpiY() / 72 + 0.5));
  item.mainLogFont = main;
  item.mainFont = CreateFontIndirectW(&main);
  const LOGFONTW small = SystemFontWith(7, FW_NORMAL);
  const LOGFONTW tiny = SystemFontWith(6.5, FW_NORMAL);
  item.smallFont = CreateFontIndirectW(&small);
  item.tinyFont = CreateFontIndirectW(&tiny);
}

void DeleteTodayFonts(TodayItemState& item) {
  for (HFONT* font : {&item.mainFont, &item.smallFont, &item.tinyFont}) {
    if (*font) DeleteObject(*font);
    *font = nullptr;
  }
}

void ApplyItemFontSize(TodayItemState& item) {
  if (item.settings.itemFontSize == 0) return;
  LOGFONTW lf = item.mainLogFont;
  lf.lfHeight = HeightOf(PointsOfFontSize(item.settings.itemFontSize));
  if (lf.lfHeight == item.mainLogFont.lfHeight && item.mainFont) return;  // already that size
  HFONT font = CreateFontIndirectW(&lf);
  if (!font) return;
  if (item.mainFont) DeleteObject(item.mainFont);
  item.mainFont = font;
  item.mainLogFont = lf;
}
