#pragma once
// The Java preference store, SharedPrefUtil: its ten static methods registered on a Prefs backend.

#include <memory>

#include "Java/Prefs.h"

namespace java {

// getInt/setInt, getFloat/setFloat, getString/setString, getBoolean/setBoolean and
// getSecureString/setSecureString (store key, key, value) with the signatures the library calls.
// The backend lives as long as the registration.
void installPrefStore(std::shared_ptr<Prefs> prefs);

} // namespace java
