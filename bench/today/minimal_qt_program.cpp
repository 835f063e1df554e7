// A minimal Qt Widgets program for comparison: shows one window of the Today
// host's size with a line of text (so it loads fonts, as any program that
// shows a date does), then, once its loop runs, renders that window and
// saves it as PNG to the file named by its argument and ends: the same
// course as the host's --screenshot start.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (app.arguments().size() != 2) return 2;
  QLabel window(QString::fromUtf8("Thứ tư, 16/12/2026"));
  window.resize(480, 640);
  window.show();
  QTimer::singleShot(0, [&] { app.exit(window.grab().save(app.arguments().last()) ? 0 : 1); });
  return app.exec();
}
