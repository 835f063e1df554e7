// Drawing objects: creation, stock objects, selection, deletion and
// descriptions of fonts, pens, brushes and bitmaps.
#include <algorithm>
#include <array>
#include <cstring>

#include "gdi_internal.h"
#include "platform/density.h"
#include "screen_pixels.h"

namespace plat {
namespace {

template <typename T>
T* MakeStock(T* obj) {
  obj->stock = true;
  return obj;
}

BrushObject* StockBrush(COLORREF c, bool null = false) {
  auto* b = MakeStock(new BrushObject);
  b->color = c;
  b->null = null;
  return b;
}

PenObject* StockPen(COLORREF c, int style = PS_SOLID) {
  auto* p = MakeStock(new PenObject);
  p->color = c;
  p->style = style;
  return p;
}

// The system font: Tahoma of 12/96 inch, the size of the handheld's dialogs.
FontObject* StockFont() {
  LOGFONTW lf;
  lf.lfHeight = -detail::ScreenPixels(detail::kSystemFontUnits);
  lf.lfWeight = FW_NORMAL;
  std::u16string_view face = u"Tahoma";
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  return static_cast<FontObject*>(CreateFontIndirectW(&lf));
}

}  // namespace

HGDIOBJ GetStockObject(int which) {
  static std::array<GdiObject*, 18> stock = [] {
    std::array<GdiObject*, 18> s{};
    s[WHITE_BRUSH] = StockBrush(RGB(255, 255, 255));
    s[LTGRAY_BRUSH] = StockBrush(RGB(192, 192, 192));
    s[GRAY_BRUSH] = StockBrush(RGB(128, 128, 128));
    s[DKGRAY_BRUSH] = StockBrush(RGB(64, 64, 64));
    s[BLACK_BRUSH] = StockBrush(RGB(0, 0, 0));
    s[NULL_BRUSH] = StockBrush(0, true);
    s[WHITE_PEN] = StockPen(RGB(255, 255, 255));
    s[BLACK_PEN] = StockPen(RGB(0, 0, 0));
    s[NULL_PEN] = StockPen(0, PS_NULL);
    s[SYSTEM_FONT] = MakeStock(StockFont());
    s[DEFAULT_GUI_FONT] = s[SYSTEM_FONT];
    return s;
  }();
  if (which < 0 || which >= static_cast<int>(stock.size())) return nullptr;
  return stock[which];
}

// A handheld palette: blue captions and selections, white windows, black text.
COLORREF GetSysColor(int index) {
  switch (index & ~SYS_COLOR_INDEX_FLAG) {
    case COLOR_SCROLLBAR: return RGB(200, 200, 200);
    case COLOR_BACKGROUND: return RGB(0, 84, 166);
    case COLOR_ACTIVECAPTION: return RGB(0, 84, 166);
    case COLOR_INACTIVECAPTION: return RGB(128, 128, 128);
    case COLOR_MENU: return RGB(255, 255, 255);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_MENUTEXT: return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_CAPTIONTEXT: return RGB(255, 255, 255);
    case COLOR_HIGHLIGHT: return RGB(49, 106, 197);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(222, 222, 222);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(64, 64, 64);
    case COLOR_3DLIGHT: return RGB(232, 232, 232);
    default: return RGB(0, 0, 0);
  }
}

HBRUSH GetSysColorBrush(int index) {
  static std::array<BrushObject*, COLOR_3DLIGHT + 1> brushes{};
  const int i = index & ~SYS_COLOR_INDEX_FLAG;
  if (i < 0 || i >= static_cast<int>(brushes.size())) return nullptr;
  if (!brushes[i]) brushes[i] = StockBrush(GetSysColor(i));
  return brushes[i];
}

HPEN CreatePen(int style, int width, COLORREF color) {
  auto* p = new PenObject;
  p->style = style;
  p->width = std::max(width, 1);
  p->color = color;
  return p;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto* b = new BrushObject;
  b->color = color;
  return b;
}

HFONT CreateFontIndirectW(const LOGFONTW* lf) {
  if (!lf) return nullptr;
  auto* f = new FontObject;
  f->logFont = *lf;
  f->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
  f->font = HostFont(f->logFont);
  return f;
}

BitmapObject* NewBitmap(QImage image, int bitsPerPixel) {
  if (image.isNull()) return nullptr;
  if (image.format() != QImage::Format_RGB32 &&
      image.format() != QImage::Format_ARGB32_Premultiplied) {
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
  }
  auto* b = new BitmapObject;
  b->image = std::move(image);
  b->bitsPerPixel = bitsPerPixel;
  return b;
}

HBITMAP CreateCompatibleBitmap(HDC, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  QImage image(w, h, QImage::Format_RGB32);
  if (image.isNull()) return nullptr;
  image.fill(Qt::black);
  return NewBitmap(std::move(image), 32);
}

BOOL DeleteObject(HGDIOBJ obj) {
  if (!obj) return FALSE;
  if (obj->stock) return TRUE;
  if (obj->selections > 0) return FALSE;
  delete obj;
  return TRUE;
}

int GetObjectW(HGDIOBJ obj, int size, void* out) {
  if (!obj || !out) return 0;
  if (obj->kind == GdiObject::Bitmap && size >= static_cast<int>(sizeof(BITMAP))) {
    const auto* b = static_cast<const BitmapObject*>(obj);
    BITMAP bm;
    bm.bmWidth = b->image.width();
    bm.bmHeight = b->image.height();
    bm.bmBitsPixel = static_cast<WORD>(b->bitsPerPixel);
    bm.bmWidthBytes = ((bm.bmWidth * b->bitsPerPixel + 15) / 16) * 2;
    bm.bmBits = b->ownPixels ? const_cast<uchar*>(b->image.constBits()) : nullptr;
    std::memcpy(out, &bm, sizeof bm);
    return sizeof bm;
  }
  if (obj->kind == GdiObject::Font && size >= static_cast<int>(sizeof(LOGFONTW))) {
    std::memcpy(out, &static_cast<const FontObject*>(obj)->logFont, sizeof(LOGFONTW));
    return sizeof(LOGFONTW);
  }
  return 0;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
  if (!hdc || !obj) return nullptr;
  auto swap = [obj](auto*& slot) -> HGDIOBJ {
    using T = std::remove_reference_t<decltype(*slot)>;
    GdiObject* old = slot;
    if (old) --old->selections;
    slot = static_cast<T*>(obj);
    ++obj->selections;
    return old;
  };
  switch (obj->kind) {
    case GdiObject::Font: return swap(hdc->font);
    case GdiObject::Pen: return swap(hdc->pen);
    case GdiObject::Brush: return swap(hdc->brush);
    case GdiObject::Bitmap: {
      // Only memory contexts take bitmaps; a bitmap lives in one at a time.
      if (!hdc->memory || (!obj->stock && obj->selections > 0 && hdc->bitmap != obj)) return nullptr;
      EndPainting(hdc);
      return swap(hdc->bitmap);
    }
  }
  return nullptr;
}

}  // namespace plat
