/*
 * Builds a button with a halo that pulses for as long as the button lives.
 */
#include "View/World/GovernRegionButton.h"

#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "sprites/Sprite.h"

namespace {
constexpr const char* kIcon = "TarnholtUI/world_ui/world_ui_city_govern_region_icon.png";
constexpr const char* kHalo = "TarnholtUI/world_ui/world_ui_city_govern_region_halo.png";
const engine::Point kHaloPlace(40, 20);
} // namespace

bool GovernRegionButton::init() {
    if (!Button::init()) return false;
    loadTextureNormal(kIcon);
    m_halo = engine::Sprite::create(kHalo);
    // The halo is only decoration, so the button still works without it.
    if (!m_halo) return true;
    const engine::Size size = getSize();
    // Shifts the place from the corner to the centre: for a 100 by 60 button, (40, 20) becomes
    // (-10, -10).
    m_halo->setPosition(kHaloPlace - engine::Point(size.width / 2, size.height / 2));
    addNode(m_halo, -1000);
    // One round takes 0.5 seconds: back to 0.7, 0.33 growing and fading, 0.17 waiting.
    m_halo->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.f, 0.7f),
        engine::Spawn::create(engine::ScaleTo::create(0.33f, 1.3f), engine::FadeOut::create(0.33f)),
        engine::DelayTime::create(0.17f))));
    return true;
}
