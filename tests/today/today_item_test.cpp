// The Today item in the test process: settings in the registry, the height
// it asks for, what the one-second tick does, the change message, the tap
// zones and the programs they start, the day's theme.
#include <gtest/gtest.h>

#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "common/today_link.h"
#include "platform/registry.h"
#include "platform/remote.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "today_item_fixture.h"

using namespace plat;
using todaytest::Reminder;
using todaytest::SetFakeNow;
using todaytest::TodayItemTest;

namespace {

TEST_F(TodayItemTest, WithoutItsKeyShowsLunarAndRemindersInTheDayView) {
  Load();
  const TodaySettings& s = TodayItem().settings;
  EXPECT_TRUE(s.showLunar);
  EXPECT_TRUE(s.showReminders);
  EXPECT_FALSE(s.showTime);
  EXPECT_FALSE(s.showSeconds);
  EXPECT_FALSE(s.showPersonalInfo);
  EXPECT_EQ(s.viewMode, kViewDay);
  EXPECT_EQ(s.normalColour, 0xFFFFFFu);
  EXPECT_EQ(s.sundayColour, 0x0000FFu);
  EXPECT_EQ(s.otherMonthColour, 0x808080u);
  // Saving never creates the key.
  EXPECT_FALSE(SaveTodaySettings(s));
  std::vector<std::uint8_t> bytes;
  EXPECT_FALSE(ReadItemBinary(u"FontSize", bytes));
}

TEST_F(TodayItemTest, ReadsEveryFlagAndValueOfItsKey) {
  struct FlagCase {
    std::uint32_t flags;
    bool TodaySettings::*setting;
  };
  const FlagCase cases[] = {{0x10, &TodaySettings::showLunar},     {0x20, &TodaySettings::showReminders},
                            {0x40, &TodaySettings::showTime},      {0x80, &TodaySettings::showSeconds},
                            {0x100, &TodaySettings::showPersonalInfo}, {0x200, &TodaySettings::autoTheme},
                            {0x1000, &TodaySettings::spare1},      {0x2000, &TodaySettings::spare2}};
  for (const FlagCase& c : cases) {
    SetItemValue(u"ShowFlags", c.flags | 2);
    const TodaySettings s = LoadTodaySettings();
    EXPECT_TRUE(s.*c.setting) << std::hex << c.flags;
    EXPECT_EQ(ShowFlagsOf(s), c.flags | 2) << std::hex << c.flags;
    EXPECT_EQ(s.viewMode, kViewMonth);
  }
  SetItemValue(u"SundayColor", 0x1000000);
  SetItemValue(u"OrtherColor", 0x123456);
  SetItemBinary(u"FontSize", {2, 3});
  const TodaySettings s = LoadTodaySettings();
  EXPECT_EQ(s.sundayColour, 0x1000000u);
  EXPECT_EQ(s.otherMonthColour, 0x123456u);
  EXPECT_EQ(s.taskbarFontSize, 2);
  EXPECT_EQ(s.itemFontSize, 3);
  EXPECT_FALSE(s.showLunar);  // the key opens: the flags come from ShowFlags alone
}

TEST_F(TodayItemTest, BlinkCountsOutOfRangeLoadAndSaveAsOne) {
  SetItemBinary(u"BlinkTimes", {0, 120});
  SetItemBinary(u"FontSize", {1, 2, 3});  // not 2 bytes: ignored
  TodaySettings s = LoadTodaySettings();
  EXPECT_EQ(s.blinkTimes[0], 1);
  EXPECT_EQ(s.blinkTimes[1], 1);
  EXPECT_EQ(s.itemFontSize, 0);
  ASSERT_TRUE(SaveTodaySettings(s));
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(ReadItemBinary(u"BlinkTimes", bytes));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 1}));
  ASSERT_TRUE(ReadItemBinary(u"FontSize", bytes));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0}));
}

