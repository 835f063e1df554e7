// Test support for the window system: screenshots, keys and taps sent as
// real Qt events through the widgets, event pumping, message-box capture and
// driving modal dialogs and pop-up menus. Part of the testing library, which
// only tests link (includes Qt).
#pragma once

#include <QImage>
#include <QMenu>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace plat::test {

// Makes sure an application and the screen exist (offscreen, 480x640 at
// 192 dpi unless given); tests call it in SetUp. Calling it again with other
// values resizes the screen.
void EnsureDevice(int width = 480, int height = 640, int dpi = 192);

// The window's client area as painted now (its children included).
QImage GrabWindow(HWND hwnd);
// The whole emulated screen: title band, windows and menu bar.
QImage GrabScreen();

// "YYYY-MM-DD hh:mm:ss": a time as tests print and compare it.
std::string FormatSystemTime(const SYSTEMTIME& t);

// Runs pending events (posted messages, paints, timers) for about `ms`
// milliseconds (0: only what is pending now).
void PumpEvents(int ms = 0);

// Keys go to the window that has the focus (as on the device); `vk` is a
// virtual-key code, modifiers are Qt's (Qt::ControlModifier for Ctrl+Q).
void SendKey(UINT vk, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void KeyDown(UINT vk, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void KeyUp(UINT vk, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types text into the focus window as key presses carrying that text (what an
// input method delivers).
void TypeText(const std::u16string& text);

// Pen actions at client coordinates of `hwnd` (delivered to the widget under
// that point, a child control included).
void Tap(HWND hwnd, int x, int y);
void DoubleTap(HWND hwnd, int x, int y);
void PenDown(HWND hwnd, int x, int y);
void PenUp(HWND hwnd, int x, int y);
// A right-button press and release (the desktop's tap-and-hold).
void RightTap(HWND hwnd, int x, int y);

// Presses soft key `index` (0 left, 1 right) of the menu bar of the active
// top-level window. A drop-down key opens its pop-up (see OnNextPopupMenu).
void PressSoftKey(int index);
// The caption soft key `index` shows now (empty when there is none).
std::u16string SoftKeyCaption(int index);
// Presses the "OK" (done) button of the title band.
void PressDoneButton();

// Runs `action` once, with the dialog's handle, as soon as the next modal
// dialog has been initialised and shown (inside its own loop); the action
// typically sends keys, taps or EndDialog.
void OnNextDialogShown(std::function<void(HWND dialog)> action);
// Runs `action` once, with the menu, when the next pop-up menu (a soft key's
// or TrackPopupMenuEx's) is shown. ChooseMenuCommand clicks the entry of
// `command` there as the user would (a greyed entry does nothing); closing
// the menu without a choice: menu->close().
void OnNextPopupMenu(std::function<void(QMenu* menu)> action);
// Returns false when no entry has that command (sub-menus are searched and
// opened as needed).
bool ChooseMenuCommand(QMenu* menu, UINT command);

// Records message boxes instead of showing them while the returned object
// lives; every box answers IDOK until Answer names another button.
struct CapturedMessageBox {
  HWND owner = 0;
  std::u16string text;
  std::u16string caption;
  UINT style = 0;
};
class MessageBoxCapture {
 public:
  virtual ~MessageBoxCapture() = default;
  virtual const std::vector<CapturedMessageBox>& Boxes() const = 0;
  virtual void Clear() = 0;
  // The button (IDOK, IDCANCEL, IDYES, IDNO) the boxes from now on answer.
  virtual void Answer(int id) = 0;
};
std::unique_ptr<MessageBoxCapture> CaptureMessageBoxes();

// Handle of the Qt widget that stands for `hwnd` (null when none), and the
// window of a widget (0 when none).
QWidget* WidgetOf(HWND hwnd);
HWND WindowOf(const QWidget* widget);

}  // namespace plat::test
