/*
 * Shows a building's description, needs and running queue, and turns button touches into requests
 * or further dialogs. Data arrives by two paths: refresh fills in the server's level records,
 * while update reads the store each frame to choose the title, the visible button group and
 * whether upgrading is lit. Upgrades that need consent, and calling off a queue, pass through a
 * warning whose pointer is kept until onWarningEvent matches the answer to it. A flag holds the
 * boost button dimmed from a union help request until its event, a refusal or the end of the wait.
 * The methods use the widgets unchecked, so init must find them all.
 */
#include "View/Dialog/BuildingInfoPanel.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/BuildingMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Dialog/DestroyDialog.h"
#include "View/Dialog/LevelDetailDialog.h"
#include "View/Widget/BuildingFace.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/ReplyWait.h"
#include "Core/Layout/MyGUIReader.h"
#include "View/Widget/THNeedPanel.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kHelpButtonImage = "TarnholtUI/common_ui/common_ui_button_mid_purple.png";
constexpr const char* kSpeedUpButtonImage = "TarnholtUI/common_ui/common_ui_button_mid_green.png";
constexpr float kBackHeight = 1060.f;
constexpr float kTabOffsetY = -100.f;

} // namespace

bool BuildingInfoPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    // The layout has to be loaded first, because every lookup below searches the tree under this
    // panel.
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);

    using engine::ui::Button;
    using engine::ui::Text;
    m_back = childAt(this, "pnl_back");
    m_faceHolder = childAt(this, "pnl_back/img_intro_back/pnl_face");
    m_introLabel = widgetAt<Text>(this, "pnl_back/img_intro_back/lbl_building_intro");
    m_upgradeButton = widgetAt<Button>(this, "pnl_back/img_option_back/pnl_upgrade_btns/btn_upgrade");
    m_upgradeTimeLabel = widgetAt<Text>(m_upgradeButton, "lbl_updrade_time");
    m_destroyButton = widgetAt<Button>(this, "pnl_back/img_option_back/pnl_upgrade_btns/btn_destroy");
    m_upgradeNowButton = widgetAt<Button>(this, "pnl_back/img_option_back/pnl_upgrade_btns/btn_upgrade_now");
    m_upgradeNowGoldLabel = widgetAt<Text>(m_upgradeNowButton, "img_upgrade_now_back/img_upgrade_now_number");
    m_cancelButton = widgetAt<Button>(this, "pnl_back/img_option_back/pnl_building_btns/btn_building_cancel");
    m_boostButton = widgetAt<Button>(this, "pnl_back/img_option_back/pnl_building_btns/btn_building_boost");
    m_boostLabel = widgetAt<Text>(m_boostButton, "lbl_building_boost_lbl");
    m_detailButton = widgetAt<Button>(this, "pnl_back/img_intro_back/img_next_level_intro/btn_detail_info");
    m_bar = widgetAt<engine::ui::LoadingBar>(
        this, "pnl_back/img_option_back/pnl_building_btns/img_building_bar_back/bar_building_bar");
    m_barTimeLabel = widgetAt<Text>(m_bar, "lbl_time");
    m_descriptionScroll =
        widgetAt<engine::ui::ScrollView>(this, "pnl_back/img_intro_back/img_next_level_intro/scr_des");
    m_descriptionLabel = widgetAt<Text>(m_descriptionScroll, "lbl_next_level_intro");
    m_runningButtons = childAt(this, "pnl_back/img_option_back/pnl_building_btns");
    m_buildButtons = childAt(this, "pnl_back/img_option_back/pnl_build_btns");
    m_upgradeButtons = childAt(this, "pnl_back/img_option_back/pnl_upgrade_btns");
    m_conditionPanel = childAt(this, "pnl_back/img_option_back/pnl_build_condition");
    m_hammer = widgetAt<engine::ui::ImageView>(this, "pnl_back/img_intro_back/img_next_level_intro/img_hammer");
    m_titleLabel = widgetAt<Text>(this, "pnl_back/img_intro_back/img_next_level_intro/lbl_next_level_title");
    engine::ui::Widget* needHolder = childAt(this, "pnl_back/pnl_need");
    // This is the one null check for the looked-up widgets. A layout lacking any of them makes
    // init fail, which is why refresh, update and the click handler can use the pointers directly.
    // A widget added to the lookups belongs in this list too.
    if (!foundAll("BuildingInfoPanel", kLayoutFile,
                  {m_back, m_faceHolder, m_introLabel, m_upgradeButton, m_upgradeTimeLabel, m_destroyButton,
                   m_upgradeNowButton, m_upgradeNowGoldLabel, m_cancelButton, m_boostButton, m_boostLabel,
                   m_detailButton, m_bar, m_barTimeLabel, m_descriptionScroll, m_descriptionLabel,
                   m_runningButtons, m_buildButtons, m_upgradeButtons, m_conditionPanel, m_hammer,
                   m_titleLabel, needHolder}))
        return false;

    m_face = BuildingFace::create();
    m_needPanel = THNeedPanel::create();
    if (!m_face || !m_needPanel) return false;
    m_face->setFaceSize(m_faceHolder->getSize());
    m_faceHolder->addChild(m_face);
    needHolder->addChild(m_needPanel);

    m_hammer->setVisible(false);
    m_titleLabel->setVisible(false);
    m_descriptionLabel->ignoreContentAdaptWithSize(true);
    m_titleLabel->ignoreContentAdaptWithSize(true);
    for (engine::ui::Button* button : {m_upgradeButton, m_destroyButton, m_upgradeNowButton, m_cancelButton,
                                       m_boostButton, m_detailButton})
        button->addTouchEventListener(this, &BuildingInfoPanel::onButtonClick);
    // Both upgrade buttons start dark. update lights them once the need panel has rows and all of
    // them are met, which cannot happen before refresh has filled it.
    setLit(m_upgradeButton, false);
    setLit(m_upgradeNowButton, false);
    if (engine::Node* sample = m_descriptionScroll->getChildByTag(kHiddenScrollChildTag)) sample->setVisible(false);
    m_buildButtons->setEnabled(false);
    m_upgradeButtons->setEnabled(false);
    m_upgradeButtons->setVisible(false);
    m_conditionPanel->setEnabled(false);
    m_helpAsked = false;
    // From here update runs each frame, possibly before any records have arrived, so it may rely
    // only on the store and on the widgets made above.
    scheduleUpdate();
    return true;
}

