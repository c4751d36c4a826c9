#pragma once
// The thin bar at the right edge of a scroll view that shows where the visible part lies in the
// content: hidden while the content rests, faded in when it moves, stretched while the content
// is pulled past an end, and faded out 0.3 s after it stops.

#include "sprites/Scale9Sprite.h"

namespace engine {
class Action;
namespace ui {
class ScrollView;
}
} // namespace engine

class ScrollViewSider : public engine::Scale9Sprite {
public:
    enum class State { Hidden, FadeIn, FadeOut };

    static constexpr float kWidth = 6;
    static constexpr float kInitialLength = 120;
    static constexpr int kZOrder = 100;
    static constexpr int kTag = 100;
    // Idle time after which the bar fades out.
    static constexpr float kIdleDelay = 0.3f;

    static ScrollViewSider* create();
    ~ScrollViewSider() override;
    bool init() override;

    // Adds the bar to the view as a plain node, at the view's right edge.
    void setScrollView(engine::ui::ScrollView* view);
    engine::ui::ScrollView* getScrollView() const { return m_scrollView; }

    void update(float dt) override;

    float getLength() const { return m_length; }
    State getAppliedState() const { return m_appliedState; }
    State getRequestedState() const { return m_requestedState; }

private:
    void updateLengthAndPosition();
    void applyState(State state);

    engine::ui::ScrollView* m_scrollView = nullptr;
    float m_length = kInitialLength;
    engine::Action* m_fadeIn = nullptr;
    engine::Action* m_fadeOut = nullptr;
    State m_appliedState = State::FadeOut;
    State m_requestedState = State::Hidden;
    bool m_firstShow = true;
    float m_idleTimer = -1;
    float m_position = 0;
    float m_lastPosition = 0;
    bool m_initialising = false;
};
