// toravan-today: the Today screen host. It plays the handheld's home screen
// for the Today item ToravanToday: loads the item library registered under
// the item's key, shows its window over the theme's background, keeps its
// height, selection and options, and takes up a new theme when told.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "first_start.h"
#include "host_window.h"
#include "platform/autostart.h"
#include "platform/command_line.h"
#include "platform/device.h"
#include "platform/single_instance.h"
#include "platform/window.h"
#include "print_lunar.h"

namespace {

constexpr char kUsage[] =
    "usage: toravan-today [--screen WxH] [--dpi N] [--screenshot FILE.png]\n"
    "                     [--show-flags N] [--select] [--options] [--options-page N]\n"
    "         --show-flags N    store N as the item's ShowFlags before it loads\n"
    "         --select          start with the item selected\n"
    "         --options         open the item's options at start\n"
    "         --options-page N  open them at start on page N (1 the first)\n"
    "       toravan-today --print-lunar FROM TO   (dates as YYYY-MM-DD)\n"
    "       toravan-today --help | --version\n";

// The item library next to this program.
std::filesystem::path ItemLibraryPath() {
  return std::filesystem::path(plat::RunningProgramPath()).parent_path() / "libToravanToday.so";
}

constexpr long kBadNumber = -2;

// The number given to a command-line option (decimal, or hex with 0x): -1
// when the option is absent, kBadNumber when it is not a number >= least.
long NumberOption(const char* name, long least) {
  if (!plat::CommandLineHas(name)) return -1;
  const std::string value = plat::CommandLineValue(name);
  char* end = nullptr;
  const long number = std::strtol(value.c_str(), &end, 0);
  return value.empty() || *end != 0 || number < least ? kBadNumber : number;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("toravan-today 3.0");
      return 0;
    }
    if (std::strcmp(argv[i], "--print-lunar") == 0) {
      if (i + 2 >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      return PrintLunar(argv[i + 1], argv[i + 2]);
    }
  }
  plat::DeclareCommandLineOption({"show-flags", "N", "the item's show flags"});
  plat::DeclareCommandLineOption({"select", "", "start with the item selected"});
  plat::DeclareCommandLineOption({"options", "", "open the item's options at start"});
  plat::DeclareCommandLineOption({"options-page", "N", "open the item's options at start on page N"});
  if (!plat::InitDevice(argc, argv)) return 2;
  if (argc > 1) {
    std::fprintf(stderr, "toravan-today: unknown argument %s\n%s", argv[1], kUsage);
    return 2;
  }
  const bool select = plat::CommandLineHas("select");
  const long showFlags = NumberOption("show-flags", 0);
  const long optionsPage = NumberOption("options-page", 1);
  if (showFlags == kBadNumber || optionsPage == kBadNumber) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const bool options = plat::CommandLineHas("options") || optionsPage > 0;
  if (!plat::ClaimSingleInstance(kTodayScreenClass, kTodayScreenTitle)) return 0;
  PrepareTodayScreen(ItemLibraryPath());
  if (showFlags >= 0) SetItemShowFlags(static_cast<std::uint32_t>(showFlags));
  const plat::HWND screen = CreateTodayScreen();
  if (!screen) return 1;
  if (select) SelectTodayItem();
  if (options) OpenTodayItemOptionsLater(optionsPage > 0 ? static_cast<int>(optionsPage) - 1 : 0);
  plat::SetSingleInstanceWindow(screen);
  const int code = plat::RunMessageLoop(nullptr);
  UnloadTodayItem();
  return code;
}
