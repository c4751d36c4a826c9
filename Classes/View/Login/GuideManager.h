#pragma once
// The tutorial: its guide layers and named signals.

#include "Core/Singleton.h"

#include <string>

class GuideManager {
    VARNHELM_DECLARE_SINGLETON(GuideManager)

public:
    virtual ~GuideManager() = default;
    virtual bool init();
    // True while a tutorial guide layer is attached.
    bool isGuideState() const { return m_guideState; }
    void setGuideState(bool on) { m_guideState = on; }
    // The one entry for every guide signal the game sends.
    void triggerSignal(const std::string& name);
    // Starts the guide of the type when its rules allow it.
    void showGuideType(int guideType);

private:
    GuideManager() = default;

    bool m_guideState = false;
};
