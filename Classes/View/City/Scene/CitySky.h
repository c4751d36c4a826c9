#pragma once
// What drifts over a city ground: eagles (one at a time, 15 to 45 s apart) and cloud shadows
// (a new one every 40 to 60 s from the left edge). Both leave once outside the sky region.

#include <vector>

#include "2d/Node.h"
#include "View/Widget/DecorRandom.h"

class SkyEagle;
class SkyWindShadow;

class CitySky : public engine::Node {
public:
    static constexpr int kEagleTag = 0;

    ENGINE_CREATE_FUNC(CitySky)
    ~CitySky() override;
    bool init() override;

    // The ground's visible rectangle (where the first shadows go) and the sky region.
    void prepareVisibleRegion(const engine::Rect& visible, const engine::Rect& sky);
    void update(float dt) override;

    float getNextMaxEagleVanishDuration();
    float getNextMaxWindVanishDuration();
    engine::Point getEagleAppearRandPos();
    engine::Point getWindAppearRandPos();

    const std::vector<SkyWindShadow*>& getShadows() const { return m_shadows; }
    float getEagleTimer() const { return m_eagleTimer; }
    float getEagleInterval() const { return m_eagleInterval; }
    float getWindTimer() const { return m_windTimer; }
    float getWindInterval() const { return m_windInterval; }
    const engine::Rect& getSkyRegion() const { return m_skyRegion; }

private:
    void updateEagle(float dt);
    void updateWind(float dt);
    SkyWindShadow* addShadow(const engine::Point& position);

    engine::Rect m_visibleRegion;
    engine::Rect m_skyRegion;
    float m_eagleTimer = 0.f;
    float m_eagleInterval = 0.f;
    float m_windTimer = 0.f;
    float m_windInterval = 0.f;
    std::vector<SkyWindShadow*> m_shadows; // children of the sky
    // Those that left, retained and sent again as new ones: the sky's comings and goings
    // allocate nothing once each kind has flown.
    SkyEagle* m_spareEagle = nullptr;
    std::vector<SkyWindShadow*> m_spareShadows;
    DecorRandom m_random;
};
