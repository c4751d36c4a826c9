#pragma once
// The full-screen touch blockers of the dialog stack. A dialog mask darkens what lies under
// its dialog (a fake one stays transparent) and overhangs the screen by 100 points on every
// side; the bottom mask is an invisible blocker under every dialog.

#include <functional>

#include "ui/Layout.h"

class DialogMask : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(DialogMask)

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kShownOpacity = 128;
    static constexpr float kOverhang = 100.f;

    bool init() override;

    void toggleFake(bool fake) { m_fake = fake; }
    bool isFake() const { return m_fake; }
    // From transparent to half dark over 0.5 s; a fake mask stays transparent.
    void startFadeIn();
    // To transparent over 0.5 s; the mask keeps swallowing touches until it is removed.
    void startFadeOut(std::function<void()> callback = nullptr);

private:
    bool m_fake = false;
};

class BottomMask : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BottomMask)
    bool init() override;
};
