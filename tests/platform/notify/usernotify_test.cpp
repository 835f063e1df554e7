// The notification service's stored set, fired record and settings.
#include "platform/usernotify.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "device_fixture.h"
#include "platform/registry.h"

using namespace plat;

namespace {

SYSTEMTIME At(int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  t.wHour = static_cast<WORD>(hour);
  t.wMinute = static_cast<WORD>(minute);
  t.wSecond = static_cast<WORD>(second);
  return t;
}

void ExpectSameTime(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  EXPECT_EQ(std::vector<int>({a.wYear, a.wMonth, a.wDay, a.wHour, a.wMinute, a.wSecond}),
            std::vector<int>({b.wYear, b.wMonth, b.wDay, b.wHour, b.wMinute, b.wSecond}));
}

TEST(NotificationFormatTest, RecordsKeepTimeAndTextsAndCutLongTexts) {
  const std::vector<UserNotification> set = {
      {At(2027, 4, 16, 7, 0, 5), u"Giỗ ông — 10/3 âm lịch", u"Địa điểm: Nhà thờ họ\nMang hoa"},
      {At(2028, 2, 29, 23, 59, 59), std::u16string(150, u'T'), std::u16string(900, u'x')}};
  const std::vector<std::uint8_t> bytes = notifyformat::SerializeSet(set);
  ASSERT_EQ(bytes.size(), 2 * UserNotification::kSize);
  EXPECT_EQ(bytes[0], 2027 & 0xFF);
  EXPECT_EQ(bytes[1], 2027 >> 8);
  EXPECT_EQ(bytes[16], u'G');
  const auto read = notifyformat::ParseSet(bytes);
  ASSERT_EQ(read.size(), 2u);
  ExpectSameTime(read[0].when, set[0].when);
  EXPECT_EQ(read[0].when.wDayOfWeek, 5) << "a Friday";
  EXPECT_EQ(read[0].title, set[0].title);
  EXPECT_EQ(read[0].text, set[0].text);
  EXPECT_EQ(read[1].title, std::u16string(99, u'T'));
  EXPECT_EQ(read[1].text, std::u16string(799, u'x'));
}

// Bytes from elsewhere: a trailing piece and records that are no moment are
// left out; texts without a terminator end at their field.
TEST(NotificationFormatTest, ReadingSkipsWhatIsNoMoment) {
  std::vector<std::uint8_t> bytes =
      notifyformat::SerializeSet(std::vector<UserNotification>{{At(2027, 4, 16, 7, 0, 0), u"A", u""},
                                                               {At(2027, 4, 16, 7, 0, 0), u"B", u""},
                                                               {At(2027, 4, 16, 7, 0, 0), u"C", u""}});
  bytes[UserNotification::kSize + 2] = 13;  // month 13
  std::fill(bytes.begin() + 2 * UserNotification::kSize + 16, bytes.end(), 0x41);  // no terminators
  bytes.resize(bytes.size() + 100, 0);
  const auto read = notifyformat::ParseSet(bytes);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].title, u"A");
  EXPECT_EQ(read[1].title.size(), UserNotification::kTitleUnits - 1);
  EXPECT_EQ(read[1].text.size(), UserNotification::kTextUnits - 1);

  struct Handled {
    std::vector<std::uint8_t> bytes;
    bool valid;
  };
  const Handled handled[] = {
      {notifyformat::SerializeHandledUpTo(At(2027, 4, 16, 7, 0, 0)), true},
      {{}, false},
      {std::vector<std::uint8_t>(11, 0), false},
      {std::vector<std::uint8_t>(16, 0), false},
      {{0xEB, 0x07, 2, 0, 30, 0, 0, 0, 0, 0, 0, 0}, false},  // 30 February
      {{0xEB, 0x07, 2, 0, 28, 0, 24, 0, 0, 0, 0, 0}, false},  // hour 24
  };
  for (const Handled& h : handled) EXPECT_EQ(notifyformat::ParseHandledUpTo(h.bytes).has_value(), h.valid);
}

