#pragma once
// Where features announce a gain for a rising gain text. The rising text is not drawn: the
// calls are accepted and only the last ones are kept, so that what a screen announces can be read.

#include <deque>
#include <string>

#include "Base/Singleton.h"

class AcquireScrollEffectManager {
    VARNHELM_DECLARE_SINGLETON(AcquireScrollEffectManager)

public:
    void addScrollElement(const std::string& text, int amount);
    void addScrollElement(int resourceType, int amount);

    static constexpr std::size_t kKeptElements = 64;
    // One announced gain: a named one has resource type -1.
    struct Element {
        std::string name;
        int resourceType = -1;
        int amount = 0;
    };
    // The last kKeptElements calls, oldest first.
    const std::deque<Element>& getRecentElements() const { return m_recent; }

    // Takes the gains the goods toasts announce.
    static void installAsGainEffect();

private:
    AcquireScrollEffectManager() = default;
    void keep(Element element);

    std::deque<Element> m_recent;
};
