/*
 * Shows one queued building and lets the player stop it, ask the union for help or speed it up.
 * open() creates and shows the dialog, then prepareShow() fills it and starts the per-frame
 * update, which redraws the bar and the boost button from m_building. Button taps send requests;
 * replies and trigger events come back later and either refresh m_building or close the dialog.
 * State 1 stands for an upgrade and state 2 for a demolition throughout.
 */
#include "View/Dialog/BuildingBoostDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/GoodsRecords.h"
#include "Net/AppMessage.h"
#include "Protocol/BuildingMessages.h"
#include "Util/CheckedFormat.h"
#include "Util/SaturatingMath.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/BuildingFace.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/ReplyWait.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kHelpButtonImage = "TarnholtUI/common_ui/common_ui_button_scale9_purple.png";
constexpr const char* kSpeedUpButtonImage = "TarnholtUI/common_ui/common_ui_button_scale9_green.png";

} // namespace

BuildingBoostDialog* BuildingBoostDialog::open(const MemBuilding& building, const std::string& name, int state) {
    BuildingBoostDialog* dialog = create();
    // A layout that fails in init() ends here, so callers must be ready for null.
    if (!dialog) return nullptr;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow(building, name, state);
    return dialog;
}

bool BuildingBoostDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    using engine::ui::Button;
    using engine::ui::Text;
    m_closeButton = widgetAt<Button>(layout, "img_back/btn_close");
    m_stopButton = widgetAt<Button>(layout, "img_back/btn_stop");
    m_boostButton = widgetAt<Button>(layout, "img_back/btn_boost");
    m_boostTitle = widgetAt<Text>(m_boostButton, "lbl_boost_title");
    m_nameLabel = widgetAt<Text>(layout, "img_back/lbl_name");
    m_levelNowLabel = widgetAt<Text>(layout, "img_back/lbl_level_now");
    m_levelNextLabel = widgetAt<Text>(layout, "img_back/lbl_level_next");
    m_barTimeLabel = widgetAt<Text>(layout, "img_back/img_bar_back/lbl_bar_time");
    m_titleLabel = widgetAt<Text>(layout, "img_back/lbl_title");
    m_bar = widgetAt<engine::ui::LoadingBar>(layout, "img_back/img_bar_back/bar_bar");
    m_addQueuePanel = childAt(layout, "img_back/pnl_add_queue");
    m_addQueueButton = widgetAt<Button>(m_addQueuePanel, "btn_add_queue");
    engine::ui::Widget* faceHolder = childAt(layout, "img_back/pnl_face");
    // The code below and the later handlers use these pointers without checking them, so one
    // missing widget has to fail init().
    if (!foundAll("BuildingBoostDialog", kLayoutFile,
                  {m_closeButton, m_stopButton, m_boostButton, m_boostTitle, m_nameLabel, m_levelNowLabel,
                   m_levelNextLabel, m_barTimeLabel, m_titleLabel, m_bar, m_addQueuePanel, m_addQueueButton,
                   faceHolder}))
        return false;
    m_face = BuildingFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(faceHolder->getSize());
    faceHolder->addChild(m_face);
    for (engine::ui::Widget* button : {static_cast<engine::ui::Widget*>(m_closeButton), static_cast<engine::ui::Widget*>(m_stopButton),
                                       static_cast<engine::ui::Widget*>(m_boostButton), m_addQueuePanel,
                                       static_cast<engine::ui::Widget*>(m_addQueueButton)})
        button->addTouchEventListener(this, &BuildingBoostDialog::onButtonClick);
    m_addQueueButton->setTouchEnabled(true);
    // Off until prepareShow() knows how many queues the player may have.
    m_addQueuePanel->setEnabled(false);
    return true;
}

void BuildingBoostDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {BuildingQueueChanged, BuildingQueueRemoved, GoodsUsed, UnionHelpAsked})
        events->regTrigger(event, this, &BuildingBoostDialog::onTriggerEvent);
}

void BuildingBoostDialog::onExit() {
    // The base drops listeners, subscriptions and the warnings aimed at this dialog.
    SlideDialog::onExit();
}

void BuildingBoostDialog::prepareShow(const MemBuilding& building, const std::string& name, int state) {
    m_building = building;
    m_state = state;
    // Needs m_building, so the copy above comes first.
    showHelpState();
    // The offer of a further queue appears only while the limit is exactly one.
    m_addQueuePanel->setEnabled(DataManager::getInstance()->getMaxBuildingQueue() == 1);
    m_nameLabel->setText(name);
    const std::string levelText = text("wild_txt_level");
    m_levelNowLabel->setText(formatChecked("%s %d", {levelText, building.level}));
    // The second label shows where the work leads: from level 5 an upgrade shows 6, and otherwise
    // it shows 4 under the demolition title. The saturating sums keep an extreme level from
    // wrapping round.
    if (state == 1) {
        m_levelNextLabel->setText(formatChecked("%s %d", {levelText, SaturatingMath::add32(building.level, 1)}));
    } else {
        m_levelNextLabel->setText(formatChecked("%s %d", {levelText, SaturatingMath::subtract32(building.level, 1)}));
        m_titleLabel->setText(text("city_upgrade_txt_destroy_title"));
    }
    m_face->refresh(building.bid, building.level);
    // From here update() runs until the stop is confirmed by the server or the dialog goes.
    scheduleUpdate();
}

void BuildingBoostDialog::update(float) {
    showQueueProgress(m_bar, m_barTimeLabel, m_building);
    // Asked again each frame because the time left keeps falling: the button turns from help to
    // speed-up by itself once too little remains.
    showHelpState();
}