void BuildingInfoPanel::onEnter() {
    BuildingTabPanel::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(UnionHelpAsked, this,
                                                                           &BuildingInfoPanel::onUnionHelpEvent);
}

void BuildingInfoPanel::onExit() {
    // The tab base drops listeners, subscriptions and the warnings aimed at this panel.
    BuildingTabPanel::onExit();
    // These point at dialogs this panel does not own. Once the warnings are dropped the pointers
    // must not be compared with a later sender.
    m_upgradeWarning = nullptr;
    m_upgradeNowWarning = nullptr;
    m_cancelWarning = nullptr;
}

// Sets up only what the kind decides; texts that depend on the level come with refresh and update.
// For kind 6 the destroy button is taken away, and nothing in this panel brings it back.
void BuildingInfoPanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    const MemBuilding* building = DataManager::getInstance()->getBuilding(buildingId);
    if (!building) return;
    if (building->bid == 6) {
        m_destroyButton->setTouchEnabled(false);
        m_destroyButton->setVisible(false);
    }
    m_introLabel->setText(kindDescription(building->bid));
}

// Climbs the parents instead of assuming a fixed depth, so the panel may sit inside other nodes.
// The answer is null while it is not under such a dialog, and callers check for that.
BuildingFunctionDialog* BuildingInfoPanel::getFunctionDialog() const {
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* dialog = dynamic_cast<BuildingFunctionDialog*>(node)) return dialog;
    return nullptr;
}

