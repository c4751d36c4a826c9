#pragma once
// The state badge of one of the player's fields: gathering, in battle or guarded, on an
// invisible holder; the gather badge swings while the field is gathered.

#include <memory>

#include "Model/MemWorld.h"
#include "sprites/Sprite.h"

class WildStateLabel : public engine::Sprite {
public:
    static constexpr int kGatherActionTag = 0;

    ENGINE_CREATE_FUNC(WildStateLabel)
    bool init() override;

    void prepareShow(const MemFieldState* state);
    const MemFieldState* getFieldState() const { return m_state.get(); }
    // Gathering wins over battle, battle over guards; null for none.
    const char* getBadgeStateFrame() const;
    void runGatherAction();
    void stopGatherAction();
    engine::Sprite* getBadge() const { return m_badge; }

private:
    engine::Point badgeHome() const;

    std::unique_ptr<MemFieldState> m_state;
    engine::Sprite* m_badge = nullptr;
};
