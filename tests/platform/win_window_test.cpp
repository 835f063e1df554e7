// Windows and messages: creation, sends, posts, timers, destruction,
// per-window values, replaced procedures, painting, cross-process sends.
#include <QApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>

#include "device_fixture.h"
#include "platform/controls.h"
#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/remote.h"
#include "platform/single_instance.h"
#include "platform/storage.h"
#include "win_fixture.h"

using namespace plat;

namespace {

constexpr UINT kPing = WM_USER + 7;

// The device fixture's second-process helpers.
struct Helper : DeviceTest {
  using DeviceTest::ReadLine;
  using DeviceTest::StartHelper;
};

TEST_F(WindowTest, CreationRunsCreateAndRefusalDestroys) {
  std::u16string name;
  answers()[WM_CREATE] = [&](HWND, WPARAM, LPARAM l) {
    name = reinterpret_cast<const CREATESTRUCTW*>(l)->lpszName;
    return LRESULT{0};
  };
  HWND h = MakeProbe();
  ASSERT_NE(h, 0u);
  EXPECT_EQ(Got({WM_CREATE}).size(), 1u);
  EXPECT_EQ(name, u"probe");
  EXPECT_EQ(GetWindowTextString(h), u"probe");

  answers()[WM_CREATE] = [](HWND, WPARAM, LPARAM) { return LRESULT{-1}; };
  Forget();
  EXPECT_EQ(MakeProbe(), 0u);
  EXPECT_EQ(Got({WM_DESTROY}).size(), 1u);  // a refused window is destroyed
  EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", WS_VISIBLE, 0, 0, 10, 10, 0, 0, nullptr, 0), 0u);
}

TEST_F(WindowTest, SendCallsTheProcedureAtOnceAndReturnsItsResult) {
  HWND h = MakeProbe();
  answers()[kPing] = [](HWND, WPARAM w, LPARAM l) { return static_cast<LRESULT>(w * 10 + l); };
  EXPECT_EQ(SendMessageW(h, kPing, 4, 2), 42);
  EXPECT_EQ(Got({kPing}).size(), 1u);
  EXPECT_EQ(SendMessageW(0x7FFFFFF0u, kPing, 0, 0), 0);  // no such window anywhere
}

TEST_F(WindowTest, PostedMessagesArriveLaterInOrder) {
  HWND h = MakeProbe();
  Forget();
  ASSERT_TRUE(PostMessageW(h, kPing, 1, 0));
  ASSERT_TRUE(PostMessageW(h, kPing, 2, 0));
  SendMessageW(h, kPing, 3, 0);
  auto before = Got({kPing});
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].wParam, 3u);
  test::PumpEvents();
  auto after = Got({kPing});
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[1].wParam, 1u);
  EXPECT_EQ(after[2].wParam, 2u);
  EXPECT_FALSE(PostMessageW(0x7FFFFFF0u, kPing, 0, 0));
}

TEST_F(WindowTest, MessagePostedToADestroyedWindowIsDropped) {
  HWND h = MakeProbe();
  PostMessageW(h, kPing, 1, 0);
  DestroyWindow(h);
  Forget();
  test::PumpEvents();
  EXPECT_TRUE(Got({kPing}).empty());
}

TEST_F(WindowTest, TimersFireByIdUntilKilled) {
  HWND h = MakeProbe();
  SetTimer(h, 1054, 20);
  SetTimer(h, 7, 35);
  test::PumpEvents(200);
  int a = 0, b = 0;
  for (const Received& r : Got({WM_TIMER})) (r.wParam == 1054 ? a : b)++;
  EXPECT_GE(a, 4);
  EXPECT_GE(b, 2);
  EXPECT_GT(a, b);
  ASSERT_TRUE(KillTimer(h, 1054));
  EXPECT_FALSE(KillTimer(h, 1054));
  Forget();
  test::PumpEvents(100);
  for (const Received& r : Got({WM_TIMER})) EXPECT_EQ(r.wParam, 7u);
  DestroyWindow(h);  // its timers die with it
  Forget();
  test::PumpEvents(80);
  EXPECT_TRUE(Got({WM_TIMER}).empty());
}

