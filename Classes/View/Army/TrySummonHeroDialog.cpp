/*
 * Lets the player summon a captive hero or release it. prepareShow stores the hero and asks for
 * the conditions; the summon button then sends its request directly, while the release button goes
 * through a warning dialog first. The replies all meet in onResponse, where the first fills the
 * view and the other two close it.
 */
#include "View/Army/TrySummonHeroDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Protocol/OfficeMessages.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"

using namespace BuildingDialogUtil;

bool TrySummonHeroDialog::init() {
    engine::ui::Widget* layout = initConditionLayout(kLayoutFile, "TrySummonHeroDialog");
    if (!layout) return false;
    m_release = widgetAt<engine::ui::Button>(layout, "btn_release");
    // The release button belongs to this dialog alone, so it is checked here, after the base class
    // has set up the shared layout.
    if (!foundAll("TrySummonHeroDialog", kLayoutFile, {m_release})) return false;
    m_release->addTouchEventListener(this, &TrySummonHeroDialog::onButtonClick);
    return true;
}

void TrySummonHeroDialog::prepareShow(const MemHero* hero) {
    if (!hero) return;
    m_hero = *hero;
    sendListened("trySummonHero", std::make_shared<Protocol::Office::TrySummonHeroRequest>(m_hero.hid));
}

void TrySummonHeroDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    HeroConditionDialog::onButtonClick(sender, event);
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_summon) {
        // Unmet conditions do not block the button: the server decides.
        sendListened("sureSummonHero", std::make_shared<Protocol::Office::SureSummonHeroRequest>(m_hero.cid, m_hero.hid));
    } else if (sender == m_release) {
        CommonWarningDialog* warning = CommonWarningDialog::create();
        if (!warning) return;
        ViewController::getInstance()->showDialog(warning);
        warning->prepareShow(text("warning_release_hero_title"), text("warning_release_hero_content"), true, true);
        // Nothing is sent yet: the release request leaves from onReleaseWarning, and only on the
        // confirm event.
        warning->setEventCallFunc(this, &TrySummonHeroDialog::onReleaseWarning);
    }
}

void TrySummonHeroDialog::onReleaseWarning(engine::Ref*, WarningDialogEventType event) {
    if (event != WarningDialogEventConfirm) return;
    // The city id is the one stored with the hero, as for the summon request, not the city
    // currently selected.
    sendListened("releaseHero", std::make_shared<Protocol::Office::ReleaseHeroRequest>(m_hero.cid, m_hero.hid));
}

void TrySummonHeroDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (auto* reply = dynamic_cast<Protocol::Office::TrySummonHeroResponse*>(message.get())) {
        // Here the time comes from the reply, not from the stored hero.
        showCondition(reply->condition, reply->escapeCdTime);
    } else if (dynamic_cast<Protocol::Office::SureSummonHeroResponse*>(message.get()) ||
               dynamic_cast<Protocol::Office::ReleaseHeroResponse*>(message.get())) {
        hideDialog();
    }
}

VH_REGISTER_DIALOG(TrySummonHeroDialog, TrySummonHeroDialog::kDialogType)
