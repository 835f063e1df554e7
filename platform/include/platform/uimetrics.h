// The shell's user-interface metrics. The shell library "aygshell.dll" offers
// SHGetUIMetrics, which programs look up by name (LoadLibraryW +
// GetProcAddressW) as not every system has it; a change of the metrics is
// broadcast as the registered message "SH_UIMETRIC_CHANGE".
#pragma once

#include "platform/types.h"

namespace plat {

// What SHGetUIMetrics is asked for.
enum SHUIMETRIC : int {
  SHUIM_INVALID = 0,
  SHUIM_FONTSIZE_POINT = 1,       // DWORD: the text size, in hundredths of a point
  SHUIM_FONTSIZE_PIXEL = 2,       // DWORD: the text size, in screen pixels
  SHUIM_FONTSIZE_PERCENTAGE = 3,  // DWORD: the text size, in percent of the standard size
};

// The name under which the shell library exports it, and its type.
constexpr WCHAR kShellLibrary[] = u"aygshell.dll";
using SHGetUIMetricsProc = HRESULT (*)(SHUIMETRIC metric, void* buffer, DWORD bufferSize,
                                       DWORD* required);

}  // namespace plat
