// Screen density and shape: rounding, kept densities, shapes, bitmap
// resource densities, the cell stretch and image lists at the screen's
// density.
#include <gtest/gtest.h>

#include "gdi_fixture.h"
#include "platform/density.h"
#include "platform/errors.h"
#include "platform/imagelist.h"
#include "platform/paint_recorder.h"
#include "platform/testhooks.h"
#include "platform/module.h"
#include "platform/screen.h"
#include "platform/uimetrics.h"

using namespace plat;
using gdi_test::Canvas;
using gdi_test::ResourceFolder;

namespace {

struct MulDivCase {
  int a, b, c, expected;
};

TEST(MulDivRound, RoundsHalvesAwayFromZero) {
  const MulDivCase cases[] = {
      {-5, 3, 2, -8},  {5, 3, 2, 8},      {10, 192, 96, 20},  {1, 131, 96, 1},
      {3, 131, 96, 4}, {-3, 131, 96, -4}, {0, 192, 96, 0},    {1, 1, 2, 1},
      {-1, 1, 2, -1},  {16, 131, 96, 22}, {55, 192, 96, 110}, {7, 1, 0, 0},
      // Products beyond 32 bits are computed in 64 and saturate.
      {2000000000, 4, 2, 2147483647}, {-2000000000, 4, 2, -2147483647 - 1},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(MulDivRound(k.a, k.b, k.c), k.expected) << k.a << "*" << k.b << "/" << k.c;
  }
}

class ScreenDensity : public ::testing::Test {
 protected:
  void TearDown() override {
    SetScreenDpi(192);
    SetScreenSize(480, 640);
    ResetDensityCacheForTesting();
  }
};

TEST_F(ScreenDensity, ScaleUsesTheScreenDensityReadOnce) {
  SetScreenDpi(131);
  ResetDensityCacheForTesting();
  EXPECT_EQ(GetScreenDensity(LOGPIXELSX), 131);
  EXPECT_EQ(GetScreenDensity(LOGPIXELSY), 131);
  EXPECT_EQ(ScaleX(16), 22);
  EXPECT_EQ(ScaleY(-3), -4);
  // A later change of the screen's density does not reach the kept values.
  SetScreenDpi(192);
  EXPECT_EQ(ScaleX(16), 22);
  EXPECT_EQ(ScaleY(16), 22);
  ResetDensityCacheForTesting();
  EXPECT_EQ(ScaleX(16), 32);
}

struct ShapeCase {
  int w, h;
  ScreenShape expected;
};

TEST_F(ScreenDensity, ShapeFollowsTheScreenSize) {
  const ShapeCase cases[] = {
      {320, 240, ShapeWide},   {240, 320, ShapeTall},   {240, 240, ShapeSquare},
      {480, 400, ShapeSquare}, {480, 640, ShapeTall},   {640, 480, ShapeWide},
      // Exactly 1.3 times is not enough: both comparisons are strict.
      {130, 100, ShapeSquare}, {100, 130, ShapeSquare}, {131, 100, ShapeWide},
      {100, 131, ShapeTall},
  };
  for (const auto& k : cases) {
    SetScreenSize(k.w, k.h);
    EXPECT_EQ(GetScreenShape(), k.expected) << k.w << "x" << k.h;
  }
}

TEST(BitmapDensity, PixelsPerMetreBecomeDotsPerInch) {
  const std::pair<LONG, int> cases[] = {
      {0, 96}, {2834, 96}, {3780, 96}, {-5, 96}, {7559, 192}, {7560, 192}, {5157, 131},
  };
  for (auto [ppm, dpi] : cases) EXPECT_EQ(DensityFromPixelsPerMetre(ppm), dpi) << ppm;
}

TEST(BitmapDensity, ReadsTheResourceHeader) {
  ResourceFolder res;
  auto white = [](int, int) { return RGB(255, 255, 255); };
  res.addBitmap(200, 4, 4, 0, 0, white);
  res.addBitmap(201, 4, 4, 7559, 3780, white);
  res.addRaw(202, "BMnot a bitmap");
  int x = 0, y = 0;
  ASSERT_TRUE(GetBitmapResourceDensity(nullptr, 200, &x, &y));
  EXPECT_EQ(x, 96);
  EXPECT_EQ(y, 96);
  ASSERT_TRUE(GetBitmapResourceDensity(nullptr, 201, &x, &y));
  EXPECT_EQ(x, 192);
  EXPECT_EQ(y, 96);
  EXPECT_FALSE(GetBitmapResourceDensity(nullptr, 202, &x, &y));
  EXPECT_FALSE(GetBitmapResourceDensity(nullptr, 999, &x, &y));
}

// A strip of `cells` square cells of `size` pixels, cell k in its own colour.
COLORREF CellColor(int k) { return RGB(40 * k, 255 - 40 * k, (k % 2) * 200); }

HBITMAP MakeStrip(int cells, int size) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP strip = CreateCompatibleBitmap(dc, cells * size, size);
  HGDIOBJ old = SelectObject(dc, strip);
  for (int k = 0; k < cells; ++k) {
    RECT r{k * size, 0, (k + 1) * size, size};
    HBRUSH b = CreateSolidBrush(CellColor(k));
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return strip;
}

TEST(CellStretch, RefusesBadArguments) {
  HBITMAP strip = MakeStrip(2, 16);
  HBITMAP out = nullptr;
  EXPECT_FALSE(StretchBitmapCells(strip, 8, 8, 2, 1, nullptr));
  EXPECT_FALSE(StretchBitmapCells(strip, 0, 0, 2, 1, &out));
  EXPECT_FALSE(StretchBitmapCells(strip, 8, 8, 0, 1, &out));
  EXPECT_FALSE(StretchBitmapCells(strip, 8, 8, 2, 0, &out));
  EXPECT_FALSE(StretchBitmapCells(nullptr, 8, 8, 2, 1, &out));
  EXPECT_EQ(out, nullptr);
  // A bitmap held by a context cannot be read from another one.
  HDC holder = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(holder, strip);
  EXPECT_FALSE(StretchBitmapCells(strip, 8, 8, 2, 1, &out));
  SelectObject(holder, old);
  DeleteDC(holder);
  DeleteObject(strip);
}

TEST(CellStretch, KeepsProportionsWhenOneSideIsZero) {
  HBITMAP strip = MakeStrip(2, 20);  // two cells of 20 x 20, cut to 20 x 10
  HBITMAP half = nullptr;
  ASSERT_TRUE(StretchBitmapCells(strip, 20, 10, 2, 1, &half));
  struct Case {
    int W, H, width, height;
  } cases[] = {{0, 15, 60, 15}, {30, 0, 60, 15}, {10, 10, 20, 10}};
  for (const auto& k : cases) {
    HBITMAP out = nullptr;
    ASSERT_TRUE(StretchBitmapCells(half, k.W, k.H, 2, 1, &out));
    BITMAP bm;
    ASSERT_EQ(GetObject(out, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, k.width);
    EXPECT_EQ(bm.bmHeight, k.height);
    if (out != half) DeleteObject(out);
  }
  DeleteObject(half);
  DeleteObject(strip);
}

TEST(CellStretch, SameSizeGivesTheBitmapItself) {
  HBITMAP strip = MakeStrip(5, 16);
  HBITMAP out = nullptr;
  ASSERT_TRUE(StretchBitmapCells(strip, 16, 16, 5, 1, &out));
  EXPECT_EQ(out, strip);
  DeleteObject(strip);
}

TEST(CellStretch, EveryCellKeepsItsOwnColours) {
  HBITMAP strip = MakeStrip(5, 16);
  HBITMAP out = nullptr;
  ASSERT_TRUE(StretchBitmapCells(strip, 22, 22, 5, 1, &out));
  const QImage image = test::BitmapPixels(out);
  ASSERT_EQ(image.size(), QSize(110, 22));
  for (int x = 0; x < 110; ++x) {
    for (int y = 0; y < 22; ++y) {
      ASSERT_EQ(gdi_test::ColorOf(image.pixel(x, y)), CellColor(x / 22)) << x << "," << y;
    }
  }
  DeleteObject(out);
  DeleteObject(strip);
}

// A resource strip of five 16 x 16 icons made for 96 dpi: each cell is its
// colour with a white corner pixel at the top left, for the mask.
class ScaledImageList : public ScreenDensity {
 protected:
  void SetUp() override {
    resources_.addBitmap(144, 80, 16, 0, 0, [](int x, int y) {
      return (x % 16 == 0 && y == 0) ? RGB(255, 255, 255) : CellColor(x / 16);
    });
    resources_.addBitmap(145, 64, 32, 7559, 7559, [](int x, int) { return CellColor(x / 32); });
  }
  static void UseScreen(int dpi) {
    SetScreenDpi(dpi);
    ResetDensityCacheForTesting();
  }
  // Draws every image of the list on a white canvas and checks that image k
  // shows only its own colour (and white where transparent).
  static void ExpectCellsApart(HIMAGELIST list, int cells, int size, bool hasWhite) {
    ASSERT_EQ(ImageList_GetImageCount(list), cells);
    int cx = 0, cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    ASSERT_EQ(cx, size);
    ASSERT_EQ(cy, size);
    for (int k = 0; k < cells; ++k) {
      Canvas canvas(size, size);
      ASSERT_TRUE(ImageList_Draw(list, k, canvas.dc(), 0, 0, ILD_TRANSPARENT));
      const QImage image = canvas.pixels();
      int white = 0;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          const COLORREF c = gdi_test::ColorOf(image.pixel(x, y));
          if (c == RGB(255, 255, 255)) {
            ++white;
          } else {
            ASSERT_EQ(c, CellColor(k)) << "image " << k << " at " << x << "," << y;
          }
        }
      }
      if (hasWhite) EXPECT_GT(white, 0) << "image " << k;
      else EXPECT_EQ(white, 0) << "image " << k;
    }
  }
  ResourceFolder resources_;
};