TEST_F(TodayItemTest, HeightFollowsTheViewAndTheLines) {
  struct HeightCase {
    int dpi;
    std::uint32_t flags;
    int lines;
    int height;
  };
  const HeightCase cases[] = {
      {96, 0x10 | 0x20, 3, 20 + 6 + 45},
      {192, 0x10 | 0x20, 3, 40 + 12 + 90},
      {96, 1 | 0x10, 0, 34 + 6},
      {96, 2 | 0x100, 0, 84 + 20},
      // Without the lunar line the lines start S(6) lower: that room is kept.
      {96, 1 | 0x20, 2, 34 + 30 + 6},
      {96, 0x20, 0, 20},
  };
  for (const HeightCase& c : cases) {
    SetItemValue(u"ShowFlags", c.flags);
    Load(480, 640, c.dpi);
    TodayItemState& item = TodayItem();
    item.reminderLines.assign(static_cast<std::size_t>(c.lines), ReminderLine{});
    TODAYLISTITEM listItem;
    EXPECT_TRUE(AnswerHeightQuery(item, &listItem));
    EXPECT_EQ(static_cast<int>(listItem.cyp), c.height) << c.dpi << " " << std::hex << c.flags;
    EXPECT_FALSE(AnswerHeightQuery(item, &listItem));
    Unload();
  }
}

// The main font takes the system's text size (9 points) from the shell; a
// change of it reaches the main font only while the item has no size of its
// own, and a chosen size applies at the next paint.
TEST_F(TodayItemTest, TheMainFontFollowsTheSystemTextSizeUnlessASizeIsChosen) {
  for (const int dpi : {96, 192}) {
    Load(480, 640, dpi);
    EXPECT_EQ(TodayItem().mainLogFont.lfHeight, dpi == 96 ? -12 : -24) << dpi;
    EXPECT_EQ(TodayItem().mainLogFont.lfWeight, FW_BOLD);
    Unload();
  }
  Load(480, 640, 96);
  const HWND window = CreateItem();
  ASSERT_NE(window, 0u);
  TodayItemState& item = TodayItem();
  const UINT metricChange = RegisterWindowMessageW(u"SH_UIMETRIC_CHANGE");
  item.settings.itemFontSize = 2;  // "Trung bình": 8 points
  MoveWindow(window, 0, 0, 480, 60, true);
  const int paints = item.paintCount;
  InvalidateRect(window, nullptr, false);
  test::PumpEvents();
  ASSERT_GT(item.paintCount, paints);
  EXPECT_EQ(item.mainLogFont.lfHeight, -10);
  EXPECT_EQ(SendMessageW(window, metricChange, 0, 0), 0);
  EXPECT_EQ(item.mainLogFont.lfHeight, -10);
  item.settings.itemFontSize = 0;
  SendMessageW(window, metricChange, 0, 0);
  EXPECT_EQ(item.mainLogFont.lfHeight, -12);
  EXPECT_NE(item.mainFont, nullptr);
}

TEST_F(TodayItemTest, ADisabledItemGetsNoWindow) {
  Load();
  TODAYLISTITEM listItem;
  listItem.fEnabled = FALSE;
  EXPECT_EQ(InitializeCustomItem(&listItem, screen_), 0u);
}

TEST_F(TodayItemTest, PublishesItsWindowForTheMainProgram) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, ToravanRegistryKey, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  Load();
  const HWND window = CreateItem();
  ASSERT_NE(window, 0u);
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, ToravanRegistryKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(key, TodayItemWindowValue, nullptr, nullptr,
                             reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(value, window);
}

