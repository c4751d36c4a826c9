/*
 * Implements the barrack and the wall dialog as one template, with IsWall choosing texts, events
 * and reply types. A reply is matched against a table that says which lists to read again and
 * which tab to show next. refreshLists and its variant without queues rebuild the stored lists and
 * then redraw the visible panel. Tab changes to drafting and queue go through switchToPanel, which
 * keeps the panel, the selected button and m_tab in step.
 */
#include "View/Army/ArmyBuildingDialog.h"

#include <string>

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Model/MemBuilding.h"
#include "Net/AppMessage.h"
#include "Protocol/ArmyMessages.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/WallMessages.h"
#include "Util/LocalizationManager.h"
#include "View/Army/DraftPanel.h"
#include "View/Army/QueuePanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Widget/DialogTypes.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// What a reply of a child dialog's request does: the lists it refreshes, then the tab.
enum class AfterReply {
    Nothing,
    // For a newly started queue: brings the queue tab forward, unless it is open and so already
    // redrawn by the list refresh.
    ShowQueueUnlessShown,
    // Prepares the queue tab once more if the player is on it, but never pulls them there from
    // another tab.
    QueueAgainWhenShown,
    DraftAgainWhenShown,
};

struct ReplyRow {
    // Doubles as the type test: null means the message is some other reply.
    const Json::Value* (*data)(AppMessage* message);
    // True reads armies, queues and chief again; false leaves the queues and the badge alone.
    bool withQueues;
    AfterReply then;
};

// The pointer leads into the message, so it is valid only while the message is alive.
template <class Reply> const Json::Value* keptData(AppMessage* message) {
    auto* reply = dynamic_cast<Reply*>(message);
    return reply ? &reply->data : nullptr;
}

namespace Army = Protocol::Army;
namespace Wall = Protocol::Wall;

// One row per reply type, tried from the top; the first row that returns data wins.
const ReplyRow kBarrackReplies[] = {
    {&keptData<Army::StartDraftQueueRespons>, true, AfterReply::ShowQueueUnlessShown},
    {&keptData<Army::DraftQueueImmediatelyRespons>, false, AfterReply::Nothing},
    {&keptData<Army::StopDraftQueueRespons>, true, AfterReply::QueueAgainWhenShown},
    {&keptData<Army::DissolveSoldierRespons>, true, AfterReply::DraftAgainWhenShown},
};
// Must have as many rows as the barrack table. The loop picks one of the two with a conditional,
// which stays an array only if both have the same type, length included.
const ReplyRow kWallReplies[] = {
    {&keptData<Wall::StartReinforceQueueRespons>, true, AfterReply::ShowQueueUnlessShown},
    {&keptData<Wall::ReinforceQueueImmediatelyRespons>, false, AfterReply::Nothing},
    {&keptData<Wall::StopReinforceQueueRespons>, true, AfterReply::QueueAgainWhenShown},
    {&keptData<Wall::DissolveDefenceRespons>, true, AfterReply::DraftAgainWhenShown},
};

std::string text(const char* key) {
    return LocalizationManager::getInstance()->getString(key);
}

// The panel of the tab in the slot: the current one when it already is a Panel, else a new one.
template <class Panel> Panel* showPanel(BuildingFunctionDialog* dialog) {
    // An open panel of the right type is reused, so preparing it again does not replace the
    // widget.
    if (auto* same = dynamic_cast<Panel*>(dialog->getCurrentTabPanel())) return same;
    Panel* panel = Panel::create();
    if (panel) dialog->replaceCurrentPanel(panel);
    // May be null if creation failed, so callers test it before use.
    return panel;
}

} // namespace

template <int Type, bool IsWall> bool ArmyBuildingDialog<Type, IsWall>::init() {
    if (!BuildingFunctionDialog::init()) return false;
    m_tabs = General3TabGroup::create();
    if (!this->addTabBar(m_tabs)) return false;
    m_tabs->setText(text("common_building_tab_info"), text(IsWall ? "wall_tab_build" : "barrack_tab_btn_draft"),
                    text(IsWall ? "wall_tab_queue" : "barrack_tab_btn_queue"));
    m_badge = engine::ui::ImageView::create();
    m_badgeLabel = engine::ui::Text::create();
    if (!m_badge || !m_badgeLabel) return false;
    m_badge->loadTexture(kBadgeImage);
    m_badge->setPosition(engine::Point(kBadgeX, kBadgeY));
    m_badgeLabel->setFontSize(16);
    m_badgeLabel->setColor(engine::Color3B(255, 255, 255));
    m_badge->addChild(m_badgeLabel);
    this->addChild(m_badge, 10);
    // Hidden until a reply has told how many queues there are.
    BuildingDialogUtil::setActive(m_badge, false);
    // Needed for update to be called each frame, and with it the countdown.
    this->scheduleUpdate();
    return true;
}

