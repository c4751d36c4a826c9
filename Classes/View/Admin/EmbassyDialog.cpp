/*
 * Turns the building information into union and troop state and shows it in the troops tab.
 * extraBuildingInfo replaces that state as a whole, and onTabSwitch creates the panel when needed
 * and fills it from what is kept. Between two replies, a troop sent back is taken out of the list
 * by its event, and the reply to the troop permission updates the flag. Redrawing goes through
 * refreshTroopPanel, which does nothing while another tab is shown.
 */
#include "View/Admin/EmbassyDialog.h"

#include <algorithm>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Model/DataManager.h"
#include "Net/JsonRead.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/UnionMessages.h"
#include "Util/LocalizationManager.h"
#include "View/Admin/UnionTroopPanel.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Widget/GeneralTabGroups.h"

bool EmbassyDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = General2TabGroup::create();
    if (!addTabBar(m_tabs)) return false;
    LocalizationManager* strings = LocalizationManager::getInstance();
    m_tabs->setText(strings->getString("common_building_tab_info"), strings->getString("embassy_tab_troops"));
    m_openTroopsTab = false;
    return true;
}

void EmbassyDialog::onEnter() {
    FeatureDialogBase::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(FieldTroopKickedBack, this,
                                                                           &EmbassyDialog::onTroopTriggerEvent);
}

UnionTroopPanel* EmbassyDialog::getTroopPanel() const { return dynamic_cast<UnionTroopPanel*>(getCurrentTabPanel()); }

void EmbassyDialog::extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) {
    const Json::Value& unionInfo = JsonRead::member(reply.data, "union");
    // The presence of a union name decides whether there is a union. A tag "ABC" and a name
    // "North" become "[ABC]North"; without a union both fields are reset, so nothing of an earlier
    // reply remains.
    m_hasUnion = JsonRead::has(unionInfo, "unionName");
    if (m_hasUnion) {
        m_unionName = "[" + JsonRead::toString(JsonRead::member(unionInfo, "unionTag")) + "]" +
                      JsonRead::toString(JsonRead::member(unionInfo, "unionName"));
        m_unionFlag = JsonRead::toInt(JsonRead::member(unionInfo, "unionFlag"));
    } else {
        m_unionName.clear();
        m_unionFlag = 0;
    }
    // The list is replaced, never added to: a second reply shows each troop once.
    m_troops.clear();
    const Json::Value& troops = JsonRead::member(reply.data, "unionTroops");
    if (troops.isArray())
        for (const Json::Value& element : troops) {
            if (!element.isObject()) continue;
            MemReportTroop troop;
            troop.decode(element);
            m_troops.push_back(troop);
        }
    m_allowTroop = JsonRead::toInt(JsonRead::member(reply.data, "allowTroop")) == 1;
    if (getTroopPanel()) refreshTroopPanel();
    // Calls the base version, because the override here only sets the flag before doing the same.
    if (m_openTroopsTab) FeatureDialogBase::switchToNext();
}

void EmbassyDialog::refreshTroopPanel() {
    UnionTroopPanel* panel = getTroopPanel();
    if (!panel) return;
    // A building that is not found counts as level 0.
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    panel->refresh(building ? building->level : 0, m_allowTroop, m_hasUnion, m_unionName, m_unionFlag, m_troops);
}

void EmbassyDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    FeatureDialogBase::onTabSwitch(sender, oldIndex, newIndex);
    if (newIndex == 0) {
        m_tabs->selectButton(0);
    } else if (newIndex == 1) {
        // A troops panel already shown is reused. When a new one cannot be created, the method
        // leaves before the button is selected.
        if (!getTroopPanel()) {
            UnionTroopPanel* panel = UnionTroopPanel::create();
            if (!panel) return;
            replaceCurrentPanel(panel);
        }
        // getTroopPanel is asked again because replaceCurrentPanel has just changed the current
        // panel. The panel learns first whether the user is in a union, then gets the kept data.
        getTroopPanel()->prepareShow(DataManager::getInstance()->getUser()->unionId != 0);
        refreshTroopPanel();
        m_tabs->selectButton(1);
    }
}

void EmbassyDialog::switchToNext() {
    m_openTroopsTab = true;
    FeatureDialogBase::switchToNext();
}

// The new permission is kept for the next refreshTroopPanel; other replies change nothing.
void EmbassyDialog::onOtherResponse(std::shared_ptr<AppMessage> message) {
    if (auto* allow = dynamic_cast<Protocol::Union::AllowTroopsResponse*>(message.get())) m_allowTroop = allow->allowTroops;
}

void EmbassyDialog::onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    FeatureDialogBase::onDestroyTriggerEvent(event, count, args);
    followBuildingLevel(args.getPointer<MemBuilding>(1));
}

// The event brings its own troop record, so the match is made by troop id. An id not in the list
// leaves both list and panel as they are.
void EmbassyDialog::onTroopTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != FieldTroopKickedBack) return;
    const auto* returned = args.getPointer<MemReportTroop>(0);
    if (!returned) return;
    auto found = std::find_if(m_troops.begin(), m_troops.end(), [returned](const MemReportTroop& troop) {
        return troop.troop.id == returned->troop.id;
    });
    if (found == m_troops.end()) return;
    m_troops.erase(found);
    refreshTroopPanel();
}

VH_REGISTER_DIALOG(EmbassyDialog, EmbassyDialog::kDialogType)
