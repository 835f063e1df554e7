// The Today item library: its state from load to unload, its exports and the
// window procedure of its window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/user_profile.h"
#include "platform/gdi.h"
#include "platform/menubar.h"
#include "platform/module.h"
#include "platform/today.h"
#include "reminder_lines.h"
#include "today_settings.h"

// Menu resource 110 ("Chon") and its commands.
enum TodayItemCommand : plat::UINT {
  IDR_TODAY_MENU = 110,
  IDI_TODAY_ICON = 128,
  IDM_TODAY_TODAY = 40007,
  IDM_VIEW_DAY = 40009,
  IDM_VIEW_WEEK = 40010,
  IDM_VIEW_MONTH = 40011,
  IDM_TODAY_OPTIONS = 40012,
  IDM_SHOW_LUNAR = 40013,
  IDM_SHOW_REMINDERS = 40014,
  IDM_SHOW_TIME = 40015,
  IDM_SHOW_SECONDS = 40016,
  IDM_SET_TIME = 40017,
  IDM_VIEW_LAST = 40019,  // end of the view commands' radio group
};

inline constexpr char16_t kTodayItemClass[] = u"ToravanToday";
inline constexpr plat::UINT kTickTimer = 1;
inline constexpr char16_t kClockProgram[] = u"\\Windows\\Clock.exe";
inline constexpr char16_t kDefaultInstallDir[] = u"\\My Documents\\LichToravan\\";

// The open options dialog: its tab control, its four pages (general, format,
// display, information) and the colour the colour dialog edits.
struct OptionsDialogState {
  plat::HWND tabs = 0;
  std::array<plat::HWND, 4> pages{};
  plat::COLORREF* editedColour = nullptr;
};

// Everything the library holds between load and unload. The Today screen
// shows one item window at a time; its state lives here with the library's.
struct TodayItemState {
  // From load to unload.
  int dpi = 96;                      // the screen's horizontal density at load
  plat::HICON icon = nullptr;        // icon 128 at S(16) square
  plat::HMENU menu = nullptr;        // menu resource 110
  plat::LOGFONTW mainLogFont;        // the main font's description (bold)
  plat::HFONT mainFont = nullptr;
  plat::HFONT smallFont = nullptr;   // 7 points
  plat::HFONT tinyFont = nullptr;    // 6.5 points
  plat::UINT uiMetricMessage = 0;    // "SH_UIMETRIC_CHANGE"
  plat::UINT changeMessage = 0;      // "TR_DIZIREDA_CHANGE"
  TodaySettings settings;
  unsigned char paletteCell = 50;    // the colour dialog's selected cell (50: none)
  OptionsDialogState options;

  // Of the item window.
  plat::HWND window = 0;
  plat::HWND hostWindow = 0;         // the parent handed to ordinal 240
  bool selected = false;
  SYSTEMTIME lastTime = {};          // local time of the last repaint the tick caused
  std::vector<ReminderLine> reminderLines;
  std::u16string installDir;
  UserProfile personalInfo;
  int bottomLine = 0;                // the height of the last height query

  // Counted for the tests and benchmarks that prove what the tick does.
  int paintCount = 0;
};

TodayItemState& TodayItem();

// S(v): logical pixels at 96 dpi to pixels at the item's density.
int S(int v);

// The exports, with C names; ordinals 240 and 241 through ModuleOrdinals.
extern "C" {
plat::BOOL DllMain(plat::HMODULE module, plat::DWORD reason, void* reserved);
plat::HWND InitializeCustomItem(plat::TODAYLISTITEM* item, plat::HWND parent);
plat::LRESULT CustomItemOptionsDlgProc(plat::HWND dlg, plat::UINT msg, plat::WPARAM wParam,
                                       plat::LPARAM lParam);
extern const plat::ModuleOrdinal ModuleOrdinals[];
}

// The height for the current settings and lines.
int TodayItemHeight(const TodayItemState& item);
// The answer to WM_TODAYCUSTOM_QUERYREFRESHCACHE: keeps the height as the
// item's bottom line and sets it into listItem->cyp; TRUE when that changed.
plat::LRESULT AnswerHeightQuery(TodayItemState& item, plat::TODAYLISTITEM* listItem);

// Starts the main program from installDir, or the clock program when that fails.
void LaunchMainProgram(const TodayItemState& item);
void StartClockProgram();

// Builds the fonts: main from the system font, bold, at the system's text
// size where the shell tells it (else 8.25 points); small 7, tiny 6.5 points.
void BuildTodayFonts(TodayItemState& item);
void DeleteTodayFonts(TodayItemState& item);
// At the start of a paint: the main font at the item font size (1..3 and any
// other non-zero index); nothing for index 0 or when it has that size already.
void ApplyItemFontSize(TodayItemState& item);

// Painting (item_paint.cpp).
void PaintTodayItem(TodayItemState& item, plat::HDC target, const plat::RECT& client,
                    const SYSTEMTIME& now);

// The item's resources: menu 110, the options dialog and its pages.
void RegisterTodayResources();

// The day's theme (day_theme.cpp): the theme file of the day's branch,
// "\Windows\NN.tsk", installed and announced with the setting-change broadcast.
std::u16string DayThemePath(const SYSTEMTIME& today);
void ApplyDayTheme(const SYSTEMTIME& today);
