// The item's resources, registered when the library loads: menu 110, the
// options dialog 500 with its four pages and the colour dialog 115.
#include "item_options.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/tabctl.h"
#include "today_item.h"

using namespace plat;

namespace {

DialogControl Label(const char16_t* text, int x, int y, int cx, int cy) {
  return {0xFFFF, WC_STATIC, text, SS_LEFT, x, y, cx, cy};
}

DialogControl CheckBox(UINT id, const char16_t* text, int y) {
  return {id, WC_BUTTON, text, BS_AUTOCHECKBOX | WS_TABSTOP, 6, y, 140, 12};
}

DialogControl DropDown(UINT id, int y) {
  return {id, WC_COMBOBOX, u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 6, y, 120, 60};
}

// A colour button right under its label (the button draws only the colour).
DialogControl ColourButton(UINT id, const char16_t* label, int y) {
  return {id, kColourButtonClass, label, WS_TABSTOP, 6, y + 9, 130, 12};
}

DialogTemplate Page(std::vector<DialogControl> controls) {
  DialogTemplate t;
  t.style = WS_CHILD;
  t.cx = 150;
  t.cy = 160;
  t.controls = std::move(controls);
  return t;
}

}  // namespace

void RegisterTodayResources() {
  RegisterMenu(IDR_TODAY_MENU,
               {MenuItem::Popup(
                   u"Chon",
                   {MenuItem::Command(IDM_TODAY_TODAY, u"Hôm nay"),
                    MenuItem::Popup(u"Kiểu hiển thị",
                                    {MenuItem::Command(IDM_VIEW_DAY, u"Theo ngày"),
                                     MenuItem::Command(IDM_VIEW_WEEK, u"Theo tuần"),
                                     MenuItem::Command(IDM_VIEW_MONTH, u"Theo tháng")}),
                    MenuItem::Popup(u"Chọn hiển thị",
                                    {MenuItem::Command(IDM_SHOW_LUNAR, u"Hiển thị âm lịch"),
                                     MenuItem::Command(IDM_SHOW_REMINDERS, u"Hiển thị lịch nhắn"),
                                     MenuItem::Command(IDM_SHOW_TIME, u"Hiển thị giờ"),
                                     MenuItem::Command(IDM_SHOW_SECONDS, u"Hiển thị giây")}),
                    MenuItem::Separator(),
                    MenuItem::Command(IDM_TODAY_OPTIONS, u"Tùy chọn"),
                    MenuItem::Command(IDM_SET_TIME, u"Đặt giờ hệ thống")})});

  DialogTemplate options;
  options.title = u"Lịch Toravan Today";
  options.cx = 160;
  options.cy = 160;
  options.controls = {{IDC_OPTIONS_TABS, WC_TABCONTROL, u"", TCS_BOTTOM, 0, 0, 160, 160}};
  RegisterDialogTemplate(IDD_TODAY_CUSTOM, options);

  RegisterDialogTemplate(IDD_PAGE_GENERAL,
                         Page({{IDC_AUTO_THEME, WC_BUTTON, u"Đổi ảnh nền tự động theo ngày",
                                BS_AUTOCHECKBOX | WS_DISABLED, 6, 8, 140, 24}}));
  RegisterDialogTemplate(
      IDD_PAGE_FORMAT,
      // Six rows tight enough to stay above the tabs of a 240 x 320 screen.
      Page({Label(u"Cỡ chữ trên Taskbar", 6, 2, 140, 10), DropDown(IDC_TASKBAR_FONT, 11),
            Label(u"Cỡ chữ trên Today Plugin", 6, 26, 140, 10), DropDown(IDC_ITEM_FONT, 35),
            Label(u"Màu chữ trên Taskbar", 6, 50, 140, 10),
            ColourButton(IDC_TASKBAR_COLOUR, u"Màu chữ trên Taskbar", 50),
            Label(u"Màu chữ ngày thường", 6, 73, 140, 10),
            ColourButton(IDC_NORMAL_COLOUR, u"Màu chữ ngày thường", 73),
            Label(u"Màu chữ ngày chủ nhật", 6, 96, 140, 10),
            ColourButton(IDC_SUNDAY_COLOUR, u"Màu chữ ngày chủ nhật", 96),
            Label(u"Màu chữ ngày khác tháng", 6, 119, 140, 10),
            ColourButton(IDC_OTHER_COLOUR, u"Màu chữ ngày khác tháng", 119)}));
  RegisterDialogTemplate(
      IDD_PAGE_DISPLAY,
      Page({CheckBox(IDC_SHOW_LUNAR, u"Hiển thị âm lịch", 4),
            CheckBox(IDC_SHOW_REMINDERS, u"Hiển thị lịch nhắn", 18),
            CheckBox(IDC_SHOW_TIME, u"Hiển thị giờ trên Today", 32),
            CheckBox(IDC_SHOW_SECONDS, u"Hiển thị giây (trên Today)", 46),
            CheckBox(IDC_SHOW_PERSONAL, u"Hiển thị thông tin cá nhân", 60),
            Label(u"Kiểu hiển thị", 6, 78, 140, 10), DropDown(IDC_VIEW_MODE, 89)}));
  RegisterDialogTemplate(
      IDD_PAGE_ABOUT,
      Page({{IDC_ABOUT_ICON, kItemIconClass, u"", 0, 6, 6, 16, 16},
            Label(u"Lịch Toravan Today 3.0", 28, 6, 120, 10),
            Label(u"Ngày dương, ngày âm, giờ và lịch nhắn trên màn hình Today.", 6, 28, 140, 30),
            Label(u"Nhóm phát triển Lịch Toravan", 6, 62, 140, 10)}));

  DialogTemplate colour;
  colour.title = u"Color";
  colour.cx = 100;
  colour.cy = 90;
  colour.controls = {{IDOK, WC_BUTTON, u"Chọn", BS_PUSHBUTTON | WS_TABSTOP},
                     {IDC_DEFAULT_COLOUR, WC_BUTTON, u"Mặc định", BS_PUSHBUTTON | WS_TABSTOP},
                     {IDCANCEL, WC_BUTTON, u"Bỏ qua", BS_PUSHBUTTON | WS_TABSTOP}};
  RegisterDialogTemplate(IDD_COLOUR, colour);
}
