#include "html_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "html_normalize.h"
#include "platform/htmlview.h"
#include "screen_pixels.h"

namespace plat {

BOOL InitHTMLControl() { return TRUE; }  // the class is registered with the window system

namespace detail {
namespace {

// Text height of the page's normal size (HTML font size 3) in 1/96 inch;
// "font size = 1" renders at seven tenths of it.
constexpr int kBaseFontHeight = 15;

}  // namespace

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
  setReadOnly(true);
  setOpenLinks(false);
  // The pen scrolls the page (see the mouse handlers) instead of selecting.
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

LRESULT HtmlView::Message(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  switch (msg) {
    case WM_SETTEXT:
      source_ = TextAt(lParam);
      Render();
      return TRUE;
    case DTM_ADDTEXTW: {
      const auto* text = reinterpret_cast<const char16_t*>(lParam);
      if (!text) return TRUE;
      const QString piece = QString::fromUtf16(text);
      source_ += wParam ? piece.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) : piece;
      return TRUE;
    }
    case DTM_ENDOFSOURCE:
      Render();
      return TRUE;
    case DTM_ENABLECLEARTYPE:
      return TRUE;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    default:
      handled = false;
      return 0;
  }
}

void HtmlView::Render() {
  QFont font = this->font();
  font.setPixelSize(ScreenPixels(kBaseFontHeight));
  document()->setDefaultFont(font);
  document()->setDocumentMargin(ScreenPixels(2));
  setHtml(KeepLineBreaksWithTheirText(NormalizeInlineNesting(source_)));
  verticalScrollBar()->setValue(0);
}

void HtmlView::keyPressEvent(QKeyEvent* event) {
  QScrollBar* bar = verticalScrollBar();
  switch (event->key()) {
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
    default: QTextBrowser::keyPressEvent(event); return;
  }
  event->accept();
}

void HtmlView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QTextBrowser::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  dragging_ = true;
  dragStart_ = event->position().toPoint();
  dragStartValue_ = verticalScrollBar()->value();
  event->accept();
}

void HtmlView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return QTextBrowser::mouseMoveEvent(event);
  const int dy = event->position().toPoint().y() - dragStart_.y();
  verticalScrollBar()->setValue(dragStartValue_ - dy);  // the page follows the pen
  event->accept();
}

void HtmlView::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_) return QTextBrowser::mouseReleaseEvent(event);
  dragging_ = false;
  event->accept();
}

void RegisterHtmlView() {
  RegisterControlClass(WC_HTML, &ControlProc<HtmlView>,
                       [](HWND, const CREATESTRUCTW&, QWidget* parent) -> QWidget* {
                         return new HtmlView(parent);
                       });
}

}  // namespace detail
}  // namespace plat
