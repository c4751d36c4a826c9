#pragma once
// The dashed line of a march on the world map: segments 33 pixels apart drifting from the start
// to the target (recycled from the end to the front), and a halo at the troop's place.

#include <deque>

#include "Model/MemTroop.h"
#include "Util/WorldIds.h"
#include "sprites/Sprite.h"

class GroundTroopPath : public engine::Sprite {
public:
    static constexpr float kSegmentSpeed = 20.f;
    static constexpr float kSegmentSpacing = 33.f;
    static constexpr float kFirstSegmentX = 25.f;
    // The segments of the longest march the map holds; no path has more.
    static constexpr int kMostSegments = static_cast<int>(WorldIds::kLongestMotherDistance / kSegmentSpacing);

    // floor(length / 33) within 0..kMostSegments (0 for a length that is no number).
    static int segmentsFor(float length);

    // Null when the path frames are missing.
    static GroundTroopPath* create();
    bool init() override;

    void prepareShow(const engine::Point& from, const engine::Point& to, const MemTroopInWorld* troop);
    void updatePerFrame(float dt);
    // Kept within 0..kMostSegments.
    void resizePathSegs(int count);
    void moveSegs(float dt);
    void moveOutboundLastSegToFirst(float length);
    void updateSegsOpacity();
    void setCorresColor();
    void setCorresPosition();

    float getLength() const;
    const std::deque<engine::Sprite*>& getSegments() const { return m_segments; }
    engine::Sprite* getHalo() const { return m_halo; }
    engine::Sprite* getSegmentContainer() const { return m_container; }
    const MemTroopInWorld& getTroop() const { return m_troop; }
    // The player's own troop, or one coming against the player's cities.
    bool isOwnTroop() const;
    bool isHostileTroop() const;

private:
    engine::Point m_from;
    engine::Point m_to;
    MemTroopInWorld m_troop;
    engine::Sprite* m_container = nullptr;
    engine::Sprite* m_halo = nullptr;
    std::deque<engine::Sprite*> m_segments;
};
