// Keys, taps, tap-and-hold and accelerators arriving as messages.
#include <QTimer>

#include "platform/resources.h"
#include "win_fixture.h"

using namespace plat;

namespace {

struct KeyCase {
  UINT vk;
  char16_t ch;  // WM_CHAR that follows, 0 for none
};

TEST_F(WindowTest, KeysArriveAsVirtualKeysWithTheirCharacters) {
  HWND h = MakeProbe();
  SetFocus(h);
  const KeyCase cases[] = {{VK_LEFT, 0},       {VK_UP, 0},         {VK_RIGHT, 0}, {VK_DOWN, 0},
                           {VK_RETURN, u'\r'}, {VK_SPACE, u' '},   {VK_ESCAPE, 0x1b},
                           {'0', u'0'},        {'9', u'9'},        {'A', u'a'}};
  for (const KeyCase& c : cases) {
    Forget();
    test::SendKey(c.vk);
    auto got = Got({WM_KEYDOWN, WM_KEYUP, WM_CHAR});
    ASSERT_EQ(got.size(), c.ch ? 3u : 2u) << c.vk;
    EXPECT_EQ(got[0].msg, WM_KEYDOWN);
    EXPECT_EQ(got[0].wParam, c.vk);
    if (c.ch) {
      EXPECT_EQ(got[1].msg, WM_CHAR);
      EXPECT_EQ(got[1].wParam, c.ch);
    }
    EXPECT_EQ(got.back().msg, WM_KEYUP);
    EXPECT_EQ(got.back().wParam, c.vk);
  }
}

TEST_F(WindowTest, TapsArriveAsLeftButtonWithClientCoordinates) {
  HWND parent = MakeProbe();
  HWND child = MakeProbe(parent, 30, 40, 100, 80);
  Forget();
  test::Tap(child, 12, 7);
  auto got = Got({WM_LBUTTONDOWN, WM_LBUTTONUP});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].hwnd, child);
  EXPECT_EQ(got[0].msg, WM_LBUTTONDOWN);
  EXPECT_EQ(got[0].lParam, MAKELPARAM(12, 7));
  EXPECT_EQ(got[1].msg, WM_LBUTTONUP);
  EXPECT_EQ(got[1].lParam, MAKELPARAM(12, 7));
  Forget();
  test::DoubleTap(child, 3, 4);
  EXPECT_EQ(Got({WM_LBUTTONDBLCLK}).size(), 1u);  // the probe class asks for double taps
}

// A pen down in a child is told up the chain of parents first, each with the
// point in its own client coordinates, until a window that asked not to tell.
TEST_F(WindowTest, PenDownInAChildIsToldToItsParentsFirst) {
  const struct {
    const char* label;
    DWORD childExStyle, grandchildExStyle;
    bool middleTold, topTold;
  } cases[] = {
      {"every window tells", 0, 0, true, true},
      {"the middle one keeps it", WS_EX_NOPARENTNOTIFY, 0, true, false},
      {"the tapped one keeps it", 0, WS_EX_NOPARENTNOTIFY, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const HWND top = MakeProbe();
    const HWND middle = MakeProbe(top, 30, 40, 150, 100, 0, 0, c.childExStyle);
    const HWND tapped = MakeProbe(middle, 5, 6, 60, 50, 0, 0, c.grandchildExStyle);
    Forget();
    test::Tap(tapped, 12, 7);
    std::vector<Received> expected;
    if (c.middleTold) expected.push_back({middle, WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(17, 13)});
    if (c.topTold) expected.push_back({top, WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(47, 53)});
    expected.push_back({tapped, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 7)});
    const auto got = Got({WM_PARENTNOTIFY, WM_LBUTTONDOWN});
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].hwnd, expected[i].hwnd) << i;
      EXPECT_EQ(got[i].msg, expected[i].msg) << i;
      EXPECT_EQ(got[i].wParam, expected[i].wParam) << i;
      EXPECT_EQ(got[i].lParam, expected[i].lParam) << i;
    }
    Forget();
    test::Tap(top, 3, 3);
    EXPECT_TRUE(Got({WM_PARENTNOTIFY}).empty()) << "a top-level window tells nobody";
    DestroyWindow(top);
  }
}

TEST_F(WindowTest, TapAndHoldIsRecognisedAndSwallowsThePenUp) {
  HWND h = MakeProbe();
  DWORD gesture = 0xFFFF;
  answers()[WM_LBUTTONDOWN] = [&](HWND hwnd, WPARAM, LPARAM l) {
    SHRGINFO info;
    info.hwndClient = hwnd;
    info.ptDown = POINT{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
    gesture = SHRecognizeGesture(&info);
    return LRESULT{0};
  };
  test::Tap(h, 10, 10);  // lifted at once: a plain tap
  EXPECT_EQ(gesture, 0u);
  test::PumpEvents();
  EXPECT_EQ(Got({WM_LBUTTONUP}).size(), 1u);

  Forget();
  test::PenDown(h, 20, 20);  // held: the recogniser waits, then answers
  EXPECT_EQ(gesture, GN_CONTEXTMENU);
  test::PenUp(h, 20, 20);
  EXPECT_TRUE(Got({WM_LBUTTONUP}).empty());

  gesture = 0;
  test::RightTap(h, 5, 5);  // the right button stands for tap-and-hold
  EXPECT_EQ(gesture, GN_CONTEXTMENU);
  EXPECT_TRUE(Got({WM_LBUTTONUP}).empty());
  auto down = Got({WM_LBUTTONDOWN});
  EXPECT_TRUE(down.back().wParam & MK_RBUTTON);
}

TEST_F(WindowTest, AcceleratorsSendTheirCommandToTheWindowWithTheKey) {
  RegisterAccelerators(2, {{FVIRTKEY | FCONTROL, 'A', 40003}, {FVIRTKEY | FCONTROL, 'Q', 40002}});
  HACCEL accel = LoadAcceleratorsW(nullptr, 2);
  ASSERT_NE(accel, nullptr);
  EXPECT_EQ(LoadAcceleratorsW(nullptr, 3), nullptr);
  HWND main = MakeProbe();
  HWND view = MakeProbe(main, 0, 0, 50, 50);
  SetFocus(view);
  QTimer::singleShot(0, [main] {
    test::SendKey('Q', Qt::ControlModifier);  // to the view, which has the focus
    SetFocus(main);
    test::SendKey('A', Qt::ControlModifier);
    test::SendKey('A');  // no modifier: an ordinary key
    PostQuitMessage(3);
  });
  EXPECT_EQ(RunMessageLoop(accel), 3);
  auto commands = Got({WM_COMMAND});
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].hwnd, view);
  EXPECT_EQ(commands[0].wParam, MAKEWPARAM(40002, 1));
  EXPECT_EQ(commands[1].hwnd, main);
  EXPECT_EQ(commands[1].wParam, MAKEWPARAM(40003, 1));
  auto keys = Got({WM_KEYDOWN});
  ASSERT_EQ(keys.size(), 1u);  // only the plain A; the accelerators were consumed
  EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>('A'));
}

}  // namespace
