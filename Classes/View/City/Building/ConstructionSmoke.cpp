/*
 * Emits short-lived smoke sprites on a timer while the node is scheduled. Vertices are added
 * first, which fills the triangle areas and their total; start() then draws the first delay, and
 * update() makes a puff each time the delay has run out. The total area sets the pace, and the
 * single areas decide which triangle a puff falls in. Every puff removes itself when its animation
 * is over.
 */
#include "View/City/Building/ConstructionSmoke.h"

#include <cmath>

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Macros.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "View/Widget/DecorRandom.h"
#include "View/City/Building/FrameAnimation.h"

namespace {
constexpr int kSmokeFrames = 9;
constexpr engine::GLubyte kPuffOpacity = 204;

float distance(const engine::Point& a, const engine::Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Heron's formula; a degenerate triangle gives 0, never NaN.
float heronArea(const engine::Point& a, const engine::Point& b, const engine::Point& c) {
    const float ab = distance(a, b);
    const float bc = distance(b, c);
    const float ca = distance(c, a);
    // Half the perimeter: sides 3, 4 and 5 give s = 6, a product of 6 * 3 * 2 * 1 = 36 and an area
    // of 6. For points on one line, rounding can push the product slightly below zero.
    const float s = (ab + bc + ca) / 2.f;
    const float product = s * (s - ab) * (s - bc) * (s - ca);
    return product > 0.f ? std::sqrt(product) : 0.f;
}
} // namespace

DecorRandom& ConstructionSmoke::randomSource() {
    static DecorRandom source;
    return source;
}

ConstructionSmoke* ConstructionSmoke::create() {
    return engine::createAutoreleased<ConstructionSmoke>();
}

bool ConstructionSmoke::init() {
    return initWithFile(kTextureFile, kCapacity);
}

// Area i belongs to vertices i, i + 1 and i + 2, so n vertices give n - 2 areas.
// getRandomStartVertex() relies on this to return a triangle index that is also a vertex index.
void ConstructionSmoke::addSpawnPolygonVertex(const engine::Point& point) {
    m_spawnVertices.push_back(point);
    const std::size_t n = m_spawnVertices.size();
    if (n < 3) return;
    const float area = heronArea(m_spawnVertices[n - 3], m_spawnVertices[n - 2], m_spawnVertices[n - 1]);
    m_triangleAreas.push_back(area);
    m_totalArea += area;
}

void ConstructionSmoke::start() {
    if (m_spawnVertices.size() < 3) return;
    m_nextDelay = calculateNextSmokeGenDelay();
    m_elapsed = 0.f;
    scheduleUpdate();
}

void ConstructionSmoke::update(float dt) {
    m_elapsed += dt;
    if (m_nextDelay <= m_elapsed) {
        generateSmoke();
        m_nextDelay = calculateNextSmokeGenDelay();
        // The time restarts from zero and the overshoot is dropped, so a long frame yields one
        // puff and no burst to catch up.
        m_elapsed = 0.f;
    }
}

// The delay shrinks with the root of the area: 10000 gives a factor of 1, and 40000 gives 0.5, so
// 0.075 to 0.125 seconds between puffs.
float ConstructionSmoke::calculateNextSmokeGenDelay() {
    // A flat strip would divide by zero; it puffs at the base rate instead.
    const float factor = m_totalArea > 0.f ? std::sqrt(10000.f / m_totalArea) : 1.f;
    return randomSource().randomFloatBetween(0.15f, 0.25f) * factor;
}

float ConstructionSmoke::calculateSmokeLife() {
    return randomSource().randomFloatBetween(1.f, 2.f) * 9.f / 25.f;
}

void ConstructionSmoke::calculateStartEndScale(float& start, float& end) {
    start = randomSource().randomFloatBetween(0.5f, 1.4f) * m_smokeSizeScale;
    end = start;
}

// Picks a triangle with a chance proportional to its area. With areas 10 and 30 and r = 12, the
// first sum of 10 is too small and the second of 40 reaches r, so the result is 1.
int ConstructionSmoke::getRandomStartVertex() {
    const float r = randomSource().randomFloatBetween(0.f, m_totalArea);
    float sum = 0.f;
    for (std::size_t i = 0; i < m_triangleAreas.size(); ++i) {
        sum += m_triangleAreas[i];
        if (sum >= r) return static_cast<int>(i);
    }
    // Float sums can fall a hair short of the total.
    return m_triangleAreas.empty() ? 0 : static_cast<int>(m_triangleAreas.size()) - 1;
}

engine::Point ConstructionSmoke::calculateInPolygonPoint() {
    const std::size_t n = m_spawnVertices.size();
    if (n == 0) return engine::Point(0.f, 0.f);
    if (n == 1) return m_spawnVertices[0];
    DecorRandom& random = randomSource();
    if (n == 2) {
        const float a = random.randomFloatBetween(0.f, 1.f);
        return m_spawnVertices[0] * a + m_spawnVertices[1] * (1.f - a);
    }
    const int i = getRandomStartVertex();
    const float a = random.randomFloatBetween(0.f, 1.f);
    const float b = random.randomFloatBetween(0.f, 1.f);
    const engine::Point p = m_spawnVertices[i] * a + m_spawnVertices[i + 1] * (1.f - a);
    // Blends a point on the first edge with the third vertex. The weights are never negative and
    // add up to 1, so the point stays inside the triangle; a = b = 0.5 weighs the vertices 0.25,
    // 0.25 and 0.5.
    return p * b + m_spawnVertices[i + 2] * (1.f - b);
}

void ConstructionSmoke::generateSmoke() {
    const engine::Point point = calculateInPolygonPoint();
    const float life = calculateSmokeLife();
    float startScale = 1.f;
    float endScale = 1.f;
    calculateStartEndScale(startScale, endScale);
    engine::Sprite* puff = engine::Sprite::createWithSpriteFrameName("city_construct_smoke_1.png");
    if (!puff) return;
    puff->setPosition(point);
    puff->setOpacity(kPuffOpacity);
    puff->setScale(startScale);
    addChild(puff);
    if (puff->getParent() != this) return;
    // The frames share the puff's life, so a life of 0.45 seconds shows each of the nine for 0.05.
    engine::Animation* animation = frameAnimation(ResourceName::Frames::CITY_CONSTRUCT_SMOKE, life / kSmokeFrames);
    puff->runAction(engine::Spawn::create(
        engine::Animate::create(animation),
        engine::Sequence::create(engine::ScaleTo::create(life, endScale), engine::RemoveSelf::create())));
}
