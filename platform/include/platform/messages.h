// Window message numbers, virtual-key codes and the message record of the
// device's window system. Numbers are the usual ones of the handheld so that
// procedures switching on them read as they always have.
#pragma once

#include "platform/types.h"

namespace plat {

using LONG_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;

// Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;            // lParam: const CREATESTRUCT*; return -1 to refuse
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;              // lParam: MAKELONG(client width, client height)
constexpr UINT WM_ACTIVATE = 0x0006;          // LOWORD(wParam): WA_ACTIVE / WA_INACTIVE
constexpr UINT WM_SETFOCUS = 0x0007;          // wParam: window that lost the focus
constexpr UINT WM_KILLFOCUS = 0x0008;         // wParam: window that gets the focus
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;           // lParam: const WCHAR*
constexpr UINT WM_GETTEXT = 0x000D;           // wParam: buffer size in units, lParam: WCHAR*
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETTINGCHANGE = 0x001A;
constexpr UINT WM_WININICHANGE = WM_SETTINGCHANGE;
constexpr UINT WM_DRAWITEM = 0x002B;          // from owner-drawn controls, lParam: DRAWITEMSTRUCT*
constexpr UINT WM_MEASUREITEM = 0x002C;       // lParam: MEASUREITEMSTRUCT*
constexpr UINT WM_VKEYTOITEM = 0x002E;        // list box with LBS_WANTKEYBOARDINPUT, see controls.h
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;  // sent after any move or resize
constexpr UINT WM_NOTIFY = 0x004E;            // wParam: control id, lParam: NMHDR*
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_GETDLGCODE = 0x0087;        // wParam: virtual key, lParam: MSG* or 0
constexpr UINT WM_KEYDOWN = 0x0100;           // wParam: virtual key
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;              // wParam: UTF-16 unit
constexpr UINT WM_INITDIALOG = 0x0110;        // wParam: control to focus, lParam: the init parameter
constexpr UINT WM_COMMAND = 0x0111;           // wParam: MAKELONG(id, notify code), lParam: control
constexpr UINT WM_TIMER = 0x0113;             // wParam: timer id
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;       // pen down; lParam: MAKELONG(client x, client y)
constexpr UINT WM_LBUTTONUP = 0x0202;         // pen up
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
// To the parents of a child window (of an application class; controls keep
// the pen to themselves) when the pen goes down in it, before the child gets
// WM_LBUTTONDOWN. wParam: MAKEWPARAM(WM_LBUTTONDOWN, 0); lParam: MAKELONG(x, y)
// in the receiving parent's client coordinates.
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_USER = 0x0400;

// Mouse-button state in wParam of the button messages. A right-button press
// arrives as WM_LBUTTONDOWN with MK_RBUTTON set (the pen has one button; the
// right button stands for tap-and-hold).
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

// WM_ACTIVATE states.
constexpr WORD WA_INACTIVE = 0;
constexpr WORD WA_ACTIVE = 1;
constexpr WORD WA_CLICKACTIVE = 2;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;

// WM_GETDLGCODE answers.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// Virtual-key codes.
constexpr UINT VK_LBUTTON = 0x01;
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_DELETE = 0x2E;
// Digits are '0'..'9' (0x30-0x39), letters 'A'..'Z' (0x41-0x5A).
constexpr UINT VK_F1 = 0x70;

// Standard command ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// A queued message.
struct MSG {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

// Header of every WM_NOTIFY notification.
struct NMHDR {
  HWND hwndFrom = 0;
  UINT idFrom = 0;
  UINT code = 0;
};

constexpr LONG GET_X_LPARAM(LPARAM lp) { return static_cast<int16_t>(lp & 0xFFFF); }
constexpr LONG GET_Y_LPARAM(LPARAM lp) { return static_cast<int16_t>((lp >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(lo), static_cast<WORD>(hi)));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi) {
  return MAKELONG(static_cast<WORD>(lo), static_cast<WORD>(hi));
}

}  // namespace plat
