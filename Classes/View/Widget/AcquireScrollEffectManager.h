#pragma once
// Where features announce a gain for a rising gain text. The rising text is not drawn: the
// calls are accepted and change nothing.

#include <string>

#include "Base/Singleton.h"

class AcquireScrollEffectManager {
    VARNHELM_DECLARE_SINGLETON(AcquireScrollEffectManager)

public:
    void addScrollElement(const std::string& text, int amount);
    void addScrollElement(int resourceType, int amount);

    // Takes the gains the goods toasts announce.
    static void installAsGainEffect();

private:
    AcquireScrollEffectManager() = default;
};
