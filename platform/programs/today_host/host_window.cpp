#include "host_window.h"

#include "platform/autostart.h"
#include "platform/device.h"
#include "platform/dialog.h"
#include "platform/menubar.h"
#include "platform/paint.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/tabctl.h"
#include "platform/window.h"

using namespace plat;

namespace {

constexpr UINT kHeightTimer = 1;
constexpr UINT kHeightPeriodMs = 2000;
constexpr UINT IDR_HOST_MENUBAR = 600;
constexpr UINT IDS_HOST_OPTIONS = 601;
constexpr UINT IDS_HOST_MENU = 602;
constexpr UINT IDM_HOST_OPTIONS = 610;
constexpr UINT IDM_HOST_MENU = 611;
constexpr UINT IDM_HOST_EXIT = 612;
constexpr UINT IDM_HOST_ON_TOP = 613;
constexpr UINT IDM_HOST_AUTOSTART = 614;

// The host's entry among the programs the desktop session starts, and the
// name the desktop shows for it.
constexpr char kHostAutostartName[] = "toravan-today";
constexpr char16_t kHostDisplayName[] = u"Hôm nay Toravan";

// Where the host keeps its own place on the desktop.
constexpr char16_t kHostKey[] = u"Software\\Microsoft\\Today\\Host";

struct HostPlace {
  POINT topLeft;
  bool known = false;
  bool onTop = false;
};

HostPlace ReadHostPlace() {
  HostPlace place;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kHostKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return place;
  DWORD values[3] = {};
  const char16_t* names[3] = {u"Left", u"Top", u"OnTop"};
  int found = 0;
  for (int i = 0; i < 3; ++i) {
    DWORD size = 4;
    if (RegQueryValueExW(key, names[i], nullptr, nullptr, reinterpret_cast<BYTE*>(&values[i]),
                         &size) == ERROR_SUCCESS && size == 4)
      ++found;
  }
  RegCloseKey(key);
  place.known = found == 3;
  place.topLeft = {static_cast<LONG>(values[0]), static_cast<LONG>(values[1])};
  place.onTop = values[2] != 0;
  return place;
}

void SaveHostPlace() {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kHostKey, &key) != ERROR_SUCCESS) return;
  const POINT at = GetScreenWindowPlace();
  const DWORD values[3] = {static_cast<DWORD>(at.x), static_cast<DWORD>(at.y),
                           IsScreenAlwaysOnTop() ? 1u : 0u};
  const char16_t* names[3] = {u"Left", u"Top", u"OnTop"};
  for (int i = 0; i < 3; ++i)
    RegSetValueExW(key, names[i], 0, REG_DWORD, reinterpret_cast<const BYTE*>(&values[i]), 4);
  RegCloseKey(key);
}

void CheckOnTop(HWND window) {
  if (HMENU menu = MenuBarGetSubMenu(SHFindMenuBar(window), IDM_HOST_MENU))
    CheckMenuItem(menu, IDM_HOST_ON_TOP, MF_BYCOMMAND | (IsScreenAlwaysOnTop() ? MF_CHECKED : MF_UNCHECKED));
}

void CheckAutostart(HWND window) {
  if (HMENU menu = MenuBarGetSubMenu(SHFindMenuBar(window), IDM_HOST_MENU))
    CheckMenuItem(menu, IDM_HOST_AUTOSTART,
                  MF_BYCOMMAND | (IsAutostartEnabled(kHostAutostartName) ? MF_CHECKED : MF_UNCHECKED));
}

// Adds this host to the session's start or takes it out again.
void ToggleAutostart(HWND window) {
  const AutostartEntry entry{RunningProgramPath(), kHostDisplayName,
                              u"Ngày dương lịch và âm lịch, đồng hồ và lịch nhắn sắp tới trên màn hình"};
  SetAutostart(kHostAutostartName, entry, !IsAutostartEnabled(kHostAutostartName));
  CheckAutostart(window);
}

// The registered library path of the item and whether it is enabled.
bool ReadItemRegistration(std::u16string& path, bool& enabled) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kItemKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD size = 0;
  bool found = RegQueryValueExW(key, u"DLL", nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
  if (found) {
    path.assign(size / 2 + 1, u'\0');
    found = RegQueryValueExW(key, u"DLL", nullptr, nullptr, reinterpret_cast<BYTE*>(path.data()),
                             &size) == ERROR_SUCCESS;
    path = path.c_str();
  }
  DWORD on = 1, onSize = 4;
  if (RegQueryValueExW(key, u"Enabled", nullptr, nullptr, reinterpret_cast<BYTE*>(&on), &onSize) ==
      ERROR_SUCCESS)
    enabled = on != 0;
  RegCloseKey(key);
  return found;
}