TEST_F(WindowTest, DestroySendsDestroyToParentThenChildrenAndFreesHandles) {
  HWND parent = MakeProbe();
  HWND child = MakeProbe(parent, 5, 5, 50, 50, 11);
  HWND grandchild = MakeProbe(child, 1, 1, 10, 10, 12);
  EXPECT_EQ(GetParent(grandchild), child);
  EXPECT_EQ(GetDlgItem(parent, 11), child);
  EXPECT_EQ(GetDlgCtrlID(grandchild), 12);
  Forget();
  ASSERT_TRUE(DestroyWindow(parent));
  auto destroyed = Got({WM_DESTROY});
  ASSERT_EQ(destroyed.size(), 3u);
  EXPECT_EQ(destroyed[0].hwnd, parent);
  EXPECT_EQ(destroyed[1].hwnd, child);
  EXPECT_EQ(destroyed[2].hwnd, grandchild);
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(grandchild));
  EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(WindowTest, CloseByDefaultDestroys) {
  HWND h = MakeProbe();
  SendMessageW(h, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowTest, FindWindowMatchesClassAndTitle) {
  HWND h = MakeProbe();
  SetWindowTextW(h, u"Lịch Toravan 3.0");
  EXPECT_EQ(FindWindowW(u"probe", u"Lịch Toravan 3.0"), h);  // class names ignore case
  EXPECT_EQ(FindWindowW(u"Probe", u"Lịch Toravan"), 0u);
  EXPECT_EQ(FindWindowW(nullptr, u"Lịch Toravan 3.0"), h);
}

TEST_F(WindowTest, FindWindowExWalksTheChildrenOfOneParentInOrder) {
  const HWND parent = MakeProbe();
  const HWND other = MakeProbe();
  const HWND label = CreateWindowExW(0, WC_STATIC, u"Nhãn", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent, 7, nullptr, 0);
  const HWND first = MakeProbe(parent, 0, 30, 50, 20);
  const HWND second = MakeProbe(parent, 0, 60, 50, 20);
  const HWND grandchild = MakeProbe(first, 0, 0, 10, 10);
  MakeProbe(other, 0, 0, 10, 10);
  SetWindowTextW(second, u"Thứ hai");
  const struct {
    const char* label;
    HWND after;
    const WCHAR* className;
    const WCHAR* title;
    HWND expected;
  } cases[] = {
      {"any child", 0, nullptr, nullptr, label},
      {"by class, case ignored", 0, u"probe", nullptr, first},
      {"the next of the class", first, u"Probe", nullptr, second},
      {"none after the last", second, u"Probe", nullptr, 0},
      {"by title", 0, nullptr, u"Thứ hai", second},
      {"a control class", 0, WC_STATIC, nullptr, label},
      {"no such class", 0, u"SysTabControl32", nullptr, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindWindowExW(parent, c.after, c.className, c.title), c.expected) << c.label;
  EXPECT_EQ(FindWindowExW(first, 0, nullptr, nullptr), grandchild) << "children only, not grandchildren";
  EXPECT_EQ(FindWindowExW(0, 0, u"Probe", nullptr), FindWindowW(u"Probe", nullptr)) << "parent 0: top level";
}

TEST_F(WindowTest, UserDataAndReplacedProcedure) {
  HWND h = MakeProbe();
  int state = 5;
  SetWindowLongW(h, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&state));
  EXPECT_EQ(reinterpret_cast<int*>(GetWindowLongW(h, GWL_USERDATA)), &state);

  static WNDPROC old = nullptr;
  static int seen = 0;
  seen = 0;
  WNDPROC sub = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == kPing) ++seen;
    return CallWindowProcW(old, w, m, wp, lp);
  };
  old = reinterpret_cast<WNDPROC>(SetWindowLongW(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(sub)));
  SendMessageW(h, kPing, 0, 0);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(Got({kPing}).size(), 1u);  // the old procedure still ran
}

