// The reminders' alarm moments and texts as handed to the notification service.
#include "reminders/reminder_alarms.h"

#include <gtest/gtest.h>

#include "common/text_field.h"
#include "platform/testing.h"

namespace {

ReminderRecord Reminder(std::int16_t kind, bool solar, int day, int month, std::uint16_t leadCode) {
  ReminderRecord r;
  r.kind = kind;
  r.isSolar = solar ? 1 : 0;
  r.day = static_cast<std::int16_t>(day);
  r.month = static_cast<std::int16_t>(month);
  r.leadCode = leadCode;
  r.alarmHour = 7;
  r.alarmMinute = 30;
  r.alarmSecond = 15;
  SetFieldText(r.title, u"Giỗ ông");
  return r;
}

std::string When(const plat::UserNotification& n) { return plat::test::FormatSystemTime(n.when); }

// Which reminders give alarms, and the first of them from 16 April 2027.
struct Case {
  const char* name;
  ReminderRecord reminder;
  std::size_t count;
  const char* first;
};

const Case kCases[] = {
    {"TenYearsOfASolarReminder", Reminder(DeathAnniversary, true, 20, 4, 1), kAlarmYears, "2027-04-20 07:30:15"},
    // Yesterday's alarm stays in the set, so it can still be shown late.
    {"FromYesterday", Reminder(DeathAnniversary, true, 15, 4, 1), kAlarmYears, "2027-04-15 07:30:15"},
    {"LeadDaysBeforeAcrossAMonth", Reminder(DeathAnniversary, true, 3, 5, 9), kAlarmYears, "2027-04-25 07:30:15"},
    {"LeadBeforeTodayStillListed", Reminder(DeathAnniversary, true, 17, 4, 9), kAlarmYears, "2027-04-09 07:30:15"},
    {"LunarFromItsSolarDate", Reminder(Festival, false, 15, 8, 1), kAlarmYears, "2027-09-15 07:30:15"},
    {"NoAlarm", Reminder(DeathAnniversary, true, 20, 4, LeadCodeNoAlarm), 0, ""},
    {"LeadCode10IsNoAlarm", Reminder(DeathAnniversary, true, 20, 4, 10), 0, ""},
    {"DeletedRow", Reminder(0, true, 20, 4, 1), 0, ""},
    {"NoDay", Reminder(DeathAnniversary, true, 0, 4, 1), 0, ""},
};

class ReminderNotificationsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReminderNotificationsTest, MomentsOfTheNextTenYears) {
  const Case& c = GetParam();
  const auto set = ReminderNotifications(std::vector<ReminderRecord>{c.reminder}, CivilDate{2027, 4, 16});
  ASSERT_EQ(set.size(), c.count);
  if (!set.empty()) {
    EXPECT_EQ(When(set.front()), c.first);
    EXPECT_EQ(set.back().when.wYear, set.front().when.wYear + kAlarmYears - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReminderNotificationsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReminderNotificationTextTest, TitleWithBothDatesTextWithPlaceAndNote) {
  ReminderRecord r = Reminder(DeathAnniversary, false, 10, 3, 1);
  SetFieldText(r.place, u"Nhà thờ họ");
  SetFieldText(r.content, u"Mang hoa\r\nGọi chú Ba");
  ReminderRecord untitled = Reminder(Appointment, true, 16, 4, 1);
  SetFieldText(untitled.title, u"");
  const auto set = ReminderNotifications(std::vector<ReminderRecord>{r, untitled}, CivilDate{2027, 4, 1});
  ASSERT_EQ(set.size(), 2u * kAlarmYears);
  EXPECT_EQ(set[0].title, u"Giỗ ông — 10/3 âm lịch, thứ sáu 16/4/2027");
  EXPECT_EQ(set[0].text, u"Địa điểm: Nhà thờ họ\nMang hoa\nGọi chú Ba");
  EXPECT_EQ(set[kAlarmYears].title, u"Lịch nhắn — thứ sáu 16/4/2027, 10/3 âm lịch");
  EXPECT_EQ(set[kAlarmYears].text, u"");
}

}  // namespace
