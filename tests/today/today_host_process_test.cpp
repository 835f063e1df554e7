// The Today screen host and the item as a real process, met by this test as
// the main program meets them: the change message after a save, the item's
// action starting the main program, the first start's registration and the
// single instance; crossing midnight on a clock that runs from a file; bad
// or missing files.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/reminder_file.h"
#include "common/today_link.h"
#include "device_fixture.h"
#include "platform/registry.h"
#include "platform/remote.h"
#include "platform/today.h"
#include "reminders/notify_today_item.h"

namespace {

using namespace plat;

class TodayHostProcessTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    ASSERT_TRUE(bin_.isValid());
    WriteLoggingScript("LichToravan");
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("LICHTORAVAN_BIN_DIR", bin_.path());
    env_.insert("LICHTORAVAN_FAKE_NOW", "2026-12-16T10:15:00");
    env_.insert("QT_QPA_PLATFORM", "offscreen");
    host_.setProcessEnvironment(env_);
    second_.setProcessEnvironment(env_);
  }

  // A program in the test's program folder that writes "<name> <arguments>"
  // to the log.
  void WriteLoggingScript(const char* name) const {
    const std::string script = bin_.path().toStdString() + "/" + name;
    std::ofstream(script) << "#!/bin/sh\nprintf '" << name << " %s\\n' \"$*\" >> " << Log() << "\n";
    QFile::setPermissions(QString::fromStdString(script),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  // The host runs on the clock of `clockFile` instead of a fixed time.
  void UseClockFile(const std::filesystem::path& clockFile) {
    env_.remove("LICHTORAVAN_FAKE_NOW");
    env_.insert("LICHTORAVAN_FAKE_CLOCK_FILE", QString::fromStdString(clockFile.string()));
    host_.setProcessEnvironment(env_);
  }

  void TearDown() override {
    if (host_.state() != QProcess::NotRunning) {
      host_.kill();
      host_.waitForFinished(5000);
    }
  }

  std::string Log() const { return bin_.path().toStdString() + "/started.txt"; }

  std::filesystem::path DeviceFile(const char* relative) const { return Root() / relative; }

  // The item window the host published, waiting up to ten seconds.
  DWORD WaitForItemWindow() {
    for (int i = 0; i < 200; ++i) {
      HKEY key = nullptr;
      if (RegOpenKeyExW(HKEY_CURRENT_USER, ToravanRegistryKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        DWORD value = 0, size = 4;
        const bool found = RegQueryValueExW(key, TodayItemWindowValue, nullptr, nullptr,
                                            reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
        RegCloseKey(key);
        if (found && value != 0) return value;
      }
      QThread::msleep(50);
    }
    return 0;
  }

  // The host started on a 480x640 screen with these show flags; false when
  // its item window was not published.
  bool StartHost(std::uint32_t showFlags) {
    host_.start(TORAVAN_TODAY, {"--screen", "480x640", "--dpi", "192", "--show-flags",
                                QString::number(showFlags)});
    return host_.waitForStarted(5000) && WaitForItemWindow() != 0;
  }

  QTemporaryDir bin_;
  QProcessEnvironment env_;
  QProcess host_;
  QProcess second_;
};

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The Today theme the item last applied ("\Windows\NN.tsk"), or empty.
std::u16string InstalledSkin() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Microsoft\\Today", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return {};
  char16_t skin[64] = {};
  DWORD size = sizeof(skin) - 2;
  const bool found = RegQueryValueExW(key, u"Skin", nullptr, nullptr, reinterpret_cast<BYTE*>(skin), &size) ==
                     ERROR_SUCCESS;
  RegCloseKey(key);
  return found ? std::u16string(skin) : std::u16string();
}

// The earthly branch (0 Tý .. 11 Hợi) in a theme path "\Windows\NN.tsk".
int SkinBranch(const std::u16string& skin) {
  if (skin.size() != 15 || skin.substr(0, 9) != u"\\Windows\\" || skin.substr(11) != u".tsk") return -1;
  return (skin[9] - u'0') * 10 + (skin[10] - u'0');
}

TEST_F(TodayHostProcessTest, ASaveReachesTheItemAndItsActionStartsTheMainProgram) {
  host_.start(TORAVAN_TODAY, {"--screen", "480x640", "--dpi", "192"});
  ASSERT_TRUE(host_.waitForStarted(5000));
  const DWORD item = WaitForItemWindow();
  ASSERT_NE(item, 0u);

  // The first start registered the item, enabled, with its library.
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\Today\\Items\\ToravanToday", 0,
                          KEY_READ, &key), ERROR_SUCCESS);
  DWORD enabled = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"Enabled", nullptr, nullptr, reinterpret_cast<BYTE*>(&enabled),
                             &size), ERROR_SUCCESS);
  EXPECT_EQ(enabled, 1u);
  RegCloseKey(key);

  // The item read the profile when its window was made (creating it empty);
  // without it, only a reread at the change message makes it again.
  ASSERT_TRUE(std::filesystem::exists(DeviceFile("My Documents/LichToravan/userinfo.dat")));
  std::filesystem::remove(DeviceFile("My Documents/LichToravan/userinfo.dat"));
  ReminderRecord r;
  r.day = 17;
  r.month = 12;
  r.isSolar = 1;
  r.leadCode = LeadCodeNoAlarm;
  ASSERT_TRUE(ReminderFile::Write(std::vector<ReminderRecord>{r}));
  NotifyTodayItem();  // synchronous: the item has handled it when this returns
  EXPECT_TRUE(std::filesystem::exists(DeviceFile("My Documents/LichToravan/userinfo.dat")));

  LRESULT result = -1;
  ASSERT_TRUE(RemoteSendMessage(item, WM_TODAYCUSTOM_ACTION, 0, 0, &result));
  std::string line;
  for (int i = 0; i < 100 && line.empty(); ++i) {
    std::ifstream in(Log());
    std::getline(in, line);
    if (line.empty()) QThread::msleep(50);
  }
  EXPECT_EQ(line, "LichToravan ");

  // A second start hands over to the first and ends.
  second_.start(TORAVAN_TODAY, {});
  ASSERT_TRUE(second_.waitForFinished(10000));
  EXPECT_EQ(second_.exitCode(), 0);
  EXPECT_EQ(host_.state(), QProcess::Running);
}