void LayOutItem(TodayScreenState& s) {
  if (!s.item.hwndCustom) return;
  RECT client;
  GetClientRect(s.window, &client);
  MoveWindow(s.item.hwndCustom, 0, 0, client.right, static_cast<int>(s.item.cyp), true);
}

// Asks the item for its height; lays it out again when it changed.
void QueryItemHeight(TodayScreenState& s) {
  if (!s.item.hwndCustom) return;
  if (SendMessageW(s.item.hwndCustom, WM_TODAYCUSTOM_QUERYREFRESHCACHE, 0,
                   reinterpret_cast<LPARAM>(&s.item)))
    LayOutItem(s);
}

void LoadItem(TodayScreenState& s, HWND window) {
  std::u16string path;
  bool enabled = true;
  if (!ReadItemRegistration(path, enabled)) return;
  s.itemLibrary = LoadLibraryW(path.c_str());
  if (!s.itemLibrary) return;
  auto init = reinterpret_cast<PFNCUSTOMINITIALIZEITEM>(
      GetProcAddressW(s.itemLibrary, MAKEINTRESOURCEW(ORDINAL_INITIALIZEITEM)));
  s.itemOptionsProc = reinterpret_cast<DLGPROC>(
      GetProcAddressW(s.itemLibrary, MAKEINTRESOURCEW(ORDINAL_OPTIONSDIALOGPROC)));
  s.item.fEnabled = enabled ? TRUE : FALSE;
  s.item.hinstDLL = s.itemLibrary;
  if (init) s.item.hwndCustom = init(&s.item, window);
  QueryItemHeight(s);
}

// The background: the theme's run from top to bottom colour over the screen.
void DrawBackground(const TodayScreenState& s, HDC dc, const RECT& area, int offsetY) {
  RECT client;
  GetClientRect(s.window, &client);
  TRIVERTEX v[2];
  v[0].x = area.left;
  v[0].y = -offsetY;
  v[1].x = area.right;
  v[1].y = client.bottom - offsetY;
  const COLORREF colours[2] = {s.theme.backTop, s.theme.backBottom};
  for (int i = 0; i < 2; ++i) {
    v[i].Red = static_cast<std::uint16_t>(GetRValue(colours[i]) << 8);
    v[i].Green = static_cast<std::uint16_t>(GetGValue(colours[i]) << 8);
    v[i].Blue = static_cast<std::uint16_t>(GetBValue(colours[i]) << 8);
  }
  GRADIENT_RECT rect{0, 1};
  GradientFill(dc, v, 2, &rect, 1, GRADIENT_FILL_RECT_V);
}

void SetSelected(TodayScreenState& s, bool selected) {
  if (!s.item.hwndCustom || s.selected == selected) return;
  s.selected = selected;
  SendMessageW(s.item.hwndCustom,
               selected ? WM_TODAYCUSTOM_RECEIVEDSELECTION : WM_TODAYCUSTOM_LOSTSELECTION, 0, 0);
  InvalidateRect(s.item.hwndCustom, nullptr, false);
}

// Selects tab `page` of the options dialog's tab control as a tap on it
// would: the dialog is told of the change.
void SelectOptionsPage(HWND dialog, int page) {
  const HWND tabs = FindWindowExW(dialog, 0, WC_TABCONTROL, nullptr);
  if (!tabs || SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(page), 0) < 0) return;
  NMHDR change;
  change.hwndFrom = tabs;
  change.idFrom = static_cast<UINT>(GetDlgCtrlID(tabs));
  change.code = TCN_SELCHANGE;
  SendMessageW(dialog, WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
}

// The item's options procedure, opening on the page the host was asked for.
LRESULT ItemOptionsProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  const TodayScreenState& s = TodayScreen();
  const LRESULT result = s.itemOptionsProc(dialog, msg, wParam, lParam);
  if (msg == WM_INITDIALOG && s.optionsPage > 0) SelectOptionsPage(dialog, s.optionsPage);
  return result;
}

void OpenItemOptions(TodayScreenState& s) {
  if (s.itemOptionsProc) DialogBoxParamW(nullptr, IDD_TODAY_CUSTOM, s.window, &ItemOptionsProc, 0);
  s.optionsPage = 0;
  QueryItemHeight(s);
  if (s.item.hwndCustom) InvalidateRect(s.item.hwndCustom, nullptr, false);
}

