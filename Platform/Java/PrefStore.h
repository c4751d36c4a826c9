#pragma once
// The Java preference store, SharedPrefUtil: its ten static methods registered on a Prefs backend.

#include <memory>

#include "Java/Prefs.h"

namespace java {

// getInt/setInt, getFloat/setFloat, getString/setString, getBoolean/setBoolean and
// getSecureString/setSecureString (store key, key, value) with the signatures the library calls.
// The backend lives as long as the registration.
void installPrefStore(std::shared_ptr<Prefs> prefs);

// What the Java class's change listener does: tells the library, through its native callback,
// that an entry changed or the store was replaced, so values it keeps are read afresh.
void notifyPreferencesChanged();

} // namespace java
