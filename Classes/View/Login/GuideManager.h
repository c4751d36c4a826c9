#pragma once
// The tutorial: its guide layers and named signals.

#include "Core/Singleton.h"

class GuideManager {
    VARNHELM_DECLARE_SINGLETON(GuideManager)

public:
    virtual ~GuideManager() = default;
    virtual bool init();
    // True while a tutorial guide layer is attached.
    bool isGuideState() const { return m_guideState; }
    void setGuideState(bool on) { m_guideState = on; }

private:
    GuideManager() = default;

    bool m_guideState = false;
};