void BuildingInfoPanel::refresh(const BuildingInfo& curr, const BuildingInfo& next) {
    // Tearing down takes half the current level's upgrade time: 600 seconds give 300. The value is
    // kept for the destroy dialog, which the destroy button opens later.
    m_destroyTime = curr.upgradeTime * 0.5;
    m_face->refresh(curr.bid, curr.level);
    LocalizationManager* strings = LocalizationManager::getInstance();
    m_titleLabel->setText(strings->getFormattedString("common_building_level_up_title", {next.name, next.level}));
    m_titleLabel->setVisible(true);
    // The title was just written without going through update's comparison. Emptying the key makes
    // the next frame write it again; otherwise a building with a running queue would keep the
    // level-up title set above.
    m_shownTitle.clear();

    // At the maximum there is no next level to describe, so the current description is shown and
    // the needs stay empty. For kind 1 in a city of type 2 the maximum is 15: level 14 still shows
    // the next level, level 15 does not.
    const bool belowMax = curr.level < maxLevel(curr.bid);
    m_descriptionLabel->setText(withLineBreaks(belowMax ? next.description : curr.description));
    // The order matters: the text is set first, then measured, then the label takes that size, and
    // last the scroll area takes the label's. Measuring earlier would size the scroll area for the
    // previous text.
    const engine::Size rendered = m_descriptionLabel->getTextRenderedSize();
    m_descriptionLabel->setTextAreaSize(rendered);
    m_descriptionLabel->setSize(rendered);
    m_descriptionScroll->setInnerContainerSize(m_descriptionLabel->getSize());

    // The time label and the gold price both come from this one number, so they always agree.
    // Saturating avoids a plain cast, which is undefined for a floating value outside the
    // integer's range.
    const long long seconds = engine::realToIntSaturated<long long>(next.upgradeTime);
    m_upgradeTimeLabel->setText(TimeUtil::getDurationFullStringSeconds(seconds));
    m_upgradeNowGoldLabel->setText(StringUtil::formatIntWithComma(convertTimeToGold(seconds)));
    fillNeedPanel(next, belowMax);
    // Sent last, when the texts and need rows the guide may point at are in place.
    triggerGuideSignal(infoLoadedSignal(curr.bid));
}

// At the maximum level the panel is refreshed with two empty lists, which also clears rows left
// from an earlier level. update treats a panel without rows as not ready, so the upgrade buttons
// go dark.
void BuildingInfoPanel::fillNeedPanel(const BuildingInfo& next, bool belowMax) {
    std::list<MemTHNeedItem> needs;
    std::list<MemTHNeedItem2> conditions;
    if (belowMax) {
        needs = requirementItems(next);
        conditions = conditionItems(next);
    }
    m_needPanel->refreshItems(needs, conditions);
}

