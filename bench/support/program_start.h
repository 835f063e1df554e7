// Times a program's start as a whole process in a fresh temporary device:
// from starting it until it has painted its screen, saved it as PNG and
// ended (--screenshot), which marks its first paint for certain.
#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace bench {

// Runs `program` to its end: nanoseconds, or -1 when it failed.
inline qint64 RunOnce(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess process;
  process.setProcessEnvironment(env);
  QElapsedTimer clock;
  clock.start();
  process.start(program, args);
  const bool ended = process.waitForFinished(10000);
  const qint64 elapsed = clock.nsecsElapsed();
  if (!ended) process.kill();
  return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? elapsed : -1;
}

// Runs `program` with `args` (where "%ROOT%" stands for the device folder)
// once per iteration. One untimed run comes first, so the timed ones are the
// everyday start, not the first one that installs the device's files. The
// median of the iterations is the "median_ms" counter.
inline void TimeStartToScreenshot(benchmark::State& state, const QString& program, QStringList args) {
  QTemporaryDir root;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LICHTORAVAN_ROOT", root.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  args.replaceInStrings(QStringLiteral("%ROOT%"), root.path());
  if (RunOnce(program, args, env) < 0) {
    state.SkipWithError("the program did not start");
    return;
  }
  std::vector<double> times;
  for (auto _ : state) {
    const qint64 elapsed = RunOnce(program, args, env);
    if (elapsed < 0) {
      state.SkipWithError("the program did not start");
      break;
    }
    times.push_back(static_cast<double>(elapsed) / 1e9);
    state.SetIterationTime(times.back());
  }
  if (times.empty()) return;
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  state.counters["median_ms"] = times[times.size() / 2] * 1e3;
}

}  // namespace bench
