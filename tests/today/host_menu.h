// The host window's menu soft key, driven as a user drives it.
#pragma once

namespace hosttest {

// Opens the host's menu soft key; returns whether the entry with that text
// was checked, and chooses it when `choose` is set. A missing entry fails the
// running test.
bool HostMenuEntryChecked(const char16_t* text, bool choose);

}  // namespace hosttest
