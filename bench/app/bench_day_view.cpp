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

// From process start to a program that has painted its day view and runs
// its message loop.
void BM_StartupToFirstPaint(benchmark::State& state) {
  bench::TimeStartToAnswer(state, LICHTORAVAN_EXE, {},
                           QString::fromUtf8("LICHTORAVAN Lịch Toravan 3.0.instance"));
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