// Polls the store instead of waiting for a reply, so a queue that starts or ends changes the title
// and buttons on the next frame. States 1 and 2 show the running queue; any other state shows the
// upgrade buttons. The lighting at the end runs even when the store lacks the building.
void BuildingInfoPanel::update(float) {
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    if (building) {
        LocalizationManager* strings = LocalizationManager::getInstance();
        const std::string name = kindName(building->bid);
        const int level = building->level;
        if (BuildingFunctionDialog* dialog = getFunctionDialog()) dialog->editTitleBar(name, level);
        const int max = maxLevel(building->bid);
        const bool belowMax = level < max;
        // Formats are filled only when what they show changed, so a bad one logs once.
        const std::string shown = std::to_string(building->state) + "|" + std::to_string(level) + "|" + name + "|" +
                                  (belowMax ? "1" : "0");
        // The key joins everything the title depends on: state 1, level 3, name Farm, below the
        // maximum gives "1|3|Farm|1". A value added to one of the titles has to be added to the
        // key, or the title would go stale.
        const bool retitle = shown != m_shownTitle;
        m_shownTitle = shown;
        if (building->state == 1 || building->state == 2) {
            if (building->state == 1) {
                m_descriptionScroll->setVisible(true);
                // Level 0 in state 1 is a first construction and gets its own text, with levels 0
                // and 1 filled in; an upgrade from level 3 fills in 3 and 4.
                if (retitle)
                    m_titleLabel->setText(strings->getFormattedString(
                        level > 0 ? "common_txt_upgrade" : "common_txt_construct", {name, level, SaturatingMath::add32(level, 1)}));
            } else {
                m_descriptionScroll->setVisible(false);
                // The last value is the level left afterwards: tearing down level 3 fills in 3 and
                // 2.
                if (retitle)
                    m_titleLabel->setText(strings->getFormattedString("common_txt_destroy", {name, level, SaturatingMath::subtract32(level, 1)}));
                m_conditionPanel->setEnabled(false);
            }
            m_hammer->setVisible(true);
            // Puts the hammer half a title width to the left of the title's position: a title at
            // 300 that is 120 wide gives 240. It is worked out each frame because the width
            // changes with the text.
            m_hammer->setPositionX(m_titleLabel->getPositionX() - m_titleLabel->getSize().width / 2);
            setActive(m_runningButtons, true);
            setActive(m_buildButtons, false);
            setActive(m_upgradeButtons, false);
            m_boostButton->setEnabled(true);
            // Dimmed while a help ask waits: one ask at a time.
            m_boostButton->setTouchEnabled(!m_helpAsked);
            // Brightening without this condition would undo, one frame later, the dimming done
            // when help was asked.
            if (!m_helpAsked) m_boostButton->setBright(true);
            // Checked each frame, since the button has to turn from help to speed-up by itself
            // once too little time is left.
            dealHelpBtn();
            showQueueProgress(m_bar, m_barTimeLabel, *building);
        } else {
            m_descriptionScroll->setVisible(true);
            m_hammer->setVisible(false);
            setActive(m_runningButtons, false);
            setActive(m_buildButtons, false);
            setActive(m_upgradeButtons, true);
            // The group was switched on as a whole just above, so the two upgrade buttons are set
            // after it; at the maximum level they end up disabled.
            m_upgradeButton->setEnabled(belowMax);
            m_upgradeNowButton->setEnabled(belowMax);
            if (retitle)
                m_titleLabel->setText(belowMax
                                          ? strings->getFormattedString("common_building_level_up_title", {name, SaturatingMath::add32(level, 1)})
                                          : strings->getFormattedString("common_building_maxlevel", {level}));
        }
    }
    engine::ui::ListView* rows = m_needPanel->getItemList();
    // everyNeedRowMet answers true for a list without rows, so emptiness is tested separately.
    // Without that test the buttons would light up before the first reply and at the maximum
    // level.
    const bool allMet = rows && !rows->getItems().empty() && everyNeedRowMet(m_needPanel);
    // The first button's brightness stands for both, as setUpgradeButtonsLit changes them
    // together. Comparing with it means the buttons are touched only when the answer changes.
    if (allMet && !m_upgradeButton->isBright()) {
        setUpgradeButtonsLit(true);
    } else if (!allMet && m_upgradeButton->isBright()) {
        setUpgradeButtonsLit(false);
    }
}

void BuildingInfoPanel::setUpgradeButtonsLit(bool lit) {
    setLit(m_upgradeButton, lit);
    setLit(m_upgradeNowButton, lit);
}

// True when the boost button should offer union help: a queue with at least kHelpMinSeconds left,
// no help asked for it yet (helpId 0) and a player in a union. It also writes to the store,
// copying the queue's helpId into the building, but only once the time test has passed.
bool BuildingInfoPanel::checkHelpState() {
    DataManager* data = DataManager::getInstance();
    MemBuilding* building = data->getBuilding(m_buildingId);
    const MemBuilding* queued = data->getBuildingQueue(m_buildingId);
    if (!building || !queued) return false;
    if (static_cast<double>(queued->stateEndtime) - nowSeconds() < kHelpMinSeconds) return false;
    building->helpId = queued->helpId;
    const MemUser* user = data->getUser();
    return building->helpId == 0 && user && user->unionId > 0;
}

