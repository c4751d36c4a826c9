#pragma once
// The cloud shadows over the world map, in mother-node units: kept between a drawn count and
// more around the part in view, drifting right, lagging half behind the ground's moves and
// dimmed while the map is zoomed in.

#include <vector>

#include "2d/Node.h"
#include "View/Widget/DecorRandom.h"

class SkyWind;

class WorldSky : public engine::Node {
public:
    static constexpr float kDimScale = 1.15f;
    static constexpr int kDimOpacity = 128;
    static constexpr float kDimSeconds = 0.1f;
    static constexpr int kCountedCandidates = 12;
    // Past this many candidates in view in a row the next is counted anyway, so a region too
    // small to leave room outside it cannot hold the frame.
    static constexpr int kVisibleRedraws = 64;

    ENGINE_CREATE_FUNC(WorldSky)
    bool init() override;
    void update(float dt) override;

    void prepareVisibleRegion(const engine::Point& centre, const engine::Size& size, float scaleX, float scaleY);
    void updateVisibleRegion(const engine::Point& centre, const engine::Size& size, float scaleX, float scaleY);
    void generateWind(bool initial);
    // Its box no longer meets the region enlarged four times around its centre.
    bool isWindNeedDelete(const SkyWind* wind) const;
    bool isRectVisible(const engine::Rect& rect) const;
    virtual int getRandWindCount();
    // Milliseconds.
    virtual float getRandNextCheckWindAppearDuration();

    const std::vector<SkyWind*>& getWinds() const { return m_winds; }
    const engine::Point& getCentre() const { return m_centre; }
    const engine::Size& getSize() const { return m_size; }
    float getElapsedMillis() const { return m_elapsed; }
    float getNextCheckMillis() const { return m_nextCheck; }

private:
    void removeWindsToDelete();
    void fillWinds(bool initial);
    static engine::Point windScale(float scaleX, float scaleY);

    engine::Point m_centre;
    engine::Size m_size;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    std::vector<SkyWind*> m_winds; // children of the sky
    float m_elapsed = 0.f;
    float m_nextCheck = 0.f;
    bool m_prepared = false;
    DecorRandom m_random;
};