TEST_F(WindowTest, MovingReportsPositionAndSize) {
  HWND parent = MakeProbe();
  HWND child = MakeProbe(parent, 0, 0, 40, 40);
  Forget();
  ASSERT_TRUE(MoveWindow(child, 10, 20, 100, 50, false));
  auto changed = Got({WM_WINDOWPOSCHANGED, WM_SIZE});
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[0].msg, WM_WINDOWPOSCHANGED);
  auto* pos = reinterpret_cast<const WINDOWPOS*>(changed[0].lParam);
  (void)pos;  // valid only during the call
  EXPECT_EQ(changed[1].lParam, MAKELPARAM(100, 50));
  RECT r;
  GetClientRect(child, &r);
  EXPECT_EQ(r.right, 100);
  EXPECT_EQ(r.bottom, 50);
  RECT pr, cr;
  GetWindowRect(parent, &pr);
  GetWindowRect(child, &cr);
  EXPECT_EQ(cr.left - pr.left, 10);
  EXPECT_EQ(cr.top - pr.top, 20);
  POINT p{1, 2};
  ClientToScreen(child, &p);
  EXPECT_EQ(p.x, cr.left + 1);
  ScreenToClient(child, &p);
  EXPECT_EQ(p.y, 2);
  Forget();
  MoveWindow(child, 10, 20, 100, 50, false);  // no change, no message
  EXPECT_TRUE(Got({WM_WINDOWPOSCHANGED}).empty());
}

TEST_F(WindowTest, PaintDrawsIntoTheWindowImage) {
  HWND h = MakeProbe(0, 0, 0, 120, 80);
  answers()[WM_PAINT] = [](HWND hwnd, WPARAM, LPARAM) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r{10, 10, 30, 20};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &r, red);
    DeleteObject(red);
    EndPaint(hwnd, &ps);
    return LRESULT{0};
  };
  QImage image = test::GrabWindow(h);
  ASSERT_EQ(image.size(), QSize(120, 80));
  EXPECT_EQ(image.pixel(15, 15), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));  // the class background
  Forget();
  InvalidateRect(h, nullptr, false);
  InvalidateRect(h, nullptr, false);
  EXPECT_TRUE(Got({WM_PAINT}).empty());  // painting waits for the event loop
  test::PumpEvents(20);
  EXPECT_EQ(Got({WM_PAINT}).size(), 1u);  // and comes once
  Forget();
  UpdateWindow(h);
  EXPECT_EQ(Got({WM_PAINT}).size(), 1u);
}

TEST_F(WindowTest, FocusMessagesFollowSetFocus) {
  HWND parent = MakeProbe();
  HWND a = MakeProbe(parent, 0, 0, 20, 20);
  HWND b = MakeProbe(parent, 30, 0, 20, 20);
  SetFocus(a);
  ASSERT_EQ(GetFocus(), a);
  Forget();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  auto focus = Got({WM_SETFOCUS, WM_KILLFOCUS});
  ASSERT_EQ(focus.size(), 2u);
  EXPECT_EQ(focus[0].msg, WM_KILLFOCUS);
  EXPECT_EQ(focus[0].hwnd, a);
  EXPECT_EQ(focus[0].wParam, b);
  EXPECT_EQ(focus[1].msg, WM_SETFOCUS);
  EXPECT_EQ(focus[1].hwnd, b);
}

TEST_F(WindowTest, ActivationMovesBetweenTopLevelWindows) {
  HWND first = MakeProbe();
  HWND second = MakeProbe();
  EXPECT_EQ(GetActiveWindow(), second);
  Forget();
  ASSERT_TRUE(SetForegroundWindow(first | 1));  // the handheld's programs set the low bit
  EXPECT_EQ(GetActiveWindow(), first);
  auto act = Got({WM_ACTIVATE});
  ASSERT_EQ(act.size(), 2u);
  EXPECT_EQ(act[0].hwnd, second);
  EXPECT_EQ(LOWORD(act[0].wParam), WA_INACTIVE);
  EXPECT_EQ(act[1].hwnd, first);
  EXPECT_EQ(LOWORD(act[1].wParam), WA_ACTIVE);
}

