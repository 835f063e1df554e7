// Device programs started as host processes (posix_spawn), waited for with a
// time limit and reaped when their handle is closed before they end. A device
// program whose host program is not installed may have desktop programs that
// stand in for it.
#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "host_programs.h"
#include "name_key.h"

extern char** environ;

namespace plat {

struct ProcessObject {
  pid_t pid = 0;
  bool ended = false;
  int exitCode = 0;
};

namespace {

// A program of the desktop, found on PATH, with its one argument (may be
// empty).
struct DesktopProgram {
  const char* name;
  const char* argument;
};

// The desktop's own date-and-time settings, in the order they are looked for.
const DesktopProgram kDateTimeSettings[] = {
    {"gnome-control-center", "datetime"},
    {"systemsettings", "kcm_clock"},
    {"kcmshell6", "kcm_clock"},
    {"kcmshell5", "clock"},
    {"xfce4-datetime-settings", ""},
    {"cinnamon-settings", "calendar"},
    {"time-admin", ""},
};

struct DeviceProgram {
  const char16_t* deviceName;  // the whole path, or the file name with a leading backslash
  bool wholePath;
  const char* hostName;
  const char* buildPath;
  const char16_t* arguments;  // put before the command line's own
  // Tried in order when the host program is not installed; the device
  // command line means nothing to them and is left out.
  std::span<const DesktopProgram> standIns;
};

const DeviceProgram kDevicePrograms[] = {
    {u"\\LichToravan.exe", false, "LichToravan", LICHTORAVAN_MAIN_PROGRAM, u"", {}},
    {u"\\Windows\\Clock.exe", true, "LichToravan", LICHTORAVAN_MAIN_PROGRAM, u"--open clock",
     kDateTimeSettings},
    {u"\\Windows\\wceload.exe", true, "toravan-theme-install", LICHTORAVAN_THEME_INSTALLER, u"", {}},
};

const DeviceProgram* DeviceProgramOf(std::u16string_view application) {
  const QString key = detail::NameKey(detail::FromWide(application));
  for (const DeviceProgram& program : kDevicePrograms) {
    const QString name = detail::NameKey(detail::FromWide(program.deviceName));
    if (program.wholePath ? key == name : key.endsWith(name)) return &program;
  }
  return nullptr;
}

// What to run for a device program: the host program with the table's and
// the command line's arguments, else the first stand-in found on PATH, else
// nothing.
struct HostCommand {
  std::vector<std::string> argv;
  bool standIn = false;
};

std::optional<HostCommand> HostCommandOf(const DeviceProgram& program, const WCHAR* commandLine) {
  const std::filesystem::path path = detail::HostProgramPath(program.hostName, program.buildPath);
  if (access(path.c_str(), X_OK) == 0) {
    HostCommand command{{path.string()}};
    QStringList words = detail::FromWide(program.arguments).split(u' ', Qt::SkipEmptyParts);
    if (commandLine) words += detail::FromWide(commandLine).split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : words) command.argv.push_back(word.toStdString());
    return command;
  }
  for (const DesktopProgram& standIn : program.standIns) {
    const QString found = QStandardPaths::findExecutable(QString::fromUtf8(standIn.name));
    if (found.isEmpty()) continue;
    HostCommand command{{found.toStdString()}, true};
    if (*standIn.argument) command.argv.emplace_back(standIn.argument);
    return command;
  }
  return std::nullopt;
}

bool Reap(ProcessObject* p, bool block) {
  if (p->ended) return true;
  int status = 0;
  const pid_t r = waitpid(p->pid, &status, block ? 0 : WNOHANG);
  if (r == p->pid) {
    p->ended = true;
    p->exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  } else if (r < 0) {
    p->ended = true;  // not our child any more: nothing to wait for
  }
  return p->ended;
}

}  // namespace

BOOL CreateProcessW(const WCHAR* application, const WCHAR* commandLine, PROCESS_INFORMATION* info) {
  if (!application) return FALSE;
  const DeviceProgram* program = DeviceProgramOf(application);
  if (!program) return FALSE;
  std::optional<HostCommand> command = HostCommandOf(*program, commandLine);
  if (!command) return FALSE;

  std::vector<char*> argv;
  for (std::string& a : command->argv) argv.push_back(a.data());
  argv.push_back(nullptr);

  // A desktop program runs in a session of its own: it outlives this program
  // and does not share its terminal's signals.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (command->standIn) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (failed) return FALSE;
  auto* process = new ProcessObject{pid};
  if (info) {
    info->hProcess = process;
    info->dwProcessId = static_cast<DWORD>(pid);
  } else {
    CloseProcessHandle(process);
  }
  return TRUE;
}

DWORD WaitForSingleObject(HPROCESS process, DWORD timeoutMs) {
  if (!process) return WAIT_FAILED;
  if (timeoutMs == INFINITE) {
    Reap(process, true);
    return WAIT_OBJECT_0;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!Reap(process, false)) {
    if (std::chrono::steady_clock::now() >= deadline) return WAIT_TIMEOUT;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WAIT_OBJECT_0;
}

BOOL GetExitCodeProcess(HPROCESS process, DWORD* exitCode) {
  if (!process || !Reap(process, false)) return FALSE;
  if (exitCode) *exitCode = static_cast<DWORD>(process->exitCode);
  return TRUE;
}

BOOL CloseProcessHandle(HPROCESS process) {
  if (!process) return FALSE;
  if (!Reap(process, false)) {
    // Still running: a detached thread collects it when it ends, so it never
    // lingers as a zombie.
    std::thread([pid = process->pid] { waitpid(pid, nullptr, 0); }).detach();
  }
  delete process;
  return TRUE;
}

}  // namespace plat
