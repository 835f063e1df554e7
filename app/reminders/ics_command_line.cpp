#include "reminders/ics_command_line.h"

#include <vector>

#include "platform/command_line.h"

namespace {

// A whole decimal number from `lo` to `hi`, or 0.
int ParseYears(const std::string& text, int lo, int hi) {
  if (text.empty() || text.size() > 3) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= lo && value <= hi ? value : 0;
}

}  // namespace

bool ParseExportIcsOptions(int argc, char** argv, ExportIcsOptions* options, std::string* error) {
  plat::DeclareCommandLineOption({"export-ics", "FILE", "write the reminders as iCalendar to FILE"});
  plat::DeclareCommandLineOption({"years", "N", "years of events to write, 1 to 100 (default 10)"});
  if (!plat::ReadOptionsOnlyCommandLine(argc, argv, error)) return false;
  if (!plat::CommandLineHas("export-ics")) {
    *error = "Thiếu tên file cần ghi";
    return false;
  }
  const std::vector<std::string> files = plat::CommandLineValues("export-ics");
  if (files.size() != 1 || files.front().empty()) {
    *error = "Cần đúng một tên file sau --export-ics";
    return false;
  }
  options->file = files.front();
  if (plat::CommandLineHas("years") &&
      (options->years = ParseYears(plat::CommandLineValue("years"), 1, kIcsMaxYears)) == 0) {
    *error = "Số năm không hợp lệ: " + plat::CommandLineValue("years");
    return false;
  }
  return true;
}
