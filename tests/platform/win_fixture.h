// Fixture of the window-system tests: a probe window class whose procedure
// records every message it receives, and clean-up of the windows a test made.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/testing.h"
#include "platform/window.h"

struct Received {
  plat::HWND hwnd;
  plat::UINT msg;
  plat::WPARAM wParam;
  plat::LPARAM lParam;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A visible top-level probe window in the work area, or a child of `parent`.
  plat::HWND MakeProbe(plat::HWND parent = 0, int x = 0, int y = 0, int w = 200, int h = 150,
                       plat::UINT id = 0, plat::DWORD style = 0, plat::DWORD exStyle = 0);
  // Messages the probes received, with numbers in `filter` (all when empty).
  std::vector<Received> Got(std::vector<plat::UINT> filter = {}) const;
  void Forget() { log().clear(); }

 public:
  // Optional answers of the probe procedure, by message number.
  static std::map<plat::UINT, std::function<plat::LRESULT(plat::HWND, plat::WPARAM, plat::LPARAM)>>& answers();
  static std::vector<Received>& log();

 private:
  std::vector<plat::HWND> made_;
};