void BuildingInfoPanel::dealHelpBtn() {
    showHelpOrSpeedUp(m_boostButton, m_boostLabel, checkHelpState(), kHelpButtonImage, kSpeedUpButtonImage);
}

int BuildingInfoPanel::convertTimeToGold(long long seconds) {
    return TimeUtil::timeToFinishNowGold(seconds);
}

// Sets a fixed position instead of adding to the present one, so calling it twice does not move
// the content twice.
void BuildingInfoPanel::moveTabOffset() {
    m_back->setPosition(engine::Point(0.f, kTabOffsetY));
}

// Types 1 and 2 are the upgrade and destruction asks; other types and other buildings are ignored.
// This is the successful end of the wait: the button is lit again and its face chosen anew, which
// is speed-up once the queue carries a help id.
void BuildingInfoPanel::onUnionHelpEvent(LogicTriggerEvent, int, const TriggerArgs& args) {
    const int type = args.getInt(0);
    if ((type != 1 && type != 2) || args.getInt(1) != m_buildingId) return;
    ReplyWait::end(this, kUnionHelpWait);
    setLit(m_boostButton, true);
    dealHelpBtn();
    m_helpAsked = false;
}

// True means the caller must not send now. The question is put only for an idle kind 6 building at
// level 4 while the player's state is 1; in every other case the upgrade goes on unasked.
bool BuildingInfoPanel::openProtectionWarning(const MemBuilding& building, bool immediately) {
    const MemUser* user = DataManager::getInstance()->getUser();
    if (building.state != 0 || building.bid != 6 || building.level != 4 || !user || user->state != 1) return false;
    CommonWarningDialog* warning = CommonWarningDialog::create();
    // Still true without a dialog: an upgrade that needs consent is not sent when the question
    // cannot be shown.
    if (!warning) return true;
    warning->prepareShow(text("warning_goverment_updrade_break_protection_title"),
                         text("warning_goverment_updrade_break_protection_content"), false, true);
    ViewController::getInstance()->showDialog(warning);
    // Both upgrade warnings share one handler, so which of the two pointers is set decides whether
    // a confirmation sends the normal or the immediate request.
    warning->setEventCallFunc(this, &BuildingInfoPanel::onWarningEvent);
    (immediately ? m_upgradeNowWarning : m_upgradeWarning) = warning;
    return true;
}

// Reads the building again instead of taking it from the caller, because a warning may have been
// open for a while. If a queue has started meanwhile nothing is sent, yet the dialog closes in
// either case.
void BuildingInfoPanel::sendUpgrade(bool immediately) {
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    if (building && building->state == 0) {
        if (immediately) {
            sendSlotRequest<Protocol::Building::UpgradeImmediatelyRequest>(*building);
        } else {
            sendSlotRequest<Protocol::Building::UpgradeRequest>(*building);
        }
    }
    if (BuildingFunctionDialog* dialog = getFunctionDialog()) dialog->hideDialog();
}

void BuildingInfoPanel::onWarningEvent(engine::Ref* sender, WarningDialogEventType event) {
    CommonWarningDialog* warning = dynamic_cast<CommonWarningDialog*>(sender);
    const bool confirmed = event == WarningDialogEventConfirm;
    // The warnings are told apart by pointer. Each pointer is cleared before its answer is acted
    // on, confirmed or not, so a second event from the same warning finds no match.
    if (warning == m_upgradeWarning) {
        m_upgradeWarning = nullptr;
        if (confirmed) sendUpgrade(false);
    } else if (warning == m_upgradeNowWarning) {
        m_upgradeNowWarning = nullptr;
        if (confirmed) sendUpgrade(true);
    } else if (warning == m_cancelWarning) {
        m_cancelWarning = nullptr;
        // The state is looked up now, not when the warning was opened. If the queue ended in
        // between, the state is 0 and no stop request goes out.
        const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
        if (!confirmed || !building) return;
        if (building->state == 1) {
            sendSlotRequest<Protocol::Building::StopUpgradeRequest>(*building);
            // Calling off a first construction leaves nothing to show.
            if (building->level == 0) {
                if (BuildingFunctionDialog* dialog = getFunctionDialog()) dialog->hideDialog();
            }
        } else if (building->state == 2) {
            sendSlotRequest<Protocol::Building::StopDestroyRequest>(*building);
        }
    }
}

