// The notification service's stored set, its fired record, its settings and
// the notifier's autostart entry.
#include "platform/usernotify.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTime>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#include "host_programs.h"
#include "platform/autostart.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "platform/storage.h"

namespace plat {
namespace {

constexpr std::size_t kTimeBytes = 12;   // six 16-bit time fields
constexpr std::size_t kHandledSize = 16;  // the time fields and 4 zero bytes
constexpr std::size_t kTitleAt = 16;
constexpr std::size_t kTextAt = kTitleAt + 2 * UserNotification::kTitleUnits;
static_assert(kTextAt + 2 * UserNotification::kTextUnits == UserNotification::kSize);

void PutTime(std::uint8_t* at, const SYSTEMTIME& t) {
  const std::uint16_t fields[] = {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
  for (std::uint16_t f : fields) {
    qToLittleEndian(f, at);
    at += 2;
  }
}

// The six time fields, when they name a valid date and time of day.
std::optional<SYSTEMTIME> GetTime(const std::uint8_t* at) {
  std::uint16_t f[6];
  for (std::uint16_t& v : f) {
    v = qFromLittleEndian<std::uint16_t>(at);
    at += 2;
  }
  if (f[0] < 1601 || !QDate(f[0], f[1], f[2]).isValid() || !QTime(f[3], f[4], f[5]).isValid()) {
    return std::nullopt;
  }
  SYSTEMTIME t{};
  t.wYear = f[0];
  t.wMonth = f[1];
  t.wDay = f[2];
  t.wHour = f[3];
  t.wMinute = f[4];
  t.wSecond = f[5];
  t.wDayOfWeek = static_cast<WORD>(QDate(f[0], f[1], f[2]).dayOfWeek() % 7);
  return t;
}

// The text in a zero-terminated field of `units`; the last unit always ends it.
void PutText(std::uint8_t* at, std::u16string_view text, std::size_t units) {
  const std::size_t n = std::min(text.size(), units - 1);
  for (std::size_t i = 0; i < units; ++i) {
    qToLittleEndian<std::uint16_t>(i < n ? text[i] : u'\0', at + 2 * i);
  }
}

std::u16string GetText(const std::uint8_t* at, std::size_t units) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < units; ++i) {
    const char16_t c = qFromLittleEndian<std::uint16_t>(at + 2 * i);
    if (c == u'\0') break;
    text += c;
  }
  return text;
}

bool ReadDeviceFile(std::u16string_view path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const std::u16string p(path);
  HANDLE file = CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::uint8_t buffer[16384];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &got)) && got != 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  CloseHandle(file);
  return ok;
}

bool WriteDeviceFile(std::u16string_view path, std::span<const std::uint8_t> bytes) {
  if (!CreateDirectoryW(u"\\Windows") || !CreateDirectoryW(kNotificationFolder)) return false;
  const std::u16string p(path);
  HANDLE file = CreateFileW(p.c_str(), GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written) &&
                                    written == bytes.size());
  return CloseHandle(file) && ok;
}

std::u16string AppKey(std::u16string_view app) {
  return std::u16string(kNotifyRegistryKey) + u"\\" + std::u16string(app);
}

bool SetText(HKEY key, const WCHAR* name, std::u16string_view text) {
  const std::u16string value(text);
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * 2)) == ERROR_SUCCESS;
}

std::u16string GetText(HKEY key, const WCHAR* name) {
  DWORD size = 0;
  DWORD type = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return {};
  std::u16string value(size / 2, u'\0');
  if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value.data()), &size) !=
      ERROR_SUCCESS) {
    return {};
  }
  value.resize(std::min<std::size_t>(value.size(), size / 2));
  if (auto end = value.find(u'\0'); end != std::u16string::npos) value.resize(end);
  return value;
}

// The notifier program: $LICHTORAVAN_NOTIFIER_PROGRAM when set, else where
// the suite's programs are.
QString NotifierProgram() {
  if (const char* v = std::getenv("LICHTORAVAN_NOTIFIER_PROGRAM"); v && *v) return QString::fromLocal8Bit(v);
  return QString::fromStdString(detail::HostProgramPath("ToravanNotify", LICHTORAVAN_BUILD_NOTIFIER).string());
}

}  // namespace

