#pragma once
// A dialog that grows out of a point (a button's world position, or the window's centre) and
// shrinks back to it when it closes.

#include "Core/Dialog/BaseDialog.h"

class PopupDialog : public BaseDialog {
public:
    static constexpr float kDefaultDuration = 0.2f;
    static constexpr int kAnimateTag = 0x506f70; // the opening or closing run

    // Grows from the window's centre in 0.2 s.
    bool init() override;
    virtual bool initWithOriginPosition(const engine::Point& origin, float duration);
    // World coordinates; set before the dialog is shown.
    void setEnterAnimateOriginPosition(const engine::Point& origin) { m_origin = origin; }
    const engine::Point& getEnterAnimateOriginPosition() const { return m_origin; }
    float getAnimateDuration() const { return m_duration; }

    void onShowAnimate() override;
    void hideDialog() override;

protected:
    engine::Point m_origin;
    float m_duration = kDefaultDuration;

private:
    // The origin in the parent's space, where the position lives.
    engine::Point originInParent() const;
};
