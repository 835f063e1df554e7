// Error codes of the device platform layer and the calling thread's last
// error. 0 is success; the other numbers follow the handheld's system so that
// code and messages that print them stay familiar.
#pragma once

#include "platform/types.h"

namespace plat {

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;   // no such file, registry key or value
constexpr LONG ERROR_PATH_NOT_FOUND = 3;   // the folder of the path is missing
constexpr LONG ERROR_ACCESS_DENIED = 5;    // the host refused the operation
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;     // a write or its commit failed
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_DISK_FULL = 112;
constexpr LONG ERROR_INVALID_NAME = 123;   // a device path that would leave the device folder
constexpr LONG ERROR_MOD_NOT_FOUND = 126;  // a library that cannot be loaded
constexpr LONG ERROR_ALREADY_EXISTS = 183;
constexpr LONG ERROR_MORE_DATA = 234;      // the caller's buffer is too small
constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;

// The last error set by a failing file or library call on this thread (as the
// handheld's GetLastError). Registry calls return their error instead.
DWORD GetLastError();
void SetLastError(DWORD error);

}  // namespace plat
