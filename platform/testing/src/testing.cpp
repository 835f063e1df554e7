// Test support: screenshots, keys and taps as real Qt events, event pumping.
#include "platform/testing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <cstdio>

#include "platform/device.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "test_seams.h"
#include "win_core.h"
#include "win_menubar.h"

namespace plat::test {
namespace {

QWidget* KeyTarget() {
  if (QWidget* f = QApplication::focusWidget()) return f;
  if (detail::Window* w = detail::Find(detail::ActiveTopLevel())) return w->widget;
  return detail::ScreenDesk();
}

QString KeyText(UINT vk, Qt::KeyboardModifiers mods) {
  if (mods & Qt::ControlModifier) return {};
  if (vk >= '0' && vk <= '9') return QString(QChar(static_cast<char16_t>(vk)));
  if (vk >= 'A' && vk <= 'Z')
    return QString(QChar(static_cast<char16_t>((mods & Qt::ShiftModifier) ? vk : vk + 32)));
  switch (vk) {
    case VK_SPACE: return QStringLiteral(" ");
    case VK_RETURN: return QStringLiteral("\r");
    case VK_BACK: return QStringLiteral("\b");
    case VK_TAB: return QStringLiteral("\t");
    case VK_ESCAPE: return QString(QChar(0x1b));
    default: return {};
  }
}

void SendKeyEvent(QEvent::Type type, UINT vk, Qt::KeyboardModifiers mods) {
  int key = detail::QtKeyFromVirtualKey(vk);
  if (vk == VK_TAB && (mods & Qt::ShiftModifier)) key = Qt::Key_Backtab;
  QKeyEvent e(type, key, mods, KeyText(vk, mods));
  QCoreApplication::sendEvent(KeyTarget(), &e);
}

// The deepest visible widget of the window at its client point, and the
// point in that widget's coordinates.
QWidget* TargetAt(HWND hwnd, int x, int y, QPoint* local) {
  QWidget* top = WidgetOf(hwnd);
  if (!top) return nullptr;
  QWidget* child = top->childAt(x, y);
  QWidget* target = child ? child : top;
  *local = target->mapFrom(top, QPoint(x, y));
  return target;
}

void Mouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
           Qt::MouseButtons held, bool post = false) {
  QPointF global = target->mapToGlobal(QPointF(local));
  auto* e = new QMouseEvent(type, QPointF(local), global, button, held, Qt::NoModifier);
  if (post) {
    QCoreApplication::postEvent(target, e);
  } else {
    QCoreApplication::sendEvent(target, e);
    delete e;
  }
}

// Records the boxes and answers them while it lives; the capture it replaced
// comes back when it ends.
class Capture : public MessageBoxCapture {
 public:
  Capture() : previous_(std::move(detail::g_testSeams.messageBox)) {
    detail::g_testSeams.messageBox = [this](HWND owner, const std::u16string& text,
                                            const std::u16string& caption, UINT style) {
      boxes_.push_back({owner, text, caption, style});
      return answer_;
    };
  }
  ~Capture() override { detail::g_testSeams.messageBox = std::move(previous_); }
  const std::vector<CapturedMessageBox>& Boxes() const override { return boxes_; }
  void Clear() override { boxes_.clear(); }
  void Answer(int id) override { answer_ = id; }

 private:
  decltype(detail::TestSeams::messageBox) previous_;
  std::vector<CapturedMessageBox> boxes_;
  int answer_ = IDOK;
};

void Click(QWidget* target, QPoint local, Qt::MouseButton button) {
  // The release is queued first so that a tap-and-hold wait started by the
  // press sees the pen lifted at once.
  QPointer<QWidget> guard(target);
  Mouse(target, QEvent::MouseButtonRelease, local, button, Qt::NoButton, true);
  Mouse(target, QEvent::MouseButtonPress, local, button, button);
  if (guard) QCoreApplication::sendPostedEvents(guard, QEvent::MouseButtonRelease);
}

}  // namespace

void EnsureDevice(int width, int height, int dpi) {
  if (!QApplication::instance()) {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    InitDevice(argc, argv);
  }
  if (ScreenSize().cx != width || ScreenSize().cy != height || ScreenDpi() != dpi)
    ResizeScreen(width, height, dpi);
}

