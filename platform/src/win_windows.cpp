// Window records and classes: creation, destruction, lookup, per-window
// values, text, family and enabling.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <algorithm>
#include <memory>

#include "gdi_internal.h"
#include "platform/controls.h"
#include "platform/remote.h"
#include "win_core.h"
#include "win_timers.h"
#include "win_widget.h"

namespace plat {
namespace detail {

void RegisterSimpleControls();

namespace {

struct WindowClass {
  WNDPROC proc = nullptr;
  UINT style = 0;
  COLORREF background = 0x00FFFFFF;
  WidgetFactory factory;  // set for control classes
  QIcon icon;
};

std::map<std::u16string, WindowClass>& Classes() {
  static std::map<std::u16string, WindowClass> classes;
  return classes;
}

std::map<HWND, std::unique_ptr<Window>>& Windows() {
  static std::map<HWND, std::unique_ptr<Window>> windows;
  return windows;
}
std::vector<HWND>& CreationOrder() {
  static std::vector<HWND> order;
  return order;
}

std::u16string Upper(const std::u16string& s) {
  return QString::fromStdU16String(s).toUpper().toStdU16String();
}

void EnsureBuiltinClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSimpleControls();
  RegisterComplexControls();
}

const WindowClass* FindClass(const std::u16string& name) {
  EnsureBuiltinClasses();
  auto it = Classes().find(Upper(name));
  return it == Classes().end() ? nullptr : &it->second;
}

// Sends WM_DESTROY to the window, then to its children and owned windows,
// collecting their handles.
void DestroyRecursive(HWND hwnd, std::vector<HWND>& tree) {
  Window* w = Find(hwnd);
  if (!w || w->destroying) return;
  w->destroying = true;
  tree.push_back(hwnd);
  if (w->menuBar) DestroyWindow(w->menuBar);
  KillAllTimers(hwnd);
  if (Window* again = Find(hwnd)) Dispatch(again, WM_DESTROY, 0, 0);
  for (Window* child : ChildrenOf(hwnd)) DestroyRecursive(child->hwnd, tree);
  // Owned top-level windows (dialogs over this one) go with their owner.
  for (Window* top : TopLevelWindows())
    if (top->parent == hwnd) DestroyRecursive(top->hwnd, tree);
}

// Swallows every event of a destroyed window's widgets but their deletion.
class InertFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override { return event->type() != QEvent::DeferredDelete; }
};

// Makes a destroyed window's widget and its descendants inert until Qt
// deletes them: no timer (a list view's pending layout), paint or layout
// reaches their code any more, so none of it can touch what the owner frees
// once DestroyWindow has returned (an image list, a font).
void MakeInert(QWidget* widget) {
  auto* filter = new InertFilter;
  widget->installEventFilter(filter);
  filter->setParent(widget);  // deleted with the widget; its ChildAdded is already swallowed
  for (QWidget* descendant : widget->findChildren<QWidget*>()) descendant->installEventFilter(filter);
  widget->hide();
}

}  // namespace

void RegisterControlClass(const std::u16string& className, WNDPROC proc, WidgetFactory factory) {
  WindowClass c;
  c.proc = proc;
  c.factory = std::move(factory);
  Classes()[Upper(className)] = std::move(c);
}

Window* Find(HWND hwnd) {
  if (hwnd == 0) return nullptr;
  auto it = Windows().find(hwnd);
  if (it == Windows().end() || !it->second->widget) return nullptr;
  return it->second.get();
}

std::vector<Window*> TopLevelWindows() {
  std::vector<Window*> out;
  for (HWND h : CreationOrder())
    if (Window* w = Find(h); w && !(w->style & WS_CHILD)) out.push_back(w);
  return out;
}

std::vector<Window*> ChildrenOf(HWND hwnd) {
  std::vector<Window*> out;
  for (HWND h : CreationOrder())
    if (Window* w = Find(h); w && (w->style & WS_CHILD) && w->parent == hwnd) out.push_back(w);
  return out;
}

Window* WindowFromWidget(const QWidget* widget) {
  for (const QWidget* q = widget; q; q = q->parentWidget()) {
    QVariant v = q->property("plat_hwnd");
    if (v.isValid())
      if (Window* w = Find(v.toUInt())) return w;
  }
  return nullptr;
}

QWidget* WidgetOf(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->widget.data() : nullptr;
}

HWND WindowOf(const QWidget* widget) {
  Window* w = WindowFromWidget(widget);
  return w ? w->hwnd : 0;
}

int ControlIdOf(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? static_cast<int>(w->id) : 0;
}