// Decides both how the boost button looks and what a tap on it does, so the two agree. Help is on
// offer when at least kHelpMinSeconds remain, no help id is recorded yet and the player belongs to
// a union.
bool BuildingBoostDialog::checkHelpState() {
    if (static_cast<double>(m_building.stateEndtime) - nowSeconds() < kHelpMinSeconds) return false;
    const MemUser* user = DataManager::getInstance()->getUser();
    return m_building.helpId == 0 && user && user->unionId > 0;
}

void BuildingBoostDialog::showHelpState() {
    showHelpOrSpeedUp(m_boostButton, m_boostTitle, checkHelpState(), kHelpButtonImage, kSpeedUpButtonImage);
}

void BuildingBoostDialog::onButtonClick(engine::Ref* sender, TouchEventType event) {
    if (event != TouchEventType::ENDED) return;
    if (sender == m_closeButton) {
        hideDialog();
    } else if (sender == m_boostButton) {
        // While a help request is unanswered a tap does nothing, neither a second request nor the
        // speed-up.
        if (ReplyWait::isWaiting(this, kUnionHelpWait)) return;
        if (checkHelpState()) {
            askUnionHelp(m_building);
            // Dimmed for the wait. The button is lit again by a refusal, by the UnionHelpAsked
            // event or by the callback handed to listen().
            setLit(m_boostButton, false);
            ReplyWait::listen(this, kUnionHelpWait, "Union", "askUnionHelp", &BuildingBoostDialog::onHelpReply,
                              [this] { setLit(m_boostButton, true); });
        } else {
            openProgressBoost(m_building);
        }
    } else if (sender == m_stopButton) {
        CommonWarningDialog* warning = openStopWarning(m_building.state == 1);
        if (!warning) return;
        warning->setEventCallFunc(this, &BuildingBoostDialog::onStopConfirm);
    } else if (sender == m_addQueuePanel || sender == m_addQueueButton) {
        ViewController::getInstance()->openDialogThenPrepare(DialogTypes::kMoreBuildingQueue, BundleData());
    }
}

// The state is read now and not when the warning opened, since a queue event may have replaced
// m_building in between. A state other than 1 or 2 sends nothing.
void BuildingBoostDialog::onStopConfirm(engine::Ref*, WarningDialogEventType event) {
    if (event != WarningDialogEventConfirm) return;
    GameController* controller = GameController::getInstance();
    if (m_building.state == 1) {
        // The listener is in place before the request leaves, so the reply cannot arrive unheard.
        controller->addResponseEventListener("Building", "stopUpgrade", this, &BuildingBoostDialog::onResponse, true,
                                             kReplyTimeoutMillis);
        sendSlotRequest<Protocol::Building::StopUpgradeRequest>(m_building);
    } else if (m_building.state == 2) {
        controller->addResponseEventListener("Building", "stopDestroy", this, &BuildingBoostDialog::onResponse, true,
                                             kReplyTimeoutMillis);
        sendSlotRequest<Protocol::Building::StopDestroyRequest>(m_building);
    }
    // The dialog stays until the reply, which closes it.
}

void BuildingBoostDialog::onHelpReply(bool isError, std::shared_ptr<AppMessage>) {
    // An answer comes as the union's event; a refusal gives the button back.
    if (!isError || !ReplyWait::isWaiting(this, kUnionHelpWait)) return;
    ReplyWait::end(this, kUnionHelpWait);
    setLit(m_boostButton, true);
}

void BuildingBoostDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // On an error the dialog stays open and keeps updating, so the player can try the stop again.
    if (isError || !message || message->getType() != "Building") return;
    if (message->getAction() != "stopUpgrade" && message->getAction() != "stopDestroy") return;
    m_stopped = true;
    unscheduleUpdate();
    // The BuildingQueueRemoved event may have hidden the dialog before this reply came.
    if (getDialogShowState() != DialogShowHidden) hideDialog();
}

void BuildingBoostDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    switch (event) {
    case BuildingQueueChanged: {
        const MemBuilding* changed = args.getPointer<MemBuilding>(0);
        // The events concern every queued building, so those with another id are passed over.
        if (!changed || changed->id != m_building.id) return;
        const int helpId = m_building.helpId;
        m_building = *changed;
        // A help id already known survives the refresh. With 42 in the old copy and 0 in the new
        // record it stays 42; otherwise checkHelpState() would offer help a second time. An old id
        // of 0 takes whatever the record brings.
        if (helpId > 0) m_building.helpId = helpId;
        break;
    }
    case BuildingQueueRemoved:
        if (args.getInt(0) == m_building.id) hideDialog();
        break;
    case GoodsUsed: {
        const MemGood* goods = args.getPointer<MemGood>(0);
        // Using the goods that add a building queue makes this dialog's offer out of date, so it
        // closes.
        if (goods && goods->gid == kQueueGoodsId) hideDialog();
        break;
    }
    case UnionHelpAsked: {
        const int type = args.getInt(0);
        // Types 1 and 2 are the ones askUnionHelp() sends for buildings, and the second argument
        // is the building's id.
        if ((type != 1 && type != 2) || args.getInt(1) != m_building.id) return;
        ReplyWait::end(this, kUnionHelpWait);
        setLit(m_boostButton, true);
        // An id of 0 is not stored, which leaves help on offer when showHelpState() runs next.
        if (args.getInt(2) > 0) m_building.helpId = args.getInt(2);
        showHelpState();
        break;
    }
    default:
        break;
    }
}

VH_REGISTER_DIALOG(BuildingBoostDialog, BuildingBoostDialog::kDialogType)