template <int Type, bool IsWall> void ArmyBuildingDialog<Type, IsWall>::onEnter() {
    Frame::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    using Self = ArmyBuildingDialog<Type, IsWall>;
    bus->regTrigger(BuildingWorkFinished, this, &Self::onTriggerEvent);
    // Each dialog follows only its own kind of queue, so a finished wall queue does not make the
    // barrack ask for its info again.
    bus->regTrigger(IsWall ? DefenceQueueCompleted : BarrackQueueCompleted, this, &Self::onTriggerEvent);
    bus->regTrigger(IsWall ? DefenceQueueSpedUp : BarrackQueueSpedUp, this, &Self::onTriggerEvent);
}

template <int Type, bool IsWall> void ArmyBuildingDialog<Type, IsWall>::update(float dt) {
    Frame::update(dt);
    tickCountdown(dt);
}

template <int Type, bool IsWall>
void ArmyBuildingDialog<Type, IsWall>::onOtherResponse(std::shared_ptr<AppMessage> message) {
    if (!message) return;
    for (const ReplyRow& row : IsWall ? kWallReplies : kBarrackReplies) {
        const Json::Value* data = row.data(message.get());
        if (!data) continue;
        if (row.withQueues) refreshLists(*data);
        else refreshListsWithoutQueue(*data);
        // Read after the refresh, which redraws the panel but does not change the tab, so this is
        // still the tab the player was on.
        BuildingTabPanel* shown = this->getCurrentTabPanel();
        const bool queueShown = dynamic_cast<QueuePanel*>(shown) != nullptr;
        switch (row.then) {
        case AfterReply::ShowQueueUnlessShown:
            if (!queueShown) switchToPanel(BarrackTabQueue);
            break;
        case AfterReply::QueueAgainWhenShown:
            if (queueShown) switchToPanel(BarrackTabQueue);
            break;
        case AfterReply::DraftAgainWhenShown:
            if (dynamic_cast<DraftPanel*>(shown)) switchToPanel(BarrackTabDraft);
            break;
        case AfterReply::Nothing: break;
        }
        // A message belongs to at most one row, so the search ends here.
        return;
    }
}

template <int Type, bool IsWall>
void ArmyBuildingDialog<Type, IsWall>::extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) {
    // The lists are filled first, so a draft panel opened by the next line starts from current
    // data.
    refreshLists(reply.data);
    if (m_openAtDraft) toBuildPanel();
}

template <int Type, bool IsWall>
void ArmyBuildingDialog<Type, IsWall>::onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) {
    // The base class goes first, so the panel read below is the one it left in place.
    Frame::onTabSwitch(sender, oldIndex, newIndex);
    BuildingTabPanel* shown = this->getCurrentTabPanel();
    switch (newIndex) {
    case 0:
        // Only notes the tab; this method does not place the info panel itself.
        m_tab = BarrackTabInfo;
        break;
    case 1:
        // The type test also stops a loop: switchToPanel selects the tab button, and should that
        // call come back here, the panel is already in the slot.
        if (!dynamic_cast<DraftPanel*>(shown)) switchToPanel(BarrackTabDraft);
        break;
    case 2:
        if (!dynamic_cast<QueuePanel*>(shown)) switchToPanel(BarrackTabQueue);
        break;
    default: break;
    }
}

template <int Type, bool IsWall> void ArmyBuildingDialog<Type, IsWall>::switchToNext() {
    // Remembered across the change of building, so that extraBuildingInfo can open the draft tab
    // once the next building's info is in.
    m_openAtDraft = true;
    Frame::switchToNext();
}

template <int Type, bool IsWall> void ArmyBuildingDialog<Type, IsWall>::switchToPanel(int tab) {
    m_tab = tab;
    beforePanelSwitch();
    GeneralTabGroup* tabs = this->getTabGroup();
    const int buildingId = this->getBuildingId();
    switch (tab) {
    case BarrackTabInfo:
        if (BuildingInfoPanel* info = this->switchToInfoPanel()) {
            info->setVisible(true);
            info->prepareShow(buildingId);
            info->moveTabOffset();
            // The panel may open before any building info has arrived, and then it is shown
            // without this refresh.
            if (this->hasBuildingInfo())
                info->refresh(this->getCurrentBuildingInfo(), this->getNextBuildingInfo());
        }
        if (tabs) tabs->selectButton(0);
        break;
    case BarrackTabDraft:
        // The panel goes in before its button is selected, so a tab callback finds it there and
        // does not switch a second time.
        if (DraftPanel* panel = showPanel<DraftPanel>(this)) panel->prepareShow(buildingId, IsWall);
        if (tabs) tabs->selectButton(1);
        break;
    case BarrackTabQueue:
        if (QueuePanel* panel = showPanel<QueuePanel>(this)) panel->prepareShow(buildingId, IsWall);
        if (tabs) tabs->selectButton(2);
        // Runs last, when the queue panel has been prepared and can take the countdown.
        afterQueuePanelShown();
        break;
    default: break;
    }
}