TEST_F(ScaledImageList, WholeMultipleStretchesTheStripInOnePiece) {
  UseScreen(192);
  test::PaintRecorder recorder;
  HIMAGELIST list = LoadScaledImageList(nullptr, 144, 16, 0, CLR_NONE, IMAGE_BITMAP, 0);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(recorder.record().pictures.size(), 1u);
  const RECT dest = recorder.record().pictures[0].dest;
  EXPECT_EQ(dest.right - dest.left, 160);
  EXPECT_EQ(dest.bottom - dest.top, 32);
  ExpectCellsApart(list, 5, 32, true);
  ImageList_Destroy(list);
}

TEST_F(ScaledImageList, OtherFactorsStretchCellByCellWithoutBleeding) {
  UseScreen(131);
  test::PaintRecorder recorder;
  HIMAGELIST list = LoadScaledImageList(nullptr, 144, 16, 0, CLR_NONE, IMAGE_BITMAP, 0);
  ASSERT_NE(list, nullptr);
  const auto& copies = recorder.record().pictures;
  ASSERT_EQ(copies.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(copies[k].source.left, 16 * k);
    EXPECT_EQ(copies[k].source.right, 16 * (k + 1));
    EXPECT_EQ(copies[k].dest.left, 22 * k);
    EXPECT_EQ(copies[k].dest.right, 22 * (k + 1));
  }
  ExpectCellsApart(list, 5, 22, true);
  ImageList_Destroy(list);
}

