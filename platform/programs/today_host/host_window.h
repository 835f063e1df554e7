// The Today screen window of the host: the theme's background, the item
// window laid out at the top at the height it asks for, the selection, and
// the item's options from the host's own menu.
#pragma once

#include <string>

#include "platform/dialog.h"
#include "platform/module.h"
#include "platform/today.h"
#include "today_theme.h"

inline constexpr char16_t kTodayScreenClass[] = u"TodayScreen";
inline constexpr char16_t kTodayScreenTitle[] = u"Today";

// Where the item is registered (local machine) and the values the host reads.
inline constexpr char16_t kItemKey[] = u"Software\\Microsoft\\Today\\Items\\ToravanToday";

// The host's state: one Today screen with one item.
struct TodayScreenState {
  plat::HWND window = 0;
  TodayTheme theme;
  plat::HMODULE itemLibrary = nullptr;
  plat::TODAYLISTITEM item;  // its window, height and library
  bool selected = false;
  plat::DLGPROC itemOptionsProc = nullptr;  // the item's options procedure, looked up at load
  int optionsPage = 0;                      // tab the next options dialog opens on (0: the first)
};

TodayScreenState& TodayScreen();

// Registers the class and the host's menu bar; creates the window (which
// loads the item). 0 on failure.
plat::HWND CreateTodayScreen();
// Gives the item the selection.
void SelectTodayItem();
// Opens the item's options dialog once the message loop runs, on the tab
// `page` (0 the first).
void OpenTodayItemOptionsLater(int page = 0);
// Unloads the item library (after the message loop ended).
void UnloadTodayItem();