void BuildingInfoPanel::onButtonClick(engine::Ref* sender, TouchEventType event) {
    if (event != TouchEventType::ENDED) return;
    MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    if (!building) return;
    if (sender == m_upgradeButton) {
        // The checks run in this order: with all queues busy the boost dialog opens and the
        // protection question is not put. The immediate upgrade below skips the queue check and
        // asks only about protection.
        if (openBoostWhenQueuesBusy()) return;
        if (openProtectionWarning(*building, false)) return;
        sendUpgrade(false);
    } else if (sender == m_upgradeNowButton) {
        if (openProtectionWarning(*building, true)) return;
        sendUpgrade(true);
    } else if (sender == m_destroyButton) {
        DestroyDialog* dialog = DestroyDialog::create();
        if (!dialog) return;
        ViewController::getInstance()->showDialog(dialog);
        dialog->prepareShow(building, kindName(building->bid), m_destroyTime);
    } else if (sender == m_cancelButton) {
        // Any state other than 1 gives the destruction wording. The request itself is chosen after
        // confirmation, from the state at that time.
        CommonWarningDialog* warning = openStopWarning(building->state == 1);
        if (!warning) return;
        warning->setEventCallFunc(this, &BuildingInfoPanel::onWarningEvent);
        m_cancelWarning = warning;
    } else if (sender == m_boostButton) {
        // Covers a touch that still arrives while an earlier ask is waiting, which would otherwise
        // send a second one.
        if (m_helpAsked) return;
        if (checkHelpState()) {
            askUnionHelp(*building);
            setLit(m_boostButton, false);
            // The flag has to be set along with the dimming, because update brightens the button
            // each frame while it is false. It is cleared by the union event, by an error reply or
            // by the callback given to the wait.
            m_helpAsked = true;
            ReplyWait::listen(this, kUnionHelpWait, "Union", "askUnionHelp", &BuildingInfoPanel::onHelpReply,
                              [this] { giveHelpButtonBack(); });
        } else {
            openProgressBoost(*building);
        }
    } else if (sender == m_detailButton) {
        LevelDetailDialog* dialog = LevelDetailDialog::create();
        if (!dialog) return;
        dialog->prepareShow(building->bid, building->level, false, false);
        // The starting point of the entry animation is set before the dialog is shown, so that it
        // can take effect.
        dialog->setEnterAnimateOriginPosition(m_detailButton->getWorldPosition());
        ViewController::getInstance()->showDialog(dialog);
    }
}

// Undoes the ask without a result. The player can touch the button again, and the next frame
// decides whether it offers help or speed-up.
void BuildingInfoPanel::giveHelpButtonBack() {
    ReplyWait::end(this, kUnionHelpWait);
    m_helpAsked = false;
    setLit(m_boostButton, true);
}

void BuildingInfoPanel::onHelpReply(bool isError, std::shared_ptr<AppMessage>) {
    // An answer comes as the union's event; a refusal gives the button back.
    if (isError && m_helpAsked) giveHelpButtonBack();
}

// Once a finishBuilding request succeeds, this panel's building starts its upgrade, provided it is
// idle; a running upgrade or destruction is left alone. Unlike sendUpgrade, this keeps the dialog
// open.
void BuildingInfoPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (message->getType() != "Building" || message->getAction() != "finishBuilding") return;
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    if (building && building->state == 0) sendSlotRequest<Protocol::Building::UpgradeRequest>(*building);
}
