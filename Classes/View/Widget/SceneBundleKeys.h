#pragma once
// Keys of a sub-scene's bundle that code outside the sub-scene's own feature fills in.

namespace SceneBundleKeys {

// A bool for the logon scene: the login was refused for maintenance.
inline constexpr const char* kLogonMaintenance = "maintenance";

} // namespace SceneBundleKeys