// At midnight the running host's item reads the reminder lines again and
// installs the new day's theme within a tick, and not before.
TEST_F(TodayHostProcessTest, CrossingMidnightReloadsTheLinesAndAppliesTheNewDaysTheme) {
  WriteLoggingScript("toravan-theme-install");
  const std::filesystem::path clock = std::filesystem::path(bin_.path().toStdString()) / "clock.txt";
  // Far enough from midnight for a slow start.
  WriteBytes(clock, "2026-12-16T23:59:00");
  UseClockFile(clock);
  ASSERT_TRUE(StartHost(0x10 | 0x20 | 0x200));
  const std::u16string firstSkin = InstalledSkin();
  const int firstBranch = SkinBranch(firstSkin);
  ASSERT_GE(firstBranch, 0) << "the day's theme was applied when the item was made";
  const std::filesystem::path reminders = DeviceFile("My Documents/LichToravan/dizireda.dat");
  ASSERT_TRUE(std::filesystem::exists(reminders)) << "the lines were read when the item was made";
  std::filesystem::remove(reminders);

  using Clock = std::chrono::steady_clock;
  WriteBytes(clock, "2026-12-16T23:59:57.000");
  const Clock::time_point midnight = Clock::now() + std::chrono::seconds(3);
  QThread::msleep(1500);  // half way: ticks have run, midnight is still well ahead
  EXPECT_FALSE(std::filesystem::exists(reminders)) << "no read before midnight";
  EXPECT_EQ(InstalledSkin(), firstSkin);

  bool reloaded = false;
  while (!reloaded && Clock::now() < midnight + std::chrono::seconds(5)) {
    reloaded = std::filesystem::exists(reminders) && InstalledSkin() != firstSkin;
    if (!reloaded) QThread::msleep(20);
  }
  const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - midnight);
  ASSERT_TRUE(reloaded) << "the lines were read again and a theme installed after midnight";
  EXPECT_LT(late.count(), 2500) << "within a tick of midnight (a loaded machine gets some slack)";
  EXPECT_EQ(SkinBranch(InstalledSkin()), (firstBranch + 1) % 12) << "the next day's branch";
  const std::string log = ReadBytes(Log());
  EXPECT_NE(log.find("toravan-theme-install /safe /noui /nouninstall /delete 0 \\Windows\\"), std::string::npos)
      << log;
  EXPECT_EQ(host_.state(), QProcess::Running);
}

