/*
 * Works out what one dismissed unit gives back, multiplies it by the chosen count, and sends the
 * request once the player has confirmed. prepareShow stores the army and the refunds per unit;
 * onCountChanged then leads to updateNeedItems, which rescales the items. The button only opens a
 * warning, and the request leaves from onWarningEvent, which reads the count at that moment. The
 * wall flag given to prepareShow decides the texts, the icon and the request type.
 */
#include "View/Army/DissolveArmyDialog.h"

#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/ArmyMessages.h"
#include "Protocol/WallMessages.h"
#include "Service/GameServices.h"
#include "Service/ResourceIncreaseController.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/ResourceUtil.h"
#include "View/Army/ArmyBuildingOwner.h"
#include "View/Army/ArmyDraftNeedItem.h"
#include "View/Army/ArmyTexts.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using ArmyTexts::text;
using BuildingDialogUtil::widgetAt;

namespace {

const char* const kOwner = "DissolveArmyDialog";

} // namespace

bool DissolveArmyDialog::init() {
    if (!initWithLayout(kLayoutFile, kOwner)) return false;
    m_dissolve = widgetAt<engine::ui::Button>(m_back, "btn_dissolve");
    if (!BuildingDialogUtil::foundAll(kOwner, kLayoutFile, {m_dissolve})) return false;
    m_dissolve->addTouchEventListener(this, &DissolveArmyDialog::onButtonClick);
    return true;
}

void DissolveArmyDialog::prepareShow(int buildingId, MemBarrackArmy army, bool isWall) {
    // Has to run first, because the rest of the method reads m_army.
    keepArmy(buildingId, army, isWall);
    m_name->setText(" " + ArmyTexts::armyName(m_army, isWall));
    // Keys are resource types, with 0 for gold. A unit that needs 100 food gives back about 33,
    // while one that needs 2 people gives back both.
    m_refunds = {{1, kResourceRefund * static_cast<float>(m_army.foodNeed)},
                 {2, kResourceRefund * static_cast<float>(m_army.woodNeed)},
                 {3, kResourceRefund * static_cast<float>(m_army.rockNeed)},
                 {4, kResourceRefund * static_cast<float>(m_army.ironNeed)},
                 {0, kResourceRefund * static_cast<float>(m_army.goldNeed)},
                 {kPeopleKey, static_cast<float>(m_army.peopleNeed)}};
    clearNeedItems();
    // The order is spelt out because the map sorts by key and would put gold before food.
    for (int type : {1, 2, 3, 4, 0, static_cast<int>(kPeopleKey)}) {
        // What gives nothing back gets no item.
        if (!(m_refunds[type] > 0.f)) continue;
        // Resources use their type as the icon; the people key takes 10 for wall area and 9 for
        // people.
        addNeedItem(type, false, type == kPeopleKey ? (isWall ? 10 : 9) : type, 0, 0);
    }
    // A negative count is treated as none, which also turns off the choice below.
    m_max = m_army.count > 0 ? m_army.count : 0;
    m_maxLabel->setText(std::to_string(m_max));
    const std::string destroy = text(isWall ? "defence_destroy" : "army_destroy");
    if (isWall) {
        m_avatar->setVisible(false);
    } else {
        m_avatar->loadTexture(ResourceUtil::getSoldierIconBig(m_army.sid));
        m_avatar->setVisible(true);
    }
    m_info->setText(text(isWall ? "wall_dissolve_get_resource_info" : "barrack_dissolve_get_resource_info"));
    m_title->setText(destroy);
    m_dissolve->setTitleText(destroy);
    setCount(0);
    setChoosable(m_max > 0);
}

void DissolveArmyDialog::updateNeedItems() {
    for (const auto& entry : m_items) entry.second->refresh(saturatedProduct(m_count, m_refunds[entry.first]), 0);
}

void DissolveArmyDialog::onOwnButton(engine::Ref* sender) {
    if (sender != m_dissolve) return;
    CommonWarningDialog* warning = CommonWarningDialog::create();
    if (!warning) return;
    // Names are escaped because they go into a text that may hold markup.
    const std::vector<std::string> args = {std::to_string(m_count), MarkupEscape::escape(ArmyTexts::armyName(m_army, m_isWall))};
    LocalizationManager* strings = LocalizationManager::getInstance();
    if (m_isWall) {
        warning->prepareShow(text("worning_dissolve_defence_title"),
                             strings->formatString("worning_dissolve_defence_content", args), false, true);
    } else {
        const MemSoldierInfo* info = DataManager::getInstance()->getSoldierInfo(m_army.sid);
        // The name from the soldier data is preferred; without an entry the army name, already
        // escaped in args, is used.
        const std::vector<std::string> soldier = {args[0], info ? MarkupEscape::escape(info->name) : args[1]};
        warning->prepareShow(text("worning_dissolve_army_title"),
                             strings->formatString("worning_dissolve_army_content", soldier), false, true);
    }
    ViewController::getInstance()->showDialog(warning);
    warning->setEventCallFunc(this, &DissolveArmyDialog::onWarningEvent);
}

void DissolveArmyDialog::onWarningEvent(engine::Ref*, WarningDialogEventType event) {
    // Any other answer leaves this dialog open and sends nothing.
    if (event != WarningDialogEventConfirm) return;
    DataManager* data = DataManager::getInstance();
    const int cityId = data->getCurrentCityId();
    const char* type = m_isWall ? "Wall" : "Army";
    const char* action = m_isWall ? "dissolveDefence" : "dissolveSoldier";
    // The owner is told which reply to expect before the request goes out; if no owner is found,
    // the request is still sent.
    if (ArmyBuildingOwner* owner = ArmyBuildingOwner::find(m_isWall)) owner->setMessageRespons(type, action);
    if (m_isWall) {
        BuildingDialogUtil::send(std::make_shared<Protocol::Wall::DissolveDefenceRequest>(cityId, m_army.sid, m_count));
    } else {
        const MemBuilding* building = data->getBuilding(m_buildingId);
        BuildingDialogUtil::send(std::make_shared<Protocol::Army::DissolveSoldierRequest>(
            cityId, building ? building->x : 0, building ? building->y : 0, m_army.sid, m_count));
    }
    GameServices::getInstance()->getResourceIncreaseController()->syncResource();
    hideDialog();
}

VH_REGISTER_DIALOG(DissolveArmyDialog, DissolveArmyDialog::kDialogType)
