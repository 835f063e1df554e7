// Bitmap and icon resources of the program, by number: bitmap N is
// ":/res/bitmap/N.bmp" (a BMP whose header tells its bits per pixel and
// pixels per metre), icon N is ":/res/icon/N.png".
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "gdi_internal.h"
#include "platform/imagelist.h"

namespace plat {
namespace {

QString ResourcePath(const char* kind, int id, const char* suffix) {
  const QString& testFolder = detail::g_testSeams.resourceFolder;
  const QString folder = testFolder.isEmpty() ? QStringLiteral(":/res") : testFolder;
  return QStringLiteral("%1/%2/%3.%4").arg(folder, QLatin1String(kind)).arg(id).arg(QLatin1String(suffix));
}

// Reads a resource picture in the one format it is stored in. Without
// format detection Qt uses its own decoder at once instead of loading every
// image plug-in to ask whether it reads the picture.
QImage ReadResourceImage(QIODevice* device, const char* format) {
  QImageReader reader(device, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

template <typename T>
T Field(const QByteArray& header, int offset) {
  return qFromLittleEndian<T>(header.constData() + offset);
}

}  // namespace

bool ReadBitmapResource(int id, BitmapResource* out) {
  QFile file(ResourcePath("bitmap", id, "bmp"));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  // File header (14 bytes), then the bitmap header: a 12-byte core header
  // without resolution fields, or a 40-byte (or larger) info header.
  if (bytes.size() < 26 || !bytes.startsWith("BM")) return false;
  const auto headerSize = Field<quint32>(bytes, 14);
  if (headerSize == 12) {
    out->bitsPerPixel = Field<quint16>(bytes, 24);
    out->pixelsPerMetreX = out->pixelsPerMetreY = 0;
  } else if (headerSize >= 40 && bytes.size() >= 46) {
    out->bitsPerPixel = Field<quint16>(bytes, 28);
    out->pixelsPerMetreX = Field<qint32>(bytes, 38);
    out->pixelsPerMetreY = Field<qint32>(bytes, 42);
  } else {
    return false;
  }
  QBuffer buffer;
  buffer.setData(bytes);
  out->image = ReadResourceImage(&buffer, "BMP");
  return !out->image.isNull();
}

HBITMAP BitmapFromResource(BitmapResource resource, UINT flags) {
  BitmapObject* bitmap = NewBitmap(std::move(resource.image), resource.bitsPerPixel);
  if (bitmap) bitmap->ownPixels = (flags & LR_CREATEDIBSECTION) != 0;
  return bitmap;
}

HBITMAP LoadBitmapResource(int id, UINT flags) {
  BitmapResource resource;
  if (!ReadBitmapResource(id, &resource)) return nullptr;
  return BitmapFromResource(std::move(resource), flags);
}

HBITMAP LoadBitmap(HINSTANCE, int id) { return LoadBitmapResource(id, LR_DEFAULTCOLOR); }

HICON LoadIcon(HINSTANCE, int id) {
  QFile file(ResourcePath("icon", id, "png"));
  const QImage image = ReadResourceImage(&file, "PNG");
  if (image.isNull()) return nullptr;
  auto* icon = new IconObject;
  icon->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return icon;
}

BOOL DestroyIcon(HICON icon) {
  if (!icon) return FALSE;
  delete icon;
  return TRUE;
}

BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT) {
  if (!hdc || !icon) return FALSE;
  const QRect to(x, y, cx > 0 ? cx : icon->image.width(), cy > 0 ? cy : icon->image.height());
  if (test::PaintRecord* record = ActiveRecord()) {
    record->pictures.push_back({ToRect(to), ToRect(icon->image.rect()), true, CLR_INVALID});
  }
  QPainter* p = PainterOf(hdc);
  if (!p) return FALSE;
  p->drawImage(to, icon->image);
  return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
  return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

}  // namespace plat