TEST_F(ScaledImageList, MaskColourMakesPixelsTransparent) {
  UseScreen(192);
  HIMAGELIST list = LoadScaledImageList(nullptr, 144, 16, 0, RGB(255, 255, 255), IMAGE_BITMAP, 0);
  ASSERT_NE(list, nullptr);
  // Drawn over black, the white corner (2 x 2 after stretching) shows black.
  Canvas canvas(32, 32);
  RECT all{0, 0, 32, 32};
  FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ASSERT_TRUE(ImageList_Draw(list, 3, canvas.dc(), 0, 0, ILD_TRANSPARENT));
  EXPECT_EQ(canvas.at(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(canvas.at(1, 1), RGB(0, 0, 0));
  EXPECT_EQ(canvas.at(2, 0), CellColor(3));
  EXPECT_EQ(canvas.at(31, 31), CellColor(3));
  ImageList_Destroy(list);
}

TEST_F(ScaledImageList, BitmapAtTheScreenDensityLoadsUnchanged) {
  UseScreen(192);
  test::PaintRecorder recorder;
  HIMAGELIST list = LoadScaledImageList(nullptr, 145, 32, 0, CLR_NONE, IMAGE_BITMAP, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(recorder.record().pictures.empty());
  ExpectCellsApart(list, 2, 32, false);
  ImageList_Destroy(list);
}

TEST_F(ScaledImageList, MissingResourceOrOtherTypeGivesNull) {
  UseScreen(192);
  EXPECT_EQ(LoadScaledImageList(nullptr, 999, 16, 0, CLR_NONE, IMAGE_BITMAP, 0), nullptr);
  EXPECT_EQ(LoadScaledImageList(nullptr, 144, 16, 0, CLR_NONE, IMAGE_ICON, 0), nullptr);
}

TEST_F(ScaledImageList, ZeroCellWidthLoadsSquareImagesUnscaled) {
  UseScreen(131);
  HIMAGELIST list = LoadScaledImageList(nullptr, 144, 0, 0, CLR_NONE, IMAGE_BITMAP, 0);
  ASSERT_NE(list, nullptr);
  ExpectCellsApart(list, 5, 16, true);
  ImageList_Destroy(list);
}

// The shell's text size, looked up by name as programs do: the system font's
// 12 logical pixels, that is 9 points, at every density.
TEST_F(ScreenDensity, TheShellTellsTheSystemTextSizeAtEachDensity) {
  struct MetricCase {
    int dpi;
    SHUIMETRIC metric;
    DWORD value;
  };
  const MetricCase cases[] = {
      {96, SHUIM_FONTSIZE_POINT, 900},       {192, SHUIM_FONTSIZE_POINT, 900},
      {131, SHUIM_FONTSIZE_POINT, 900},      {96, SHUIM_FONTSIZE_PIXEL, 12},
      {192, SHUIM_FONTSIZE_PIXEL, 24},       {192, SHUIM_FONTSIZE_PERCENTAGE, 100},
  };
  for (const MetricCase& c : cases) {
    SetScreenDpi(c.dpi);
    HMODULE shell = LoadLibraryW(u"AygShell.DLL");  // system names ignore case
    ASSERT_NE(shell, nullptr);
    const auto query = reinterpret_cast<SHGetUIMetricsProc>(GetProcAddressW(shell, u"SHGetUIMetrics"));
    ASSERT_NE(query, nullptr);
    DWORD value = 0, required = 0;
    EXPECT_EQ(query(c.metric, &value, sizeof value, &required), S_OK);
    EXPECT_EQ(value, c.value) << c.dpi << " dpi, metric " << c.metric;
    EXPECT_EQ(required, sizeof(DWORD));
    EXPECT_TRUE(FreeLibrary(shell));
  }
}

TEST_F(ScreenDensity, TheShellRefusesWhatItCannotAnswer) {
  HMODULE shell = LoadLibraryW(kShellLibrary);
  ASSERT_NE(shell, nullptr);
  const auto query = reinterpret_cast<SHGetUIMetricsProc>(GetProcAddressW(shell, u"SHGetUIMetrics"));
  ASSERT_NE(query, nullptr);
  DWORD value = 7, required = 0;
  EXPECT_EQ(query(SHUIM_FONTSIZE_POINT, &value, 2, &required), E_NOT_SUFFICIENT_BUFFER);
  EXPECT_EQ(required, sizeof(DWORD));
  EXPECT_EQ(query(SHUIM_FONTSIZE_POINT, nullptr, 4, nullptr), E_NOT_SUFFICIENT_BUFFER);
  EXPECT_EQ(query(SHUIM_INVALID, &value, sizeof value, nullptr), E_INVALIDARG);
  EXPECT_EQ(query(static_cast<SHUIMETRIC>(4), &value, sizeof value, nullptr), E_INVALIDARG);
  EXPECT_EQ(value, 7u);
  // Only what the library has, by name: no ordinals, no other names.
  EXPECT_EQ(GetProcAddressW(shell, MAKEINTRESOURCEW(1)), nullptr);
  EXPECT_EQ(GetProcAddressW(shell, u"SHGetUIMetric"), nullptr);
  EXPECT_TRUE(FreeLibrary(shell));
  // A bare name the system has no library for is looked for as a file.
  SetLastError(0);
  EXPECT_EQ(LoadLibraryW(u"coredll.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

}  // namespace
