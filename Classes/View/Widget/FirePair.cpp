/*
 * Walks a constant table of looks and adds one particle effect per row to the image, so a further
 * effect takes just one more row.
 */
#include "View/Widget/FirePair.h"

#include "base/Log.h"
#include "particles/ParticleSystemQuad.h"
#include "ui/Widget.h"

namespace FirePair {

namespace {

struct FireLook {
    const char* file;
    engine::Point position;
    float emissionRate;
    // Passed to addNode as the drawing order: the flame's 1 puts it over the glow's 0.
    int zOrder;
};
const FireLook kFireLooks[] = {
    {kGlowParticles, {0, 32}, 2.f, 0},
    {kFlameParticles, {0, 11}, 12.f, 1},
};

} // namespace

void addTo(engine::ui::Widget* image, const char* owner) {
    // Nothing is created or logged for a null image.
    if (!image) return;
    for (const FireLook& look : kFireLooks) {
        engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(look.file);
        if (!particles) {
            engine::log("%s: no particles %s", owner, look.file);
            continue;
        }
        particles->setPosition(look.position);
        particles->setEmissionRate(look.emissionRate);
        particles->setScale(2.f);
        particles->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
        image->addNode(particles, look.zOrder);
    }
}

} // namespace FirePair
