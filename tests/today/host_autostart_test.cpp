// The host's "start with the session" entry with the real host window on the
// offscreen screen: its check mark follows the autostart folder, and choosing
// it writes or removes the host's desktop entry (real files in a temporary
// XDG_CONFIG_HOME).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "host_menu.h"
#include "host_window.h"
#include "platform/autostart.h"
#include "platform/testing.h"

namespace {

using namespace plat;

constexpr char16_t kEntryText[] = u"Khởi động cùng phiên làm việc";

class HostAutostartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(config_.isValid());
    qputenv("LICHTORAVAN_ROOT", root_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }
  void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

  QString EntryPath(const char* name) const {
    return config_.path() + QStringLiteral("/autostart/") + QString::fromUtf8(name) + QStringLiteral(".desktop");
  }
  QString EntryText(const char* name) const {
    QFile file(EntryPath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir root_;
  QTemporaryDir config_;
};

bool MenuEntryChecked(bool choose) { return hosttest::HostMenuEntryChecked(kEntryText, choose); }

TEST_F(HostAutostartTest, TheMenuEntryAddsAndRemovesTheHostsEntry) {
  test::EnsureDevice();
  const HWND window = CreateTodayScreen();
  ASSERT_NE(window, 0u);
  test::PumpEvents();
  EXPECT_FALSE(MenuEntryChecked(false));

  EXPECT_FALSE(MenuEntryChecked(true));
  ASSERT_TRUE(QFile::exists(EntryPath("toravan-today")));
  const QString text = EntryText("toravan-today");
  EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n"))) << text.toStdString();
  const QString exec = QStringLiteral("\nExec=\"") + QCoreApplication::applicationFilePath() + QStringLiteral("\"\n");
  EXPECT_TRUE(text.contains(exec)) << text.toStdString();
  EXPECT_TRUE(IsAutostartEnabled("toravan-today"));

  EXPECT_TRUE(MenuEntryChecked(true));
  EXPECT_FALSE(QFile::exists(EntryPath("toravan-today")));
  EXPECT_FALSE(MenuEntryChecked(false));

  DestroyWindow(window);
  test::PumpEvents();
  UnloadTodayItem();
}

// Paths the Exec key must carry whole: the quoting escapes, a literal
// backslash (escaped twice over), and '%' that must not read as a field code.
TEST_F(HostAutostartTest, ProgramPathsAreQuotedForTheExecKey) {
  const struct {
    std::u16string path;
    const char* exec;
  } cases[] = {
      {u"/opt/Lịch Toravan/toravan-today", "Exec=\"/opt/Lịch Toravan/toravan-today\"\n"},
      {u"/tmp/a\"b$c`d", "Exec=\"/tmp/a\\\"b\\$c\\`d\"\n"},
      {u"/tmp/100%/x", "Exec=\"/tmp/100%%/x\"\n"},
      {u"/tmp/a\\b", "Exec=\"/tmp/a\\\\\\\\b\"\n"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SetAutostart("sample", {c.path, u"Mẫu", u""}, true));
    const QString text = EntryText("sample");
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.exec))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Comment="))) << "no empty comment";
  }
  EXPECT_TRUE(SetAutostart("sample", {}, false));
  EXPECT_FALSE(IsAutostartEnabled("sample"));
  EXPECT_TRUE(SetAutostart("sample", {}, false)) << "removing what is not there is no failure";
  EXPECT_FALSE(SetAutostart("sample", {u"/tmp/a\nExec=/bin/evil", u"x", u""}, true));
  EXPECT_FALSE(IsAutostartEnabled("sample"));
}

}  // namespace
