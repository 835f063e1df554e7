// The Today host and the real main program, each in its own process on an X
// server of this test's own, driven as a user drives them: a tap on the
// item's icon starts the main program and later brings it forward; saving a
// reminder or the profile in the main program changes the item's picture.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/profile_file.h"
#include "common/reminder_file.h"
#include "common/text_field.h"
#include "device_fixture.h"
#include "platform/single_instance.h"

namespace {

// The main program's single-instance name (its window class and title).
constexpr char16_t kMainClass[] = u"LICHTORAVAN";
constexpr char16_t kMainTitle[] = u"Lịch Toravan 3.0";

// The host runs at 96 dpi on a 480x640 screen: its title bar is 26 pixels
// high, the item lies right below it and its icon takes the item's first
// 26x26 pixels. The host is moved right of the main program's window (which
// takes 480x640 at the top left) so that neither hides the other.
constexpr int kHostTitleBar = 26;
constexpr int kHostLeft = 520;
constexpr int kIconX = 10;
constexpr int kIconY = kHostTitleBar + 10;
constexpr int kDateTextX = 150;  // on the date row, in none of the item's tap zones
// The item's rows at 96 dpi: the date row is 20 pixels high; the reminder
// lines or the personal row follow it.
constexpr int kDateRowHeight = 20;
constexpr int kItemBand = 110;  // the part of the host that the tests compare
constexpr QRect kDateRow(0, 0, 480, kHostTitleBar + kDateRowHeight);
constexpr QRect kBelowDateRow(0, kHostTitleBar + kDateRowHeight, 480,
                          kItemBand - kHostTitleBar - kDateRowHeight);
// The personal row's name, right of its bars and its "Mr:" or "Ms:".
constexpr QRect kPersonalName(60, kHostTitleBar + kDateRowHeight, 420, 20);

// The main program at its default screen (480x640, 192 dpi): the reminder
// editor's alarm check box (its tap turns the alarm off) and the "ok" button
// of the title bar.
constexpr int kAlarmBoxX = 130, kAlarmBoxY = 271;
constexpr int kOkX = 441, kOkY = 26;

// Long enough for a loaded machine; the waits poll and end as soon as the
// condition holds.
constexpr int kStartLimitMs = 20000;
constexpr int kChangeLimitMs = 10000;
// The host asks the item for its height every 2 seconds: an action that
// saved nothing must leave the item's picture as it was for longer than that.
constexpr int kQuietMs = 3000;

// The pixels of `area` dark enough to be text or the item's icon: the item's
// white and the host's light background have none.
int DarkPixels(const QImage& picture, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(picture.pixel(x, y)) < 128;
  return dark;
}

// A process that ends with the test process even when that one is killed
// (a time-out of the test runner), so that no X server or program outlives
// the test. The main program, started by the host, ends with the X server.
void EndWithTest(QProcess& process) {
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool WaitFor(const std::function<bool()>& condition, int limitMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > limitMs) return false;
    QThread::msleep(50);
  }
  return true;
}

// Xvfb on a display number it picks itself (-displayfd), reachable only
// through its local sockets; ended with the object.
class XServer {
 public:
  ~XServer() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

  // Empty when the server runs; else why it did not start.
  std::string Start() {
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    EndWithTest(process_);
    process_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x700x24", "-nolisten", "tcp",
                            "-noreset"});
    if (!process_.waitForStarted(5000))
      return "cannot start Xvfb (" + process_.errorString().toStdString() +
             "); the Debian package xvfb is needed";
    QElapsedTimer timer;
    timer.start();
    while (!process_.canReadLine() && timer.elapsed() < 10000) process_.waitForReadyRead(500);
    const QString number = QString::fromLatin1(process_.readLine()).trimmed();
    if (number.isEmpty())
      return "Xvfb did not report its display: " + process_.readAllStandardError().toStdString();
    display_ = ":" + number;
    return {};
  }

  QString Display() const { return display_; }

 private:
  QProcess process_;
  QString display_;
};

class TodayEndToEndTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    ASSERT_TRUE(runtime_.isValid());
    const std::string problem = x_.Start();
    ASSERT_TRUE(problem.empty()) << "no X server for the test: " << problem;
    env_ = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "LICHTORAVAN_BIN_DIR", "LICHTORAVAN_FAKE_CLOCK_FILE",
                             "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
      env_.remove(name);
    env_.insert("DISPLAY", x_.Display());
    env_.insert("QT_QPA_PLATFORM", "xcb");
    env_.insert("XDG_RUNTIME_DIR", runtime_.path());
    // No session bus: nothing reaches the desktop the tests run on.
    env_.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_.path() + "/no-bus");
    env_.insert("NO_AT_BRIDGE", "1");
    // A fixed clock: the item never repaints by itself. 1 January makes the
    // reminder editor's first day and month today's.
    env_.insert("LICHTORAVAN_FAKE_NOW", "2026-01-01T10:15:00");
    host_.setProcessEnvironment(env_);
    host_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    EndWithTest(host_);
  }

  void TearDown() override {
    // The main program was started by the host: end it by its own pid.
    for (const int pid : MainProgramPids()) ::kill(pid, SIGKILL);
    if (host_.state() != QProcess::NotRunning) {
      host_.kill();
      host_.waitForFinished(5000);
    }
  }

  // Runs an X tool on the test's display; its standard output, or nothing
  // when it failed.
  QByteArray Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      p.kill();
      return {};
    }
    return p.readAllStandardOutput();
  }

  // The mapped top-level windows whose class is `className`.
  std::vector<QString> Windows(const QString& className) {
    std::vector<QString> ids;
    const QByteArray out =
        Tool("xdotool", {"search", "--onlyvisible", "--classname", "^" + className + "$"});
    for (const QByteArray& line : out.split('\n'))
      if (!line.trimmed().isEmpty()) ids.push_back(QString::fromLatin1(line.trimmed()));
    return ids;
  }

  // The window of a program with one mapped window; empty otherwise.
  QString OnlyWindow(const QString& className) {
    const std::vector<QString> ids = Windows(className);
    return ids.size() == 1 ? ids.front() : QString();
  }

  QImage Capture(const QString& window) {
    return QImage::fromData(Tool("import", {"-window", window, "png:-"}), "PNG");
  }

  // The window's picture once two captures in a row agree.
  QImage SteadyPicture(const QString& window) {
    QImage last = Capture(window);
    for (int i = 0; i < 100; ++i) {
      QThread::msleep(100);
      QImage now = Capture(window);
      if (!now.isNull() && now == last) return now;
      last = std::move(now);
    }
    return {};
  }

  // The top of the host: its title bar and the item.
  QImage ItemBand() { return SteadyPicture(host_window_).copy(0, 0, 480, kItemBand); }

  // Starts the host with the item's show flags; waits until its window is
  // shown, moved beside the main program's place and painted.
  void StartHost(unsigned showFlags) {
    host_.start(TORAVAN_TODAY, {"--screen", "480x640", "--dpi", "96", "--show-flags",
                                QString::number(showFlags)});
    ASSERT_TRUE(host_.waitForStarted(5000));
    ASSERT_TRUE(WaitFor([&] { return !(host_window_ = OnlyWindow("toravan-today")).isEmpty(); },
                        kStartLimitMs))
        << "the host's window did not appear";
    Tool("xdotool", {"windowmove", "--sync", host_window_, QString::number(kHostLeft), "0"});
    ASSERT_TRUE(WaitFor([&] { return IconShown(SteadyPicture(host_window_)); }, kStartLimitMs))
        << "the host did not paint the item's icon where the tap goes";
  }

  static bool IconShown(const QImage& host) {
    return host.size() == QSize(480, 640) && DarkPixels(host, QRect(0, kHostTitleBar, 26, 26)) >= 10;
  }

  void TapHost(int x, int y) {
    Tool("xdotool", {"mousemove", "--window", host_window_, QString::number(x), QString::number(y),
                     "click", "1"});
  }

  void TapIcon() { TapHost(kIconX, kIconY); }

  // Processes of the real main program that run on this test's device.
  std::set<int> MainProgramPids() const {
    std::set<int> pids;
    const std::string main = std::filesystem::canonical(LICHTORAVAN_MAIN).string();
    const QByteArray device = "LICHTORAVAN_ROOT=" + QByteArray::fromStdString(Root().string());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::error_code exeError;
      if (std::filesystem::read_symlink(entry.path() / "exe", exeError).string() != main) continue;
      QFile environ(QString::fromStdString((entry.path() / "environ").string()));
      if (!environ.open(QIODevice::ReadOnly)) continue;
      if (environ.readAll().split('\0').contains(device)) pids.insert(std::stoi(name));
    }
    return pids;
  }

  bool MainProgramAnswers() { return plat::IsInstanceRunning(kMainClass, kMainTitle); }

  // Taps the icon and waits for the main program's window.
  void StartMainProgramByTap() {
    TapIcon();
    ASSERT_TRUE(WaitFor([&] { return !(main_window_ = OnlyWindow("LichToravan")).isEmpty(); },
                        kStartLimitMs))
        << "the main program's window did not appear after the tap";
    ASSERT_TRUE(WaitFor([&] { return MainProgramAnswers(); }, kStartLimitMs));
    ASSERT_TRUE(WaitFor([&] { return FocusedWindow() == main_window_; }, kStartLimitMs));
    main_picture_ = SteadyPicture(main_window_);
  }

  // The tap on the icon also gave the item the selection (drawn on the
  // highlight colour); a tap on the host's empty background takes it away.
  // The focus then goes back to the main program for its keys.
  void UnselectTheItem() {
    const QImage selected = ItemBand();
    ASSERT_GT(DarkPixels(selected, kPersonalName), 1000) << "the tap did not select the item";
    TapHost(240, 400);
    ASSERT_TRUE(WaitFor([&] { return DarkPixels(ItemBand(), kPersonalName) == 0; }, kChangeLimitMs))
        << "a tap on the background did not take the selection away";
    Tool("xdotool", {"windowfocus", "--sync", main_window_});
    ASSERT_TRUE(WaitFor([&] { return FocusedWindow() == main_window_; }, kStartLimitMs));
  }

  QString FocusedWindow() { return QString::fromLatin1(Tool("xdotool", {"getwindowfocus"}).trimmed()); }

  // Whether the main program's window lies above the host's.
  bool MainProgramAboveHost() {
    const QByteArray tree = Tool("xwininfo", {"-root", "-children"});
    // Children are listed from the top of the stack down.
    const qsizetype main = tree.indexOf("\"LichToravan\")");
    const qsizetype host = tree.indexOf("\"toravan-today\")");
    return main >= 0 && host >= 0 && main < host;
  }

  // Presses keys in the main program (it has the focus); with `popups`, then
  // waits until that many menu pop-ups are open.
  void Keys(const QStringList& keys, int popups = -1) {
    Tool("xdotool", QStringList{"key", "--delay", "80"} + keys);
    if (popups >= 0) {
      ASSERT_TRUE(WaitFor([&] { return Windows("LichToravan").size() == std::size_t(popups) + 1; },
                          kChangeLimitMs))
          << "expected " << popups << " menu pop-ups after " << keys.join(' ').toStdString();
    }
  }

  void Type(const QString& text) { Tool("xdotool", {"type", "--delay", "40", text}); }

  void TapMain(int x, int y) {
    Tool("xdotool", {"mousemove", "--window", main_window_, QString::number(x), QString::number(y),
                     "click", "1"});
  }

  // Waits until the main program's picture changed (a dialog opened or
  // closed) and settled.
  void WaitForMainScreenChange() {
    QImage now;
    ASSERT_TRUE(WaitFor([&] { return (now = SteadyPicture(main_window_)) != main_picture_; },
                        kChangeLimitMs))
        << "the main program's screen did not change";
    main_picture_ = now;
  }

  // Opens a dialog of the main program from its "Mục chọn" menu: F2, the
  // keys that walk to the entry (opening `submenus` pop-ups), Return.
  void OpenFromMenu(const QStringList& walk, int submenus) {
    ASSERT_NO_FATAL_FAILURE(Keys({"F2"}, 1));
    ASSERT_NO_FATAL_FAILURE(Keys(walk, 1 + submenus));
    ASSERT_NO_FATAL_FAILURE(Keys({"Return"}, 0));
    ASSERT_NO_FATAL_FAILURE(WaitForMainScreenChange());
  }

  QTemporaryDir runtime_;
  XServer x_;
  QProcessEnvironment env_;
  QProcess host_;
  QString host_window_;
  QString main_window_;
  QImage main_picture_;
};