void NotifyParentCommand(HWND control, WORD code) {
  Window* w = Find(control);
  if (!w || !w->parent) return;
  SendMessageW(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<int>(w->id), code),
               static_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, NMHDR* hdr) {
  Window* w = Find(control);
  if (!w || !w->parent) return 0;
  hdr->hwndFrom = control;
  hdr->idFrom = w->id;
  return SendMessageW(w->parent, WM_NOTIFY, w->id, reinterpret_cast<LPARAM>(hdr));
}

Window* CreateWindowRecord(DWORD exStyle, const std::u16string& className, const WCHAR* name,
                           DWORD style, const QRect& rect, HWND parent, UINT id) {
  const WindowClass* cls = FindClass(className);
  if (!cls) return nullptr;
  Window* parentWindow = Find(parent);
  bool child = (style & WS_CHILD) != 0;
  if (child && !parentWindow) return nullptr;

  auto record = std::make_unique<Window>();
  Window* w = record.get();
  w->hwnd = AllocateWindowHandle();
  w->className = className;
  w->classProc = w->proc = cls->proc;
  w->classStyle = cls->style;
  w->background = cls->background;
  w->style = style;
  w->exStyle = exStyle;
  w->id = id;
  w->parent = parent;
  w->text = name ? std::u16string(name) : std::u16string();

  QWidget* parentWidget = child ? parentWindow->widget.data() : ScreenDesk();
  if (!child && !cls->icon.isNull()) ScreenDesk()->window()->setWindowIcon(cls->icon);
  CREATESTRUCTW cs;
  cs.hwndParent = parent;
  cs.id = id;
  cs.x = rect.x();
  cs.y = rect.y();
  cs.cx = rect.width();
  cs.cy = rect.height();
  cs.style = style;
  cs.exStyle = exStyle;
  cs.lpszName = name;
  cs.lpszClass = className.c_str();
  QWidget* widget;
  if (cls->factory) {
    widget = cls->factory(w->hwnd, cs, parentWidget);
    w->isControl = true;
  } else {
    widget = new WindowWidget(w->hwnd, parentWidget);
  }
  if (!widget) {
    ReleaseWindowHandle(w->hwnd);
    return nullptr;
  }
  widget->setProperty("plat_hwnd", QVariant::fromValue<uint>(w->hwnd));
  widget->setGeometry(rect);
  widget->setEnabled(!(style & WS_DISABLED));
  w->widget = widget;
  Windows()[w->hwnd] = std::move(record);
  CreationOrder().push_back(w->hwnd);
  return w;
}

}  // namespace detail

using namespace detail;

bool RegisterClassW(const WNDCLASSW& wc) {
  if (!wc.lpszClassName || !wc.lpfnWndProc) return false;
  std::u16string key = detail::Upper(wc.lpszClassName);
  EnsureBuiltinClasses();
  if (Classes().count(key)) return false;
  WindowClass c;
  c.proc = wc.lpfnWndProc;
  c.style = wc.style;
  c.background = wc.background;
  if (wc.hIcon) c.icon = QIcon(QPixmap::fromImage(wc.hIcon->image));
  Classes()[key] = std::move(c);
  return true;
}

bool UnregisterClassW(const WCHAR* className) {
  return className && Classes().erase(detail::Upper(className)) > 0;
}

