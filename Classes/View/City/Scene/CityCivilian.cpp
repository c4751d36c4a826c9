/*
 * Draws one walker of a randomly drawn look and keeps its frame loop in line with its heading.
 * Creation draws the look, shows a first frame and prepares both walk loops; afterwards
 * setDirection picks loop and mirroring, and playWalk swaps the running action. Frame names all
 * pass through walkPrefix, whose virtual suffix lets a subclass change frame sets.
 */
#include "View/City/Scene/CityCivilian.h"

#include "Util/GraphicsUtil.h"
#include "base/Random.h"

namespace {

constexpr const char* kKindPrefixes[] = {
    "civilian_male_brown",
    "civilian_male_white",
    "civilian_female_blue",
    "civilian_female_red",
};
constexpr const char* kNorthWest = "northwest";
constexpr const char* kSouthWest = "southwest";

} // namespace

CityCivilian* CityCivilian::create() {
    auto* civilian = new CityCivilian();
    if (civilian->init()) {
        civilian->autorelease();
        return civilian;
    }
    delete civilian;
    return nullptr;
}

const char* CityCivilian::kindPrefix(int kind) {
    return (kind >= 0 && kind < 4) ? kKindPrefixes[kind] : kKindPrefixes[0];
}

bool CityCivilian::init() {
    return initCivilian();
}

bool CityCivilian::initCivilian() {
    // Drawn first, because the frame names used below are built from it.
    m_kind = static_cast<int>(engine::lrand48() % 4);
    if (!initWithSpriteFrameName(walkFrameName(kNorthWest, 1))) return false;
    m_speed = kSpeed;
    // Matches neither loop, so the first setDirection starts one whichever way it points.
    m_facing = FacingNone;
    setAnchorPoint(engine::Point(0.5f, 0.44f));
    // Both loops now, with the city, rather than on the walker's first turns.
    for (int facing : {FacingNorthWest, FacingSouthWest}) {
        const char* heading = facing == FacingNorthWest ? kNorthWest : kSouthWest;
        m_walks.prepare(facing, kWalkFrameCount, kWalkFrameDelay, [&] { return walkPrefix(heading); });
    }
    return true;
}

std::string CityCivilian::walkPrefix(const char* heading) const {
    return std::string(kindPrefix(m_kind)) + "_" + heading + frameSuffix();
}

std::string CityCivilian::walkFrameName(const char* heading, int number) const {
    return walkPrefix(heading) + "_" + std::to_string(number) + ".png";
}

// At 60 degrees the northwest loop plays mirrored and at 120 plain; at 200 the southwest loop
// plays plain and at 300 mirrored.
void CityCivilian::setDirection(const engine::Point& direction) {
    m_lastDirection = direction;
    const float angle = GraphicsUtil::calculateAngle(engine::Point(0.f, 0.f), direction);
    int facing;
    bool mirrored;
    if (angle <= 180.f) {
        facing = FacingNorthWest;
        mirrored = angle <= 90.f;
    } else {
        facing = FacingSouthWest;
        mirrored = angle > 270.f;
    }
    if (facing != m_facing) {
        m_facing = facing;
        playWalk(facing, facing == FacingNorthWest ? kNorthWest : kSouthWest);
    }
    // Set on every call: a turn from 100 to 80 degrees keeps the loop but must still flip.
    setFlippedX(mirrored);
}

void CityCivilian::playWalk(int facing, const char* heading) {
    stopActionByTag(kWalkActionTag);
    m_walks.play(this, facing, kWalkFrameCount, kWalkFrameDelay, kWalkActionTag,
                 [&] { return walkPrefix(heading); });
}
