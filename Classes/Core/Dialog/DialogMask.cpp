/*
 * Blocks touches with full-screen layouts whose solid background starts at opacity 0. Both masks
 * are set up by makeBlocker; only DialogMask then fades, and it does so on its background colour
 * renderer, leaving the layout itself alone.
 */
#include "Core/Dialog/DialogMask.h"

#include "2d/Layer.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"

namespace {
// A solid colour at opacity 0, touch enabled, so it swallows every touch that reaches it.
void makeBlocker(engine::ui::Layout* layout, const engine::Color3B& color, const engine::Size& size) {
    layout->setBackGroundColorType(engine::ui::LayoutBackGroundColorType::SOLID);
    layout->setBackGroundColor(color);
    layout->setBackGroundColorOpacity(0);
    layout->setSize(size);
    layout->setTouchEnabled(true);
}
} // namespace

bool DialogMask::init() {
    if (!Layout::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // A 960 by 640 window gives a mask of 1160 by 840 at (-100, -100), so 100 points stick out on
    // each side.
    makeBlocker(this, engine::Color3B(0, 0, 0), engine::Size(win.width + 2 * kOverhang, win.height + 2 * kOverhang));
    setPosition(engine::Point(-kOverhang, -kOverhang));
    m_fake = false;
    return true;
}

void DialogMask::startFadeIn() {
    engine::LayerColor* colour = getBackGroundColorRenderer();
    if (!colour) return;
    colour->stopAllActions();
    colour->setOpacity(0);
    // The fake flag is read only here, so toggleFake must come before the fade-in to have an
    // effect.
    if (!m_fake) colour->runAction(engine::FadeTo::create(kFadeSeconds, kShownOpacity));
}

void DialogMask::startFadeOut(std::function<void()> callback) {
    engine::LayerColor* colour = getBackGroundColorRenderer();
    if (!colour) return;
    // Ends an unfinished fade-in; the fade-out then starts from the opacity reached so far. A
    // later fade call stops this one in the same way, and its callback is then not run.
    colour->stopAllActions();
    engine::FiniteTimeAction* fade = engine::FadeTo::create(kFadeSeconds, 0);
    if (callback) {
        colour->runAction(engine::Sequence::create(fade, engine::CallFunc::create(callback)));
    } else {
        colour->runAction(fade);
    }
}

bool BottomMask::init() {
    if (!Layout::init()) return false;
    makeBlocker(this, engine::Color3B(255, 255, 255), engine::Director::getInstance()->getWinSize());
    return true;
}
