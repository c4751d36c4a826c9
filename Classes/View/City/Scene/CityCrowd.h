#pragma once
// The crowd scene of the inner city: a speaking chief, a couple and three farmers, each on its
// own endless loop of frames, and a speech animation that lives in a holder node outside the
// ground's batching and follows the crowd's position and scale.

#include "View/City/Ground/IsometrySprite.h"

namespace engine {
class SkeletonAnimation;
}

class CityCrowd : public IsometrySprite {
public:
    static constexpr const char* kSpeechSkeleton = "Animation/dialogue.json";
    static constexpr const char* kSpeechAtlas = "Animation/dialogue.atlas";
    static constexpr int kSpeechZOrder = 6;
    static constexpr float kSpeechScale = 0.65f;

    // The holder receives the speech animation.
    static CityCrowd* create(engine::Node* holder);
    bool initWithHolder(engine::Node* holder);

    void prepareShow();

    using IsometrySprite::setPosition;
    void setPosition(const engine::Point& position) override;
    using IsometrySprite::setScale;
    void setScale(float scale) override;

    IsometrySprite* getCouple() const { return m_couple; }
    IsometrySprite* getFarmer(int index) const;
    engine::SkeletonAnimation* getSpeech() const { return m_speech; }

private:
    void followWithSpeech();

    IsometrySprite* m_couple = nullptr;
    IsometrySprite* m_farmers[3] = {nullptr, nullptr, nullptr};
    engine::SkeletonAnimation* m_speech = nullptr;
    engine::Node* m_speechHolder = nullptr;
};
