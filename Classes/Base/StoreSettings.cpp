/*
 * Returns the build's store key, or the literal below when none is defined.
 */
#include "Base/StoreSettings.h"

#ifndef VARNHELM_PREF_STORE_KEY
#define VARNHELM_PREF_STORE_KEY "vh0store0key0default00"
#endif

namespace settings {

std::string defaultPrefStoreKey() {
    return VARNHELM_PREF_STORE_KEY;
}

} // namespace settings
