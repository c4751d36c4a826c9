/*
 * Reads the reload flag and sets it back to true in one call.
 */
#include "Service/GameServices.h"

VARNHELM_DEFINE_SINGLETON(GameServices)

bool GameServices::getAndSetReleadWhenResumeNextTimeToTrue()
{
    const bool reload = m_reloadWhenResume;
    m_reloadWhenResume = true;
    return reload;
}
