/*
 * Holds the hero list and the detail page next to each other and moves both by one list width to
 * switch between them. The jump methods set the positions at once, while the scroll methods
 * animate them over kSlideTime and finish with a callback. Both kinds first call stopSlides, so a
 * new move starts from wherever the panels stand.
 */
#include "View/Army/ManageHeroPanel.h"

#include "Core/GameController.h"
#include "View/Army/AllHerosPanel.h"
#include "View/Army/ManageHeroDetailPanel.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"

namespace {
constexpr float kPanelWidth = 720.f;
constexpr float kPanelHeight = 1060.f;
} // namespace

bool ManageHeroPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    setSize(engine::Size(kPanelWidth, kPanelHeight));
    m_allHeros = AllHerosPanel::create();
    m_detail = ManageHeroDetailPanel::create();
    if (!m_allHeros || !m_detail) return false;
    m_allHeros->setPosition(engine::Point(0, 0));
    // The detail page starts one list width to the right, just past the list's edge.
    m_detail->setPosition(engine::Point(m_allHeros->getSize().width, 0));
    addChild(m_allHeros);
    addChild(m_detail);
    m_allHeros->setManageHeroPanel(this);
    m_detail->setManageHeroPanel(this);
    return true;
}

void ManageHeroPanel::onEnter() {
    BuildingTabPanel::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    events->regTrigger(HeroReleased, this, &ManageHeroPanel::onTriggerEvent);
    events->regTrigger(HeroDismissed, this, &ManageHeroPanel::onTriggerEvent);
}

void ManageHeroPanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    jumpToAllHeros();
    m_allHeros->prepareShow();
}

// Stops everything running on both panels, including a pending end-of-slide callback, which then
// never fires. Without this an old MoveTo would go on overwriting a position set by a jump.
void ManageHeroPanel::stopSlides() {
    m_allHeros->stopAllActions();
    m_detail->stopAllActions();
}

void ManageHeroPanel::jumpToAllHeros() {
    stopSlides();
    // Touch is switched on here because stopSlides may have cancelled the callback that would have
    // done it after scrollToHeroDetail.
    m_allHeros->setTouchEnabled(true);
    m_allHeros->setPositionX(0);
    m_detail->setPositionX(m_allHeros->getSize().width);
}

void ManageHeroPanel::jumpToHeroDetail(const MemHero* hero) {
    stopSlides();
    m_allHeros->setPositionX(-m_allHeros->getSize().width);
    m_detail->setPositionX(0);
    if (hero) m_detail->prepareShow(hero);
}

void ManageHeroPanel::scrollToHeroDetail(const MemHero* hero) {
    stopSlides();
    // The list ignores touches while it slides out, so a second row cannot be picked halfway; the
    // callback at the end of the detail page's move switches them on again.
    m_allHeros->setTouchEnabled(false);
    m_allHeros->runAction(engine::MoveTo::create(kSlideTime, engine::Point(-m_allHeros->getSize().width, 0)));
    m_detail->runAction(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(kSlideTime, engine::Point(0, 0)),
        engine::CallFunc::create([this] { setAllHeroPanelTouchEnabled(); })));
    if (hero) m_detail->prepareShow(hero);
}

void ManageHeroPanel::scrollToAllHeros() {
    stopSlides();
    m_allHeros->runAction(engine::MoveTo::create(kSlideTime, engine::Point(0, 0)));
    m_detail->runAction(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(kSlideTime, engine::Point(m_allHeros->getSize().width, 0)),
        engine::CallFunc::create([this] { setManageHeroPanelButton(); })));
}

void ManageHeroPanel::setAllHeroPanelTouchEnabled() { m_allHeros->setTouchEnabled(true); }

void ManageHeroPanel::setManageHeroPanelButton() { m_detail->refreshButtonToNormal(); }

// The arguments are ignored: a release or dismissal of whichever hero jumps to the list, without a
// slide.
void ManageHeroPanel::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs&) { jumpToAllHeros(); }
