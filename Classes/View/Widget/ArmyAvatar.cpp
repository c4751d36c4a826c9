#include "View/Widget/ArmyAvatar.h"

#include <cstdio>

#include "Core/Layout/MyGUIReader.h"
#include "Model/MemArmyOffer.h"
#include "Util/GraphicsUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "ArmyAvatar";

const engine::Color3B kLockedColour(150, 150, 150);
const engine::Color3B kGrayColour(200, 200, 200);
const engine::Color3B kWhite(255, 255, 255);

} // namespace

bool ArmyAvatar::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_avatar = widgetAt<engine::ui::ImageView>(this, "img_avatar", kOwner);
    m_lockBack = WidgetLookup::childAt(this, "img_lock_back", kOwner);
    m_backBottom = WidgetLookup::childAt(this, "img_back_bottom", kOwner);
    m_avatarBack = WidgetLookup::childAt(this, "img_avatar_back", kOwner);
    return m_avatar && m_lockBack && m_backBottom && m_avatarBack;
}

void ArmyAvatar::prepareShow(int kindId, int, bool locked, bool isDefence) {
    m_locked = locked;
    char path[96];
    std::snprintf(path, sizeof path,
                  isDefence ? "TarnholtUI/barrack_ui/defence_%d_big.jpg" : "TarnholtUI/barrack_ui/army_%d_big.png",
                  kindId);
    m_avatar->loadTexture(path);
    m_avatar->setPosition(isDefence ? engine::Point(77, 69) : engine::Point(77, 86));
    m_avatar->setColor(locked ? kLockedColour : kWhite);
    m_lockBack->setVisible(locked);
    m_backBottom->setVisible(!isDefence);
    m_avatarBack->setVisible(!isDefence);
}

void ArmyAvatar::prepareShow(const MemBarrackArmy& army, bool isDefence) {
    prepareShow(army.sid, 2, !army.canDraft, isDefence);
}

void ArmyAvatar::setGrayScale(bool gray) {
    engine::Node* picture = m_avatar->getVirtualRenderer();
    if (gray) {
        GraphicsUtil::grayScale(picture);
        m_avatar->setColor(kGrayColour);
    } else {
        GraphicsUtil::setDefaultShader(picture);
        m_avatar->setColor(kWhite);
    }
}
