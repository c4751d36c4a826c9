/*
 * Asks the server what calling a hero back takes, shows the answer and sends the recall itself
 * when the summon button is touched. prepareShow must come first, because it stores the hero whose
 * hid goes into both requests. Both replies arrive in onResponse, which tells them apart by type.
 */
#include "View/Army/TryRecallHeroDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Model/DataManager.h"
#include "Protocol/OfficeMessages.h"
#include "ui/Button.h"

bool TryRecallHeroDialog::init() { return initConditionLayout(kLayoutFile, "TryRecallHeroDialog") != nullptr; }

void TryRecallHeroDialog::prepareShow(const MemHero* hero) {
    if (!hero) return;
    m_hero = *hero;
    sendListened("tryCallbackHero", std::make_shared<Protocol::Office::TryCallbackHeroRequest>(m_hero.hid));
}

void TryRecallHeroDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    HeroConditionDialog::onButtonClick(sender, event);
    if (event != engine::ui::TouchEventType::ENDED || sender != m_summon) return;
    // Unmet conditions do not block the button: the server decides.
    sendListened("sureCallbackHero", std::make_shared<Protocol::Office::SureCallbackHeroRequest>(
                                         DataManager::getInstance()->getCurrentCityId(), m_hero.hid));
}

void TryRecallHeroDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (auto* reply = dynamic_cast<Protocol::Office::TryCallbackHeroResponse*>(message.get())) {
        // The time comes from the stored hero, as only the condition is taken from the reply.
        showCondition(reply->condition, m_hero.time);
    } else if (dynamic_cast<Protocol::Office::SureCallbackHeroResponse*>(message.get())) {
        // Only a successful recall closes the dialog; an error has returned above and leaves it
        // open for another try.
        hideDialog();
    }
}

VH_REGISTER_DIALOG(TryRecallHeroDialog, TryRecallHeroDialog::kDialogType)
