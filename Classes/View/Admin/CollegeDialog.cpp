/*
 * Keeps the college's technic list in step with the server and passes each change on to the study
 * tab. Data comes in through extraBuildingInfo and onOtherResponse; both rebuild the list before
 * they prepare the panel, since the panel draws from that list. A completed research asks for the
 * building information again, while a sped-up one goes straight to the panel. The time of the last
 * information is shared by init, extraBuildingInfo and forceRefresh and holds back repeated
 * requests.
 */
#include "View/Admin/CollegeDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/TechnicMessages.h"
#include "Util/LocalizationManager.h"
#include "View/Admin/StudyPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "base/Log.h"

namespace {

double nowSeconds() {
    return GameController::getInstance()->getCurrentTimeSeconds();
}

} // namespace

bool CollegeDialog::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = General2TabGroup::create();
    if (!addTabBar(m_tabs)) return false;
    LocalizationManager* strings = LocalizationManager::getInstance();
    if (General2TabGroup* tabs = getTabs())
        tabs->setText(strings->getString("common_building_tab_info"), strings->getString("college_tab_study"));
    m_openOnResearch = false;
    // Counts creation as a refresh, so a forceRefresh in the first three seconds asks for nothing.
    m_lastInfoSeconds = nowSeconds();
    return true;
}

void CollegeDialog::onEnter() {
    FeatureDialogBase::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(TechnicQueueCompleted, this, &CollegeDialog::onTechnicEvent);
    bus->regTrigger(TechnicQueueSpedUp, this, &CollegeDialog::onTechnicEvent);
}

void CollegeDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    FeatureDialogBase::onButtonClick(sender, event);
}

// The old technics are dropped in any case: a missing list empties them silently, a value of
// another type also logs. Pointers taken from getCurrentStudyItem are invalid after this.
void CollegeDialog::rebuildTechList(const Json::Value& data) {
    const Json::Value& list = data["techList"];
    if (!list.isNull() && !list.isArray()) engine::log("CollegeDialog: \"techList\" is not a list");
    m_techList.clear();
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        if (!entry.isObject()) continue;
        MemCollegeTech tech;
        tech.decode(entry);
        m_techList.push_back(tech);
    }
}

void CollegeDialog::prepareStudyPanel() {
    if (StudyPanel* panel = getStudyPanel()) panel->prepareShow(getBuildingId());
}

void CollegeDialog::extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) {
    m_lastInfoSeconds = nowSeconds();
    rebuildTechList(reply.data);
    prepareStudyPanel();
    // Comes after the rebuild, so a panel created here finds the technics of this reply.
    if (m_openOnResearch && !getStudyPanel()) switchToTabPanel<StudyPanel>();
}

// The three technic replies are told apart by type and share one path; another message leaves the
// list alone. The pointer looks into the message, which the parameter keeps alive for the whole
// call.
void CollegeDialog::onOtherResponse(std::shared_ptr<AppMessage> message) {
    namespace Technic = Protocol::Technic;
    const Json::Value* data = nullptr;
    if (auto* start = dynamic_cast<Technic::StartUpgradeTechnicRespons*>(message.get())) data = &start->data;
    else if (auto* stop = dynamic_cast<Technic::StopUpgradeTechnicRespons*>(message.get())) data = &stop->data;
    else if (auto* now = dynamic_cast<Technic::UpgradeImmediatelyRespons*>(message.get())) data = &now->data;
    if (!data) return;
    rebuildTechList(*data);
    prepareStudyPanel();
}

void CollegeDialog::onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    FeatureDialogBase::onDestroyTriggerEvent(event, count, args);
    followBuildingLevel(args.getPointer<MemBuilding>(1));
}

void CollegeDialog::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    FeatureDialogBase::onTabSwitch(sender, oldIndex, newIndex);
    if (newIndex == 1) switchToTabPanel<StudyPanel>();
}

// The flag lets the next building information open the study tab once its technics are in.
void CollegeDialog::switchToNext() {
    FeatureDialogBase::switchToNext();
    m_openOnResearch = true;
}

void CollegeDialog::setMessageRespons(const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, static_cast<BuildingFunctionDialog*>(this),
                                                            &BuildingFunctionDialog::onResponse, true,
                                                            BuildingDialogUtil::kReplyTimeoutMillis);
}

// With the last information at 100.0, a call at 103.0 does nothing, as the difference must exceed
// 3; a call at 103.5 asks and moves the mark to 103.5.
void CollegeDialog::forceRefresh() {
    const double now = nowSeconds();
    if (now - m_lastInfoSeconds <= kRefreshSeconds) return;
    // Counted from the ask as well, so rows ticking before the reply do not ask again.
    m_lastInfoSeconds = now;
    prepareShow(getBuildingId(), true);
}

// The list can hold research of several cities, so the city is compared as well as the state. The
// result points into the list and lasts only until the next rebuild.
MemCollegeTech* CollegeDialog::getCurrentStudyItem() {
    const int city = DataManager::getInstance()->getCurrentCityId();
    for (MemCollegeTech& tech : m_techList)
        if (tech.cid == city && tech.state == 1) return &tech;
    return nullptr;
}

StudyPanel* CollegeDialog::getStudyPanel() const {
    return dynamic_cast<StudyPanel*>(getCurrentTabPanel());
}

void CollegeDialog::onTechnicEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == TechnicQueueCompleted) {
        requestBuildingInfo();
    } else if (event == TechnicQueueSpedUp) {
        // Argument 0 carries the changed queue entry; without it, or with another tab shown,
        // nothing is redrawn.
        const MemTechnicQueue* queue = args.getPointer<MemTechnicQueue>(0);
        StudyPanel* panel = getStudyPanel();
        if (queue && panel) panel->boostQueue(*queue);
    }
}

VH_REGISTER_DIALOG(CollegeDialog, CollegeDialog::kDialogType)