QImage GrabWindow(HWND hwnd) {
  QWidget* w = WidgetOf(hwnd);
  return w ? w->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage GrabScreen() {
  QCoreApplication::processEvents();
  return detail::ScreenDesk()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void PumpEvents(int ms) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  if (ms <= 0) return;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void SendKey(UINT vk, Qt::KeyboardModifiers modifiers) {
  KeyDown(vk, modifiers);
  KeyUp(vk, modifiers);
}

void KeyDown(UINT vk, Qt::KeyboardModifiers modifiers) { SendKeyEvent(QEvent::KeyPress, vk, modifiers); }
void KeyUp(UINT vk, Qt::KeyboardModifiers modifiers) { SendKeyEvent(QEvent::KeyRelease, vk, modifiers); }

void TypeText(const std::u16string& text) {
  for (char16_t c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
    QCoreApplication::sendEvent(KeyTarget(), &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(QChar(c)));
    QCoreApplication::sendEvent(KeyTarget(), &release);
  }
}

void Tap(HWND hwnd, int x, int y) {
  QPoint local;
  if (QWidget* t = TargetAt(hwnd, x, y, &local)) Click(t, local, Qt::LeftButton);
}

void DoubleTap(HWND hwnd, int x, int y) {
  QPoint local;
  QWidget* t = TargetAt(hwnd, x, y, &local);
  if (!t) return;
  QPointer<QWidget> guard(t);
  Click(t, local, Qt::LeftButton);
  if (!guard) return;
  Mouse(t, QEvent::MouseButtonDblClick, local, Qt::LeftButton, Qt::LeftButton);
  if (guard) Mouse(t, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

void PenDown(HWND hwnd, int x, int y) {
  QPoint local;
  if (QWidget* t = TargetAt(hwnd, x, y, &local))
    Mouse(t, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
}

void PenUp(HWND hwnd, int x, int y) {
  QPoint local;
  if (QWidget* t = TargetAt(hwnd, x, y, &local))
    Mouse(t, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

void RightTap(HWND hwnd, int x, int y) {
  QPoint local;
  if (QWidget* t = TargetAt(hwnd, x, y, &local)) Click(t, local, Qt::RightButton);
}

void PressSoftKey(int index) {
  if (QWidget* key = detail::SoftKeyWidget(index)) Click(key, key->rect().center(), Qt::LeftButton);
}

std::u16string SoftKeyCaption(int index) {
  auto* key = qobject_cast<QAbstractButton*>(detail::SoftKeyWidget(index));
  return key ? key->text().toStdU16String() : std::u16string();
}

void PressDoneButton() {
  auto* done = detail::ScreenDesk()->findChild<QToolButton*>(QStringLiteral("plat_done_button"));
  if (done && done->isVisible()) Click(done, done->rect().center(), Qt::LeftButton);
}

bool ChooseMenuCommand(QMenu* menu, UINT command) {
  for (QAction* a : menu->actions()) {
    if (QMenu* sub = a->menu()) {
      bool contains = false;
      std::function<bool(QMenu*)> has = [&](QMenu* m) {
        for (QAction* x : m->actions())
          if ((x->menu() && has(x->menu())) || (!x->menu() && !x->isSeparator() && x->data().toUInt() == command))
            return true;
        return false;
      };
      contains = has(sub);
      if (!contains) continue;
      sub->popup(menu->mapToGlobal(menu->actionGeometry(a).topRight()));
      return ChooseMenuCommand(sub, command);
    }
    if (a->isSeparator() || a->data().toUInt() != command) continue;
    if (!menu->isVisible()) menu->show();
    Click(menu, menu->actionGeometry(a).center(), Qt::LeftButton);
    return true;
  }
  return false;
}

void OnNextDialogShown(std::function<void(HWND)> action) {
  detail::g_testSeams.dialogShown = std::move(action);
}

void OnNextPopupMenu(std::function<void(QMenu*)> action) {
  detail::g_testSeams.popupShown = std::move(action);
}

std::unique_ptr<MessageBoxCapture> CaptureMessageBoxes() { return std::make_unique<Capture>(); }

QWidget* WidgetOf(HWND hwnd) { return detail::WidgetOf(hwnd); }
HWND WindowOf(const QWidget* widget) { return detail::WindowOf(widget); }

std::string FormatSystemTime(const SYSTEMTIME& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour,
                t.wMinute, t.wSecond);
  return text;
}

}  // namespace plat::test
