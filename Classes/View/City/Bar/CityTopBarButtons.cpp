// The top bar's button table: what a touch that ends on each of its buttons opens.
#include "View/City/Bar/CityTopBar.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "View/Admin/CityInfoDialog.h"
#include "View/Admin/ResourceWarningDialog.h"
#include "View/Army/BufferDialog.h"
#include "View/Battle/BattleStrategyGuideDialog.h"
#include "View/City/Bar/BarDialogs.h"
#include "View/City/Bar/FoodWarningDialog.h"
#include "View/Guide/GuideManager.h"
#include "View/Login/MainBindBenefitDialog.h"
#include "View/Progress/EventDialog.h"
#include "View/Progress/LotterySpinDialog.h"
#include "View/Progress/MainInfoDialog.h"
#include "View/Progress/NobilityDialog.h"
#include "View/Progress/OnlineRewardDialog.h"
#include "View/Progress/SignDialog.h"
#include "View/Progress/TargetDialog.h"
#include "View/Progress/TaskDetailDialog.h"
#include "View/Progress/TaskDialog.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Union/UnionBenefitDialog.h"
#include "View/Union/UnionHelpDialog.h"
#include "View/Widget/SpineButton.h"
#include "View/World/SwitchCityDialog.h"
#include "View/World/TroopInfoDialog.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using engine::ui::Widget;

void CityTopBar::addButton(Widget* button, std::function<void()> action) {
    if (!button) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener(this, &CityTopBar::onButtonClick);
    m_buttonActions.emplace_back(button, std::move(action));
}

void CityTopBar::buildButtonTable() {
    auto openMainInfo = [] {
        if (auto* dialog = BarDialogs::show<MainInfoDialog>()) dialog->prepareShow();
    };
    addButton(m_avatar, openMainInfo);
    addButton(m_rankButton, openMainInfo);
    addButton(m_nobilityButton, [] { BarDialogs::show<NobilityDialog>(); });
    addButton(m_banner, [] { BarDialogs::show<NobilityDialog>(); });
    addButton(m_resourcePanel, [] {
        GuideManager::getInstance()->triggerSignal("touch_top_resource_button");
        if (auto* dialog = BarDialogs::show<CityInfoDialog>()) dialog->prepareShow();
    });
    addButton(m_taskButton, [] {
        GuideManager::getInstance()->triggerSignal("touch_top_task_button");
        BarDialogs::show<TaskDialog>();
    });
    addButton(m_cityButton, [] {
        GuideManager::getInstance()->triggerSignal("touch_switch_city_button");
        if (auto* dialog = BarDialogs::show<SwitchCityDialog>()) dialog->prepareShow();
    });
    addButton(m_purchaseButton, [] { BarDialogs::show<MoneyShopDialog>(); });
    addButton(m_recommendBack, [this] { onRecommendTask(); });
    addButton(m_trickButton, [this] {
        // Read before the dialog is made: making it stops the glow.
        const int tab = m_trickGlow ? 1 : 0;
        if (auto* dialog = BarDialogs::show<BufferDialog>()) dialog->prepareShow(tab);
    });
    addButton(m_troopButton, [this] { onTroopButton(); });
    addButton(m_activityButton, [] {
        if (auto* dialog = BarDialogs::show<EventDialog>()) dialog->prepareShow();
    });
    addButton(m_signButton, [] {
        if (auto* dialog = BarDialogs::show<SignDialog>()) dialog->prepareShow();
    });
    addButton(m_unionButton, [] {
        if (auto* dialog = BarDialogs::show<UnionBenefitDialog>()) dialog->prepareShow();
    });
    addButton(m_boxButton, [] {
        if (auto* dialog = BarDialogs::show<OnlineRewardDialog>()) dialog->prepareShow();
    });
    addButton(m_spinButton, [] {
        if (auto* dialog = BarDialogs::show<LotterySpinDialog>()) dialog->prepareShow();
    });
    addButton(m_heroRemindButton, [this] { onHeroReminder(); });
    addButton(m_overRemindButton, [this] {
        ResourceWarningDialog* dialog = ResourceWarningDialog::create();
        if (!dialog) return;
        dialog->prepareShow();
        if (m_overBack) dialog->setEnterAnimateOriginPosition(m_overBack->getWorldPosition());
        ViewController::getInstance()->showDialog(dialog, nullptr);
    });
    addButton(m_foodRemindButton, [this] {
        FoodWarningDialog* dialog = FoodWarningDialog::create();
        if (!dialog) return;
        if (m_foodBack) dialog->setEnterAnimateOriginPosition(m_foodBack->getWorldPosition());
        ViewController::getInstance()->showDialog(dialog, nullptr);
    });
    addButton(m_bindButton, [] {
        if (auto* dialog = BarDialogs::show<MainBindBenefitDialog>()) dialog->prepareShow();
    });
    addButton(m_goalButton, [] {
        if (auto* dialog = BarDialogs::show<TargetDialog>()) dialog->prepareShow();
    });
    addButton(m_unionHelpButton, [] { BarDialogs::show<UnionHelpDialog>(); });
    addButton(m_shopButton, [] { BarDialogs::show<MoneyShopDialog>(); });
}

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
    if (guide->isGuideState() && guide->getGuideType() == 3) {
        guide->triggerSignal("touch_battle_button");
        stopGlowTroopInfo();
        if (auto* dialog = BarDialogs::show<BattleStrategyGuideDialog>())
            dialog->prepareShowGuide(DataManager::getInstance()->getCurrentCityId());
        return;
    }
    if (auto* dialog = BarDialogs::show<TroopInfoDialog>()) dialog->prepareShow(0);
}

void CityTopBar::onRecommendTask() {
    if (GuideManager::getInstance()->isGuideState() || m_recommendTaskId < 1) return;
    TaskDetailDialog* dialog = TaskDetailDialog::create();
    if (!dialog) return;
    dialog->prepareShow(m_recommendTaskId);
    ViewController::getInstance()->showDialog(dialog, nullptr);
}

void CityTopBar::onHeroReminder() {
    // One detail request at a time: the button takes no touches until the reply.
    if (m_heroRemindButton) m_heroRemindButton->setTouchEnabled(false);
    m_heroDetailPending = true;
    askHeroDetail(m_hero.hid, true);
}