namespace notifyformat {

std::vector<std::uint8_t> SerializeSet(std::span<const UserNotification> set) {
  std::vector<std::uint8_t> bytes(set.size() * UserNotification::kSize, 0);
  std::uint8_t* at = bytes.data();
  for (const UserNotification& n : set) {
    PutTime(at, n.when);
    PutText(at + kTitleAt, n.title, UserNotification::kTitleUnits);
    PutText(at + kTextAt, n.text, UserNotification::kTextUnits);
    at += UserNotification::kSize;
  }
  return bytes;
}

std::vector<UserNotification> ParseSet(std::span<const std::uint8_t> bytes) {
  std::vector<UserNotification> set;
  for (std::size_t at = 0; at + UserNotification::kSize <= bytes.size(); at += UserNotification::kSize) {
    const std::uint8_t* record = bytes.data() + at;
    auto when = GetTime(record);
    if (!when) continue;
    set.push_back({*when, GetText(record + kTitleAt, UserNotification::kTitleUnits),
                   GetText(record + kTextAt, UserNotification::kTextUnits)});
  }
  return set;
}

std::vector<std::uint8_t> SerializeHandledUpTo(const SYSTEMTIME& when) {
  std::vector<std::uint8_t> bytes(kHandledSize, 0);
  PutTime(bytes.data(), when);
  return bytes;
}

std::optional<SYSTEMTIME> ParseHandledUpTo(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kTimeBytes) return std::nullopt;
  return GetTime(bytes.data());
}

}  // namespace notifyformat

bool IsNotificationAppName(std::u16string_view app) {
  return !app.empty() && app.size() <= 32 && std::all_of(app.begin(), app.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
  });
}

std::u16string NotificationSetPath(std::u16string_view app) {
  return std::u16string(kNotificationFolder) + u"\\" + std::u16string(app) + u".dat";
}

std::u16string NotificationFiredPath(std::u16string_view app) {
  return std::u16string(kNotificationFolder) + u"\\" + std::u16string(app) + u".fired";
}

BOOL CeSetUserNotifications(const WCHAR* app, const WCHAR* program, const WCHAR* arguments,
                            std::span<const UserNotification> set) {
  if (!app || !IsNotificationAppName(app)) return 0;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, AppKey(app).c_str(), &key) != ERROR_SUCCESS) return 0;
  const bool recorded = SetText(key, u"Program", program ? program : RunningProgramPath()) &&
                        SetText(key, u"Arguments", arguments ? arguments : u"");
  RegCloseKey(key);
  return recorded && WriteDeviceFile(NotificationSetPath(app), notifyformat::SerializeSet(set));
}

std::vector<UserNotification> ReadUserNotifications(const WCHAR* app) {
  std::vector<std::uint8_t> bytes;
  if (!app || !IsNotificationAppName(app) || !ReadDeviceFile(NotificationSetPath(app), bytes)) return {};
  return notifyformat::ParseSet(bytes);
}

std::vector<std::u16string> NotificationApps() {
  std::vector<std::u16string> apps;
  const auto folder = HostPathOf(kNotificationFolder);
  if (!folder) return apps;
  const QDir dir(QString::fromStdString(folder->string()));
  for (const QString& name : dir.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name)) {
    const std::u16string app = name.chopped(4).toStdU16String();
    if (IsNotificationAppName(app)) apps.push_back(app);
  }
  return apps;
}

NotificationOpener ReadNotificationOpener(const WCHAR* app) {
  NotificationOpener opener;
  HKEY key = nullptr;
  if (!app || !IsNotificationAppName(app) ||
      RegOpenKeyExW(HKEY_CURRENT_USER, AppKey(app).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return opener;
  }
  opener.program = GetText(key, u"Program");
  opener.arguments = GetText(key, u"Arguments");
  RegCloseKey(key);
  return opener;
}

std::optional<SYSTEMTIME> ReadNotificationsHandledUpTo(const WCHAR* app) {
  std::vector<std::uint8_t> bytes;
  if (!app || !IsNotificationAppName(app) || !ReadDeviceFile(NotificationFiredPath(app), bytes)) {
    return std::nullopt;
  }
  return notifyformat::ParseHandledUpTo(bytes);
}

BOOL SetNotificationsHandledUpTo(const WCHAR* app, const SYSTEMTIME& when) {
  if (!app || !IsNotificationAppName(app)) return 0;
  return WriteDeviceFile(NotificationFiredPath(app), notifyformat::SerializeHandledUpTo(when));
}

bool UserNotificationsEnabled() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kNotifyRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return true;
  DWORD on = 1;
  DWORD size = sizeof on;
  DWORD type = 0;
  const bool read = RegQueryValueExW(key, kNotifyEnabledValue, nullptr, &type, reinterpret_cast<BYTE*>(&on),
                                     &size) == ERROR_SUCCESS && type == REG_DWORD;
  RegCloseKey(key);
  return !read || on != 0;
}

void SetUserNotificationsEnabled(bool on) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kNotifyRegistryKey, &key) != ERROR_SUCCESS) return;
  const DWORD value = on ? 1 : 0;
  RegSetValueExW(key, kNotifyEnabledValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}

bool IsNotifierRunning() { return IsInstanceRunning(kNotifierClass, kNotifierTitle); }

bool AddNotifierAutostart() {
  const QString program = NotifierProgram();
  if (!QFileInfo(program).isExecutable()) return false;
  const AutostartEntry entry{program.toStdU16String(), u"ToravanNotify",
                             u"Thông báo lịch nhắn của Lịch Toravan"};
  if (!SetAutostart("toravan-notify", entry, true)) return false;
  return IsNotifierRunning() || QProcess::startDetached(program, {});
}

}  // namespace plat
