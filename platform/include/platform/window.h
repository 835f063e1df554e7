// Windows, window classes, procedures, message sending and the message loop,
// timers, focus and geometry of the device's window system.
//
// All windows live on the one user-interface thread. Each window is a Qt
// widget identified by a 32-bit handle that is unique across the processes of
// the device. SendMessageW to a window of this process calls its procedure
// directly; to a published window of another process it goes through
// RemoteSendMessage (remote.h).
#pragma once

#include <string>

#include "platform/messages.h"

namespace plat {

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;  // pen down in it is not told to its parent
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_CAPTIONOKBTN = 0x80000000;

// Class styles (accepted; every window repaints on size changes anyway).
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;  // double taps arrive as WM_LBUTTONDBLCLK

// Default position or size for CreateWindowExW: the work area of the screen.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// A window class: the procedure and background of every window created with
// that name. Icon and cursor of the handheld are not kept.
struct WNDCLASSW {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  HINSTANCE hInstance = nullptr;
  COLORREF background = 0x00FFFFFF;  // colour WM_ERASEBKGND's default fills with
  const WCHAR* lpszClassName = nullptr;
  // The program's icon: a top-level window of the class shows it as the host
  // window's icon. The class keeps its own copy.
  HICON hIcon = nullptr;
};
// Registers a class for this process. False when the name is taken.
bool RegisterClassW(const WNDCLASSW& wc);
bool UnregisterClassW(const WCHAR* className);

// What WM_CREATE receives in lParam.
struct CREATESTRUCTW {
  LPARAM lpCreateParams = 0;
  HWND hwndParent = 0;
  UINT id = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  const WCHAR* lpszName = nullptr;
  const WCHAR* lpszClass = nullptr;
};

// Creates a window of a registered class (an application class or a control
// class of controls.h). A top-level window (no parent, not WS_CHILD) lives on
// the emulated screen, in the work area by default. A child window is placed
// in its parent's client coordinates and gets `id` as its control id.
// WM_CREATE runs before this returns; 0 when the class is unknown or WM_CREATE
// returned -1.
// `instance` is accepted and ignored (one program per process).
HWND CreateWindowExW(DWORD exStyle, const WCHAR* className, const WCHAR* windowName, DWORD style,
                     int x, int y, int width, int height, HWND parent, UINT id,
                     HINSTANCE instance, LPARAM createParam);
// Sends WM_DESTROY to the window and then to its children (parents first),
// kills their timers and frees their handles.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);
// A top-level window of this process with that class and title (either may be
// null to match any); 0 when none.
HWND FindWindowW(const WCHAR* className, const WCHAR* windowName);
// The first child of `parent` (a top-level window when parent is 0) created
// after `childAfter` (from the first when 0) with that class and title
// (either may be null to match any); 0 when none.
HWND FindWindowExW(HWND parent, HWND childAfter, const WCHAR* className, const WCHAR* windowName);

// Messages. SendMessageW to a handle of another process (published with
// PublishWindow, remote.h) delivers through RemoteSendMessage and returns its
// result (0 when it could not be delivered). A window receives from other
// processes once published: PublishWindow(hwnd, &SendMessageW).
// HWND_BROADCAST sends it to every top-level window of this process and
// returns 0.
constexpr HWND HWND_BROADCAST = 0xFFFF;
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
inline LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(hwnd, msg, wParam, lParam);
}
// Queues the message; it is dispatched by the message loop (or any loop
// running Qt events) in the order posted. hwnd 0 posts to the thread.
bool PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
inline bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return PostMessageW(hwnd, msg, wParam, lParam);
}
void PostQuitMessage(int exitCode);
// Default handling: WM_CLOSE destroys the window, WM_PAINT validates,
// WM_ERASEBKGND fills with the class background, WM_SETTEXT/WM_GETTEXT keep
// the window text, WM_GETDLGCODE answers 0; anything else returns 0.
LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
inline LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The message loop: runs until PostQuitMessage and returns its code. Input,
// paint, timers and posted messages are dispatched to the procedures as they
// come. Each key press is first offered to `accel` (may be null; see
// resources.h): a match sends WM_COMMAND (MAKEWPARAM(cmd, 1), 0) to the window
// that received the key instead of WM_KEYDOWN.
struct AcceleratorTable;
using HACCEL = const AcceleratorTable*;
int RunMessageLoop(HACCEL accel);

