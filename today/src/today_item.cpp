// The Today item's entry points, its window and the messages it handles.
#include "today_item.h"

#include "common/profile_file.h"
#include "item_options.h"
#include "common/today_link.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/dialog.h"
#include "platform/paint.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/remote.h"
#include "platform/screen.h"
#include "platform/window.h"

using namespace plat;

TodayItemState& TodayItem() {
  static TodayItemState state;
  return state;
}

int S(int v) { return (v * TodayItem().dpi + 48) / 96; }

extern "C" const ModuleOrdinal ModuleOrdinals[] = {
    {ORDINAL_INITIALIZEITEM, "InitializeCustomItem"},
    {ORDINAL_OPTIONSDIALOGPROC, "CustomItemOptionsDlgProc"},
    {0, nullptr},
};

namespace {

bool SameDate(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

SYSTEMTIME Now() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now;
}

void ReloadReminderLines(TodayItemState& item) {
  const SYSTEMTIME now = Now();
  LoadReminderLines(now.wDay, now.wMonth, now.wYear, item.reminderLines);
}

// The main program's folder from its registry value; the default folder when
// the key is missing; unchanged when the value cannot be sized.
void ReadInstallDir(TodayItemState& item) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, ToravanRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    item.installDir = kDefaultInstallDir;
    return;
  }
  DWORD size = 0;
  if (RegQueryValueExW(key, u"InstallDir", nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS) {
    std::u16string buffer(size / 2 + 1, u'\0');
    DWORD got = size;
    if (RegQueryValueExW(key, u"InstallDir", nullptr, nullptr,
                         reinterpret_cast<BYTE*>(buffer.data()), &got) != ERROR_SUCCESS) {
      buffer = kDefaultInstallDir;
    }
    item.installDir = buffer.c_str();  // up to the terminator
  }
  RegCloseKey(key);
}

// The profile kept for the personal row; unchanged when it cannot be read.
void ReadPersonalInfo(TodayItemState& item) { ProfileFile::Read(item.personalInfo); }

void PublishItemWindow(HWND window) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, ToravanRegistryKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS)
    return;
  const DWORD value = window;
  RegSetValueExW(key, TodayItemWindowValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
  RegCloseKey(key);
}

void StartProgram(const std::u16string& program) {
  PROCESS_INFORMATION info;
  if (CreateProcessW(program.c_str(), nullptr, &info)) CloseProcessHandle(info.hProcess);
}

void Tick(TodayItemState& item, HWND hwnd) {
  const SYSTEMTIME now = Now();
  if (!SameDate(now, item.lastTime)) {
    if (item.settings.showReminders) ReloadReminderLines(item);
    if (item.settings.autoTheme) ApplyDayTheme(now);
    item.lastTime = now;
    InvalidateRect(hwnd, nullptr, false);
    return;
  }
  if (item.settings.showSeconds || now.wMinute != item.lastTime.wMinute ||
      now.wHour != item.lastTime.wHour) {
    item.lastTime = now;
    InvalidateRect(hwnd, nullptr, false);
  }
}

void OnTap(TodayItemState& item, int x, int y) {
  const bool wide = ScreenSize().cx > S(240);
  if (x >= (wide ? S(280) : S(200)) && y < S(26)) StartClockProgram();
  if (x <= S(26) && y < S(26)) LaunchMainProgram(item);
}