class NotificationServiceTest : public DeviceTest {};

TEST_F(NotificationServiceTest, ASetReplacesTheProgramsEarlierSetAndRecordsItsOpener) {
  const std::vector<UserNotification> first = {{At(2027, 1, 1, 8, 0, 0), u"Một", u""},
                                               {At(2027, 1, 2, 8, 0, 0), u"Hai", u""}};
  ASSERT_TRUE(CeSetUserNotifications(u"LichToravan", u"/opt/lt/LichToravan", u"--open reminders", first));
  ASSERT_TRUE(CeSetUserNotifications(u"Other", u"/bin/other", u"", first));
  ASSERT_TRUE(CeSetUserNotifications(u"LichToravan", u"/opt/lt/LichToravan", u"--open reminders",
                                     std::vector<UserNotification>{{At(2027, 1, 3, 8, 0, 0), u"Ba", u""}}));
  const auto set = ReadUserNotifications(u"LichToravan");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].title, u"Ba");
  EXPECT_EQ(ReadUserNotifications(u"Other").size(), 2u);
  EXPECT_EQ(NotificationApps(), (std::vector<std::u16string>{u"LichToravan", u"Other"}));
  const NotificationOpener opener = ReadNotificationOpener(u"LichToravan");
  EXPECT_EQ(opener.program, u"/opt/lt/LichToravan");
  EXPECT_EQ(opener.arguments, u"--open reminders");

  ASSERT_TRUE(CeSetUserNotifications(u"LichToravan", u"/opt/lt/LichToravan", u"", {}));
  EXPECT_TRUE(ReadUserNotifications(u"LichToravan").empty());

  // Without a program named, the opener is the program that set them.
  ASSERT_TRUE(CeSetUserNotifications(u"Self", nullptr, nullptr, first));
  const NotificationOpener self = ReadNotificationOpener(u"Self");
  EXPECT_EQ(std::filesystem::path(self.program), std::filesystem::read_symlink("/proc/self/exe"));
  EXPECT_EQ(self.arguments, u"");
}

TEST_F(NotificationServiceTest, NamesThatCouldLeaveTheFolderAreRefused) {
  for (const char16_t* app : {u"", u"..", u"a\\b", u"a/b", u"Lịch", u"a.b", u"x:y",
                              u"abcdefghijklmnopqrstuvwxyz0123456"}) {
    EXPECT_FALSE(CeSetUserNotifications(app, u"/bin/true", u"", {})) << std::string(app, app + 3);
    EXPECT_FALSE(SetNotificationsHandledUpTo(app, At(2027, 1, 1, 0, 0, 0)));
  }
  EXPECT_TRUE(NotificationApps().empty());
}

TEST_F(NotificationServiceTest, TheHandledMomentIsKeptPerProgram) {
  EXPECT_FALSE(ReadNotificationsHandledUpTo(u"LichToravan").has_value());
  ASSERT_TRUE(SetNotificationsHandledUpTo(u"LichToravan", At(2027, 4, 16, 7, 0, 0)));
  ASSERT_TRUE(SetNotificationsHandledUpTo(u"Other", At(2020, 1, 1, 0, 0, 0)));
  const auto handled = ReadNotificationsHandledUpTo(u"LichToravan");
  ASSERT_TRUE(handled.has_value());
  ExpectSameTime(*handled, At(2027, 4, 16, 7, 0, 0));
  EXPECT_TRUE(NotificationApps().empty()) << "a fired record is no set";
}

TEST_F(NotificationServiceTest, NotificationsAreOnUntilTurnedOff) {
  EXPECT_TRUE(UserNotificationsEnabled());
  SetUserNotificationsEnabled(false);
  EXPECT_FALSE(UserNotificationsEnabled());
  SetUserNotificationsEnabled(true);
  EXPECT_TRUE(UserNotificationsEnabled());
}

}  // namespace
