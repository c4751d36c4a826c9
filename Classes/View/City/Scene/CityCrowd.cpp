/*
 * Builds the crowd as one sprite, the chief, with the couple and the farmers as its children, and
 * a speech animation placed in a separate holder. Since the speech is no child of the crowd, every
 * override that moves or scales the crowd also calls followWithSpeech. Creation only places the
 * still figures; prepareShow starts the loops and the speech.
 */
#include "View/City/Scene/CityCrowd.h"

#include <vector>

#include "View/City/Building/FrameAnimation.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "spine/SkeletonAnimation.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"

namespace {

constexpr float kChiefDelay = 0.125f;

engine::FiniteTimeAction* frames(const char* prefix, int first, int last, float delay) {
    return engine::Animate::create(createFrameAnimation(prefix, first, last, delay));
}

engine::FiniteTimeAction* wait(float seconds) {
    return engine::DelayTime::create(seconds);
}

// Plays the steps in order and starts over without end. A null node, such as a figure whose frame
// was not found, is skipped.
void loopForever(engine::Node* node, const std::vector<engine::FiniteTimeAction*>& steps) {
    if (!node) return;
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}

// Adds a figure at the crowd's own origin, so its place in the scene comes from the frame's
// artwork; z settles which figure covers which. Gives null if the sprite cannot be made.
IsometrySprite* addFigure(IsometrySprite* crowd, const char* frame, int z) {
    IsometrySprite* figure = IsometrySprite::createWithSpriteFrameName(frame);
    if (!figure) return nullptr;
    figure->setAnchorPoint(engine::Point(0.f, 0.f));
    figure->setPosition(engine::Point(0.f, 0.f));
    crowd->addChild(figure, z, figure->getTag());
    return figure;
}

} // namespace

CityCrowd* CityCrowd::create(engine::Node* holder) {
    auto* crowd = new CityCrowd();
    if (crowd->initWithHolder(holder)) {
        crowd->autorelease();
        return crowd;
    }
    delete crowd;
    return nullptr;
}

bool CityCrowd::initWithHolder(engine::Node* holder) {
    if (!initWithSpriteFrameName("city_crowd_chief1_1.png")) return false;
    setAnchorPoint(engine::Point(0.f, 0.f));
    m_couple = addFigure(this, "city_crowd_couple_1.png", 4);
    m_farmers[0] = addFigure(this, "city_crowd_farmer1_1.png", 3);
    m_farmers[1] = addFigure(this, "city_crowd_farmer2_1.png", 2);
    m_farmers[2] = addFigure(this, "city_crowd_farmer3.png", 1);
    m_speechHolder = holder;
    m_speech = engine::SkeletonAnimation::createWithFile(kSpeechSkeleton, kSpeechAtlas, 1.f);
    if (m_speech) {
        m_speech->setSkin("default");
        if (holder) holder->addChild(m_speech, kSpeechZOrder);
    }
    // Aligns the speech at once, before anyone has set a position or scale.
    followWithSpeech();
    return true;
}

IsometrySprite* CityCrowd::getFarmer(int index) const {
    return (index >= 0 && index < 3) ? m_farmers[index] : nullptr;
}

void CityCrowd::setPosition(const engine::Point& position) {
    IsometrySprite::setPosition(position);
    followWithSpeech();
}

void CityCrowd::setScale(float scale) {
    IsometrySprite::setScale(scale);
    followWithSpeech();
}

void CityCrowd::followWithSpeech() {
    // The position and scale setters can run before the speech exists, or when its skeleton could
    // not be created.
    if (!m_speech) return;
    // The offset is in the holder's units and does not grow with the crowd, while the scale does:
    // a crowd scaled to 2 gives the speech 1.3.
    m_speech->setPosition(getPosition() + engine::Point(30.f, 29.f));
    m_speech->setScale(kSpeechScale * getScale());
}

void CityCrowd::prepareShow() {
    const float couple = 1.f / 13.f;
    loopForever(m_couple, {wait(2.f), frames("city_crowd_couple", 1, 6, couple), wait(0.9f),
                           frames("city_crowd_couple", 7, 16, couple)});
    // The loops differ in length, so the figures drift apart instead of moving in unison. The
    // third farmer has a single frame and gets no loop.
    loopForever(m_farmers[0], {wait(4.f), frames("city_crowd_farmer1", 1, 9, 1.f / 11.f)});
    loopForever(m_farmers[1], {wait(6.f), frames("city_crowd_farmer2", 1, 12, 1.f / 12.f)});
    // Runs on the crowd sprite itself, which is the chief. The waits add up to 7 seconds per
    // round.
    loopForever(this, {
                          frames("city_crowd_chief1", 1, 8, kChiefDelay),
                          frames("city_crowd_chief2", 1, 4, kChiefDelay),
                          wait(1.f),
                          frames("city_crowd_chief2", 5, 10, kChiefDelay),
                          wait(1.f),
                          frames("city_crowd_chief2", 11, 13, kChiefDelay),
                          frames("city_crowd_chief1", 1, 8, kChiefDelay),
                          frames("city_crowd_chief3", 1, 5, kChiefDelay),
                          wait(1.5f),
                          frames("city_crowd_chief3", 6, 16, kChiefDelay),
                          wait(1.5f),
                          frames("city_crowd_chief3", 17, 21, kChiefDelay),
                          wait(2.f),
                          frames("city_crowd_chief3", 22, 25, kChiefDelay),
                      });
    if (m_speech) m_speech->setAnimation(0, "animation", true);
}
