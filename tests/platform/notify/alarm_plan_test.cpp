// The notifier's decisions: what is due, what counts as missed, what was
// handled before, and when to wake.
#include "alarm_plan.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace notifier;

namespace {

SYSTEMTIME At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  SYSTEMTIME t{};
  t.wYear = static_cast<std::uint16_t>(year);
  t.wMonth = static_cast<std::uint16_t>(month);
  t.wDay = static_cast<std::uint16_t>(day);
  t.wHour = static_cast<std::uint16_t>(hour);
  t.wMinute = static_cast<std::uint16_t>(minute);
  t.wSecond = static_cast<std::uint16_t>(second);
  return t;
}

std::string Text(const SYSTEMTIME& t) { return plat::test::FormatSystemTime(t); }

// The set of every case: A on 1 March 2028 08:00, B the same day 08:00:30,
// C on 29 February 2028 07:00 (a leap day), D on 2 March 2028 08:00.
std::vector<plat::UserNotification> Set() {
  return {{At(2028, 3, 1, 8), u"A", u""},
          {At(2028, 3, 1, 8, 0, 30), u"B", u""},
          {At(2028, 2, 29, 7), u"C", u""},
          {At(2028, 3, 2, 8), u"D", u""}};
}

struct PlanCase {
  const char* name;
  std::optional<SYSTEMTIME> handledUpTo;
  SYSTEMTIME now;
  std::string due;  // titles in order, "!" after a missed one
  std::optional<std::string> handled;
  std::optional<std::string> next;
};

const PlanCase kCases[] = {
    {"NothingDueBeforeTheFirst", std::nullopt, At(2028, 2, 29, 6, 59, 59), "", std::nullopt,
     "2028-02-29 07:00:00"},
    {"DueAtItsSecondOnTime", At(2028, 2, 29, 7), At(2028, 3, 1, 8), "A", "2028-03-01 08:00:00",
     "2028-03-01 08:00:30"},
    {"OneMinuteLateIsStillOnTime", At(2028, 2, 29, 7), At(2028, 3, 1, 8, 1, 0), "AB", "2028-03-01 08:00:30",
     "2028-03-02 08:00:00"},
    {"LaterIsMissed", At(2028, 2, 29, 7), At(2028, 3, 1, 8, 1, 1), "A!B", "2028-03-01 08:00:30",
     "2028-03-02 08:00:00"},
    {"HandledBeforeIsNotDueAgain", At(2028, 3, 1, 8), At(2028, 3, 1, 8, 0, 30), "B", "2028-03-01 08:00:30",
     "2028-03-02 08:00:00"},
    {"ClockSetBackWithinADayShowsNothingTwice", At(2028, 3, 1, 8, 0, 30), At(2028, 3, 1, 7), "", std::nullopt,
     "2028-03-02 08:00:00"},
    {"ClockSetBackMoreThanADayTrustsOnlyTheWindow", At(2028, 3, 2, 8), At(2028, 2, 29, 6), "", std::nullopt,
     "2028-02-29 07:00:00"},
    {"MissedWithinADayAcrossTheLeapDay", std::nullopt, At(2028, 3, 1, 6, 59, 59), "C!", "2028-02-29 07:00:00",
     "2028-03-01 08:00:00"},
    {"MoreThanADayOldIsDropped", std::nullopt, At(2028, 3, 2, 7, 0, 1), "A!B!", "2028-03-01 08:00:30",
     "2028-03-02 08:00:00"},
    {"NothingLeft", At(2028, 3, 2, 8), At(2028, 3, 5, 0), "", std::nullopt, std::nullopt},
};

class PlanAlarmsTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanAlarmsTest, DueHandledAndNext) {
  const PlanCase& c = GetParam();
  const auto set = Set();
  const AlarmPlan plan = PlanAlarms(set, c.handledUpTo, c.now);
  std::string due;
  for (const DueNotification& d : plan.due) {
    due += std::string(d.notification->title.begin(), d.notification->title.end());
    if (d.missed) due += '!';
  }
  EXPECT_EQ(due, c.due);
  EXPECT_EQ(plan.handledUpTo ? std::optional(Text(*plan.handledUpTo)) : std::nullopt, c.handled);
  EXPECT_EQ(plan.next ? std::optional(Text(*plan.next)) : std::nullopt, c.next);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanAlarmsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalSecondsTest, CountsDaysAcrossMonthsLeapDaysAndYears) {
  EXPECT_EQ(LocalSeconds(At(2028, 3, 1, 0)) - LocalSeconds(At(2028, 2, 28, 0)), 2 * 86400);
  EXPECT_EQ(LocalSeconds(At(2027, 3, 1, 0)) - LocalSeconds(At(2027, 2, 28, 0)), 86400);
  EXPECT_EQ(LocalSeconds(At(2100, 3, 1, 0)) - LocalSeconds(At(2100, 2, 28, 0)), 86400);
  EXPECT_EQ(LocalSeconds(At(2027, 1, 1, 0)) - LocalSeconds(At(2026, 12, 31, 23, 59, 59)), 1);
  EXPECT_EQ(LocalSeconds(At(2001, 1, 1, 0)) - LocalSeconds(At(2000, 1, 1, 0)), 366 * 86400);
}

}  // namespace
