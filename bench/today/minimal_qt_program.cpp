// A minimal Qt Widgets program for comparison: shows one window of the Today
// host's size with a line of text (so it loads fonts, as any program that
// shows a date does). Once that window has painted on the screen, it renders
// the window again, saves it as PNG to the file named by its argument and
// ends: the same course as the host's --screenshot start, which paints its
// screen and then saves it.
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

class Window : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    QTimer::singleShot(0, this, [this] {
      qApp->exit(grab().save(QCoreApplication::arguments().last()) ? 0 : 1);
    });
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (app.arguments().size() != 2) return 2;
  Window window(QString::fromUtf8("Thứ tư, 16/12/2026"));
  window.resize(480, 640);
  window.show();
  return app.exec();
}
