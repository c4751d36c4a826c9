/*
 * Shows one hero that can be won back, either a captive to negotiate over or an exile with a
 * countdown to its flight. prepareShow picks the look from the hero's state and starts or stops
 * the timer, whose ticks go to updateFleeTime. When the time runs out, the row raises
 * HeroFleeEnded once and stops counting. The button opens the rank dialog for a captive and the
 * recall dialog for an exile.
 */
#include "View/Army/RecallHeroItem.h"

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Util/LocalizationManager.h"
#include "Util/TimeUtil.h"
#include "View/Army/TryRecallHeroDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "RecallHeroItem";
// Names the timer; schedule and unschedule must use the same key, or the countdown would not stop.
constexpr const char* kFleeKey = "recall_hero_flee";

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

bool RecallHeroItem::init() {
    if (!initRow(kLayoutFile, kOwner, false)) return false;
    m_time = WidgetLookup::widgetAt<engine::ui::Text>(this, "lbl_time", kOwner);
    m_callback = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_callback", kOwner);
    if (!m_time || !m_callback) return false;
    getStateIcon()->setEnabled(false);
    m_callback->addTouchEventListener(this, &RecallHeroItem::onButtonClick);
    return true;
}

void RecallHeroItem::prepareShow(const MemHero* hero, int index) {
    if (!hero) return;
    showHero(*hero, false);
    m_index = index;
    // Cleared for the new hero, so that a refilled row can raise the event again.
    m_fleeRaised = false;
    const bool captured = m_hero.state == HeroStateCaptured;
    m_time->setEnabled(!captured);
    m_time->setVisible(!captured);
    getStateIcon()->setEnabled(captured);
    getStateIcon()->setVisible(captured);
    m_callback->loadTextures(captured ? kNegotiateImage : kRecallImage, "", "");
    m_callback->setTitleText(
        text(captured ? "recruithall_recall_hero_btn_negotiate" : "recruithall_recall_hero_btn_recall"));
    getStateLabel()->setText(text(captured ? "recruithall_recall_hero_txt_captured" : "recruithall_recall_hero_txt_exile"));
    if (captured) {
        stopCountdown();
        return;
    }
    // m_counting keeps a refilled row from scheduling a second time under the same key. It is set
    // before the direct call below, which may already find the time over and stop the countdown;
    // in that case HeroFleeEnded is raised from inside prepareShow.
    if (!m_counting) schedule([this](float dt) { updateFleeTime(dt); }, kFleeKey, kFleeInterval);
    m_counting = true;
    updateFleeTime(0);
}

void RecallHeroItem::stopCountdown() {
    if (m_counting) unschedule(kFleeKey);
    m_counting = false;
}

void RecallHeroItem::updateFleeTime(float) {
    // Both times are widened to signed 64 bits, so a moment already past gives a negative number
    // and not a huge one: 100 - 130 = -30, which is then shown as 0.
    long long remaining =
        static_cast<long long>(m_hero.time) - static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds());
    if (remaining < 1) remaining = 0;
    m_time->setText(TimeUtil::getDurationFullStringSeconds(remaining));
    if (remaining > 0 || m_fleeRaised) return;
    // Once per hero. The panel drops this row on the event: it lives on until the frame ends.
    m_fleeRaised = true;
    stopCountdown();
    // The extra reference is given back by the autorelease pool, so this object and the m_hero
    // passed to the listeners outlast the removal of the row during the trigger.
    retain();
    autorelease();
    GameController::getInstance()->getLogicMessageController()->trigger(HeroFleeEnded, {&m_hero});
}

void RecallHeroItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_callback) return;
    // A captive is handed to the rank dialog by its hid alone, while the recall dialog receives
    // the hero itself after it has been shown.
    if (m_hero.state == HeroStateCaptured) {
        BundleData args;
        args.addInt("hid", m_hero.hid);
        ViewController::getInstance()->openDialog(DialogTypes::kHeroRankInfo, args);
        return;
    }
    TryRecallHeroDialog* dialog = TryRecallHeroDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow(&m_hero);
}
