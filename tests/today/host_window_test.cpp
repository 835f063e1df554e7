// The host window with real widgets on the offscreen screen: the selection
// it gives the real Today item (taps and keys), and the place and
// stay-on-top state it keeps in the registry between runs.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>

#include "host_menu.h"
#include "host_window.h"
#include "item_options.h"
#include "platform/device.h"
#include "platform/registry.h"
#include "platform/tabctl.h"
#include "platform/testhooks.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "today_item.h"

namespace {

using namespace plat;

constexpr char16_t kHostKey[] = u"Software\\Microsoft\\Today\\Host";
constexpr char16_t kOnTopText[] = u"Luôn ở trên";

struct StoredPlace {
  std::int32_t left, top;
  std::uint32_t onTop;
};

class HostWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    qputenv("LICHTORAVAN_ROOT", root_.path().toUtf8());
    SYSTEMTIME now{};
    now.wYear = 2026;
    now.wMonth = 3;
    now.wDay = 9;
    now.wHour = 10;
    test::SetFakeLocalTime(&now);
    test::EnsureDevice();
    TodayScreen() = TodayScreenState{};
    // A known place and no stay-on-top before each start.
    ASSERT_TRUE(SetScreenWindowPlace({10, 20}));
    SetScreenAlwaysOnTop(false);
  }
  void TearDown() override {
    if (host_ && IsWindow(host_)) DestroyWindow(host_);
    test::PumpEvents();
    if (itemLoaded_) DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
    UnloadTodayItem();
    test::SetFakeLocalTime(nullptr);
  }

  // The user closes the host: it saves its place on the way out.
  void CloseHost() {
    DestroyWindow(host_);
    host_ = 0;
    test::PumpEvents();
  }

  void StartHost() {
    host_ = CreateTodayScreen();
    ASSERT_NE(host_, 0u);
    test::PumpEvents();
  }

  // The item loaded into this process and handed to the host as the host
  // hands it its window, laid out at the top at the height it asks for.
  HWND LoadItem() {
    EXPECT_TRUE(DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr));
    itemLoaded_ = true;
    TodayScreenState& s = TodayScreen();
    s.item = TODAYLISTITEM{};
    s.item.fEnabled = TRUE;
    s.item.hwndCustom = InitializeCustomItem(&s.item, host_);
    s.itemOptionsProc = &CustomItemOptionsDlgProc;
    SendMessageW(s.item.hwndCustom, WM_TODAYCUSTOM_QUERYREFRESHCACHE, 0, reinterpret_cast<LPARAM>(&s.item));
    RECT client;
    GetClientRect(host_, &client);
    MoveWindow(s.item.hwndCustom, 0, 0, client.right, static_cast<int>(s.item.cyp), true);
    test::PumpEvents();
    return s.item.hwndCustom;
  }

  static void StorePlace(const StoredPlace& place) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kHostKey, &key), ERROR_SUCCESS);
    const std::array<std::pair<const char16_t*, std::uint32_t>, 3> values{
        {{u"Left", static_cast<std::uint32_t>(place.left)},
         {u"Top", static_cast<std::uint32_t>(place.top)},
         {u"OnTop", place.onTop}}};
    for (const auto& [name, value] : values)
      RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
    RegCloseKey(key);
  }

  static bool ReadStoredPlace(StoredPlace& place) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kHostKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    std::uint32_t values[3] = {};
    const char16_t* names[3] = {u"Left", u"Top", u"OnTop"};
    bool all = true;
    for (int i = 0; i < 3; ++i) {
      DWORD size = 4;
      all = RegQueryValueExW(key, names[i], nullptr, nullptr, reinterpret_cast<BYTE*>(&values[i]), &size) ==
                ERROR_SUCCESS && all;
    }
    RegCloseKey(key);
    place = {static_cast<std::int32_t>(values[0]), static_cast<std::int32_t>(values[1]), values[2]};
    return all;
  }

  QTemporaryDir root_;
  HWND host_ = 0;
  bool itemLoaded_ = false;
};

// The item's own record of the selection and the host's agree.
void ExpectSelected(bool selected, const char* after) {
  EXPECT_EQ(TodayScreen().selected, selected) << after;
  EXPECT_EQ(TodayItem().selected, selected) << after;
}

TEST_F(HostWindowTest, TapsAndArrowKeysGiveAndTakeTheItemsSelection) {
  StartHost();
  const HWND item = LoadItem();
  ASSERT_NE(item, 0u);
  ExpectSelected(false, "start");

  // A tap in the item's middle, away from its clock and icon zones.
  test::Tap(item, 200, 10);
  test::PumpEvents();
  ExpectSelected(true, "a tap on the item");

  test::Tap(item, 220, 12);
  test::PumpEvents();
  ExpectSelected(true, "a second tap keeps it");

  RECT client;
  GetClientRect(host_, &client);
  ASSERT_GT(client.bottom, static_cast<LONG>(TodayScreen().item.cyp) + 20);
  test::Tap(host_, 100, client.bottom - 10);
  test::PumpEvents();
  ExpectSelected(false, "a tap on the empty background");

  SetFocus(host_);
  test::SendKey(VK_DOWN);
  test::PumpEvents();
  ExpectSelected(true, "arrow down");
  test::SendKey(VK_UP);
  test::PumpEvents();
  ExpectSelected(false, "arrow up");
}