TEST_F(TodayEndToEndTest, TheIconStartsTheMainProgramAndLaterBringsItForward) {
  ASSERT_NO_FATAL_FAILURE(StartHost(0x20));
  // A tap on the date, right of the icon, starts nothing.
  TapHost(kDateTextX, kIconY);
  QThread::msleep(kQuietMs);
  EXPECT_FALSE(MainProgramAnswers());
  EXPECT_TRUE(MainProgramPids().empty());

  ASSERT_NO_FATAL_FAILURE(StartMainProgramByTap());
  const std::set<int> first = MainProgramPids();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(MainProgramAboveHost());

  // The user goes back to the host (raised above the main program) and taps
  // the icon again: the running main program comes forward, the second start
  // hands over to it and ends. (Without a window manager the focus cannot be
  // checked here: the X server ignores the program's focus request, stamped
  // with its last event's time, after the focus given by the test.)
  Tool("xdotool", {"windowraise", host_window_});
  ASSERT_TRUE(WaitFor([&] { return !MainProgramAboveHost(); }, kChangeLimitMs));
  TapIcon();
  EXPECT_TRUE(WaitFor([&] { return MainProgramAboveHost(); }, kStartLimitMs))
      << "the main program's window was not raised";
  EXPECT_TRUE(WaitFor([&] { return MainProgramPids() == first; }, kStartLimitMs))
      << "the second start did not end";
  EXPECT_EQ(Windows("LichToravan"), std::vector<QString>{main_window_});

  // A start from the desktop's launcher does the same, and ends with 0.
  QProcess second;
  second.setProcessEnvironment(env_);
  second.start(LICHTORAVAN_MAIN, {});
  ASSERT_TRUE(second.waitForFinished(kStartLimitMs));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(MainProgramPids(), first);
}

