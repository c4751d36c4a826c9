/*
 * Shows the player's profile and how long the city's war protection still lasts. prepareShow fills
 * the labels from the local data and ends with prepareShowState, which turns the user's state into
 * a protection end, a button state and a warning type. For token protection the end time comes
 * from the server through onResponse. A timer that runs each second only reads that end and writes
 * the time left. Game events refresh the avatar, the name or the state while the dialog is open.
 */
#include "View/Progress/MainInfoDialog.h"

#include <cmath>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/PopupDialog.h"
#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Protocol/BufferMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "Util/SaturatingMath.h"
#include "View/Progress/ChangUserAvatarDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "MainInfoDialog";
// Paths that init checks one by one, so that later getLabel results can be used without a null
// test. The name label must stay first, since showName takes it by index.
const char* const kLabels[] = {"imageview_name_bg/text_user_name", "text_hero_count", "text_union_name", "text_rank",
                               "text_prestige", "text_prestigerank", "text_city_count", "text_state",
                               "text_state_left_time"};

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
LogicMessageController* bus() { return GameController::getInstance()->getLogicMessageController(); }
// Rounds down, so a fraction of a second never counts as a whole one.
long long nowSeconds() {
    return static_cast<long long>(std::floor(GameController::getInstance()->getCurrentTimeSeconds()));
}
} // namespace

bool MainInfoDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, kDefaultDuration)) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK, text("main_info_title"));
    m_root = DialogFrame::addLayout(this, kLayoutFile);
    if (!m_titleBar || !m_root) return false;
    for (const char* path : kLabels)
        if (!getLabel(path)) return false;
    m_state = getLabel("text_state");
    m_stateLeft = getLabel("text_state_left_time");
    m_avatar = WidgetLookup::widgetAt<engine::ui::ImageView>(m_root, "imageview_user_avatar", kOwner);
    m_changeName = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "btn_change_name", kOwner);
    m_noWar = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "btn_nowar", kOwner);
    m_warning = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "btn_protect_warning", kOwner);
    if (!m_avatar || !m_changeName || !m_noWar || !m_warning) return false;
    // The casts give the list one element type, as the pointers are of different widget classes.
    for (engine::ui::Widget* w : {static_cast<engine::ui::Widget*>(m_titleBar->getButtonBack()),
                                  static_cast<engine::ui::Widget*>(m_avatar), static_cast<engine::ui::Widget*>(m_changeName),
                                  static_cast<engine::ui::Widget*>(m_noWar), static_cast<engine::ui::Widget*>(m_warning)})
        w->addTouchEventListener(this, &MainInfoDialog::onButtonClick);
    schedule(schedule_selector(MainInfoDialog::updatePerSecond), 1.0f);
    return true;
}

engine::ui::Text* MainInfoDialog::getLabel(const std::string& path) const {
    return WidgetLookup::widgetAt<engine::ui::Text>(m_root, path, kOwner);
}

void MainInfoDialog::onEnter() {
    SlideDialog::onEnter();
    bus()->regTrigger(UserFaceChanged, this, &MainInfoDialog::onTriggerEvent);
    bus()->regTrigger(UserNameChanged, this, &MainInfoDialog::onTriggerEvent);
    bus()->regTrigger(UserStateChanged, this, &MainInfoDialog::onTriggerEvent);
}

void MainInfoDialog::showName() { getLabel(kLabels[0])->setText(DataManager::getInstance()->getUser()->name); }

// Needs the user record to be loaded. Values that do not exist show as dashes: a rank of 0, no
// union, or a union without a name. A union with tag AB and name Wolves reads [AB]Wolves.
void MainInfoDialog::prepareShow() {
    DataManager* data = DataManager::getInstance();
    const MemUser* user = data->getUser();
    showName();
    const MemUnionIntro* unionInfo = data->getUnionInfo();
    getLabel("text_union_name")
        ->setText(unionInfo && !unionInfo->name.empty() ? "[" + unionInfo->tag + "]" + unionInfo->name : "--");
    getLabel("text_hero_count")->setText(std::to_string(data->getTotalHeroCount()));
    getLabel("text_rank")->setText(user->rank == 0 ? "--" : std::to_string(user->rank));
    getLabel("text_prestigerank")->setText(StringUtil::getRankTypeString(user->nobility));
    getLabel("text_prestige")->setText(StringUtil::formatIntWithComma(user->prestige));
    getLabel("text_city_count")->setText(std::to_string(data->getCityList().size()));
    m_avatar->loadTexture(ResourceUtil::getAvatarIcon(shownFace(user->face)));
    prepareShowState();
}