// The host opens the item's options on the page it was asked for, as a tap
// on that tab would show it; the menu then opens them on the first page.
TEST_F(HostWindowTest, TheItemsOptionsOpenOnTheAskedPage) {
  StartHost();
  LoadItem();
  struct Seen {
    LRESULT tab = -1;
    std::array<bool, 4> visible{};
  };
  const auto open = [](int page) {
    Seen seen;
    test::OnNextDialogShown([&seen](HWND dialog) {
      seen.tab = SendMessageW(FindWindowExW(dialog, 0, WC_TABCONTROL, nullptr), TCM_GETCURSEL, 0, 0);
      for (std::size_t i = 0; i < seen.visible.size(); ++i)
        seen.visible[i] = IsWindowVisible(TodayItem().options.pages[i]);
      SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    if (page >= 0) OpenTodayItemOptionsLater(page);
    else test::PressSoftKey(0);  // "Tùy chọn"
    test::PumpEvents();
    return seen;
  };
  for (int page = 0; page < 4; ++page) {
    SCOPED_TRACE(page);
    const Seen seen = open(page);
    EXPECT_EQ(seen.tab, page);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seen.visible[static_cast<std::size_t>(i)], i == page) << i;
  }
  const Seen beyond = open(7);
  EXPECT_EQ(beyond.tab, 0) << "a page the dialog does not have leaves the first";
  EXPECT_TRUE(beyond.visible[0]);
  open(2);
  const Seen next = open(-1);
  EXPECT_EQ(next.tab, 0) << "the asked page holds for one opening only: the soft key opens the first";
  EXPECT_TRUE(next.visible[0]);
  EXPECT_FALSE(next.visible[2]);
}

TEST_F(HostWindowTest, AStoredPlaceOnAMonitorIsTakenAtStart) {
  const struct {
    const char* label;
    StoredPlace stored;
    POINT expected;
    bool onTop;
  } cases[] = {
      {"on the monitor", {120, 70, 0}, {120, 70}, false},
      {"on the monitor, on top", {30, 5, 1}, {30, 5}, true},
      {"far right and below every monitor", {5000, 4000, 0}, {10, 20}, false},
      {"left of every monitor", {-900, 40, 1}, {10, 20}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(SetScreenWindowPlace({10, 20}));
    SetScreenAlwaysOnTop(false);
    StorePlace(c.stored);
    StartHost();
    const POINT at = GetScreenWindowPlace();
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
    EXPECT_EQ(IsScreenAlwaysOnTop(), c.onTop);
    EXPECT_EQ(hosttest::HostMenuEntryChecked(kOnTopText, false), c.onTop);
    CloseHost();
    // Closing keeps the place the window had, never the refused one.
    StoredPlace saved{};
    ASSERT_TRUE(ReadStoredPlace(saved));
    EXPECT_EQ(saved.left, c.expected.x);
    EXPECT_EQ(saved.top, c.expected.y);
    EXPECT_EQ(saved.onTop, c.onTop ? 1u : 0u);
  }
}

TEST_F(HostWindowTest, WithoutAStoredPlaceTheWindowStaysWhereItIs) {
  StoredPlace saved{};
  ASSERT_FALSE(ReadStoredPlace(saved));
  StartHost();
  EXPECT_EQ(GetScreenWindowPlace().x, 10);
  EXPECT_EQ(GetScreenWindowPlace().y, 20);
  EXPECT_FALSE(IsScreenAlwaysOnTop());
}

TEST_F(HostWindowTest, StayOnTopTogglesFromTheMenuAndClosingSavesPlaceAndFlag) {
  StartHost();
  EXPECT_FALSE(hosttest::HostMenuEntryChecked(kOnTopText, true));
  EXPECT_TRUE(IsScreenAlwaysOnTop());
  EXPECT_TRUE(hosttest::HostMenuEntryChecked(kOnTopText, false)) << "checked once on";

  // The user moves the window, then closes the host.
  ASSERT_TRUE(SetScreenWindowPlace({140, 90}));
  CloseHost();
  StoredPlace saved{};
  ASSERT_TRUE(ReadStoredPlace(saved));
  EXPECT_EQ(saved.left, 140);
  EXPECT_EQ(saved.top, 90);
  EXPECT_EQ(saved.onTop, 1u);

  // The next start takes both, and turning it off is saved as well.
  ASSERT_TRUE(SetScreenWindowPlace({10, 20}));
  SetScreenAlwaysOnTop(false);
  StartHost();
  EXPECT_EQ(GetScreenWindowPlace().x, 140);
  EXPECT_TRUE(IsScreenAlwaysOnTop());
  EXPECT_TRUE(hosttest::HostMenuEntryChecked(kOnTopText, true));
  EXPECT_FALSE(IsScreenAlwaysOnTop());
  EXPECT_FALSE(hosttest::HostMenuEntryChecked(kOnTopText, false));
  CloseHost();
  ASSERT_TRUE(ReadStoredPlace(saved));
  EXPECT_EQ(saved.onTop, 0u);
}

}  // namespace