TEST_F(TodayEndToEndTest, SavingAReminderInTheMainProgramChangesTheItemsLines) {
  ASSERT_NO_FATAL_FAILURE(StartHost(0x20));  // day view with the reminder lines
  ASSERT_NO_FATAL_FAILURE(StartMainProgramByTap());
  const QImage before = ItemBand();

  // "Hàng ngày" > "Lịch nhắn, lễ hội", then "Thêm mới" in its menu.
  ASSERT_NO_FATAL_FAILURE(OpenFromMenu({"Down", "Right", "Down"}, 1));
  ASSERT_NO_FATAL_FAILURE(OpenFromMenu({"Down"}, 0));
  // A holiday today, 1/1 solar, without an alarm.
  Type("Hop lop");
  Keys({"Tab", "Tab", "Down", "Tab", "Down"});
  TapMain(kAlarmBoxX, kAlarmBoxY);
  TapMain(kOkX, kOkY);
  ASSERT_NO_FATAL_FAILURE(WaitForMainScreenChange());  // back in the list

  // Not saved yet: the item shows what it showed.
  QThread::msleep(kQuietMs);
  EXPECT_EQ(ItemBand(), before) << "the item changed before the save";
  EXPECT_FALSE(std::filesystem::exists(Root() / "My Documents/LichToravan/dizireda.dat") &&
               std::filesystem::file_size(Root() / "My Documents/LichToravan/dizireda.dat") > 0);

  // "Lưu dữ liệu": the item's date row stays, its reminder line appears
  // below it where there was nothing.
  ASSERT_EQ(DarkPixels(before, kBelowDateRow), 0);
  ASSERT_NO_FATAL_FAILURE(Keys({"F2"}, 1));
  ASSERT_NO_FATAL_FAILURE(Keys({"Down", "Down", "Return"}, 0));
  QImage after;
  EXPECT_TRUE(WaitFor([&] { return (after = ItemBand()) != before; }, kChangeLimitMs))
      << "the item's picture did not change after the save";
  EXPECT_EQ(after.copy(kDateRow), before.copy(kDateRow));
  EXPECT_GT(DarkPixels(after, kBelowDateRow), 50) << "no reminder line below the date row";

  std::vector<ReminderRecord> saved;
  ASSERT_TRUE(ReminderFile::Read(saved));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(FieldText(saved[0].title), u"Hop lop");
  EXPECT_EQ(saved[0].day, 1);
  EXPECT_EQ(saved[0].month, 1);
  EXPECT_NE(saved[0].isSolar, 0);
  EXPECT_FALSE(HasAlarm(saved[0]));
}

TEST_F(TodayEndToEndTest, SavingTheProfileInTheMainProgramChangesThePersonalRow) {
  ASSERT_NO_FATAL_FAILURE(StartHost(0x100));  // day view with the personal row
  ASSERT_NO_FATAL_FAILURE(StartMainProgramByTap());
  ASSERT_NO_FATAL_FAILURE(UnselectTheItem());
  const QImage before = ItemBand();

  // "Thiết lập" > "Thông tin đăng ký", walked to from the menu's end.
  ASSERT_NO_FATAL_FAILURE(OpenFromMenu({"Up", "Up", "Up", "Right"}, 1));
  Type("Nguyen Van An");
  QThread::msleep(kQuietMs);
  EXPECT_EQ(ItemBand(), before) << "the item changed before the save";

  // The dialog's "ok" saves and closes: the name appears in the personal row.
  ASSERT_EQ(DarkPixels(before, kPersonalName), 0);
  Keys({"Return"});
  QImage after;
  EXPECT_TRUE(WaitFor([&] { return (after = ItemBand()) != before; }, kChangeLimitMs))
      << "the item's picture did not change after the save";
  EXPECT_EQ(after.copy(kDateRow), before.copy(kDateRow));
  EXPECT_GT(DarkPixels(after, kPersonalName), 50) << "no name in the personal row";
  UserProfile saved;
  ASSERT_TRUE(ProfileFile::Read(saved));
  EXPECT_EQ(FieldText(saved.fullName), u"Nguyen Van An");
}

}  // namespace