template <int Type, bool IsWall> void ArmyBuildingDialog<Type, IsWall>::prepareShowWith(const BundleData& args) {
    // Without the key the dialog stays on the tab it already has.
    if (args.isMember(DialogTypes::kArmyBuildingTabKey)) switchToPanel(args.getInt(DialogTypes::kArmyBuildingTabKey));
}

template <int Type, bool IsWall> void ArmyBuildingDialog<Type, IsWall>::toBuildPanel() {
    if (!dynamic_cast<DraftPanel*>(this->getCurrentTabPanel())) switchToPanel(BarrackTabDraft);
}

// Clears before reading, so entries of an earlier reply do not pile up, and updates the badge
// last, from the new queue list.
template <int Type, bool IsWall> void ArmyBuildingDialog<Type, IsWall>::refreshLists(const Json::Value& reply) {
    clearArmyList();
    clearQueueList();
    readChiefHero(reply);
    readArmies(reply);
    readQueues(reply);
    // The area before the panels, so the draft tab shows the new free area at once.
    if (IsWall) readWallArea(reply);
    preparePanels();
    showBadge();
}

// The shorter refresh for replies marked without queues: queue list, chief and badge keep their
// earlier values.
template <int Type, bool IsWall>
void ArmyBuildingDialog<Type, IsWall>::refreshListsWithoutQueue(const Json::Value& reply) {
    clearArmyList();
    readArmies(reply);
    if (IsWall) readWallArea(reply);
    preparePanels();
}

// Redraws only the panel in the slot; one that is not open is prepared when switchToPanel shows
// it.
template <int Type, bool IsWall> void ArmyBuildingDialog<Type, IsWall>::preparePanels() {
    BuildingTabPanel* shown = this->getCurrentTabPanel();
    if (auto* draft = dynamic_cast<DraftPanel*>(shown)) draft->prepareShow(this->getBuildingId(), IsWall);
    else if (auto* queue = dynamic_cast<QueuePanel*>(shown)) queue->prepareShow(this->getBuildingId(), IsWall);
}

template <int Type, bool IsWall> void ArmyBuildingDialog<Type, IsWall>::showBadge() {
    const int count = static_cast<int>(getQueueList().size());
    // The badge disappears at zero; with two queues it shows 2.
    BuildingDialogUtil::setActive(m_badge, count > 0);
    m_badgeLabel->setText(std::to_string(count));
}

template <int Type, bool IsWall>
void ArmyBuildingDialog<Type, IsWall>::setMessageRespons(const char* type, const char* action) {
    // The cast makes the target match the class of the member function, so both dialogs hand their
    // replies to the shared onResponse.
    GameController::getInstance()->addResponseEventListener(type, action, static_cast<BuildingFunctionDialog*>(this),
                                                            &BuildingFunctionDialog::onResponse, true,
                                                            BuildingDialogUtil::kReplyTimeoutMillis);
}

template <int Type, bool IsWall>
void ArmyBuildingDialog<Type, IsWall>::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    switch (event) {
    case BuildingWorkFinished: {
        // Whatever building the record is, its level decides.
        const MemBuilding* building = args.getPointer<MemBuilding>(1);
        if (!building) return;
        // Level 0 closes the dialog, 1 and above unlocks the tab, and a negative level locks it.
        if (building->level == 0) this->hideDialog();
        else if (building->level > 0) this->unlockTab();
        else this->lockTab();
        break;
    }
    case BarrackQueueCompleted:
    case DefenceQueueCompleted:
        // The event is used only as a signal; the new lists come with the building info requested
        // here.
        this->requestBuildingInfo();
        break;
    case BarrackQueueSpedUp:
        // The record carries the new time left, so the countdown is corrected without another
        // request. A missing record leaves it running as before.
        if (const auto* queue = args.getPointer<MemBarrackQueue>(0))
            setRunningCountdown(static_cast<float>(queue->timeLeft));
        break;
    case DefenceQueueSpedUp:
        // The same step for the wall, whose event carries a different record type.
        if (const auto* queue = args.getPointer<MemDefenceQueue>(0))
            setRunningCountdown(static_cast<float>(queue->timeLeft));
        break;
    default: break;
    }
}

// The member functions are defined in this source file, so other files can link only the
// combinations instantiated here. A further building type needs its own line.
template class ArmyBuildingDialog<DialogTypes::kBarrack, false>;
template class ArmyBuildingDialog<DialogTypes::kWall, true>;
