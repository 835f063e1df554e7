// The connection manager: the network destinations of the device, and
// connections to them whose progress is reported to a window.
//
// On the desktop the destinations are "Internet" (reached through the default
// route) followed by each network interface of the machine that is up and
// running, loopback left out. A request never blocks: it reports
// CONNMGR_STATUS_WAITCONNECTION and then CONNMGR_STATUS_CONNECTED, or
// CONNMGR_STATUS_CONNECTIONFAILED / CONNMGR_STATUS_NOPATHTODESTINATION, each
// as the request's message (wParam = status, lParam = the request's lParam)
// from the event loop, for as long as the connection is held.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace plat {


// A 16-byte identifier.
struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};
  friend bool operator==(const GUID&, const GUID&) = default;
};

// One destination as ConnMgrEnumDestinations describes it.
constexpr int CONNMGR_MAX_DESC = 128;
struct CONNMGR_DESTINATION_INFO {
  GUID guid;
  WCHAR szDescription[CONNMGR_MAX_DESC] = {};  // zero-terminated, at most 127 units
};

// Fills `info` with destination `index` (0, 1, 2, ...); E_FAIL past the last.
HRESULT ConnMgrEnumDestinations(int index, CONNMGR_DESTINATION_INFO* info);

// A connection request.
constexpr DWORD CONNMGR_PARAM_GUIDDESTNET = 0x1;  // only the destination is given
constexpr DWORD CONNMGR_PRIORITY_USERINTERACTIVE = 0x2000;
struct CONNMGR_CONNECTIONINFO {
  DWORD cbSize = sizeof(CONNMGR_CONNECTIONINFO);
  DWORD dwParams = 0;
  DWORD dwFlags = 0;
  DWORD dwPriority = 0;
  BOOL bExclusive = FALSE;
  BOOL bDisabled = FALSE;
  GUID guidDestNet;
  HWND hWnd = 0;     // told of the progress
  UINT uMsg = 0;     // with this message
  LPARAM lParam = 0;
};

// A held connection; 0 is none.
using HCONNECTION = std::uintptr_t;

// Statuses (wParam of the request's message).
constexpr WPARAM CONNMGR_STATUS_UNKNOWN = 0x00;
constexpr WPARAM CONNMGR_STATUS_CONNECTED = 0x10;
constexpr WPARAM CONNMGR_STATUS_DISCONNECTED = 0x20;
constexpr WPARAM CONNMGR_STATUS_CONNECTIONFAILED = 0x21;
constexpr WPARAM CONNMGR_STATUS_CONNECTIONCANCELED = 0x22;
constexpr WPARAM CONNMGR_STATUS_NOPATHTODESTINATION = 0x24;
constexpr WPARAM CONNMGR_STATUS_WAITINGCONNECTION = 0x40;
constexpr WPARAM CONNMGR_STATUS_WAITINGDISCONNECTION = 0x80;
constexpr WPARAM CONNMGR_STATUS_WAITINGCONNECTIONABORT = 0x81;

// Starts a connection to info->guidDestNet and returns its handle in
// *connection at once; the statuses follow through info->uMsg to info->hWnd.
// E_INVALIDARG for a missing argument, a wrong cbSize or no window. A
// destination that is gone reports CONNMGR_STATUS_CONNECTIONFAILED.
HRESULT ConnMgrEstablishConnection(const CONNMGR_CONNECTIONINFO* info, HCONNECTION* connection);

// Releases a held connection (no status is reported for it any more).
// `cacheSeconds` is accepted; nothing is kept open. E_INVALIDARG for a handle
// that is not held.
HRESULT ConnMgrReleaseConnection(HCONNECTION connection, LONG cacheSeconds);

}  // namespace plat
