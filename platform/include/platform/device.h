// The emulated device: the handheld's display as one top-level Qt window of
// a chosen size and density, with the title band at the top, the windows of
// the program in the work area and the active window's soft-key menu bar at
// the bottom. Its size and density are read with ScreenSize() and
// ScreenDpi() of screen.h.
#pragma once

#include "platform/screen.h"
#include "platform/types.h"

namespace plat {

// Creates the application and the screen from the command line:
//   --screen WxH     screen size in device pixels (default 480x640)
//   --dpi N          density in dots per inch (default 192)
//   --screenshot F   save the screen as PNG file F once the program has
//                    started and painted, then leave the message loop (exit 0)
// Without a display Qt's offscreen platform is chosen. The options are read
// with the command line of command_line.h, where a program declares its own
// before this call; the arguments no option takes are left in argv. Returns
// false (after printing the usage to standard error) when an option's value is
// missing or malformed. `argc` must outlive the application (take main's own).
bool InitDevice(int& argc, char** argv);

// Changes the screen's size and density at run time (what a rotation or a
// resized host window does): the work area, full-screen windows and the menu
// bar follow and top-level windows receive WM_WINDOWPOSCHANGED and WM_SIZE.
// dpi 0 keeps the density.
void ResizeScreen(int width, int height, int dpi = 0);

// The desktop window that shows the screen: its top-left corner on the
// desktop (desktop pixels) and whether it stays above other windows. A place
// off every monitor is not taken (the window keeps its place); false then.
POINT GetScreenWindowPlace();
bool SetScreenWindowPlace(POINT topLeft);
void SetScreenAlwaysOnTop(bool onTop);
bool IsScreenAlwaysOnTop();
// The desktop window's title, which the desktop shows in its task list
// ("Lịch Toravan" until a program names its own).
void SetScreenWindowTitle(const WCHAR* title);

// Heights of the title band (task bar) and the soft-key menu bar: 26 units of
// 1/96 inch each, in device pixels.
int TitleBandHeight();
int MenuBarHeight();

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
int GetSystemMetrics(int index);

// The work area: the screen below the title band (the whole screen while a
// full-screen window has hidden the task bar).
constexpr UINT SPI_GETWORKAREA = 0x0030;
bool SystemParametersInfoW(UINT action, UINT param, void* out, UINT winIni);

}  // namespace plat
