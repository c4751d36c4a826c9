/*
 * Shows one hero of the management list with experience, loyalty, salary and attributes, and
 * offers the actions on that hero. prepareShow copies the hero, fills the widgets and asks the
 * server for the hero's buffers; until that answer comes largess is off. The reply fills the
 * attributes and starts a countdown that turns largess on again at its end, while an error or a
 * time-out turns it on directly. Hero events run prepareShow again for the same hero, so the whole
 * cycle repeats.
 */
#include "View/Army/ManageHeroDetailPanel.h"

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/BufferMessages.h"
#include "Protocol/OfficeMessages.h"
#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/TimeUtil.h"
#include "View/Army/HeroAddExpDialog.h"
#include "View/Army/HeroAttributesPanel.h"
#include "View/Army/HeroDetailDialog.h"
#include "View/Army/HeroLabels.h"
#include "View/Army/HeroRowBase.h"
#include "View/Army/ManageHeroPanel.h"
#include "View/Army/RewardHeroDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/ReplyWait.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "ManageHeroDetailPanel";
// Names the countdown's timer, so that prepareShow, onResponse and refreshButtonToNormal stop the
// same one.
constexpr const char* kLargessKey = "largess_cd";
constexpr const char* kBufferWait = "hero_buffer";
constexpr float kBackHeight = 1055.f;
constexpr int kShareHero = 2;

// Drops the fraction, so the end of the cool-down and the present are compared in whole seconds.
long long wholeSecondsNow() { return static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()); }
} // namespace

bool ManageHeroDetailPanel::init() {
    if (!initWithBack(kLayoutFile, kBackHeight)) return false;
    using WidgetLookup::widgetAt;
    using engine::ui::Button;
    using engine::ui::Text;
    m_name = widgetAt<Text>(this, "panel_hero_info/text_hero_name", kOwner);
    m_expBar = widgetAt<engine::ui::LoadingBar>(this, "panel_hero_info/imageview_loadingbar_bg/loadingbar_exp", kOwner);
    m_expRate = widgetAt<Text>(this, "panel_hero_info/imageview_loadingbar_bg/loadingbar_exp/text_exp_rate", kOwner);
    m_loyalty = widgetAt<Text>(this, "panel_hero_info/text_loyalty", kOwner);
    m_fee = widgetAt<Text>(this, "panel_hero_info/text_hero_fee", kOwner);
    m_back = widgetAt<Button>(this, "panel_hero_info/btn_back", kOwner);
    m_addExp = widgetAt<Button>(this, "panel_hero_info/btn_add_exp", kOwner);
    m_faceHolder = WidgetLookup::childAt(this, "panel_hero_info/panel_hero_icon", kOwner);
    m_dismiss = widgetAt<Button>(this, "imageview_sep/btn_dismiss", kOwner);
    m_release = widgetAt<Button>(this, "imageview_sep/btn_release", kOwner);
    m_share = widgetAt<Button>(this, "imageview_sep/btn_share", kOwner);
    m_largess = widgetAt<Button>(this, "imageview_sep/btn_largess", kOwner);
    m_largessCd = widgetAt<Text>(this, "imageview_sep/btn_largess/text_largess_cd", kOwner);
    m_largessInfo = WidgetLookup::childAt(this, "imageview_sep/btn_largess/label_info", kOwner);
    m_cdBack = WidgetLookup::childAt(this, "imageview_sep/btn_largess/img_cd_back", kOwner);
    auto* details = widgetAt<engine::ui::ListView>(this, "listview_detail", kOwner);
    // Created before the check below, which then covers these two along with the layout's widgets.
    m_attributes = HeroAttributesPanel::create();
    m_face = HeroFace::create();
    if (!foundAll(kOwner, kLayoutFile,
                  {m_name, m_expBar, m_expRate, m_loyalty, m_fee, m_back, m_addExp, m_faceHolder, m_dismiss, m_release,
                   m_share, m_largess, m_largessCd, m_largessInfo, m_cdBack, details, m_attributes, m_face}))
        return false;
    details->pushBackCustomItem(m_attributes);
    m_face->setFaceSize(m_faceHolder->getSize());
    m_faceHolder->addChild(m_face);
    // The holder is an ordinary widget rather than a button; with touches on, a tap on the face
    // can open the hero's details.
    m_faceHolder->setTouchEnabled(true);
    // One handler serves them all and tells them apart by the sender.
    for (engine::ui::Widget* widget :
         std::initializer_list<engine::ui::Widget*>{m_back, m_largess, m_addExp, m_dismiss, m_release, m_share, m_faceHolder})
        widget->addTouchEventListener(this, &ManageHeroDetailPanel::onButtonClick);
    return true;
}