// Timers: WM_TIMER with wParam = id every `periodMs` to `hwnd` until killed.
// Setting an existing id again restarts it with the new period.
UINT SetTimer(HWND hwnd, UINT id, UINT periodMs, void* unusedTimerProc = nullptr);
bool KillTimer(HWND hwnd, UINT id);

// Showing and placing.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWNA = 8;
// Returns whether it was visible before. A change of visibility sends
// WM_WINDOWPOSCHANGED (SWP_SHOWWINDOW or SWP_HIDEWINDOW); showing a top-level
// window other than with SW_SHOWNA activates it.
bool ShowWindow(HWND hwnd, int cmdShow);
bool IsWindowVisible(HWND hwnd);
// Paints any invalid part now (WM_PAINT sent synchronously).
bool UpdateWindow(HWND hwnd);
// Marks the rectangle (client coordinates; null = all) for repainting; the
// WM_PAINT comes later, once, from the event loop. `erase` is accepted.
bool InvalidateRect(HWND hwnd, const RECT* rect, bool erase);
bool ValidateRect(HWND hwnd, const RECT* rect);
// lParam of WM_WINDOWPOSCHANGED: the new place (parent client coordinates
// for children, screen coordinates for top-level windows).
struct WINDOWPOS {
  HWND hwnd = 0;
  HWND hwndInsertAfter = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  UINT flags = 0;
};

// Moves a child in its parent's client coordinates, a top-level window in
// screen coordinates. Sends WM_WINDOWPOSCHANGED and WM_SIZE when anything
// changed. `repaint` false: no WM_PAINT is forced (the window still repaints
// when it becomes invalid later).
bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint);

constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
constexpr HWND HWND_TOPMOST = static_cast<HWND>(-1);
constexpr HWND HWND_NOTOPMOST = static_cast<HWND>(-2);
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
// Client rectangle: (0, 0, width, height).
bool GetClientRect(HWND hwnd, RECT* rect);
// Window rectangle in screen coordinates (the emulated screen's pixels).
bool GetWindowRect(HWND hwnd, RECT* rect);
bool ClientToScreen(HWND hwnd, POINT* pt);
bool ScreenToClient(HWND hwnd, POINT* pt);

// Focus, activation, enabling.
HWND SetFocus(HWND hwnd);  // returns the window that had the focus
HWND GetFocus();
HWND GetActiveWindow();
// Activates the window's top-level window and brings the screen's host window
// forward (un-minimised); a handle with its lowest bit set is accepted.
bool SetForegroundWindow(HWND hwnd);
bool EnableWindow(HWND hwnd, bool enable);  // returns whether it was disabled before
bool IsWindowEnabled(HWND hwnd);

// Family.
HWND GetParent(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);

// Window text (title of top-level windows and dialogs, text of controls).
bool SetWindowTextW(HWND hwnd, const WCHAR* text);
int GetWindowTextW(HWND hwnd, WCHAR* buffer, int maxCount);  // returns units copied
int GetWindowTextLengthW(HWND hwnd);
std::u16string GetWindowTextString(HWND hwnd);

// Per-window values.
constexpr int GWL_WNDPROC = -4;
constexpr int GWL_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21;
constexpr int DWL_MSGRESULT = 0;  // dialogs: result of the message being handled
constexpr int DWL_USER = 8;       // dialogs: a second user value
// GWL_USERDATA and DWL_USER hold any intptr; GWL_WNDPROC replaces the
// procedure (returns the old one as an intptr: call it with CallWindowProcW).
LONG_PTR SetWindowLongW(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongW(HWND hwnd, int index);
inline LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
  return SetWindowLongW(hwnd, index, value);
}
inline LONG_PTR GetWindowLong(HWND hwnd, int index) { return GetWindowLongW(hwnd, index); }

// Tap-and-hold recognition, called while handling WM_LBUTTONDOWN: waits while
// the pen stays down near `pt` (client coordinates of hwnd) and returns
// GN_CONTEXTMENU when it is held long enough (or at once for a right-button
// press), 0 when it is lifted or moved first. After GN_CONTEXTMENU the pen-up
// is not delivered.
constexpr DWORD GN_CONTEXTMENU = 1000;
constexpr DWORD SHRG_RETURNCMD = 0x00000001;
struct SHRGINFO {
  HWND hwndClient = 0;
  POINT ptDown;  // client coordinates
  DWORD dwFlags = SHRG_RETURNCMD;
};
DWORD SHRecognizeGesture(const SHRGINFO* info);

}  // namespace plat
