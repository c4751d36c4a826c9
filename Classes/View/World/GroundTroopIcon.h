#pragma once
// The walking figure of a march: the troop kind's figure facing one of eight directions (five
// drawn, three mirrored), at the troop's place along its path.

#include "Model/MemTroop.h"
#include "sprites/Sprite.h"

namespace engine {
class Animation;
}

class GroundTroopIcon : public engine::Sprite {
public:
    static constexpr int kFrameCount = 6;
    static constexpr float kFrameDelay = 0.15f;

    // The figure drawn for a march direction and troop task.
    struct Facing {
        int family = 0;    // 0 dispatch, 1 scout, 2 attack
        int direction = 0; // 0 west, 1 north-west, 2 north, 3 south-west, 4 south
        bool flip = false;
        float scale = 1.f;
        engine::Point anchor;
        int tag = 0;
    };
    static Facing facingFor(float angle, int task);
    static const char* const* framesOf(int family, int direction);

    // Null when the figure's frames are missing.
    static GroundTroopIcon* create();
    bool init() override;

    void prepareShow(const engine::Point& from, const engine::Point& to, const MemTroopInWorld* troop);
    void updatePerFrame(float) { setCorresPosition(); }
    void setCorresPosition();
    // The endless figure animation for the march, with its flip, scale, anchor and tag.
    engine::Animation* createTroopAnimation(bool& flip, float& scale, engine::Point& anchor, int& tag);

    engine::Sprite* getFigure() const { return m_figure; }
    const MemTroopInWorld& getTroop() const { return m_troop; }

private:
    engine::Point m_from;
    engine::Point m_to;
    MemTroopInWorld m_troop;
    engine::Sprite* m_figure = nullptr;
};
