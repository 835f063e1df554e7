// Cost of the day view: one whole paint at 480 x 640, and the start of the
// program up to its first painted page, as a whole process.
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "support/program_start.h"
#include "shell/app_state.h"

namespace {

void BM_DayViewPaint(benchmark::State& state) {
  const BenchProgram program;
  for (auto _ : state) {
    plat::InvalidateRect(g_DayView, nullptr, false);
    plat::UpdateWindow(g_DayView);
  }
}
BENCHMARK(BM_DayViewPaint)->Unit(benchmark::kMillisecond);

// From process start until the program has made and painted its main window
// and day view, saved the screen as PNG and ended.
void BM_StartupToFirstPaint(benchmark::State& state) {
  bench::TimeStartToScreenshot(state, LICHTORAVAN_EXE, {"--screenshot", "%ROOT%/start.png"});
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();

}  // namespace
