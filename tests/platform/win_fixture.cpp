#include "win_fixture.h"

#include "platform/device.h"

using namespace plat;

namespace {

LRESULT ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowTest::log().push_back({hwnd, msg, wParam, lParam});
  auto it = WindowTest::answers().find(msg);
  if (it != WindowTest::answers().end()) return it->second(hwnd, wParam, lParam);
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

std::map<UINT, std::function<LRESULT(HWND, WPARAM, LPARAM)>>& WindowTest::answers() {
  static std::map<UINT, std::function<LRESULT(HWND, WPARAM, LPARAM)>> a;
  return a;
}

std::vector<Received>& WindowTest::log() {
  static std::vector<Received> l;
  return l;
}

void WindowTest::SetUp() {
  test::EnsureDevice();
  static bool registered = false;
  if (!registered) {
    WNDCLASSW wc;
    wc.lpfnWndProc = &ProbeProc;
    wc.lpszClassName = u"Probe";
    wc.style = CS_DBLCLKS;
    ASSERT_TRUE(RegisterClassW(wc));
    registered = true;
  }
  answers().clear();
  log().clear();
}

void WindowTest::TearDown() {
  for (HWND h : made_)
    if (IsWindow(h)) DestroyWindow(h);
  test::PumpEvents();
  answers().clear();
  log().clear();
}

HWND WindowTest::MakeProbe(HWND parent, int x, int y, int w, int h, UINT id, DWORD style,
                           DWORD exStyle) {
  DWORD s = WS_VISIBLE | style | (parent ? WS_CHILD : 0);
  if (!parent) {
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    x += work.left;
    y += work.top;
  }
  HWND hwnd = CreateWindowExW(exStyle, u"Probe", u"probe", s, x, y, w, h, parent, id, nullptr, 0);
  if (!parent) made_.push_back(hwnd);
  return hwnd;
}

std::vector<Received> WindowTest::Got(std::vector<UINT> filter) const {
  std::vector<Received> out;
  for (const Received& r : log())
    if (filter.empty() || std::find(filter.begin(), filter.end(), r.msg) != filter.end()) out.push_back(r);
  return out;
}
