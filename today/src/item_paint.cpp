// Painting of the Today item: date line, clock, lunar line, week row or month
// grid, reminder lines and the personal row, drawn off screen and copied in
// one block. Painting reads no file: everything it shows was loaded before.
#include <cmath>
#include <string>

#include "item_text.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "today_item.h"
#include "today_lunar.h"

using namespace plat;

namespace {

struct PaintColours {
  COLORREF normal;
  COLORREF sunday;
  COLORREF otherMonth;
};

// One paint's drawing surface and what it needs.
struct Painter {
  TodayItemState& item;
  HDC dc;
  const SYSTEMTIME& now;
  PaintColours colours;
  bool wide;  // the screen is wider than S(240)

  void Text(const std::u16string& text, RECT rect, UINT format, HFONT font, COLORREF colour) const {
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
  }
};

constexpr UINT kLineCentred = DT_SINGLELINE | DT_VCENTER;

COLORREF AskColour(HWND window, WPARAM which) {
  return static_cast<COLORREF>(SendMessageW(window, TODAYM_GETCOLOR, which, 0));
}

PaintColours ResolveColours(const TodayItemState& item) {
  const TodaySettings& s = item.settings;
  PaintColours c;
  c.normal = s.normalColour == kDefaultColour ? AskColour(item.hostWindow, TODAYCOLOR_TEXT)
                                              : s.normalColour;
  c.sunday = s.sundayColour == kDefaultColour ? 0x0000FF : s.sundayColour;
  c.otherMonth = s.otherMonthColour == kDefaultColour ? 0x333333 : s.otherMonthColour;
  if (item.selected)
    c.normal = AskColour(GetParent(item.window), TODAYCOLOR_HIGHLIGHTEDTEXT);
  return c;
}

// "T<month>" or "T<month>n" for a leap month: the label of a lunar month's first cell.
std::u16string MonthLabel(int lunarMonth) {
  return lunarMonth > 20 ? u"T" + Digits(lunarMonth - 20, 0) + u"n" : u"T" + Digits(lunarMonth, 0);
}

void DrawDateLine(const Painter& p) {
  const TodaySettings& s = p.item.settings;
  const SYSTEMTIME& now = p.now;
  const std::u16string weekday = Name10(TodayWeekdayNames[now.wDayOfWeek % 7]);
  const std::u16string text =
      p.wide || !s.showTime
          ? weekday + u", ngày " + Digits(now.wDay, 2) + u" tháng " + Digits(now.wMonth, 2) +
                u" năm " + Digits(now.wYear, 4)
          : weekday + u", " + Digits(now.wDay, 2) + u"/" + Digits(now.wMonth, 2) + u"/" +
                Digits(now.wYear, 2);
  const LONG top = s.showLunar ? 1 : 0;
  const LONG bottom = s.showLunar ? S(14) : S(20);
  p.Text(text, {S(26), top, S(240), bottom}, kLineCentred, p.item.mainFont, p.colours.normal);
  if (!s.showTime) return;
  WCHAR clock[32] = {};
  GetTimeFormatW(TIME_NOTIMEMARKER | (s.showSeconds ? 0 : TIME_NOSECONDS), &now, clock, 32);
  RECT client;
  GetClientRect(p.item.window, &client);
  p.Text(clock, {S(26), top, client.right - S(15), bottom}, kLineCentred | DT_RIGHT,
         p.item.mainFont, p.colours.normal);
}

void DrawLunarLine(const Painter& p) {
  const TodaySettings& s = p.item.settings;
  const TodayLunarDate l = TodayLunarLookup(p.now.wDay, p.now.wMonth, p.now.wYear);
  const bool leap = l.lunarMonth > 20;
  const int month = leap ? l.lunarMonth - 20 : l.lunarMonth;
  const std::u16string day = Name10(TodayStemNames[l.dayStem]) + u" " +
                             Name10(TodayBranchNames[l.dayBranch]);
  const std::u16string year = Name10(TodayStemNames[l.yearStem]) + u" " +
                              Name10(TodayBranchNames[l.yearBranch]);
  const std::u16string text =
      p.wide || !s.showTime
          ? u"(Ngày " + day + u" , " + Digits(l.lunarDay, 0) + u" tháng " + Digits(month, 0) +
                (leap ? u" n" : u"") + u" năm " + year + u")"
          : u"(" + day + u", " + Digits(l.lunarDay, 2) + u"/" + Digits(month, 2) +
                (leap ? u"n" : u"") + u"/" + year + u")";
  p.Text(text, {S(26), S(13), S(240), S(26)}, kLineCentred, p.item.smallFont, p.colours.normal);
  if (!s.showTime) return;
  RECT client;
  GetClientRect(p.item.window, &client);
  const std::u16string hour = u"Giờ " + Name10(TodayBranchNames[((p.now.wHour + 1) % 24) / 2]);
  p.Text(hour, {S(26), S(13), client.right - S(15), S(26)}, kLineCentred | DT_RIGHT,
         p.item.smallFont, p.colours.normal);
}

// The lunar number of one cell of the week row or the month grid: the month
// label on the first cell and on a month's first day, else the lunar day.
void DrawLunarCell(const Painter& p, const TodayLunarDate& l, bool first, int left, int top,
                   int bottom, COLORREF colour) {
  if (first || l.lunarDay == 1) {
    p.Text(MonthLabel(l.lunarMonth), {left, top, left + S(15), bottom}, DT_SINGLELINE | DT_CENTER,
           p.item.tinyFont, colour);
  } else {
    p.Text(Digits(l.lunarDay, 0), {left, top, left + S(10), bottom}, DT_SINGLELINE | DT_RIGHT,
           p.item.tinyFont, colour);
  }
}

void DrawWeekRow(const Painter& p) {
  const bool lunar = p.item.settings.showLunar;
  const int day = p.now.wDay, month = p.now.wMonth, year = p.now.wYear;
  const int days = TodayDaysInMonth(month, year);
  const int top = lunar ? S(26) : S(20);
  const int bottom = lunar ? S(40) : S(34);
  for (int e = 0; e < 7; ++e) {
    const int number = day + e <= days ? day + e : day + e - days;
    const COLORREF colour = (p.now.wDayOfWeek + e) % 7 == 0 ? p.colours.sunday : p.colours.normal;
    p.Text(Digits(number, 0), {S(26) + e * S(30), top, S(41) + e * S(30), bottom},
           DT_SINGLELINE | DT_RIGHT, p.item.mainFont, colour);
    if (!lunar) continue;
    // A day 0 of the next month stands for the last day of this one.
    const bool thisMonth = day + e < days;
    const int cellDay = thisMonth ? day + e : day + e - days;
    const int cellMonth = thisMonth ? month : month % 12 + 1;
    const int cellYear = thisMonth || month < 12 ? year : year + 1;
    DrawLunarCell(p, TodayLunarLookup(cellDay, cellMonth, cellYear), e == 0, S(40) + e * S(30),
                  S(29), S(40), colour);
  }
  const RECT focus{S(26), top, S(56), bottom};
  DrawFocusRect(p.dc, &focus);
}

void DrawMonthGrid(const Painter& p) {
  const bool lunar = p.item.settings.showLunar;
  const int day = p.now.wDay, month = p.now.wMonth, year = p.now.wYear;
  const int k = (p.now.wDayOfWeek - day + 35) % 7;  // cells before the 1st, Monday first
  const int days = TodayDaysInMonth(month, year);
  const int previousDays = month == 1 ? 31 : TodayDaysInMonth(month - 1, year);
  const int top0 = lunar ? S(26) : S(20);
  const int bottom0 = lunar ? S(40) : S(34);
  for (int j = 0; j < 42; ++j) {
    const int c = j % 7, r = j / 7;
    int cellDay, cellMonth = month, cellYear = year;
    COLORREF colour;
    if (j < k) {
      cellDay = previousDays - k + j + 1;
      cellMonth = month == 1 ? 12 : month - 1;
      cellYear = month == 1 ? year - 1 : year;
      colour = p.colours.otherMonth;
    } else if (j < k + days) {
      cellDay = j - k + 1;
      colour = c == 6 ? p.colours.sunday : p.colours.normal;
    } else {
      cellDay = j - k - days + 1;
      cellMonth = month % 12 + 1;
      cellYear = month == 12 ? year + 1 : year;
      colour = p.colours.otherMonth;
    }
    p.Text(Digits(cellDay, 0),
           {S(26) + c * S(30), r * S(10) + top0, S(41) + c * S(30), r * S(10) + bottom0},
           DT_SINGLELINE | DT_RIGHT, p.item.mainFont, colour);
    if (lunar) {
      DrawLunarCell(p, TodayLunarLookup(cellDay, cellMonth, cellYear), j == 0, S(40) + c * S(30),
                    r * S(10) + S(29), r * S(10) + S(40), colour);
    }
  }
  const int today = k + day - 1;
  const int c = today % 7, r = today / 7;
  const RECT focus{S(26) + c * S(30), r * S(10) + (lunar ? S(27) : S(21)), S(56) + c * S(30),
                   r * S(10) + (lunar ? S(39) : S(35))};
  DrawFocusRect(p.dc, &focus);
}

void DrawReminderLines(const Painter& p, const RECT& client) {
  const int viewMode = p.item.settings.viewMode;
  int top = viewMode == kViewWeek ? S(40) : viewMode == kViewMonth ? S(90) : S(26);
  for (const ReminderLine& line : p.item.reminderLines) {
    p.Text(line.text, {S(26), top, client.right, top + S(15)}, DT_SINGLELINE | DT_LEFT | DT_TOP,
           p.item.smallFont, p.colours.normal);
    top += S(15);
  }
}

// Segments of a cycle bar: 0..4 from the day's position in its period.
int CycleSegments(int t, double halfPeriod) {
  const double v = std::sin(3.14159265358979 * t / halfPeriod);
  const double z = (v + 1) * 2;
  return z - std::floor(z) > 0.4445 ? static_cast<int>(std::ceil(z)) : static_cast<int>(std::floor(z));
}

void DrawPersonalRow(const Painter& p) {
  const UserProfile& info = p.item.personalInfo;
  const int b = p.item.bottomLine;
  const int t = TodayDayNumber(p.now.wDay, p.now.wMonth, p.now.wYear) -
                TodayDayNumber(info.birthDate.wDay, info.birthDate.wMonth, info.birthDate.wYear);
  struct Bar {
    COLORREF colour;
    int left, right;
    double halfPeriod;
  };
  const Bar bars[] = {{0x0000FF, 2, 5, 14}, {0x00FF00, 8, 11, 11.5}, {0xFF0000, 14, 17, 16.5}};
  for (const Bar& bar : bars) {
    HBRUSH brush = CreateSolidBrush(bar.colour);
    const int n = CycleSegments(t, bar.halfPeriod);
    for (int i = 0; i <= n; ++i) {
      const RECT segment{S(bar.left), b - S(5 + 3 * i + 2), S(bar.right), b - S(5 + 3 * i)};
      FillRect(p.dc, &segment, brush);
    }
    DeleteObject(brush);
  }
  std::u16string name;
  for (std::size_t i = 0; i < 20 && info.fullName[i]; ++i) name += info.fullName[i];
  p.Text((info.isMale ? u"Mr: " : u"Ms: ") + name, {S(26), b - S(18), S(220), b - S(5)},
         kLineCentred, p.item.mainFont, p.colours.normal);
}

}  // namespace