// A second start of the program asks the first to come forward: its window
// is activated, and the screen's host window, minimised or covered, is
// restored and made the active window of the desktop.
TEST_F(WindowTest, ASecondStartBringsTheFirstForward) {
  HWND first = MakeProbe();
  HWND other = MakeProbe();
  ASSERT_TRUE(ClaimSingleInstance(u"PROBE", u"Lịch thử"));
  SetSingleInstanceWindow(first);
  QWidget* screen = test::WidgetOf(first)->window();
  for (bool minimised : {true, false}) {
    SetForegroundWindow(other);
    QWidget cover;  // another program's window in front
    if (minimised) {
      screen->showMinimized();
    } else {
      cover.show();
      cover.activateWindow();
    }
    test::PumpEvents();
    ASSERT_EQ(screen->isMinimized(), minimised);
    if (!minimised) {
      ASSERT_EQ(QApplication::activeWindow(), &cover);
    }

    QProcess second;
    Helper::StartHelper(second, {QStringLiteral("claim"), QStringLiteral("PROBE"), QStringLiteral("Lịch thử")});
    QElapsedTimer waited;
    waited.start();
    while (second.state() != QProcess::NotRunning && waited.elapsed() < 10000) test::PumpEvents(20);
    EXPECT_EQ(second.exitCode(), 1) << "the second start did not find the first";
    test::PumpEvents();
    EXPECT_FALSE(screen->isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), screen) << (minimised ? "minimised" : "covered");
    EXPECT_EQ(GetActiveWindow(), first);
  }
  SetSingleInstanceWindow(0);
}

// The instance socket takes one request line of bounded length: a peer that
// keeps sending without ending its line is cut off; a request is answered.
TEST_F(WindowTest, TheInstanceSocketCutsOffAnEndlessRequest) {
  ASSERT_TRUE(ClaimSingleInstance(u"PROBE", u"Dài"));
  const QString path = QString::fromStdString((DeviceFolder() / "PROBE Dài.instance").string());
  struct RequestCase {
    QByteArray bytes;
    bool answered;
  };
  const RequestCase cases[] = {
      {QByteArray(64 * 1024, 'x'), false},
      {"forward - 0\n", true},
  };
  for (const RequestCase& c : cases) {
    QLocalSocket peer;
    peer.connectToServer(path);
    peer.write(c.bytes);
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (peer.state() == QLocalSocket::ConnectedState && !answer.contains('\n') && waited.elapsed() < 5000) {
      test::PumpEvents(10);
      answer += peer.readAll();
    }
    EXPECT_EQ(answer == "ok\n", c.answered) << c.bytes.size() << " bytes";
    if (!c.answered) {
      EXPECT_NE(peer.state(), QLocalSocket::ConnectedState);
    }
  }
}

// The desktop shows the program's own name for the screen's window.
TEST_F(WindowTest, TheScreenWindowTakesTheProgramsTitle) {
  HWND probe = MakeProbe();
  QWidget* screen = test::WidgetOf(probe)->window();
  EXPECT_EQ(screen->windowTitle(), QString::fromUtf8("Lịch Toravan"));
  SetScreenWindowTitle(u"Hôm nay Toravan");
  EXPECT_EQ(screen->windowTitle(), QString::fromUtf8("Hôm nay Toravan"));
  SetScreenWindowTitle(u"Lịch Toravan");
}

TEST_F(WindowTest, QuitEndsTheMessageLoopWithItsCode) {
  HWND h = MakeProbe();
  PostMessageW(h, kPing, 0, 0);
  PostQuitMessage(7);
  EXPECT_EQ(RunMessageLoop(nullptr), 7);
  EXPECT_EQ(Got({kPing}).size(), 1u);
}

// A window of another process on the device, reached by its handle.
TEST_F(WindowTest, SendReachesAPublishedWindowOfAnotherProcess) {
  QProcess helper;
  Helper::StartHelper(helper, {QStringLiteral("receive")});
  std::string line = Helper::ReadLine(helper);
  ASSERT_EQ(line.rfind("ready ", 0), 0u) << line;
  HWND remote = static_cast<HWND>(std::stoul(line.substr(6)));
  UINT change = RegisterWindowMessageW(u"TR_DIZIREDA_CHANGE");
  ASSERT_GE(change, 0xC000u);
  EXPECT_FALSE(IsWindow(remote));  // not a window of this process
  EXPECT_EQ(SendMessageW(remote, change, 0, 0), 1);
  EXPECT_EQ(SendMessageW(remote, change, 0, 0), 2);
  SendMessageW(remote, WM_CLOSE, 0, 0);
  EXPECT_EQ(Helper::ReadLine(helper), "handled 2");
  helper.waitForFinished(5000);
}

}  // namespace
