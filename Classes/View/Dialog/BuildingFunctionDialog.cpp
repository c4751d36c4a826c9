/*
 * Shows one building in a sliding frame with a title bar and a single slot for a tab panel.
 * prepareShow stores the building id and asks the server for the building's records; onResponse
 * keeps the current and next level and hands them to the info panel when that panel is in the
 * slot. Because the records stay in the dialog, an info panel created later is filled from them
 * without another request. A finished queue of the same building either closes the frame or starts
 * the request again.
 */
#include "View/Dialog/BuildingFunctionDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/BuildingMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "base/Director.h"

bool BuildingFunctionDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, kDefaultDuration)) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setSize(engine::Size(win.width, kDialogHeight));
    // Depth -1 draws the background behind the title bar and the panel, whatever the order of
    // adding.
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kDialogHeight), -1);

    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setPositionY(m_titleBar->getPositionY() - kTitleBarOffsetY);
    m_titleBar->getButtonBack()->addTouchEventListener(this, &BuildingFunctionDialog::onButtonClick);
    addChild(m_titleBar);

    BuildingInfoPanel* info = BuildingInfoPanel::create();
    if (!info) return false;
    addChild(info);
    m_currentPanel = info;
    setPositionY(kDialogY);
    return true;
}

void BuildingFunctionDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(
        BuildingWorkFinished, this, &BuildingFunctionDialog::onDestroyTriggerEvent);
}

void BuildingFunctionDialog::onExit() {
    // The base drops the reply listeners and event subscriptions of this dialog.
    SlideDialog::onExit();
}

// The id is stored before the lookup, so the reply and event checks compare against the new
// building even when the store lacks it. Without withInfo the info panel is only hidden, not
// prepared; a derived dialog then puts its own panel into the slot.
void BuildingFunctionDialog::prepareShow(int buildingId, bool withInfo) {
    m_buildingId = buildingId;
    m_withInfo = withInfo;
    const MemBuilding* building = DataManager::getInstance()->getBuilding(buildingId);
    if (!building) return;
    editTitleBar(BuildingDialogUtil::kindName(building->bid), building->level);
    if (m_currentPanel) {
        if (withInfo) {
            m_currentPanel->prepareShow(buildingId);
        } else {
            m_currentPanel->setVisible(false);
        }
    }
    requestBuildingInfo();
}

void BuildingFunctionDialog::requestBuildingInfo() {
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    if (!building) return;
    // The listener goes in before the request is sent, so a reply cannot arrive unheard.
    GameController::getInstance()->addResponseEventListener("Building", "getBuildingInfo", this,
                                                            &BuildingFunctionDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    BuildingDialogUtil::send(std::make_shared<Protocol::Building::GetBuildingInfoRequest>(building->cid, building->id));
}

void BuildingFunctionDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (m_titleBar && sender == m_titleBar->getButtonBack()) hideDialog();
}

void BuildingFunctionDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    auto* reply = dynamic_cast<Protocol::Building::GetBuildingInfoResponse*>(message.get());
    // One handler serves the derived dialogs' requests too: a message of another type fails the
    // cast and goes to their hook.
    if (!reply) {
        onOtherResponse(message);
        return;
    }
    const Json::Value& data = reply->data;
    if (!data.isObject()) return;
    MemBuilding building;
    building.decode(data["building"]);
    // The building record is decoded only for this comparison. A late reply about another building
    // is dropped here and the held records stay as they were.
    if (building.id != m_buildingId) return;
    BuildingInfo curr;
    BuildingInfo next;
    curr.decode(data["currBuilding"]);
    next.decode(data["nextBuilding"]);
    m_currInfo = curr;
    m_nextInfo = next;
    m_hasInfo = true;
    auto* info = dynamic_cast<BuildingInfoPanel*>(m_currentPanel);
    // The records above are kept even when this is skipped, for instance while a feature tab is in
    // the slot.
    if (info && m_withInfo) info->refresh(m_currInfo, m_nextInfo);
    extraBuildingInfo(*reply);
}

void BuildingFunctionDialog::onOtherResponse(std::shared_ptr<AppMessage>) {}

void BuildingFunctionDialog::extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse&) {}

// State 2, a finished destruction, closes the dialog whatever level is left. State 1, a finished
// upgrade, asks again, since the held records still describe the level before it.
void BuildingFunctionDialog::onDestroyTriggerEvent(LogicTriggerEvent, int, const TriggerArgs& args) {
    const MemBuilding* finished = args.getPointer<MemBuilding>(1);
    if (!finished || finished->id != m_buildingId) return;
    const int state = args.getInt(0);
    if (state == 2) {
        hideDialog();
    } else if (state == 1) {
        requestBuildingInfo();
    }
}

void BuildingFunctionDialog::moveInfoPanelTabOffset() {
    if (auto* info = dynamic_cast<BuildingInfoPanel*>(m_currentPanel)) info->moveTabOffset();
}

void BuildingFunctionDialog::editTitleBar(const std::string& name, int level) {
    if (!m_titleBar) return;
    // The info panel calls this every frame: fill the format only when the title changes.
    const std::string shown = name + "|" + std::to_string(level);
    if (shown == m_shownTitle) return;
    m_shownTitle = shown;
    m_titleBar->setText(LocalizationManager::getInstance()->getFormattedString("common_building_level", {name, level}));
}

// A fresh panel starts at its layout position and empty, so it needs all three steps: the
// building, the offset below the tab bar and the held records.
BuildingInfoPanel* BuildingFunctionDialog::switchToInfoPanel() {
    if (auto* same = dynamic_cast<BuildingInfoPanel*>(m_currentPanel)) return same;
    BuildingInfoPanel* info = BuildingInfoPanel::create();
    if (!info) return nullptr;
    replaceCurrentPanel(info);
    info->prepareShow(m_buildingId);
    info->moveTabOffset();
    if (m_hasInfo) info->refresh(m_currInfo, m_nextInfo);
    return info;
}

// Passing the current panel again is a no-op; otherwise it would be removed with cleanup and then
// added back. The slot is a plain pointer, so it must be set right after the old panel leaves the
// dialog.
void BuildingFunctionDialog::replaceCurrentPanel(BuildingTabPanel* panel) {
    if (!panel || panel == m_currentPanel) return;
    if (m_currentPanel) removeChild(m_currentPanel, true);
    addChild(panel);
    m_currentPanel = panel;
}

void BuildingFunctionDialog::lockTab() {
    if (m_tabGroup) m_tabGroup->lockTab();
}

void BuildingFunctionDialog::unlockTab() {
    if (m_tabGroup) m_tabGroup->unlockTab();
}

// With no group, or one of another type, the cast gives null and nothing happens.
void BuildingFunctionDialog::lockTab5() {
    if (auto* four = dynamic_cast<General4TabGroup*>(m_tabGroup)) four->lockTab5();
}

void BuildingFunctionDialog::unlockTab5() {
    if (auto* four = dynamic_cast<General4TabGroup*>(m_tabGroup)) four->unlockTab5();
}

VH_REGISTER_DIALOG(BuildingFunctionDialog, BuildingFunctionDialog::kDialogType)