HWND CreateWindowExW(DWORD exStyle, const WCHAR* className, const WCHAR* windowName, DWORD style,
                     int x, int y, int width, int height, HWND parent, UINT id, HINSTANCE,
                     LPARAM createParam) {
  if (!className) return 0;
  bool child = (style & WS_CHILD) != 0;
  QRect work = WorkArea();
  if (!child) {
    if (x == CW_USEDEFAULT) x = work.x(), y = work.y();
    if (width == CW_USEDEFAULT) width = work.width(), height = work.height();
  } else {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
  }
  Window* w = CreateWindowRecord(exStyle, className, windowName, style,
                                 QRect(x, y, std::max(0, width), std::max(0, height)), parent, id);
  if (!w) return 0;
  HWND hwnd = w->hwnd;
  CREATESTRUCTW cs;
  cs.lpCreateParams = createParam;
  cs.hwndParent = parent;
  cs.id = id;
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = style;
  cs.exStyle = exStyle;
  cs.lpszName = windowName;
  cs.lpszClass = className;
  if (w->isControl && windowName && *windowName) Dispatch(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(windowName));
  if (Dispatch(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return 0;
  }
  if (!IsWindow(hwnd)) return 0;
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

bool DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return false;
  bool wasTop = !(w->style & WS_CHILD);
  bool wasActive = ActiveTopLevel() == hwnd;
  HWND owner = w->parent;
  std::vector<HWND> tree;
  DestroyRecursive(hwnd, tree);
  for (HWND h : tree) {
    auto it = Windows().find(h);
    if (it == Windows().end()) continue;  // freed by a nested DestroyWindow
    if (QWidget* treeWidget = it->second->widget) {
      MakeInert(treeWidget);
      treeWidget->setProperty("plat_hwnd", QVariant());
      treeWidget->deleteLater();  // owned top-level windows are no Qt children of their owner
    }
    ReleaseWindowHandle(h);
    Windows().erase(it);
    CreationOrder().erase(std::remove(CreationOrder().begin(), CreationOrder().end(), h),
                          CreationOrder().end());
  }
  if (wasTop && wasActive) {
    HWND next = IsWindow(owner) ? TopLevelOf(owner) : 0;
    if (!next) {
      auto tops = TopLevelWindows();
      for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if ((*it)->widget->isVisible()) { next = (*it)->hwnd; break; }
    }
    ActivateTopLevel(next);
  }
  RefreshScreenChrome();
  return true;
}

bool IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

HWND FindWindowExW(HWND parent, HWND childAfter, const WCHAR* className, const WCHAR* windowName) {
  bool past = childAfter == 0;
  for (Window* w : parent ? ChildrenOf(parent) : TopLevelWindows()) {
    if (!past) {
      past = w->hwnd == childAfter;
      continue;
    }
    if (w->isMenuBar) continue;
    if (className && detail::Upper(w->className) != detail::Upper(className)) continue;
    if (windowName && w->text != windowName) continue;
    return w->hwnd;
  }
  return 0;
}

HWND FindWindowW(const WCHAR* className, const WCHAR* windowName) {
  return FindWindowExW(0, 0, className, windowName);
}

LONG_PTR SetWindowLongW(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  LONG_PTR old = 0;
  bool dialog = w->dlgProc != nullptr;
  switch (index) {
    case GWL_USERDATA: old = w->userData; w->userData = value; break;
    case GWL_WNDPROC:
      old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_ID: old = w->id; w->id = static_cast<UINT>(value); break;
    case GWL_STYLE: old = w->style; w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: old = w->exStyle; w->exStyle = static_cast<DWORD>(value); break;
    case DWL_MSGRESULT:
      if (!dialog) return 0;
      old = w->msgResult; w->msgResult = value; w->msgResultSet = true; break;
    case DWL_USER:
      if (!dialog) return 0;
      old = w->dlgUser; w->dlgUser = value; break;
    default: return 0;
  }
  return old;
}

LONG_PTR GetWindowLongW(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_USERDATA: return w->userData;
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_ID: return w->id;
    case GWL_STYLE: return w->style;
    case GWL_EXSTYLE: return w->exStyle;
    case DWL_MSGRESULT: return w->dlgProc ? w->msgResult : 0;
    case DWL_USER: return w->dlgProc ? w->dlgUser : 0;
    default: return 0;
  }
}

bool SetWindowTextW(HWND hwnd, const WCHAR* text) {
  return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")) != 0;
}

int GetWindowTextW(HWND hwnd, WCHAR* buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  buffer[0] = 0;
  return static_cast<int>(SendMessageW(hwnd, WM_GETTEXT, maxCount, reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND hwnd) {
  return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

std::u16string GetWindowTextString(HWND hwnd) {
  int n = GetWindowTextLengthW(hwnd);
  std::u16string s(static_cast<size_t>(n) + 1, u'\0');
  int got = GetWindowTextW(hwnd, s.data(), n + 1);
  s.resize(static_cast<size_t>(std::max(0, got)));
  return s;
}

HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->parent : 0;
}

HWND GetDlgItem(HWND parent, int id) {
  for (Window* w : ChildrenOf(parent))
    if (static_cast<int>(w->id) == id) return w->hwnd;
  return 0;
}

int GetDlgCtrlID(HWND hwnd) { return ControlIdOf(hwnd); }

bool EnableWindow(HWND hwnd, bool enable) {
  Window* w = Find(hwnd);
  if (!w) return false;
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (enable) w->style &= ~WS_DISABLED;
  else w->style |= WS_DISABLED;
  w->widget->setEnabled(enable);
  if (wasDisabled == enable) Dispatch(w, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool IsWindowEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && !(w->style & WS_DISABLED);
}

}  // namespace plat
