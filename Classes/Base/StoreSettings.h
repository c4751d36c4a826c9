#pragma once
// Build settings of the preference store, kept in one place.

#include <string>

namespace settings {

// The store key under which the Java side keeps the protected entries: 22 lower-case letters
// and digits, the same in every release (entries written under one key cannot be read under
// another). Builds may override it with VARNHELM_PREF_STORE_KEY.
std::string defaultPrefStoreKey();

} // namespace settings
