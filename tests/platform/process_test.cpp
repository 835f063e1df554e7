// Device programs started as real host processes: stand-in scripts in a
// temporary program folder and on a temporary PATH write down how they were
// started.
#include <QFile>
#include <QThread>
#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "device_fixture.h"
#include "platform/process.h"

using namespace plat;

namespace {

class ProcessTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    ASSERT_TRUE(bin_.isValid());
    ASSERT_TRUE(path_.isValid());
    qputenv("LICHTORAVAN_BIN_DIR", bin_.path().toUtf8());
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", path_.path().toUtf8());
  }
  void TearDown() override {
    qputenv("PATH", savedPath_);
    qunsetenv("LICHTORAVAN_BIN_DIR");
  }

  std::string Log() const { return bin_.path().toStdString() + "/started.txt"; }

  // A script that writes "<name> <arguments> session=<is it its own session
  // leader: yes|no>" to the log. Only shell built-ins: PATH is the test's.
  void WriteStandIn(const QTemporaryDir& dir, const std::string& name, bool executable = true) const {
    const std::string path = dir.path().toStdString() + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n"
                        << "args=\"$*\"\n"
                        << "read -r stat < /proc/$$/stat\n"
                        << "set -- $stat\n"  // field 6: the session
                        << "leader=no; [ \"$6\" = \"$$\" ] && leader=yes\n"
                        << "printf '%s %s session=%s\\n' '" << name << "' \"$args\" \"$leader\" >> " << Log() << "\n";
    QFile::setPermissions(QString::fromStdString(path),
                          executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  // The first line the started program wrote, waiting at most two seconds.
  std::string Started() const {
    for (int waited = 0; waited <= 2000; waited += 20) {
      std::ifstream in(Log());
      std::string line;
      if (std::getline(in, line)) return line;
      QThread::msleep(20);
    }
    return {};
  }

  QTemporaryDir bin_;   // the suite's programs (LICHTORAVAN_BIN_DIR)
  QTemporaryDir path_;  // the desktop's programs (PATH)
  QByteArray savedPath_;
};

TEST_F(ProcessTest, TheClockProgramIsTheMainProgramElseTheDesktopsDateAndTimeSettings) {
  const struct {
    const char* label;
    bool mainProgram;
    std::vector<std::string> desktop;       // executable stand-ins on PATH
    std::vector<std::string> notExecutable;  // present on PATH but not runnable
    const char* expected;                    // the log line; null: nothing starts
  } cases[] = {
      {"the main program wins", true, {"gnome-control-center", "xfce4-datetime-settings"}, {},
       "LichToravan --open clock session=no"},
      {"the first settings program in order", false, {"xfce4-datetime-settings", "kcmshell5"}, {},
       "kcmshell5 clock session=yes"},
      {"a settings program without argument", false, {"xfce4-datetime-settings"}, {},
       "xfce4-datetime-settings  session=yes"},
      {"one that cannot run is passed over", false, {"systemsettings"}, {"gnome-control-center"},
       "systemsettings kcm_clock session=yes"},
      {"neither", false, {}, {"gnome-control-center"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir bin, path;
    ASSERT_TRUE(bin.isValid() && path.isValid());
    qputenv("LICHTORAVAN_BIN_DIR", bin.path().toUtf8());
    qputenv("PATH", path.path().toUtf8());
    std::filesystem::remove(Log());
    if (c.mainProgram) WriteStandIn(bin, "LichToravan");
    for (const std::string& name : c.desktop) WriteStandIn(path, name);
    for (const std::string& name : c.notExecutable) WriteStandIn(path, name, false);

    const auto start = std::chrono::steady_clock::now();
    PROCESS_INFORMATION info;
    const BOOL started = CreateProcessW(u"\\Windows\\Clock.exe", nullptr, &info);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "never waits";
    EXPECT_EQ(started, c.expected ? TRUE : FALSE);
    if (started) {
      EXPECT_EQ(Started(), c.expected);
      EXPECT_EQ(WaitForSingleObject(info.hProcess, 5000), WAIT_OBJECT_0);
      CloseProcessHandle(info.hProcess);
    } else {
      QThread::msleep(100);
      EXPECT_FALSE(std::filesystem::exists(Log())) << "nothing was started";
    }
  }
}

// Launching the main program from a folder where it is not installed fails
// at once; only the clock program has desktop stand-ins.
TEST_F(ProcessTest, AMissingMainProgramFailsQuicklyEvenWithDesktopSettings) {
  WriteStandIn(path_, "gnome-control-center");
  const WCHAR* programs[] = {u"\\My Documents\\LichToravan\\LichToravan.exe", u"\\Windows\\wceload.exe",
                             u"\\Windows\\calc.exe"};
  for (const WCHAR* program : programs) {
    const auto start = std::chrono::steady_clock::now();
    PROCESS_INFORMATION info;
    EXPECT_FALSE(CreateProcessW(program, nullptr, &info));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
  QThread::msleep(100);
  EXPECT_FALSE(std::filesystem::exists(Log()));
}

}  // namespace
