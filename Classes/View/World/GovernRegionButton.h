#pragma once
// The pulsing button that marks a city's govern region (the world bar and the city popups
// place it).

#include "ui/Button.h"

namespace engine {
class Sprite;
}

class GovernRegionButton : public engine::ui::Button {
public:
    ENGINE_CREATE_FUNC(GovernRegionButton)
    bool init() override;
    engine::Sprite* getHalo() const { return m_halo; }

private:
    engine::Sprite* m_halo = nullptr;
};
