// The system's own libraries, which programs load by their bare device name
// ("aygshell.dll") to look up functions not every system offers. They are
// part of this platform: LoadLibraryW finds them here, not on the disk.
#pragma once

#include "platform/module.h"

namespace plat::detail {

struct SystemExport {
  const char* name;
  FARPROC function;
};

// The exports of the system library named `name` (matched without regard to
// case), ending with { nullptr, nullptr }; null for a name that is none.
const SystemExport* SystemModuleExports(const WCHAR* name);

}  // namespace plat::detail
