// The top bar's button table: what a touch that ends on each of its buttons opens.
#include "View/City/Bar/CityTopBar.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "View/City/Bar/BarDialogs.h"
#include "View/City/Bar/FoodWarningDialog.h"
#include "View/Guide/GuideManager.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/ReplyWait.h"
#include "View/Widget/SpineButton.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/PopupDialog.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using engine::ui::Widget;

// Skips a null button, so a widget that was not found simply has no action. Otherwise it turns
// touches on, attaches the shared listener and stores the action under the button's pointer.
void CityTopBar::addButton(Widget* button, std::function<void()> action) {
    if (!button) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener(this, &CityTopBar::onButtonClick);
    m_buttonActions.emplace_back(button, std::move(action));
}

// Stores the pointers as they are at the time of the call, so the widgets and animated buttons
// must exist before it runs; one made later would get no action. The lambdas that capture this
// read the bar's fields at the moment of the touch.
void CityTopBar::buildButtonTable() {
    auto openMainInfo = [] {
        BarDialogs::show(DialogTypes::kMainInfo, BundleData(), "MainInfoDialog");
    };
    addButton(m_avatar, openMainInfo);
    addButton(m_rankButton, openMainInfo);
    addButton(m_nobilityButton, [] { BarDialogs::show(DialogTypes::kNobility); });
    addButton(m_banner, [] { BarDialogs::show(DialogTypes::kNobility); });
    // The guide gets its signal before the dialog opens; the task and city buttons keep the same
    // order.
    addButton(m_resourcePanel, [] {
        GuideManager::getInstance()->triggerSignal("touch_top_resource_button");
        BarDialogs::show(DialogTypes::kCityInfo);
    });
    addButton(m_taskButton, [] {
        GuideManager::getInstance()->triggerSignal("touch_top_task_button");
        BarDialogs::show(DialogTypes::kTask);
    });
    addButton(m_cityButton, [] {
        GuideManager::getInstance()->triggerSignal("touch_switch_city_button");
        BarDialogs::show(DialogTypes::kSwitchCity);
    });
    addButton(m_purchaseButton, [] { BarDialogs::show(DialogTypes::kMoneyShop); });
    addButton(m_recommendBack, [this] { onRecommendTask(); });
    // With the trick glow on, the dialog opens on tab 1, otherwise on tab 0. Opening it leads to
    // BufferDialogOpened, which stops the glow.
    addButton(m_trickButton, [this] {
        // Read before the dialog is made: making it stops the glow.
        const int tab = m_trickGlow ? 1 : 0;
        BundleData args;
        args.addInt("tab", tab);
        BarDialogs::show(DialogTypes::kBuffer, args);
    });
    addButton(m_troopButton, [this] { onTroopButton(); });
    addButton(m_activityButton, [] {
        BarDialogs::show(DialogTypes::kEvent);
    });
    addButton(m_signButton, [] {
        BarDialogs::show(DialogTypes::kSign);
    });
    addButton(m_unionButton, [] {
        BarDialogs::show(DialogTypes::kUnionBenefit);
    });
    addButton(m_boxButton, [] {
        BarDialogs::show(DialogTypes::kOnlineReward);
    });
    addButton(m_spinButton, [] {
        BarDialogs::show(DialogTypes::kLotterySpin);
    });
    addButton(m_heroRemindButton, [this] { onHeroReminder(); });
    // Built by hand rather than through BarDialogs::show, so that the enter animation can start
    // from the reminder's place on the bar. The cast gives null both for a missing dialog and for
    // one that is no popup, and the touch then does nothing.
    addButton(m_overRemindButton, [this] {
        auto* dialog = dynamic_cast<PopupDialog*>(DialogRegistry::create(DialogTypes::kResourceWarning));
        if (!dialog) return;
        dialog->prepareShowWith(BundleData());
        if (m_overBack) dialog->setEnterAnimateOriginPosition(m_overBack->getWorldPosition());
        ViewController::getInstance()->showDialog(dialog, nullptr);
    });
    addButton(m_foodRemindButton, [this] {
        FoodWarningDialog* dialog = FoodWarningDialog::create();
        if (!dialog) return;
        // The start position must be set before showDialog, and without the reminder's back widget
        // the dialog keeps its own.
        if (m_foodBack) dialog->setEnterAnimateOriginPosition(m_foodBack->getWorldPosition());
        ViewController::getInstance()->showDialog(dialog, nullptr);
    });
    addButton(m_bindButton, [] {
        BarDialogs::show(DialogTypes::kMainBindBenefit);
    });
    addButton(m_goalButton, [] {
        BarDialogs::show(DialogTypes::kTarget);
    });
    addButton(m_unionHelpButton, [] { BarDialogs::show(DialogTypes::kUnionHelp); });
    addButton(m_shopButton, [] { BarDialogs::show(DialogTypes::kMoneyShop); });
}

// Searches the table from the start and stops at the first match, so of two entries for one button
// only the first would run. A sender that is not in the table is ignored.
void CityTopBar::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    for (const auto& entry : m_buttonActions) {
        if (entry.first == sender) {
            entry.second();
            return;
        }
    }
}

void CityTopBar::onTroopButton() {
    GuideManager* guide = GuideManager::getInstance();
    // Both tests must hold: outside the guide, or in a guide of another type such as 2, the touch
    // opens the troop dialog on tab 0 and leaves the glow alone.
    if (guide->isGuideState() && guide->getGuideType() == 3) {
        guide->triggerSignal("touch_battle_button");
        stopGlowTroopInfo();
        BundleData args;
        args.addInt("cityId", DataManager::getInstance()->getCurrentCityId());
        BarDialogs::show(DialogTypes::kBattleStrategyGuide, args);
        return;
    }
    BundleData args;
    args.addInt("tab", 0);
    BarDialogs::show(DialogTypes::kTroopInfo, args);
}

// Does nothing during the guide or without a task; after the id has been set back to 0, for
// instance, a touch on the panel has no effect.
void CityTopBar::onRecommendTask() {
    if (GuideManager::getInstance()->isGuideState() || m_recommendTaskId < 1) return;
    BundleData args;
    args.addInt("tid", m_recommendTaskId);
    ViewController::getInstance()->openDialog(DialogTypes::kTaskDetail, args);
}

void CityTopBar::onHeroReminder() {
    // One detail request at a time: the button takes no touches until the reply.
    if (m_heroRemindButton) m_heroRemindButton->setTouchEnabled(false);
    // Set before the request goes out, so that onHeroDetail knows the reply belongs to a touch and
    // opens the popup.
    m_heroDetailPending = true;
    askHeroDetail(m_hero.hid, true);
    // A refusal or a time-out gives the button back and forgets the ask.
    ReplyWait::begin(this, kHeroDetailWait, "Office", "getHeroDetail", [this] { endHeroDetailWait(); });
}

// Undoes all that onHeroReminder set up: the wait, the pending flag and the blocked button. Once
// the flag is down, a late reply still updates the reminder but opens no popup.
void CityTopBar::endHeroDetailWait() {
    ReplyWait::end(this, kHeroDetailWait);
    m_heroDetailPending = false;
    if (m_heroRemindButton) m_heroRemindButton->setTouchEnabled(true);
}
