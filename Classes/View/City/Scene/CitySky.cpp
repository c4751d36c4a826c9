/*
 * Moves an eagle and cloud shadows across the sky region and sends new ones after random waits.
 * Each update first moves or retires what is aloft, then checks the timers. Sprites aloft belong
 * to the node tree, and m_shadows only points at them; a retired one is retained as a spare and
 * restarted for a later flight. The destructor releases the spares still held.
 */
#include "View/City/Scene/CitySky.h"

#include <algorithm>
#include <utility>

#include "View/City/Scene/SceneryRandom.h"
#include "View/City/Scene/SkyEagle.h"
#include "View/City/Scene/SkyWindShadow.h"

namespace {
// A sprite that left the sky, started afresh and handed over as create() would hand a new one;
// a new one when none is spare.
template <class Sprite>
Sprite* reuseOrCreate(Sprite* spare) {
    if (!spare) return Sprite::create();
    spare->restart();
    // Hands the spare's retained reference to the autorelease pool, so the caller must add the
    // sprite to a parent, just as with a new one.
    spare->autorelease();
    return spare;
}
} // namespace

CitySky::~CitySky() {
    if (m_spareEagle) m_spareEagle->release();
    for (SkyWindShadow* shadow : m_spareShadows) shadow->release();
}

bool CitySky::init() {
    if (!Node::init()) return false;
    m_visibleRegion = engine::Rect::ZERO;
    m_skyRegion = engine::Rect::ZERO;
    m_eagleTimer = 0.f;
    m_eagleInterval = getNextMaxEagleVanishDuration();
    m_windTimer = 0.f;
    m_windInterval = getNextMaxWindVanishDuration();
    scheduleUpdate();
    return true;
}

float CitySky::getNextMaxEagleVanishDuration() {
    return static_cast<float>(SceneryRandom::randomInt(15, 45));
}

float CitySky::getNextMaxWindVanishDuration() {
    return static_cast<float>(SceneryRandom::randomInt(40, 60));
}

// Picks one of the two edges that meet at the region's origin, then a point along it. With origin
// (-100, -50), size 1000 by 600 and a draw of 0.25, that is (150, -50) or (-100, 100).
engine::Point CitySky::getEagleAppearRandPos() {
    const engine::Point& origin = m_skyRegion.origin;
    if (SceneryRandom::randomInt(0, 1) == 1) {
        return origin + engine::Point(m_random.randomFloatBetween(0.f, 1.f) * m_skyRegion.size.width, 0.f);
    }
    return origin + engine::Point(0.f, m_random.randomFloatBetween(0.f, 1.f) * m_skyRegion.size.height);
}

engine::Point CitySky::getWindAppearRandPos() {
    return m_skyRegion.origin + engine::Point(0.f, m_random.randomFloatBetween(0.f, 1.f) * m_skyRegion.size.height);
}

// Starts with a few shadows already over the ground, so the sky is not empty until the first wind
// timer ends. One placed outside the sky region is retired at the next update.
void CitySky::prepareVisibleRegion(const engine::Rect& visible, const engine::Rect& sky) {
    m_visibleRegion = visible;
    m_skyRegion = sky;
    const int count = SceneryRandom::randomInt(2, 4);
    for (int i = 0; i < count; ++i) {
        const float x = visible.origin.x + m_random.randomFloatBetween(0.f, visible.size.width);
        const float y = visible.origin.y + m_random.randomFloatBetween(0.f, visible.size.height);
        addShadow(engine::Point(x, y));
    }
}

SkyWindShadow* CitySky::addShadow(const engine::Point& position) {
    SkyWindShadow* spare = nullptr;
    if (!m_spareShadows.empty()) {
        spare = m_spareShadows.back();
        m_spareShadows.pop_back();
    }
    SkyWindShadow* shadow = reuseOrCreate(spare);
    if (!shadow) return nullptr;
    // A reused shadow draws type and speed again, like a new one.
    shadow->randType();
    shadow->randSpeed();
    shadow->setPosition(position);
    addChild(shadow);
    m_shadows.push_back(shadow);
    return shadow;
}

void CitySky::update(float dt) {
    updateEagle(dt);
    updateWind(dt);
}

void CitySky::updateEagle(float dt) {
    if (auto* eagle = dynamic_cast<SkyEagle*>(getChildByTag(kEagleTag))) {
        if (m_skyRegion.containsPoint(eagle->getPosition())) {
            eagle->setPosition(eagle->getPosition() + eagle->getSpeed() * dt);
        } else {
            if (!m_spareEagle) {
                // Retained before the removal, which could otherwise destroy the eagle.
                eagle->retain();
                m_spareEagle = eagle;
            }
            eagle->removeFromParent();
        }
        // The timer rests while an eagle is aloft, so the wait counts from its departure.
        return;
    }
    m_eagleTimer += dt;
    if (m_eagleTimer < m_eagleInterval) return;
    // The member is emptied as the spare is taken, so the destructor cannot release a reference
    // already given away.
    if (SkyEagle* eagle = reuseOrCreate(std::exchange(m_spareEagle, nullptr))) {
        eagle->setPosition(getEagleAppearRandPos());
        addChild(eagle, 0, kEagleTag);
    }
    m_eagleTimer = 0.f;
    m_eagleInterval = getNextMaxEagleVanishDuration();
}

void CitySky::updateWind(float dt) {
    for (auto it = m_shadows.begin(); it != m_shadows.end();) {
        SkyWindShadow* shadow = *it;
        if (m_skyRegion.containsPoint(shadow->getPosition())) {
            shadow->setPosition(shadow->getPosition() + shadow->getSpeed() * dt);
            ++it;
        } else {
            shadow->retain();
            m_spareShadows.push_back(shadow);
            shadow->removeFromParent();
            // erase returns the next shadow, so none is skipped.
            it = m_shadows.erase(it);
        }
    }
    // Unlike the eagle's, this timer runs on while shadows are aloft, so several can drift at
    // once.
    m_windTimer += dt;
    if (m_windTimer < m_windInterval) return;
    addShadow(getWindAppearRandPos());
    m_windTimer = 0.f;
    m_windInterval = getNextMaxWindVanishDuration();
}
