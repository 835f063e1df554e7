// The emulated screen: one Qt window standing for the handheld's display,
// with the title band (task bar) at the top, the program's top-level windows
// in between, and the soft-key menu bars at the bottom; its changes of size
// and density, and its screenshot.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>

#include "platform/device.h"
#include "platform/dialog.h"
#include "platform/screen.h"
#include "title_band.h"
#include "win_core.h"
#include "win_menubar.h"
#include "win_widget.h"

namespace plat {
namespace detail {
namespace {

class ScreenWidget : public QWidget {
 public:
  ScreenWidget() : band_(new TitleBand(this)) {
    setWindowTitle(QStringLiteral("Lịch Toravan"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFocusPolicy(Qt::NoFocus);
  }
  TitleBand* band() { return band_; }
  void Layout() {
    band_->setGeometry(0, 0, width(), TitleBandHeight());
    band_->Relayout();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (!applying_ && e->size() != QSize(ScreenSize().cx, ScreenSize().cy)) {
      applying_ = true;
      ResizeScreen(e->size().width(), e->size().height());
      applying_ = false;
    }
  }
  void closeEvent(QCloseEvent* e) override {
    // Closing the host window closes the program's windows as the device
    // would: WM_CLOSE to every top-level window.
    for (Window* w : TopLevelWindows())
      if (!IsMenuBar(w->hwnd)) PostMessageW(w->hwnd, WM_CLOSE, 0, 0);
    e->ignore();
  }

 private:
  TitleBand* band_;
  bool applying_ = false;
};

ScreenWidget* g_screen = nullptr;

ScreenWidget* Screen() {
  if (!g_screen) {
    if (!QApplication::instance()) return nullptr;
    InstallWindowImageHooks();
    g_screen = new ScreenWidget;
    SIZE s = ScreenSize();
    g_screen->resize(s.cx, s.cy);
    g_screen->Layout();
    g_screen->show();
    g_screen->activateWindow();
    QApplication::setActiveWindow(g_screen);
    QObject::connect(qApp, &QApplication::focusChanged, [](QWidget* old, QWidget* now) {
      Window* from = old ? WindowFromWidget(old) : nullptr;
      Window* to = now ? WindowFromWidget(now) : nullptr;
      if (from == to) return;
      HWND fromHwnd = from ? from->hwnd : 0;
      HWND toHwnd = to ? to->hwnd : 0;
      if (from) Dispatch(from, WM_KILLFOCUS, toHwnd, 0);
      if (Window* again = Find(toHwnd)) Dispatch(again, WM_SETFOCUS, fromHwnd, 0);
    });
  }
  return g_screen;
}

bool g_taskBarHidden = false;

}  // namespace

QWidget* ScreenDesk() { return Screen(); }

QRect WorkArea() {
  SIZE s = ScreenSize();
  int top = g_taskBarHidden ? 0 : TitleBandHeight();
  return QRect(0, top, s.cx, s.cy - top);
}

void RefreshScreenChrome() {
  ScreenWidget* screen = Screen();
  if (!screen) return;
  HWND active = ActiveTopLevel();
  Window* w = Find(active);
  g_taskBarHidden = w && w->taskBarHidden;
  screen->band()->setVisible(!g_taskBarHidden);
  screen->band()->SetTitle(w ? QString::fromStdU16String(w->text) : QString(),
                           w && (w->shellFlags & SHIDIF_DONEBUTTON));
  screen->band()->raise();
  ShowMenuBarOf(active);
  // Top-most windows (message boxes, pop-ups) stay above the others.
  for (Window* top : TopLevelWindows())
    if (top->exStyle & WS_EX_TOPMOST) top->widget->raise();
}

void RaiseScreen() {
  ScreenWidget* screen = Screen();
  if (!screen) return;
  screen->setWindowState((screen->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  screen->show();
  screen->raise();
  screen->activateWindow();
}

void SaveScreenshot(const QString& path) {
  ScreenWidget* screen = Screen();
  if (!screen) return;
  QCoreApplication::processEvents();
  screen->grab().toImage().save(path, "PNG");
}

}  // namespace detail

POINT GetScreenWindowPlace() {
  detail::ScreenWidget* screen = detail::Screen();
  if (!screen) return {};
  return {screen->x(), screen->y()};
}

bool SetScreenWindowPlace(POINT topLeft) {
  detail::ScreenWidget* screen = detail::Screen();
  if (!screen || !QGuiApplication::screenAt(QPoint(topLeft.x, topLeft.y))) return false;
  screen->move(topLeft.x, topLeft.y);
  return true;
}

void SetScreenAlwaysOnTop(bool onTop) {
  detail::ScreenWidget* screen = detail::Screen();
  if (!screen || IsScreenAlwaysOnTop() == onTop) return;
  screen->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  screen->show();  // changing a window's flags hides it
}

bool IsScreenAlwaysOnTop() {
  detail::ScreenWidget* screen = detail::Screen();
  return screen && screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void SetScreenWindowTitle(const WCHAR* title) {
  detail::ScreenWidget* screen = detail::Screen();
  if (screen && title) screen->setWindowTitle(QString::fromUtf16(title));
}

using namespace detail;

void ResizeScreen(int width, int height, int dpi) {
  if (width <= 0 || height <= 0) return;
  SIZE old = ScreenSize();
  if (dpi > 0) SetScreenDpi(dpi);
  SetScreenSize(width, height);
  ScreenWidget* screen = Screen();
  if (!screen) return;
  if (screen->size() != QSize(width, height)) screen->resize(width, height);
  screen->Layout();
  LayoutMenuBars();
  // Windows that reached the right or bottom edge of the old screen keep to
  // the edges of the new one.
  for (Window* w : TopLevelWindows()) {
    if (IsMenuBar(w->hwnd)) continue;
    QRect g = w->widget->geometry();
    int right = g.right() + 1 == old.cx ? width : g.right() + 1;
    int bottomGap = old.cy - (g.bottom() + 1);
    int bottom = (bottomGap == 0 || bottomGap == MenuBarHeight()) ? height - bottomGap : g.bottom() + 1;
    if (right != g.right() + 1 || bottom != g.bottom() + 1)
      MoveWindow(w->hwnd, g.x(), g.y(), right - g.x(), bottom - g.y(), true);
  }
  RefreshScreenChrome();
}

}  // namespace plat
