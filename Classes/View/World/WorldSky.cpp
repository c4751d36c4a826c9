/*
 * Keeps a changing handful of winds drifting around the visible part of the world. Preparing the
 * region fills the sky and enables the frame update, which moves the winds, drops those far off
 * and tops up their number at random intervals. Later changes of the region shift, rescale and
 * fade the existing winds. The list holds plain pointers to child nodes, so a wind must leave the
 * list together with the node tree.
 */
#include "View/World/WorldSky.h"

#include <algorithm>
#include <cmath>

#include "View/World/SkyWind.h"
#include "actions/ActionInterval.h"

namespace {

// Stands in for a wind's size while a place is sought, as the wind is created only afterwards.
const engine::Size kWindBox(300, 150);
constexpr float kSpacingFactor = 1.5f;

float meanScale(float x, float y) { return (x + y) / 2.f; }

float diagonal(const engine::Size& size) { return std::hypot(size.width, size.height); }

} // namespace

bool WorldSky::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

// The square root makes winds grow more slowly than the map: scale 0.25 gives 1, and scale 1 gives
// 2.
engine::Point WorldSky::windScale(float scaleX, float scaleY) {
    return engine::Point(2.f * std::sqrt(scaleX), 2.f * std::sqrt(scaleY));
}

int WorldSky::getRandWindCount() { return DecorRandom::randomIntBetween(4, 10); }

float WorldSky::getRandNextCheckWindAppearDuration() {
    // Milliseconds, compared with m_elapsed, which update counts in the same unit.
    return static_cast<float>(DecorRandom::randomIntBetween(2000, 4000));
}

void WorldSky::prepareVisibleRegion(const engine::Point& centre, const engine::Size& size, float scaleX, float scaleY) {
    m_centre = centre;
    m_size = size;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_prepared = true;
    removeWindsToDelete();
    fillWinds(true);
    m_elapsed = 0.f;
    m_nextCheck = getRandNextCheckWindAppearDuration();
}

void WorldSky::updateVisibleRegion(const engine::Point& centre, const engine::Size& size, float scaleX, float scaleY) {
    // Winds shift by half the view's movement, the other way: a centre going from x 100 to 140
    // moves each by -20. This and the old scale are read before the members are overwritten below.
    const engine::Point lag = (m_centre - centre) * 0.5f;
    const float before = meanScale(m_scaleX, m_scaleY);
    const float after = meanScale(scaleX, scaleY);
    // True only on the call that crosses the threshold, so a fade is not restarted by each further
    // change.
    const bool dims = before < kDimScale && after >= kDimScale;
    const bool brightens = before >= kDimScale && after < kDimScale;
    const engine::Point scale = windScale(scaleX, scaleY);
    for (SkyWind* wind : m_winds) {
        wind->setPosition(wind->getPosition() + lag);
        wind->setScale(scale.x, scale.y);
        if (dims || brightens) {
            // A fade still running (the first fade in, or the other way) would undo this one.
            wind->stopAllActions();
            wind->runAction(engine::FadeTo::create(kDimSeconds, dims ? kDimOpacity : 255));
        }
    }
    m_centre = centre;
    m_size = size;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

void WorldSky::update(float dt) {
    if (!m_prepared) return;
    for (SkyWind* wind : m_winds) wind->setPosition(wind->getPosition() + wind->getSpeed() * dt);
    removeWindsToDelete();
    m_elapsed += dt * 1000.f;
    if (m_elapsed < m_nextCheck) return;
    fillWinds(false);
    m_elapsed = 0.f;
    m_nextCheck = getRandNextCheckWindAppearDuration();
}

// The random count is a total to reach, not a number to add: with 6 winds present, a draw of 4
// adds none.
void WorldSky::fillWinds(bool initial) {
    const std::size_t count = static_cast<std::size_t>(std::max(0, getRandWindCount()));
    while (m_winds.size() < count) {
        const std::size_t before = m_winds.size();
        generateWind(initial);
        // A wind that could not be created leaves the list unchanged, and without this return the
        // loop would never end.
        if (m_winds.size() == before) return;
    }
}

void WorldSky::removeWindsToDelete() {
    auto keep =
        std::stable_partition(m_winds.begin(), m_winds.end(), [this](SkyWind* w) { return !isWindNeedDelete(w); });
    // The nodes are detached while the list still holds them; the erase then drops the pointers
    // before anything can use them again.
    for (auto it = keep; it != m_winds.end(); ++it) (*it)->removeFromParent();
    m_winds.erase(keep, m_winds.end());
}

bool WorldSky::isRectVisible(const engine::Rect& rect) const {
    const engine::Rect region(m_centre.x - m_size.width / 2, m_centre.y - m_size.height / 2, m_size.width,
                              m_size.height);
    return region.intersectsRect(rect);
}

bool WorldSky::isWindNeedDelete(const SkyWind* wind) const {
    const engine::Size content = wind->getContentSize();
    const engine::Point anchor = wind->getAnchorPoint();
    const engine::Rect box(wind->getPosition().x - anchor.x * content.width,
                           wind->getPosition().y - anchor.y * content.height, content.width, content.height);
    // Four times the view in each direction: a view 600 wide centred on 0 keeps winds between
    // -1200 and 1200. New winds are placed within the same span, so they are not removed at once.
    const engine::Rect around(m_centre.x - 2 * m_size.width, m_centre.y - 2 * m_size.height, 4 * m_size.width,
                              4 * m_size.height);
    return !around.intersectsRect(box);
}

void WorldSky::generateWind(bool initial) {
    const float w = m_size.width, h = m_size.height;
    engine::Point candidate;
    int counted = 0, redraws = 0;
    while (true) {
        candidate = m_centre + engine::Point(m_random.randomFloatBetween(-2 * w, 2 * w),
                                             m_random.randomFloatBetween(-2 * h, 2 * h));
        const engine::Rect box(candidate.x - kWindBox.width / 2, candidate.y - kWindBox.height / 2, kWindBox.width,
                               kWindBox.height);
        // Outside the first fill, a place in view is drawn again so that winds do not pop up
        // before the player. After kVisibleRedraws such draws in a row one is considered anyway,
        // which keeps the loop finite.
        if (!initial && isRectVisible(box) && redraws < kVisibleRedraws) {
            ++redraws;
            continue;
        }
        redraws = 0;
        ++counted;
        const bool apart = std::all_of(m_winds.begin(), m_winds.end(), [&](const SkyWind* wind) {
            // A wind of 300 by 150 has a diagonal of about 335, so a new one must be more than
            // about 503 away.
            return candidate.getDistance(wind->getPosition()) > kSpacingFactor * diagonal(wind->getContentSize());
        });
        // When the candidates run out, the last one is taken even if it is too close.
        if (apart || counted >= kCountedCandidates) break;
    }
    SkyWind* wind = SkyWind::create();
    if (!wind) return;
    addChild(wind);
    m_winds.push_back(wind);
    wind->randType();
    wind->randSpeed();
    wind->setPosition(candidate);
    const engine::Point scale = windScale(m_scaleX, m_scaleY);
    wind->setScale(scale.x, scale.y);
}