LRESULT TodayScreenProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TodayScreenState& s = TodayScreen();
  switch (msg) {
    case WM_CREATE:
      s.window = hwnd;
      SetScreenWindowTitle(kHostDisplayName);
      s.theme = LoadInstalledTheme();
      SHCreateMenuBar(hwnd, IDR_HOST_MENUBAR);
      if (const HostPlace place = ReadHostPlace(); place.known) {
        SetScreenWindowPlace(place.topLeft);
        SetScreenAlwaysOnTop(place.onTop);
      }
      CheckOnTop(hwnd);
      CheckAutostart(hwnd);
      LoadItem(s, hwnd);
      SetTimer(hwnd, kHeightTimer, kHeightPeriodMs);
      return 0;
    case WM_TIMER:
      if (wParam == kHeightTimer) QueryItemHeight(s);
      return 0;
    case WM_SIZE:
      LayOutItem(s);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      DrawBackground(s, dc, client, 0);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case TODAYM_GETCOLOR:
      switch (wParam) {
        case TODAYCOLOR_TEXT: return s.theme.text;
        case TODAYCOLOR_HIGHLIGHT: return s.theme.highlight;
        case TODAYCOLOR_HIGHLIGHTEDTEXT: return s.theme.highlightedText;
        default: return 0;
      }
    case TODAYM_DRAWWATERMARK: {
      const auto* info = reinterpret_cast<const TODAYDRAWWATERMARKINFO*>(lParam);
      if (!info || !info->hdc) return FALSE;
      RECT place;
      GetWindowRect(info->hwnd, &place);
      POINT origin{place.left, place.top};
      ScreenToClient(hwnd, &origin);
      DrawBackground(s, info->hdc, info->rc, origin.y);
      return TRUE;
    }
    case TODAYM_TOOKSELECTION:
      SetSelected(s, true);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_UP || wParam == VK_DOWN) SetSelected(s, !s.selected);
      if (wParam == VK_RETURN && s.selected && s.item.hwndCustom)
        SendMessageW(s.item.hwndCustom, WM_TODAYCUSTOM_ACTION, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
      SetSelected(s, false);
      return 0;
    case WM_PARENTNOTIFY:
      // A tap on the item gives it the selection before the item itself
      // sees the pen down.
      if (LOWORD(wParam) == WM_LBUTTONDOWN) SetSelected(s, true);
      return 0;
    case WM_SETTINGCHANGE:
      if (wParam == SETTINGCHANGE_TODAY_THEME) {
        s.theme = LoadInstalledTheme();
        InvalidateRect(hwnd, nullptr, false);
        if (s.item.hwndCustom) InvalidateRect(s.item.hwndCustom, nullptr, false);
      }
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDM_HOST_OPTIONS:
          OpenItemOptions(s);
          return 0;
        case IDM_HOST_ON_TOP:
          SetScreenAlwaysOnTop(!IsScreenAlwaysOnTop());
          CheckOnTop(hwnd);
          return 0;
        case IDM_HOST_AUTOSTART:
          ToggleAutostart(hwnd);
          return 0;
        case IDM_HOST_EXIT:
          DestroyWindow(hwnd);
          return 0;
      }
      return 0;
    case WM_DESTROY:
      SaveHostPlace();
      KillTimer(hwnd, kHeightTimer);
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

TodayScreenState& TodayScreen() {
  static TodayScreenState state;
  return state;
}

HWND CreateTodayScreen() {
  RegisterStringTable({{IDS_HOST_OPTIONS, u"Tùy chọn"}, {IDS_HOST_MENU, u"Menu"}});
  RegisterMenu(IDR_HOST_MENUBAR,
               {MenuItem::Popup(u"Menu", {MenuItem::Command(IDM_HOST_OPTIONS, u"Tùy chọn Today"),
                                          MenuItem::Command(IDM_HOST_ON_TOP, u"Luôn ở trên"),
                                          MenuItem::Command(IDM_HOST_AUTOSTART, u"Khởi động cùng phiên làm việc"),
                                          MenuItem::Separator(),
                                          MenuItem::Command(IDM_HOST_EXIT, u"Thoát")})});
  RegisterMenuBar(IDR_HOST_MENUBAR, {{IDM_HOST_OPTIONS, true, false, IDS_HOST_OPTIONS, -1},
                                     {IDM_HOST_MENU, true, true, IDS_HOST_MENU, 0}});
  WNDCLASSW wc;
  wc.lpfnWndProc = &TodayScreenProc;
  wc.lpszClassName = kTodayScreenClass;
  RegisterClassW(wc);
  const HWND window = CreateWindowExW(0, kTodayScreenClass, kTodayScreenTitle, WS_VISIBLE,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                      0, 0, nullptr, 0);
  if (window) SetFocus(window);
  return window;
}

void SelectTodayItem() { SetSelected(TodayScreen(), true); }

void OpenTodayItemOptionsLater(int page) {
  TodayScreen().optionsPage = page;
  PostMessageW(TodayScreen().window, WM_COMMAND, IDM_HOST_OPTIONS, 0);
}

void UnloadTodayItem() {
  TodayScreenState& s = TodayScreen();
  if (s.itemLibrary) FreeLibrary(s.itemLibrary);
  s.itemLibrary = nullptr;
  s.itemOptionsProc = nullptr;
}
