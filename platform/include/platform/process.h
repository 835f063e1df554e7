// Starting the device's programs.
//
// Device programs are executables named by device paths; the platform maps
// the ones this system knows to the host programs that stand for them:
//   "<folder>\LichToravan.exe"  the main program LichToravan
//   "\Windows\Clock.exe"        the main program's clock synchronisation
//                               (LichToravan --open clock)
//   "\Windows\wceload.exe"      the Today theme installer (toravan-theme-install)
// The command line is split at spaces and handed on as arguments. Any other
// program cannot be started (ERROR_FILE_NOT_FOUND). Started programs inherit
// the environment (the device folder, a faked clock).
// When the main program is not installed, "\Windows\Clock.exe" starts the
// desktop's own date-and-time settings instead, the first one found on PATH
// (e.g. "gnome-control-center datetime", "systemsettings kcm_clock",
// "xfce4-datetime-settings"), in a session of its own; with none of them it
// cannot be started either.
#pragma once

#include "platform/types.h"

namespace plat {

struct ProcessObject;  // a started process; opaque
using HPROCESS = ProcessObject*;

struct PROCESS_INFORMATION {
  HPROCESS hProcess = nullptr;
  DWORD dwProcessId = 0;
};

// Starts `application` (a device path) with `commandLine` (may be null).
// TRUE with *info filled (close info->hProcess with CloseProcessHandle) when
// it started; FALSE when the program is unknown or cannot be started.
BOOL CreateProcessW(const WCHAR* application, const WCHAR* commandLine, PROCESS_INFORMATION* info);

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD INFINITE = 0xFFFFFFFFu;
// Waits until the process has ended, at most timeoutMs.
DWORD WaitForSingleObject(HPROCESS process, DWORD timeoutMs);
// The exit code of an ended process; FALSE while it runs.
BOOL GetExitCodeProcess(HPROCESS process, DWORD* exitCode);
// Forgets the handle; a process still running is left to run.
BOOL CloseProcessHandle(HPROCESS process);

}  // namespace plat
