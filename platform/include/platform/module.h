// Loadable modules (plug-in libraries) and their exports, by name or by
// ordinal.
//
// A module that offers ordinals exports, with a C name, a table
// `ModuleOrdinals` of { ordinal, exported C name } pairs ending with
// { 0, nullptr }; GetProcAddressW with an ordinal looks the name up there.
// A module may export `DllMain` (DllEntryProc): it is called with
// DLL_PROCESS_ATTACH once the module is loaded and with DLL_PROCESS_DETACH
// before it is unloaded, on the calling (user-interface) thread, so it may
// register window classes and build fonts.
#pragma once

#include "platform/types.h"

namespace plat {

struct ModuleObject;  // a loaded module; opaque
using HMODULE = ModuleObject*;
using FARPROC = void (*)();

struct ModuleOrdinal {
  WORD ordinal;
  const char* name;
};

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
using DllEntryProc = BOOL (*)(HMODULE module, DWORD reason, void* reserved);

// An ordinal passed where a name is expected, as the handheld does.
inline const WCHAR* MAKEINTRESOURCEW(WORD ordinal) {
  return reinterpret_cast<const WCHAR*>(static_cast<std::uintptr_t>(ordinal));
}

// Loads the library at a host path (UTF-16), or the system's own library
// named by a bare device name such as "aygshell.dll" (uimetrics.h). Null when
// it cannot be loaded (GetLastError: ERROR_MOD_NOT_FOUND) or its DllMain
// refuses the attach.
HMODULE LoadLibraryW(const WCHAR* hostPath);
// An export by name (a UTF-16 C name) or by ordinal (MAKEINTRESOURCEW);
// null when there is none.
FARPROC GetProcAddressW(HMODULE module, const WCHAR* nameOrOrdinal);
// Calls DllMain with DLL_PROCESS_DETACH and unloads the library.
BOOL FreeLibrary(HMODULE module);

}  // namespace plat