void PaintTodayItem(TodayItemState& item, HDC target, const RECT& client, const SYSTEMTIME& now) {
  ++item.paintCount;
  // The main font at the item's own size, before it is selected into the
  // drawing context (a selected font cannot be deleted, so it would leak).
  ApplyItemFontSize(item);
  const int w = client.right - client.left, h = client.bottom - client.top;
  HDC dc = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, w, h);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, item.mainFont);

  if (item.selected) {
    HBRUSH brush = CreateSolidBrush(AskColour(item.hostWindow, TODAYCOLOR_HIGHLIGHT));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
  } else {
    TODAYDRAWWATERMARKINFO watermark;
    watermark.hdc = dc;
    watermark.rc = client;
    watermark.hwnd = item.window;
    SendMessageW(GetParent(item.window), TODAYM_DRAWWATERMARK, 0,
                 reinterpret_cast<LPARAM>(&watermark));
  }
  SetBkMode(dc, TRANSPARENT);
  const Painter p{item, dc, now, ResolveColours(item), GetSystemMetrics(SM_CXSCREEN) > S(240)};
  const TodaySettings& s = item.settings;

  if (item.icon)
    DrawIconEx(dc, S(2), s.showLunar ? S(5) : S(2), item.icon, S(16), S(16), 0, nullptr, DI_NORMAL);
  DrawDateLine(p);
  if (s.showLunar) DrawLunarLine(p);
  if (s.viewMode == kViewWeek) DrawWeekRow(p);
  if (s.viewMode == kViewMonth) DrawMonthGrid(p);
  if (s.showReminders) DrawReminderLines(p, client);
  if (s.showPersonalInfo) DrawPersonalRow(p);

  BitBlt(target, client.left, client.top, w, h, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}
