// Times a program's start as a whole process: from starting it in a fresh
// temporary device until its running message loop answers a second start on
// its single-instance socket. The programs make, lay out and paint their
// first window before their loop runs, so the answer marks the first paint.
#pragma once

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace bench {

// Plays a second start: the request the single-instance server takes
// ("forward", no activation token, no menu command); true on its answer.
inline bool AnswersASecondStart(const QString& socketPath) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(100)) return false;
  socket.write("forward - 0\n");
  socket.waitForBytesWritten(1000);
  QByteArray answer;
  while (!answer.contains('\n') && socket.waitForReadyRead(2000)) answer += socket.readAll();
  return answer == "ok\n";
}

// Starts `program` with `args` for each iteration, `socketName` being the
// name of its instance socket in the device folder; "%SOCKET%" in `args`
// stands for that socket's path.
inline void TimeStartToAnswer(benchmark::State& state, const QString& program, QStringList args,
                              const QString& socketName) {
  QTemporaryDir root;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LICHTORAVAN_ROOT", root.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  const QString socketPath = QDir(root.path()).filePath(socketName);
  args.replaceInStrings(QStringLiteral("%SOCKET%"), socketPath);
  for (auto _ : state) {
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    bool ready = false;
    while (!ready && clock.elapsed() < 10000 && process.state() != QProcess::NotRunning) {
      ready = AnswersASecondStart(socketPath);
      if (!ready) QThread::msleep(2);
    }
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    process.kill();
    process.waitForFinished(3000);
    if (!ready) {
      state.SkipWithError("the program did not start");
      break;
    }
  }
}

}  // namespace bench