TEST_F(TodayItemTest, TheTickRepaintsOnlyForANewMinuteAndReadsFilesOnlyOnANewDay) {
  SetItemValue(u"ShowFlags", 0x10 | 0x20 | 0x40);
  WriteReminders({Reminder(17, 2, true, 15, u"Hẹn")});
  Load();
  const HWND window = CreateItem();
  test::PumpEvents();
  TodayItemState& item = TodayItem();
  ASSERT_EQ(item.reminderLines.size(), 1u);
  const int paints = item.paintCount;
  // The files go away: any read of them would make them again (open-always).
  RemoveDeviceFile("My Documents/LichToravan/dizireda.dat");
  RemoveDeviceFile("My Documents/LichToravan/userinfo.dat");

  SetFakeNow(2026, 2, 17, 8, 30, 40);
  SendMessageW(window, WM_TIMER, kTickTimer, 0);
  test::PumpEvents();
  EXPECT_EQ(item.paintCount, paints);
  EXPECT_FALSE(DeviceFileExists("My Documents/LichToravan/dizireda.dat"));

  SetFakeNow(2026, 2, 17, 8, 31, 0);
  SendMessageW(window, WM_TIMER, kTickTimer, 0);
  test::PumpEvents();
  EXPECT_EQ(item.paintCount, paints + 1);
  EXPECT_FALSE(DeviceFileExists("My Documents/LichToravan/dizireda.dat"));
  EXPECT_FALSE(DeviceFileExists("My Documents/LichToravan/userinfo.dat"));

  // Midnight: the lines are read again (the file is gone, so none are left).
  SetFakeNow(2026, 2, 18, 0, 0, 0);
  SendMessageW(window, WM_TIMER, kTickTimer, 0);
  test::PumpEvents();
  EXPECT_EQ(item.paintCount, paints + 2);
  EXPECT_TRUE(item.reminderLines.empty());
  EXPECT_TRUE(DeviceFileExists("My Documents/LichToravan/dizireda.dat"));
}

TEST_F(TodayItemTest, SecondsShownRepaintEverySecond) {
  SetItemValue(u"ShowFlags", 0x40 | 0x80);
  Load();
  const HWND window = CreateItem();
  test::PumpEvents();
  const int paints = TodayItem().paintCount;
  SetFakeNow(2026, 2, 17, 8, 30, 1);
  SendMessageW(window, WM_TIMER, kTickTimer, 0);
  test::PumpEvents();
  EXPECT_EQ(TodayItem().paintCount, paints + 1);
}

TEST_F(TodayItemTest, TheChangeMessageReloadsLinesAndProfileEvenWithLinesHidden) {
  SetItemValue(u"ShowFlags", 0);
  Load();
  const HWND window = CreateItem();
  EXPECT_TRUE(TodayItem().reminderLines.empty());
  WriteReminders({Reminder(18, 2, true, 15, u"Họp lớp"), Reminder(1, 1, false, 15, u"Tết")});
  SendMessageW(window, RegisterWindowMessageW(ReminderChangeMessage), 0, 0);
  ASSERT_EQ(TodayItem().reminderLines.size(), 2u);
  EXPECT_EQ(TodayItem().reminderLines[0].text, u"18/02 (DL): Họp lớp");
  EXPECT_EQ(TodayItem().reminderLines[1].text, u"01/01 (AL): Tết");
}

TEST_F(TodayItemTest, AReminderFileOfOddSizeGivesItsWholeRecords) {
  SetItemValue(u"ShowFlags", 0x20);
  WriteReminders({Reminder(17, 2, true, 15, u"Một")});
  {
    std::ofstream tail(root_.path().toStdString() + "/My Documents/LichToravan/dizireda.dat",
                       std::ios::app | std::ios::binary);
    tail << "odd";
  }
  Load();
  CreateItem();
  ASSERT_EQ(TodayItem().reminderLines.size(), 1u);
}