void ManageHeroDetailPanel::onEnter() {
    Layout::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    // Each of these events ends in onTriggerEvent, which refills the panel if the event is about
    // the hero shown.
    for (LogicTriggerEvent event : {HeroExpAdded, HeroBufferChanged, HeroPointsChanged})
        events->regTrigger(event, this, &ManageHeroDetailPanel::onTriggerEvent);
}

void ManageHeroDetailPanel::setManageHeroPanel(ManageHeroPanel* panel) {
    m_manage = panel;
    // The attributes panel is created in init, so this must not be called before it has succeeded.
    m_attributes->setManageHeroPanel(panel);
}

// Works on its own copy, so the caller's hero may go away afterwards. A null hero leaves the panel
// as it is. The copy comes first because the labels, the attributes and the buffer request read
// from m_hero.
void ManageHeroDetailPanel::prepareShow(const MemHero* hero) {
    if (!hero) return;
    m_hero.refresh(*hero);
    m_name->setText(HeroRowBase::nameWithLevel(m_hero.name, m_hero.level));
    m_fee->setText(HeroLabels::salaryText(m_hero.level, RecruitUtil::sumAffairs(m_hero), RecruitUtil::sumBravery(m_hero),
                                          RecruitUtil::sumWisdom(m_hero)));
    m_loyalty->setText(text("recruithall_hero_info_txt_loyalty") + std::to_string(m_hero.loyalty));
    const RecruitUtil::ExpProgress progress = RecruitUtil::getExpProgress(m_hero);
    m_expBar->setPercent(static_cast<float>(progress.percent));
    m_expRate->setEnabled(!progress.top);
    // At the top level there is no next goal, so the text is empty and the label disabled.
    // Otherwise 120 gained of 300 needed reads "120/300".
    m_expRate->setText(progress.top ? "" : std::to_string(progress.gained) + "/" + std::to_string(progress.needed));
    const bool captured = m_hero.state == HeroStateCaptured;
    // Exactly one of the two is lit: a captured hero can be released, any other dismissed.
    setLit(m_dismiss, !captured);
    setLit(m_release, captured);
    m_face->refresh(m_hero.face, m_hero.star, m_faceHolder->getSize());
    m_attributes->prepareShow(&m_hero);
    // Until the buffer reply tells the cool-down, largess waits.
    unschedule(kLargessKey);
    setLit(m_largess, false);
    m_largessCd->setVisible(false);
    m_largessInfo->setVisible(false);
    m_cdBack->setVisible(false);
    // Comes last, so that the answer, or its failure, sets the largess button after the reset
    // above and isn't overwritten by it.
    refreshBuffers();
}

void ManageHeroDetailPanel::refreshBuffers() {
    // Asks by the hero's id, so m_hero must already hold the hero to show.
    sendListened("Buffer", "getHeroBuffer", std::make_shared<Protocol::Buffer::GetHeroBufferRequest>(m_hero.hid));
    // Without the cool-down a refusal or a time-out leaves largess to the server to judge.
    ReplyWait::begin(this, kBufferWait, "Buffer", "getHeroBuffer", [this] { refreshButtonToNormal(); });
}

void ManageHeroDetailPanel::sendListened(const char* type, const char* action, std::shared_ptr<AppMessage> request) {
    // Registered before sending, so that the listener is there when the reply comes. onResponse
    // receives the replies to all requests sent this way.
    GameController::getInstance()->addResponseEventListener(type, action, this, &ManageHeroDetailPanel::onResponse,
                                                            true, kReplyTimeoutMillis);
    send(std::move(request));
}

// Serves the buffer, release and dismiss requests. Only the buffer reply has contents to show
// here; a successful release or dismissal fails the cast below and changes nothing in this panel.
void ManageHeroDetailPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    const bool bufferReply = message->typeRef() == "Buffer" && message->actionRef() == "getHeroBuffer";
    // Ends the wait on success and on error alike; otherwise its time-out action could still turn
    // largess on during a cool-down.
    if (bufferReply) ReplyWait::end(this, kBufferWait);
    if (isError) {
        if (bufferReply) refreshButtonToNormal();
        return;
    }
    auto* reply = dynamic_cast<Protocol::Buffer::GetHeroBufferResponse*>(message.get());
    if (!reply) return;
    // Borrowed from the reply, which the message keeps alive until this method returns; null
    // entries are left out.
    std::vector<MemBuffer*> buffers;
    for (const auto& buffer : reply->bufferList)
        if (buffer) buffers.push_back(buffer.get());
    m_attributes->refreshBuffers(buffers);
    // Turns the remaining seconds into a fixed end, so late or missed ticks don't stretch the
    // wait. With now 1000 and 90 left the end is 1090, and a tick at 1030 shows 60 seconds.
    m_largessEnd = wholeSecondsNow() + reply->heroOtherInfo.largessCdTime;
    // Shown at once, as the timer's first call comes only after a tick.
    refreshLargessCD();
    // A second buffer reply replaces the running countdown instead of adding to it.
    unschedule(kLargessKey);
    schedule([this](float) { refreshLargessCD(); }, kLargessKey, kLargessTick);
}

