// Plug-in libraries loaded with dlopen; ordinals are looked up in the
// library's own table of exported names. A bare system library name
// ("aygshell.dll") gives the platform's own library of that name.
#include "platform/module.h"

#include <dlfcn.h>

#include <string>

#include "name_key.h"
#include "platform/errors.h"
#include "system_modules.h"

namespace plat {

struct ModuleObject {
  void* library = nullptr;                             // a loaded plug-in
  const detail::SystemExport* systemExports = nullptr;  // or a system library
};

namespace {

std::string Utf8Of(const WCHAR* text) { return detail::FromWide(text).toStdString(); }

DllEntryProc EntryOf(HMODULE module) {
  if (!module->library) return nullptr;
  return reinterpret_cast<DllEntryProc>(dlsym(module->library, "DllMain"));
}

FARPROC SystemExportOf(HMODULE module, const std::string& name) {
  for (const detail::SystemExport* e = module->systemExports; e->name; ++e)
    if (name == e->name) return e->function;
  return nullptr;
}

}  // namespace

HMODULE LoadLibraryW(const WCHAR* hostPath) {
  if (!hostPath || !*hostPath) return nullptr;
  if (const detail::SystemExport* exports = detail::SystemModuleExports(hostPath))
    return new ModuleObject{nullptr, exports};
  void* library = dlopen(Utf8Of(hostPath).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // The loader keeps its error text for this thread until it is read (and
    // read past); the caller learns the failure from GetLastError instead.
    while (dlerror() != nullptr) {
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  auto* module = new ModuleObject{library};
  if (DllEntryProc entry = EntryOf(module); entry && !entry(module, DLL_PROCESS_ATTACH, nullptr)) {
    dlclose(library);
    delete module;
    return nullptr;
  }
  return module;
}

FARPROC GetProcAddressW(HMODULE module, const WCHAR* nameOrOrdinal) {
  if (!module || !nameOrOrdinal) return nullptr;
  const auto value = reinterpret_cast<std::uintptr_t>(nameOrOrdinal);
  if (module->systemExports)
    return value <= 0xFFFF ? nullptr : SystemExportOf(module, Utf8Of(nameOrOrdinal));
  std::string name;
  if (value <= 0xFFFF) {
    const auto* table =
        reinterpret_cast<const ModuleOrdinal*>(dlsym(module->library, "ModuleOrdinals"));
    for (; table && table->name; ++table) {
      if (table->ordinal == value) {
        name = table->name;
        break;
      }
    }
    if (name.empty()) return nullptr;
  } else {
    name = Utf8Of(nameOrOrdinal);
  }
  return reinterpret_cast<FARPROC>(dlsym(module->library, name.c_str()));
}

BOOL FreeLibrary(HMODULE module) {
  if (!module) return FALSE;
  if (DllEntryProc entry = EntryOf(module)) entry(module, DLL_PROCESS_DETACH, nullptr);
  const bool closed = !module->library || dlclose(module->library) == 0;
  delete module;
  return closed ? TRUE : FALSE;
}

}  // namespace plat