void ShowContextMenu(TodayItemState& item, HWND hwnd, int x, int y) {
  SHRGINFO gesture;
  gesture.hwndClient = hwnd;
  gesture.ptDown = {x, y};
  gesture.dwFlags = SHRG_RETURNCMD;
  if (SHRecognizeGesture(&gesture) != GN_CONTEXTMENU || !item.menu) return;
  HMENU popup = GetSubMenu(item.menu, 0);
  if (!popup) return;
  const TodaySettings& s = item.settings;
  CheckMenuRadioItem(popup, IDM_VIEW_DAY, IDM_VIEW_LAST, IDM_VIEW_DAY + s.viewMode, MF_BYCOMMAND);
  const std::pair<UINT, bool> checks[] = {{IDM_SHOW_LUNAR, s.showLunar},
                                          {IDM_SHOW_REMINDERS, s.showReminders},
                                          {IDM_SHOW_TIME, s.showTime},
                                          {IDM_SHOW_SECONDS, s.showSeconds}};
  for (const auto& [command, on] : checks)
    CheckMenuItem(popup, command, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
  POINT pt{x, y};
  ClientToScreen(hwnd, &pt);
  TrackPopupMenuEx(popup, TPM_LEFTALIGN | TPM_TOPALIGN, pt.x, pt.y, hwnd);
}

// The menu's toggles, by command.
struct MenuToggle {
  UINT command;
  bool TodaySettings::*setting;
};
constexpr MenuToggle kMenuToggles[] = {{IDM_SHOW_LUNAR, &TodaySettings::showLunar},
                                       {IDM_SHOW_REMINDERS, &TodaySettings::showReminders},
                                       {IDM_SHOW_TIME, &TodaySettings::showTime},
                                       {IDM_SHOW_SECONDS, &TodaySettings::showSeconds}};

void OnCommand(TodayItemState& item, HWND hwnd, UINT command) {
  TodaySettings& s = item.settings;
  switch (command) {
    case IDM_TODAY_TODAY:
      if (s.autoTheme) ApplyDayTheme(Now());
      return;
    case IDM_VIEW_DAY:
    case IDM_VIEW_WEEK:
    case IDM_VIEW_MONTH:
      s.viewMode = static_cast<int>(command - IDM_VIEW_DAY);
      SaveTodaySettings(s);
      return;
    case IDM_TODAY_OPTIONS:
      DialogBoxParamW(nullptr, IDD_TODAY_CUSTOM, hwnd, &CustomItemOptionsDlgProc, 0);
      return;
    case IDM_SET_TIME:
      StartClockProgram();
      return;
    default:
      for (const MenuToggle& t : kMenuToggles) {
        if (t.command == command) {
          s.*t.setting = !(s.*t.setting);
          SaveTodaySettings(s);
        }
      }
  }
}

void OnPaint(TodayItemState& item, HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  PaintTodayItem(item, hdc, client, Now());
  EndPaint(hwnd, &ps);
}

LRESULT ItemWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TodayItemState& item = TodayItem();
  if (msg != 0 && msg == item.changeMessage) {
    ReloadReminderLines(item);
    ReadPersonalInfo(item);
    InvalidateRect(hwnd, nullptr, false);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  if (msg != 0 && msg == item.uiMetricMessage) {
    // The system's text size changed: the main font follows it unless the
    // user chose a size of the item's own.
    if (item.settings.itemFontSize == 0) BuildTodayFonts(item);
    return 0;
  }
  switch (msg) {
    case WM_CREATE:
      item.window = hwnd;
      ReadInstallDir(item);
      SetTimer(hwnd, kTickTimer, 1000);
      item.lastTime = Now();
      if (item.settings.showReminders) ReloadReminderLines(item);
      if (item.settings.autoTheme) ApplyDayTheme(item.lastTime);
      ReadPersonalInfo(item);
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd, kTickTimer);
      UnpublishWindow(hwnd);
      if (item.window == hwnd) item.window = 0;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_PAINT:
      OnPaint(item, hwnd);
      return 0;
    case WM_TIMER:
      if (wParam == kTickTimer) Tick(item, hwnd);
      return 0;
    case WM_LBUTTONDOWN:
      ShowContextMenu(item, hwnd, LOWORD(lParam), HIWORD(lParam));
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_LBUTTONUP:
      OnTap(item, LOWORD(lParam), HIWORD(lParam));
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_COMMAND:
      OnCommand(item, hwnd, LOWORD(wParam));
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_TODAYCUSTOM_CLEARCACHE:
      return 0;
    case WM_TODAYCUSTOM_QUERYREFRESHCACHE:
      return AnswerHeightQuery(item, reinterpret_cast<TODAYLISTITEM*>(lParam));
    case WM_TODAYCUSTOM_RECEIVEDSELECTION:
      item.selected = true;
      return TRUE;
    case WM_TODAYCUSTOM_LOSTSELECTION:
      item.selected = false;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_TODAYCUSTOM_ACTION:
      LaunchMainProgram(item);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

int TodayItemHeight(const TodayItemState& item) {
  const TodaySettings& s = item.settings;
  int h = s.viewMode == kViewWeek ? S(34) : s.viewMode == kViewMonth ? S(84) : S(20);
  if (s.showLunar) h += S(6);
  if (s.showReminders && !item.reminderLines.empty()) {
    h += static_cast<int>(item.reminderLines.size()) * S(15);
    // Without the lunar line the lines still start S(6) below the rows
    // above them: reserve that room so the last line is not cut.
    if (!s.showLunar) h += S(6);
  }
  if (s.showPersonalInfo) h += S(20);
  return h;
}

LRESULT AnswerHeightQuery(TodayItemState& item, TODAYLISTITEM* listItem) {
  const int h = TodayItemHeight(item);
  item.bottomLine = h;
  if (!listItem || listItem->cyp == static_cast<DWORD>(h)) return FALSE;
  listItem->cyp = static_cast<DWORD>(h);
  return TRUE;
}

void StartClockProgram() { StartProgram(kClockProgram); }

void LaunchMainProgram(const TodayItemState& item) {
  PROCESS_INFORMATION info;
  if (CreateProcessW((item.installDir + u"\\LichToravan.exe").c_str(), nullptr, &info)) {
    CloseProcessHandle(info.hProcess);
    return;
  }
  StartClockProgram();
}

extern "C" BOOL DllMain(HMODULE, DWORD reason, void*) {
  TodayItemState& item = TodayItem();
  if (reason == DLL_PROCESS_ATTACH) {
    item.uiMetricMessage = RegisterWindowMessageW(u"SH_UIMETRIC_CHANGE");
    item.changeMessage = RegisterWindowMessageW(ReminderChangeMessage);
    HDC screen = GetDC(0);
    item.dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(0, screen);
    if (item.dpi <= 0) item.dpi = 96;
    RegisterTodayResources();
    RegisterOptionsClasses();
    WNDCLASSW wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &ItemWindowProc;
    wc.lpszClassName = kTodayItemClass;
    RegisterClassW(wc);
    item.icon = LoadIcon(nullptr, IDI_TODAY_ICON);
    item.menu = LoadMenuW(nullptr, IDR_TODAY_MENU);
    item.settings = LoadTodaySettings();
    BuildTodayFonts(item);
  } else if (reason == DLL_PROCESS_DETACH) {
    UnregisterClassW(kTodayItemClass);
    UnregisterOptionsClasses();
    if (item.icon) DestroyIcon(item.icon);
    if (item.menu) DestroyMenu(item.menu);
    DeleteTodayFonts(item);
    item = TodayItemState{};
  }
  return TRUE;
}

extern "C" HWND InitializeCustomItem(TODAYLISTITEM* listItem, HWND parent) {
  if (listItem && !listItem->fEnabled) return 0;
  TodayItemState& item = TodayItem();
  item.hostWindow = parent;
  const HWND window = CreateWindowExW(0, kTodayItemClass, u"", WS_CHILD | WS_VISIBLE, 0, 0,
                                      GetSystemMetrics(SM_CXSCREEN), 0, parent, 0, nullptr, 0);
  // Other processes (the main program) reach the window through its handle.
  if (window) PublishWindow(window, &SendMessageW);
  PublishItemWindow(window);
  return window;
}
