// Qt events of window widgets and control widgets turned into messages.
#include "win_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "win_core.h"
#include "win_input.h"

namespace plat::detail {

namespace {

LPARAM ClientPoint(const QPointF& p) {
  return MAKELPARAM(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

WPARAM ButtonState(const QMouseEvent* e) {
  WPARAM s = 0;
  if (e->buttons() & Qt::LeftButton) s |= MK_LBUTTON;
  if (e->buttons() & Qt::RightButton) s |= MK_RBUTTON;
  if (e->modifiers() & Qt::ShiftModifier) s |= MK_SHIFT;
  if (e->modifiers() & Qt::ControlModifier) s |= MK_CONTROL;
  return s;
}

// A pen down in a child window is told to its parent, and on up the chain of
// children: each parent gets WM_PARENTNOTIFY with the point in its own client
// coordinates. A window with WS_EX_NOPARENTNOTIFY, or a top-level one, ends
// the chain. A parent's procedure may destroy windows, so each step looks its
// windows up again.
void NotifyParentsOfPenDown(HWND hwnd, QPoint at) {
  for (Window* child = Find(hwnd); child && (child->style & WS_CHILD) &&
                                   !(child->exStyle & WS_EX_NOPARENTNOTIFY);) {
    Window* parent = Find(child->parent);
    if (!parent || !child->widget || !parent->widget) return;
    const QPoint there = parent->widget->mapFromGlobal(child->widget->mapToGlobal(at));
    const HWND parentHandle = parent->hwnd;
    Dispatch(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_LBUTTONDOWN, 0), MAKELPARAM(there.x(), there.y()));
    at = there;
    child = Find(parentHandle);
  }
}

void ActivateOnTap(HWND hwnd) {
  HWND top = TopLevelOf(hwnd);
  if (top && top != ActiveTopLevel() && IsWindowEnabled(top)) ActivateTopLevel(top);
}

}  // namespace

WindowWidget::WindowWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(false);
  hide();
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  Window* w = Find(hwnd_);
  if (!w) return;
  PaintWindow(w, event->rect());
  w = Find(hwnd_);
  if (!w) return;
  QPainter p(this);
  p.drawImage(0, 0, w->image);
}

void WindowWidget::resizeEvent(QResizeEvent*) {
  if (Window* w = Find(hwnd_)) ResizeImage(w, size());
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  Window* w = Find(hwnd_);
  if (!w) return;
  DeliverKey(w, event, true);
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event) {
  Window* w = Find(hwnd_);
  if (!w) return;
  DeliverKey(w, event, false);
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  Window* w = Find(hwnd_);
  if (!w) return;
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  ActivateOnTap(hwnd_);
  BeginPenDown(hwnd_, event->position().toPoint(), event->button() == Qt::RightButton);
  NotifyParentsOfPenDown(hwnd_, event->position().toPoint());
  if (Window* again = Find(hwnd_))
    Dispatch(again, WM_LBUTTONDOWN, ButtonState(event) | (event->button() == Qt::RightButton ? MK_RBUTTON : MK_LBUTTON),
             ClientPoint(event->position()));
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  Window* w = Find(hwnd_);
  if (!w) return;
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  if (EndPenDown(hwnd_)) return;  // a recognised tap-and-hold swallows the pen-up
  Dispatch(w, WM_LBUTTONUP, ButtonState(event), ClientPoint(event->position()));
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  Window* w = Find(hwnd_);
  if (!w || event->button() != Qt::LeftButton) return;
  BeginPenDown(hwnd_, event->position().toPoint(), false);
  if (Window* again = Find(hwnd_))
    Dispatch(again, (again->classStyle & CS_DBLCLKS) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN,
             ButtonState(event) | MK_LBUTTON, ClientPoint(event->position()));
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
  Window* w = Find(hwnd_);
  if (!w) return;
  PenMoved(hwnd_, event->position().toPoint());
  Dispatch(w, WM_MOUSEMOVE, ButtonState(event), ClientPoint(event->position()));
}

// Tab is handled as a key (dialog keyboard handling or the procedure).
bool WindowWidget::focusNextPrevChild(bool) { return false; }

}  // namespace plat::detail