// Switches between two looks of the button: countdown, note and backing without a title and unlit,
// or the title alone and lit.
void ManageHeroDetailPanel::showLargessWaiting(bool waiting) {
    m_largessCd->setVisible(waiting);
    m_largessInfo->setVisible(waiting);
    m_cdBack->setVisible(waiting);
    m_largess->setTitleText(waiting ? "" : text("recruithall_hero_info_btn_reward"));
    setLit(m_largess, !waiting);
}

// Called directly and by the timer. The wait is over once now equals the end; the label then keeps
// its last text but is hidden.
void ManageHeroDetailPanel::refreshLargessCD() {
    const long long now = wholeSecondsNow();
    if (now < m_largessEnd) m_largessCd->setText(TimeUtil::getDurationFullStringSeconds(m_largessEnd - now));
    showLargessWaiting(now < m_largessEnd);
}

void ManageHeroDetailPanel::refreshButtonToNormal() {
    // Stopped first, or a countdown still running could turn the button off again at its next
    // tick.
    unschedule(kLargessKey);
    showLargessWaiting(false);
}

void ManageHeroDetailPanel::backToOverallHeros() {
    if (m_manage) m_manage->scrollToAllHeros();
}

// Shared by both questions; release only chooses which handler receives the answer. The warning is
// shown first and filled afterwards, as are the other dialogs opened from this panel.
void ManageHeroDetailPanel::openWarning(const char* titleKey, const char* contentKey, bool release) {
    CommonWarningDialog* warning = CommonWarningDialog::create();
    if (!warning) return;
    ViewController::getInstance()->showDialog(warning);
    warning->prepareShow(text(titleKey), text(contentKey), true, true);
    if (release) {
        warning->setEventCallFunc(this, &ManageHeroDetailPanel::onReleaseHeroWaringDialogEvent);
    } else {
        warning->setEventCallFunc(this, &ManageHeroDetailPanel::onDismissHeroWaringDialogEvent);
    }
}

void ManageHeroDetailPanel::onReleaseHeroWaringDialogEvent(engine::Ref*, WarningDialogEventType event) {
    // Any answer but confirm sends nothing. The ids come from m_hero at the moment of confirming.
    if (event == WarningDialogEventConfirm)
        sendListened("Office", "releaseHero", std::make_shared<Protocol::Office::ReleaseHeroRequest>(m_hero.cid, m_hero.hid));
}

void ManageHeroDetailPanel::onDismissHeroWaringDialogEvent(engine::Ref*, WarningDialogEventType event) {
    if (event == WarningDialogEventConfirm)
        sendListened("Office", "dismissHero", std::make_shared<Protocol::Office::DismissHeroRequest>(m_hero.cid, m_hero.hid));
}

// Acts when the touch ends on the widget, not when it begins. Dismissal and release only open a
// question here; their requests go out from the warning's handlers.
void ManageHeroDetailPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_back) {
        backToOverallHeros();
    } else if (sender == m_addExp) {
        if (HeroAddExpDialog* dialog = HeroAddExpDialog::create()) {
            view->showDialog(dialog);
            dialog->prepareShow(m_hero.cid, m_hero.hid, m_hero);
        }
    } else if (sender == m_dismiss) {
        openWarning("warning_dismiss_hero_title", "warning_dismiss_hero_content", false);
    } else if (sender == m_release) {
        openWarning("warning_release_hero_title", "warning_release_hero_content", true);
    } else if (sender == m_share) {
        BundleData args;
        args.addInt("shareType", kShareHero);
        // The share dialog gets the hero's id along with the share type; the hero's name goes into
        // the text.
        args.addInt("shareId", m_hero.hid);
        args.addString("text", LocalizationManager::getInstance()->formatString("share_dialog_des_hero", {m_hero.name}));
        view->openDialog(DialogTypes::kMainChatShare, args);
    } else if (sender == m_largess) {
        if (RewardHeroDialog* dialog = RewardHeroDialog::create()) {
            view->showDialog(dialog);
            // Hands over the loyalty as this panel last showed it.
            dialog->prepareShow(m_hero.cid, m_hero.hid, false, m_hero.loyalty);
        }
    } else if (sender == m_faceHolder) {
        if (HeroDetailDialog* dialog = HeroDetailDialog::create()) {
            showGrowingFrom(dialog, m_faceHolder);
            dialog->prepareShow(m_hero);
        }
    }
}

void ManageHeroDetailPanel::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs& args) {
    const MemHero* hero = args.getPointer<MemHero>(0);
    // The events can concern any hero, so others are ignored by id. A match reloads everything,
    // including the buffers and the largess cool-down.
    if (hero && hero->hid == m_hero.hid) prepareShow(hero);
}