// Damaged or missing files give the item's defaults in the real host: it
// stays up through its start, a few ticks and a reread of the files, and the
// user's files are left byte for byte as they were.
TEST_F(TodayHostProcessTest, BadOrMissingFilesLeaveTheHostUpAndTheUsersFilesAsTheyWere) {
  ReminderRecord r;
  r.day = 17;
  r.month = 12;
  r.isSolar = 1;
  r.leadCode = LeadCodeNoAlarm;
  const std::string oneRecord = [&] {
    std::filesystem::create_directories(Root() / "My Documents/LichToravan");
    EXPECT_TRUE(ReminderFile::Write(std::vector<ReminderRecord>{r}));
    return ReadBytes(Root() / "My Documents/LichToravan/dizireda.dat");
  }();
  ASSERT_FALSE(oneRecord.empty());
  const struct {
    const char* label;
    std::string reminders;  // the reminder file's bytes
    std::string profile;    // the personal information file's bytes
    bool emptyThemeFolder;  // the theme files are gone (with the real installer)
    bool onlyLibraryValue;  // the item key has nothing but the library's path
  } cases[] = {
      {"a reminder file of odd size", oneRecord + std::string(7, '\x5A'), std::string(490, '\0'), false, false},
      {"an empty profile", oneRecord, "", false, false},
      {"a short profile", oneRecord, std::string(100, '\x41'), false, false},
      {"missing theme files", oneRecord, std::string(490, '\0'), true, false},
      {"an item key without colours, sizes or blink counts", oneRecord + std::string(3, '\x01'), "", false, true},
  };
  const std::filesystem::path installer = std::filesystem::path(bin_.path().toStdString()) / "toravan-theme-install";
  std::filesystem::create_symlink(TORAVAN_THEME_INSTALL, installer);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    qputenv("LICHTORAVAN_ROOT", root.path().toUtf8());
    env_.insert("LICHTORAVAN_ROOT", root.path());
    host_.setProcessEnvironment(env_);
    const std::filesystem::path device = root.path().toStdString();
    const std::filesystem::path remindersPath = device / "My Documents/LichToravan/dizireda.dat";
    const std::filesystem::path profilePath = device / "My Documents/LichToravan/userinfo.dat";
    WriteBytes(remindersPath, c.reminders);
    WriteBytes(profilePath, c.profile);
    if (c.emptyThemeFolder) std::filesystem::create_directories(device / "Windows");
    if (c.onlyLibraryValue) {
      HKEY key = nullptr;
      ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\Today\\Items\\ToravanToday", &key),
                ERROR_SUCCESS);
      const std::u16string library = (std::filesystem::path(TORAVAN_TODAY).parent_path() / "libToravanToday.so").u16string();
      RegSetValueExW(key, u"DLL", 0, REG_SZ, reinterpret_cast<const BYTE*>(library.c_str()),
                     static_cast<DWORD>((library.size() + 1) * 2));
      RegCloseKey(key);
    }

    // Lunar line, reminders, time with seconds, personal row, daily theme.
    ASSERT_TRUE(StartHost(0x10 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200));
    QThread::msleep(1500);  // ticks that repaint
    NotifyTodayItem();      // rereads the reminder lines and the profile
    QThread::msleep(200);
    EXPECT_EQ(host_.state(), QProcess::Running) << host_.readAllStandardError().toStdString();
    EXPECT_EQ(ReadBytes(remindersPath), c.reminders);
    EXPECT_EQ(ReadBytes(profilePath), c.profile);
    host_.kill();
    host_.waitForFinished(5000);
  }
}

TEST_F(TodayHostProcessTest, PrintsItsUsageAndVersion) {
  host_.start(TORAVAN_TODAY, {"--help"});
  ASSERT_TRUE(host_.waitForFinished(5000));
  EXPECT_EQ(host_.exitCode(), 0);
  EXPECT_TRUE(host_.readAllStandardOutput().contains("--print-lunar"));
  host_.start(TORAVAN_TODAY, {"--version"});
  ASSERT_TRUE(host_.waitForFinished(5000));
  EXPECT_TRUE(host_.readAllStandardOutput().startsWith("toravan-today 3.0"));
}

}  // namespace