// Runs when the dialog is filled and again on each state change, so every known state sets all it
// depends on: the kind, the end, the button and the warning type. A state outside 0 to 2 leaves
// the display as it was.
void MainInfoDialog::prepareShowState() {
    const MemUser* user = DataManager::getInstance()->getUser();
    switch (user->state) {
    case 0:
        m_protectKind = ProtectNone;
        // An end of 0 is never later than the clock, so updatePerSecond leaves the dashes in
        // place.
        m_protectEnd = 0;
        m_state->setText(text("main_infouser_txt_state_normal"));
        m_stateLeft->setText("--");
        // Protection may just have ended while the profile was open.
        WidgetLookup::setLit(m_noWar, true);
        m_warningType = 3;
        break;
    case 1:
        m_protectKind = ProtectNewPlayer;
        // New-player protection is worked out locally as a fixed span from registration. The time
        // label is left to the next tick of the timer, and the saturating sum cannot wrap round to
        // an early end.
        m_protectEnd = SaturatingMath::add(user->regtime, kNewPlayerProtectSeconds);
        m_state->setText(text("main_infouser_txt_state_protect"));
        WidgetLookup::setLit(m_noWar, false);
        m_warningType = 2;
        break;
    case 2:
        m_protectKind = ProtectToken;
        // The end is not known yet, so the label shows dashes until the reply brings it and the
        // timer next ticks.
        m_protectEnd = 0;
        m_state->setText(text("main_infouser_txt_state_protect"));
        m_stateLeft->setText("--");
        WidgetLookup::setLit(m_noWar, true);
        m_warningType = 1;
        ScreenRequests::ask(this, std::make_shared<Protocol::Buffer::GetMianzhanpaiBufferRequest>(),
                            &MainInfoDialog::onResponse);
        break;
    default:
        break;
    }
}

// The cast gives null for a missing message as well as for one of another type, so one test covers
// both. On an error or without an active buffer the end stays as it was and the time label keeps
// its dashes.
void MainInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Buffer::GetMianzhanpaiBufferResponse*>(message.get());
    if (isError || !reply || !reply->hasMianzhanBuffer) return;
    m_protectKind = ProtectToken;
    m_protectEnd = reply->mianzhanBuffer.endtime;
}

// Writes only while the end lies ahead: with an end of 1000 and a clock of 940 it shows the text
// for 60 seconds. The change back to the normal state is not made here but by the UserStateChanged
// event.
void MainInfoDialog::updatePerSecond(float) {
    const long long now = nowSeconds();
    if (m_protectEnd > now) m_stateLeft->setText(TimeUtil::getDurationFullStringSeconds(m_protectEnd - now));
}

// A face event carries the new face in its first argument, while the name and the state are read
// again from the user record, which must therefore be updated before the event is sent.
void MainInfoDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == UserFaceChanged)
        m_avatar->loadTexture(ResourceUtil::getAvatarIcon(shownFace(args.getInt(0))));
    else if (event == UserNameChanged)
        showName();
    else if (event == UserStateChanged)
        prepareShowState();
}

void MainInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_changeName) {
        // The player's first renaming and any later one open different dialogs, chosen by the
        // renamed flag at the moment of the tap.
        view->openDialog(DataManager::getInstance()->getUserRenamed() ? DialogTypes::kChangeAfterUserName
                                                                        : DialogTypes::kChangeUserName,
                         BundleData());
    } else if (sender == m_avatar) {
        ChangUserAvatarDialog* avatar = ChangUserAvatarDialog::create();
        if (!avatar) return;
        // The avatar dialog is shown before it is filled, and it gets the face from the user
        // record, so a change made since this profile opened is included.
        view->showDialog(avatar, this);
        avatar->prepareShow(DataManager::getInstance()->getUser()->face);
    } else if (sender == m_noWar) {
        view->openDialog(DialogTypes::kUseNoWar, BundleData());
    } else if (sender == m_warning) {
        BundleData args;
        // The type was set by the last prepareShowState: 3 without protection, 2 under new-player
        // protection and 1 under token protection.
        args.addInt(DialogTypes::kSwitchCityWarningTypeKey, m_warningType);
        if (auto* popup = dynamic_cast<PopupDialog*>(view->openDialog(DialogTypes::kSwitchCityWarning, args)))
            popup->setEnterAnimateOriginPosition(m_warning->getWorldPosition());
    }
}

VH_REGISTER_SHARED_DIALOG(MainInfoDialog, MainInfoDialog::kDialogType)
