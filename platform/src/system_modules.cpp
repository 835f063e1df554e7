// The system libraries: the shell's "aygshell.dll" with SHGetUIMetrics.
#include "system_modules.h"

#include <QString>

#include "name_key.h"
#include "platform/uimetrics.h"
#include "screen_pixels.h"

namespace plat::detail {
namespace {

// The text size is the system font's: 12/96 inch, which is 9 points, the
// standard size (100 %), and as many pixels as that makes at the screen's
// density.
HRESULT ShellGetUIMetrics(SHUIMETRIC metric, void* buffer, DWORD bufferSize, DWORD* required) {
  if (metric < SHUIM_FONTSIZE_POINT || metric > SHUIM_FONTSIZE_PERCENTAGE) return E_INVALIDARG;
  if (required) *required = sizeof(DWORD);
  if (!buffer || bufferSize < sizeof(DWORD)) return E_NOT_SUFFICIENT_BUFFER;
  DWORD value = 100;
  if (metric == SHUIM_FONTSIZE_POINT) value = kSystemFontUnits * 72 * 100 / 96;
  if (metric == SHUIM_FONTSIZE_PIXEL) value = static_cast<DWORD>(ScreenPixels(kSystemFontUnits));
  *static_cast<DWORD*>(buffer) = value;
  return S_OK;
}

const SystemExport kShellExports[] = {
    {"SHGetUIMetrics", reinterpret_cast<FARPROC>(&ShellGetUIMetrics)},
    {nullptr, nullptr},
};

}  // namespace

const SystemExport* SystemModuleExports(const WCHAR* name) {
  if (!name) return nullptr;
  if (FromWide(name).compare(QString::fromUtf16(kShellLibrary), Qt::CaseInsensitive) == 0)
    return kShellExports;
  return nullptr;
}

}  // namespace plat::detail
