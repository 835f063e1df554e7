// Cost of the Today item: one whole paint at 480 pixels wide and 192 dpi
// with everything shown in the month grid, the tick that changes nothing,
// and the host's start to its first painted item beside a minimal Qt
// program's start on the same machine.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "support/program_start.h"

#include "platform/clock.h"
#include "platform/registry.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "today_item.h"

namespace {

using namespace plat;

LRESULT ScreenProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == TODAYM_GETCOLOR) return 0x000000;
  if (msg == TODAYM_DRAWWATERMARK) {
    const auto* info = reinterpret_cast<const TODAYDRAWWATERMARKINFO*>(lParam);
    FillRect(info->hdc, &info->rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return TRUE;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The item loaded in this process with every line shown, in the month grid.
class LoadedItem {
 public:
  LoadedItem() {
    setenv("LICHTORAVAN_ROOT", root_.path().toUtf8().constData(), 1);
    test::EnsureDevice(480, 640, 192);
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, kTodayItemKey, &key);
    const DWORD flags = 2 | 0x10 | 0x20 | 0x40 | 0x80 | 0x100;
    RegSetValueExW(key, u"ShowFlags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&flags), 4);
    RegCloseKey(key);
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
    WNDCLASSW wc;
    wc.lpfnWndProc = &ScreenProc;
    wc.lpszClassName = u"BenchTodayScreen";
    RegisterClassW(wc);
    screen_ = CreateWindowExW(0, u"BenchTodayScreen", u"Today", WS_VISIBLE, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, 0);
    TODAYLISTITEM listItem;
    item_ = InitializeCustomItem(&listItem, screen_);
    TodayItem().reminderLines.assign(5, ReminderLine{17, 12, u"17/12 (DL): Sinh nhật Lan"});
    AnswerHeightQuery(TodayItem(), &listItem);
    MoveWindow(item_, 0, 0, 480, static_cast<int>(listItem.cyp), true);
    test::PumpEvents();
  }
  ~LoadedItem() {
    DestroyWindow(screen_);
    DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
  }
  HWND Item() const { return item_; }

 private:
  QTemporaryDir root_;
  HWND screen_ = 0;
  HWND item_ = 0;
};

void BM_TodayPaint(benchmark::State& state) {
  const LoadedItem loaded;
  for (auto _ : state) {
    InvalidateRect(loaded.Item(), nullptr, false);
    UpdateWindow(loaded.Item());
  }
}
BENCHMARK(BM_TodayPaint)->Unit(benchmark::kMicrosecond);

void BM_TodayTickWithoutChange(benchmark::State& state) {
  const LoadedItem loaded;
  TodayItemState& item = TodayItem();
  item.settings.showSeconds = false;
  const int paints = item.paintCount;
  for (auto _ : state) {
    GetLocalTime(&item.lastTime);  // the same minute: nothing to do
    SendMessageW(loaded.Item(), WM_TIMER, kTickTimer, 0);
  }
  if (item.paintCount != paints) state.SkipWithError("the tick painted");
}
BENCHMARK(BM_TodayTickWithoutChange)->Unit(benchmark::kMicrosecond);

// From process start until the host has made, laid out and painted its item
// and saved the screen, beside a minimal Qt program that shows one line of
// text and saves its window the same way.
void BM_HostStartToFirstPaint(benchmark::State& state) {
  bench::TimeStartToScreenshot(state, TORAVAN_TODAY, {"--screenshot", "%ROOT%/host.png"});
}
BENCHMARK(BM_HostStartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();

void BM_MinimalQtStart(benchmark::State& state) {
  bench::TimeStartToScreenshot(state, MINIMAL_QT_PROGRAM, {"%ROOT%/minimal.png"});
}
BENCHMARK(BM_MinimalQtStart)->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();

}  // namespace
