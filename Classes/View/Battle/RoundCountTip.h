#pragma once
// The round banner of the battle field: the round label and the round number slide in from
// both sides, hold, fade out, and then the round's first step may start.

#include <functional>

#include "2d/Node.h"

namespace engine {
class LabelAtlas;
class Sprite;
} // namespace engine

class RoundCountTip : public engine::Node {
public:
    ENGINE_CREATE_FUNC(RoundCountTip)
    bool init() override;

    // Calls done when the number has faded out.
    void showRound(int round, const std::function<void()>& done);
    // Stops the banner where it is and hides it.
    void stopShowing();

    engine::Sprite* getRoundLabel() const { return m_label; }
    engine::LabelAtlas* getNumberLabel() const { return m_number; }

private:
    engine::Sprite* m_label = nullptr;
    engine::LabelAtlas* m_number = nullptr;
};
