#include "host_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>

#include "platform/testing.h"

namespace hosttest {

bool HostMenuEntryChecked(const char16_t* text, bool choose) {
  bool found = false, checked = false;
  plat::test::OnNextPopupMenu([&](QMenu* menu) {
    for (QAction* action : menu->actions()) {
      if (action->text().toStdU16String() != text) continue;
      found = true;
      checked = action->isChecked();
      if (choose) action->trigger();
    }
    menu->close();
  });
  plat::test::PressSoftKey(1);
  plat::test::PumpEvents();
  EXPECT_TRUE(found) << "the menu has the entry " << QString::fromStdU16String(text).toStdString();
  return checked;
}

}  // namespace hosttest