TEST_F(TodayItemTest, TapZonesStartTheMainProgramAndTheClock) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, ToravanRegistryKey, &key), ERROR_SUCCESS);
  const std::u16string dir = u"\\Program Files\\LichToravan";
  RegSetValueExW(key, u"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(dir.c_str()),
                 static_cast<DWORD>((dir.size() + 1) * 2));
  RegCloseKey(key);
  Load(480, 640, 192);  // 480 pixels are S(240): not wide
  const HWND window = CreateItem();
  EXPECT_EQ(TodayItem().installDir, dir);
  const auto tap = [&](int x, int y) {
    SendMessageW(window, WM_LBUTTONUP, 0, static_cast<LPARAM>(MAKELONG(x, y)));
  };
  tap(S(27), 0);         // between the zones: nothing
  tap(S(26), S(25));     // the icon
  EXPECT_EQ(StartedPrograms(1), (std::vector<std::string>{"LichToravan "}));
  tap(S(200), S(25));    // the clock zone of a narrow screen
  EXPECT_EQ(StartedPrograms(2),
            (std::vector<std::string>{"LichToravan ", "LichToravan --open clock"}));
  SendMessageW(window, WM_TODAYCUSTOM_ACTION, 0, 0);
  EXPECT_EQ(StartedPrograms(3).size(), 3u);
}

// Without the main program the clock falls back to the desktop's own
// date-and-time settings; with neither, launching ends at once and quietly.
TEST_F(TodayItemTest, WithoutTheMainProgramTheClockFallsBackToTheDesktopsSettings) {
  QTemporaryDir desktop;
  ASSERT_TRUE(desktop.isValid());
  const QByteArray savedPath = qgetenv("PATH");
  qputenv("PATH", desktop.path().toUtf8());
  std::filesystem::remove(bin_.path().toStdString() + "/LichToravan");
  const std::string settings = desktop.path().toStdString() + "/gnome-control-center";
  std::ofstream(settings) << "#!/bin/sh\nprintf 'gnome-control-center %s\\n' \"$*\" >> "
                          << bin_.path().toStdString() << "/started.txt\n";
  std::filesystem::permissions(settings, std::filesystem::perms::owner_all);
  Load();
  const HWND window = CreateItem();
  SendMessageW(window, WM_TODAYCUSTOM_ACTION, 0, 0);
  EXPECT_EQ(StartedPrograms(1), (std::vector<std::string>{"gnome-control-center datetime"}));

  std::filesystem::remove(settings);
  const auto start = std::chrono::steady_clock::now();
  SendMessageW(window, WM_TODAYCUSTOM_ACTION, 0, 0);
  SendMessageW(window, WM_COMMAND, IDM_SET_TIME, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_TRUE(IsWindow(window));
  QThread::msleep(100);
  EXPECT_EQ(StartedPrograms(1).size(), 1u) << "nothing else started";
  qputenv("PATH", savedPath);
}

TEST_F(TodayItemTest, TheDayThemeIsInstalledAnnouncedAndGivenATimeLimit) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Microsoft\\Today", &key), ERROR_SUCCESS);
  const DWORD one = 1;
  RegSetValueExW(key, u"UseStartImage", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4);
  RegCloseKey(key);
  Load();
  SYSTEMTIME day{};
  day.wYear = 2006;
  day.wMonth = 1;
  day.wDay = 1;  // a "Dần" day
  EXPECT_EQ(DayThemePath(day), u"\\Windows\\02.tsk");
  ApplyDayTheme(day);
  EXPECT_EQ(StartedPrograms(1),
            (std::vector<std::string>{
                "toravan-theme-install /safe /noui /nouninstall /delete 0 \\Windows\\02.tsk"}));
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Microsoft\\Today", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  char16_t skin[32] = {};
  DWORD size = sizeof skin;
  EXPECT_EQ(RegQueryValueExW(key, u"Skin", nullptr, nullptr, reinterpret_cast<BYTE*>(skin), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(skin), u"\\Windows\\02.tsk");
  EXPECT_EQ(RegQueryValueExW(key, u"UseStartImage", nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);

  // An installer that never ends holds the thread only for the time limit.
  SetInstallerScript("exec sleep 10");
  const auto start = std::chrono::steady_clock::now();
  ApplyDayTheme(day);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

}  // namespace
