#include "horoscope/horoscope_options.h"

#include <charconv>
#include <string_view>

#include "common/utf8.h"
#include "horoscope/horoscope_chart.h"
#include "lunarcalc.h"
#include "platform/command_line.h"

namespace {

// A whole decimal number of exactly `digits` digits.
bool Digits(std::string_view text, std::size_t digits, int* value) {
  if (text.size() != digits) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return ec == std::errc() && end == text.data() + text.size();
}

// "YYYY-MM-DD HH:MM", a real date and time within the engine's years.
bool ParseBirth(std::string_view text, HoroscopeOptions* o, std::string* error) {
  const bool shaped = text.size() == 16 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' &&
                      Digits(text.substr(0, 4), 4, &o->year) && Digits(text.substr(5, 2), 2, &o->month) &&
                      Digits(text.substr(8, 2), 2, &o->day) && Digits(text.substr(11, 2), 2, &o->hour) &&
                      Digits(text.substr(14, 2), 2, &o->minute);
  if (!shaped) {
    *error = "--birth cần dạng \"YYYY-MM-DD HH:MM\": " + std::string(text);
    return false;
  }
  if (o->year < kHoroscopeFirstYear || o->year > kHoroscopeLastYear) {
    *error = "Năm sinh ngoài khoảng 1800..2199: " + std::string(text);
    return false;
  }
  if (o->month < 1 || o->month > 12 || o->day < 1 || o->day > SoNgayCuaThang(o->month, o->year) || o->hour > 23 ||
      o->minute > 59) {
    *error = "Ngày giờ sinh không có thật: " + std::string(text);
    return false;
  }
  return true;
}

}  // namespace

bool ParseHoroscopeOptions(int argc, char** argv, HoroscopeOptions* o, std::string* error) {
  plat::DeclareCommandLineOption({"horoscope", "", "print a tử vi chart"});
  plat::DeclareCommandLineOption({"name", "NAME", "the person's name"});
  plat::DeclareCommandLineOption({"sex", "nam|nu", "the person's sex"});
  plat::DeclareCommandLineOption({"birth", "YYYY-MM-DD HH:MM", "the birth, Gregorian, local time"});
  plat::DeclareCommandLineOption({"year", "YYYY", "the viewing year (default this year)"});
  plat::DeclareCommandLineOption({"json", "", "print the chart as JSON"});
  if (!plat::ReadOptionsOnlyCommandLine(argc, argv, error)) return false;
  o->json = plat::CommandLineHas("json");
  for (const char* required : {"name", "sex", "birth"}) {
    if (plat::CommandLineHas(required)) continue;
    const std::string_view missing = required;
    *error = missing == "name" ? "Thiếu --name" : missing == "sex" ? "Thiếu --sex nam|nu" : "Thiếu --birth \"YYYY-MM-DD HH:MM\"";
    return false;
  }
  o->name = FromUtf8(plat::CommandLineValue("name")).substr(0, kChartNameUnits - 1);
  const std::string sex = plat::CommandLineValue("sex");
  if (sex != "nam" && sex != "nu") {
    *error = "Giới tính phải là nam hoặc nu: " + sex;
    return false;
  }
  o->male = sex == "nam";
  if (!ParseBirth(plat::CommandLineValue("birth"), o, error)) return false;
  if (plat::CommandLineHas("year")) {
    const std::string year = plat::CommandLineValue("year");
    if (!Digits(year, 4, &o->viewingYear) || o->viewingYear < kHoroscopeFirstYear ||
        o->viewingYear > kHoroscopeLastYear) {
      *error = "Năm xem ngoài khoảng 1800..2199: " + year;
      return false;
    }
  }
  return true;
}
