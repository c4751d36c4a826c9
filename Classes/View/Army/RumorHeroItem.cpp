/*
 * One selectable entry showing the face and name of a rumoured hero. A tap does not change its
 * look; it only triggers RumorHeroChosen, and the look changes through setChooseState.
 */
#include "View/Army/RumorHeroItem.h"

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "RumorHeroItem";
constexpr int kNoStars = -1;
} // namespace

bool RumorHeroItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(this, "pnl_name/lbl_name", kOwner);
    m_shadow = WidgetLookup::childAt(this, "pnl_shadow", kOwner);
    m_select = WidgetLookup::childAt(this, "img_select", kOwner);
    m_facePanel = WidgetLookup::childAt(this, "pnl_face", kOwner);
    if (!m_name || !m_shadow || !m_select || !m_facePanel) return false;
    m_face = HeroFace::create();
    // prepareShow uses the face without a check, so init must fail without it.
    if (!m_face) return false;
    m_face->setFaceSize(m_facePanel->getSize());
    m_facePanel->addChild(m_face);
    setTouchEnabled(true);
    addTouchEventListener(this, &RumorHeroItem::onTouched);
    return true;
}

void RumorHeroItem::prepareShow(const MemRumorHeroInfo& rumor) {
    // Kept as a copy because a later tap reports its id.
    m_rumor = rumor;
    m_face->refresh(m_rumor.face, kNoStars, m_facePanel->getSize());
    m_name->setText(m_rumor.name);
}

void RumorHeroItem::setChooseState(bool chosen) {
    // The selection frame and the shadow are opposites, so one call always leaves just one of them
    // visible.
    m_select->setVisible(chosen);
    m_select->setEnabled(chosen);
    m_shadow->setVisible(!chosen);
    m_shadow->setEnabled(!chosen);
}

// The frame's visibility is the only record of the choice; there is no separate flag to keep in
// step.
bool RumorHeroItem::isChosen() const { return m_select->isVisible(); }

void RumorHeroItem::onTouched(engine::Ref*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // Sends the item along with the id, so a listener can tell which entry was tapped.
    GameController::getInstance()->getLogicMessageController()->trigger(RumorHeroChosen, {m_rumor.id, this});
}
