#pragma once
// A dialog that slides in from a screen edge (the bottom by default) and back out when it closes.

#include "Core/Dialog/BaseDialog.h"

enum DialogSlideDirection {
    SlideFromRight = 0,
    SlideFromLeft = 1,
    SlideFromBottom = 2,
    SlideFromTop = 3,
};

class SlideDialog : public BaseDialog {
public:
    static constexpr float kDefaultDuration = 0.5f;
    static constexpr int kAnimateTag = 0x536c64;
    static constexpr const char* kSlideInSound = "music/dialog_slide_in.ogg";
    static constexpr const char* kSlideOutSound = "music/dialog_slide_out.ogg";

    // From the bottom in 0.5 s.
    bool init() override;
    virtual bool initWithSlideDirection(DialogSlideDirection direction, float duration);
    DialogSlideDirection getSlideDirection() const { return m_direction; }
    float getAnimateDuration() const { return m_duration; }

    void onShowAnimate() override;
    void hideDialog() override;

    // Just outside the screen edge, on the line through position.
    engine::Point offscreenPointFor(const engine::Point& position) const;

protected:
    // The slide sounds, through the audio manager.
    virtual void playSlideEffect(const char* file);

    DialogSlideDirection m_direction = SlideFromBottom;
    float m_duration = kDefaultDuration;
};
