/*
 * Shows a troop or defence picture chosen by kind number, tinted by its state. init creates the
 * image view that the other methods use unchecked, so it has to succeed first.
 */
#include "View/Widget/ArmyAvatar.h"

#include <cstdio>

#include "Model/MemArmyOffer.h"
#include "ui/ImageView.h"

// The picture alone, without the frame layout: what the troop rows need of it.

namespace {

const engine::Color3B kLockedColour(150, 150, 150);
const engine::Color3B kGrayColour(200, 200, 200);
const engine::Color3B kWhite(255, 255, 255);
const engine::Size kAvatarSize(154, 172);

} // namespace

bool ArmyAvatar::init() {
    if (!Layout::init()) return false;
    setContentSize(kAvatarSize);
    m_avatar = engine::ui::ImageView::create();
    m_avatar->setPosition(engine::Point(kAvatarSize.width / 2, kAvatarSize.height / 2));
    addChild(m_avatar);
    return true;
}

void ArmyAvatar::prepareShow(int kindId, int, bool locked, bool isDefence) {
    m_locked = locked;
    char path[96];
    // Kind 7 gives defence_7_big.jpg for a defence and army_7_big.png for a soldier. The longest
    // int still fits the 96 bytes.
    std::snprintf(path, sizeof path,
                  isDefence ? "TarnholtUI/barrack_ui/defence_%d_big.jpg" : "TarnholtUI/barrack_ui/army_%d_big.png",
                  kindId);
    m_avatar->loadTexture(path);
    m_avatar->setColor(locked ? kLockedColour : kWhite);
}

void ArmyAvatar::prepareShow(const MemBarrackArmy& army, bool isDefence) {
    // The 2 fills the ignored argument and has no effect.
    prepareShow(army.sid, 2, !army.canDraft, isDefence);
}

void ArmyAvatar::setGrayScale(bool gray) { m_avatar->setColor(gray ? kGrayColour : kWhite); }
