#pragma once
// The enemy alert button of the city top bar: a 90 x 90 panel whose glow tells of incoming enemies
// or a war. Its skeletal button and list come with the world feature.

#include "ui/Layout.h"

class EnemyInfoEntryPanel : public engine::ui::Layout {
public:
    static constexpr float kSize = 90.f;

    ENGINE_CREATE_FUNC(EnemyInfoEntryPanel)
    bool init() override;
    // The glow from the store's incoming-enemy count and war flag.
    void prepareShow();
    bool isGlowing() const { return m_glowing; }

private:
    bool m_glowing = false;
};
