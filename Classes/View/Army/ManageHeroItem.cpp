/*
 * Fills one hero row and routes its touches. prepareShow stores the hero through the base class
 * and sets the captive marks from its state, and onButtonClick later reads that same state to
 * choose between the summon dialog and the view listener.
 */
#include "View/Army/ManageHeroItem.h"

#include "Core/ViewController.h"
#include "View/Army/TrySummonHeroDialog.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"

namespace {
constexpr const char* kOwner = "ManageHeroItem";
}

bool ManageHeroItem::init() {
    if (!initRow(kLayoutFile, kOwner, true)) return false;
    m_recruit = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_recruit", kOwner);
    m_capture = WidgetLookup::childAt(this, "imageview_capture_bg", kOwner);
    m_arrow = WidgetLookup::childAt(this, "imageview_arrow", kOwner);
    if (!m_recruit || !m_capture || !m_arrow) return false;
    setTouchEnabled(true);
    addTouchEventListener(this, &ManageHeroItem::onButtonClick);
    m_recruit->setTouchEnabled(true);
    m_recruit->addTouchEventListener(this, &ManageHeroItem::onButtonClick);
    return true;
}

// The marks are set both ways, so a row filled again for another hero keeps nothing of the last
// one. The state is read from m_hero, so showHero has to run first.
void ManageHeroItem::prepareShow(const MemHero* hero) {
    if (!hero) return;
    showHero(*hero);
    const bool captured = m_hero.state == HeroStateCaptured;
    m_recruit->setVisible(captured);
    m_recruit->setTouchEnabled(captured);
    m_capture->setVisible(captured);
    m_arrow->setVisible(!captured);
}

void ManageHeroItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_recruit || m_hero.state == HeroStateCaptured) {
        openSummon();
        return;
    }
    // Both the target and the member must be set, or the touch does nothing. The listener gets a
    // pointer into this row, valid only as long as the row lives.
    if (sender == this && m_viewTarget && m_viewMember) (m_viewTarget->*m_viewMember)(this, &m_hero);
}

void ManageHeroItem::openSummon() {
    TrySummonHeroDialog* dialog = TrySummonHeroDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow(&m_hero);
}
