/*
 * Works as a loop around one reply: the end of the slide-in asks for the information, readInfo
 * copies the reply into the members, and refresh redraws the panels, lists and timer from those
 * members. Claiming, rising, using a medal and running out of medal time change little on the
 * spot; they send the same request and let its reply redraw the screen. A rise therefore spans two
 * replies, and m_justRisen carries it from the first to the refresh caused by the second. The
 * countdown is restarted by refresh and ends itself when the time is up.
 */
#include "View/Progress/NobilityDialog.h"

#include <cmath>
#include <string>

#include "Base/LocalStoreManager.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/GoodsRecords.h"
#include "Protocol/UserMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Progress/NobilityHelpDialog.h"
#include "View/Progress/NobilityItems.h"
#include "View/Progress/SweepLight.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "NobilityDialog";
constexpr int kHonorMedal = 117;
constexpr int kHonorMedalBig = 124;
// A child of the ladder list with this tag is hidden in init.
constexpr int kHiddenListNodeTag = 100;
constexpr int kRewardColumns = 4;
// Both are x positions for the light inside pnl_button_light, its parent in the layout; the
// negative one lies left of that panel's origin.
constexpr float kLightEndX = 338.f;
constexpr float kLightBackX = -49.f;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
LogicMessageController* bus() { return GameController::getInstance()->getLogicMessageController(); }
} // namespace

// Looks the path up from m_root, so it gives results only after init has loaded the layout.
// refresh still uses it for pnl_next, which has no member of its own.
engine::ui::Widget* NobilityDialog::getWidget(const std::string& path) const {
    return WidgetLookup::childAt(m_root, path, kOwner);
}

// Takes the title's x as its left edge and leaves a gap of 5: a title at x 100 with width 80 puts
// the label at 185, on the title's own y.
void NobilityDialog::placeAfter(engine::ui::Widget* label, engine::ui::Widget* title) {
    label->setPosition(engine::Point(title->getPositionX() + title->getSize().width + 5, title->getPositionY()));
}

// Gathers the widgets first and gives up with false if one is missing, because refresh, countdown
// and onButtonClick use these members without a null check. A path renamed in the layout file
// therefore stops the whole dialog from being set up.
bool NobilityDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    m_root = DialogFrame::addLayout(this, kLayoutFile);
    if (!m_root) return false;
    auto text_ = [this](const std::string& path) { return WidgetLookup::widgetAt<engine::ui::Text>(m_root, path, kOwner); };
    engine::ui::Widget* info = getWidget("pnl_info");
    m_help = getWidget("pnl_info/btn_help");
    m_name = text_("pnl_info/lbl_nobility");
    m_timeLeft = text_("pnl_info/lbl_time_left");
    m_rank = text_("pnl_info/lbl_rank");
    m_prestige = text_("pnl_info/lbl_prestige");
    m_tmpNobility = text_("pnl_info/lbl_tmp_nobility");
    m_add = getWidget("pnl_info/btn_add");
    m_currentPanel = getWidget("pnl_current_reward/pnl_reward_back");
    m_reward = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "pnl_current_reward/btn_reward", kOwner);
    m_manageCity = text_("pnl_current_reward/lbl_manage_city");
    m_light = WidgetLookup::widgetAt<engine::ui::ImageView>(m_root, "pnl_current_reward/btn_reward/pnl_button_light/img_light",
                                                            kOwner);
    engine::ui::Widget* next = getWidget("pnl_next");
    m_upgrade = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "pnl_next/btn_upgrade", kOwner);
    m_cityTitle = text_("pnl_next/lbl_city_title");
    m_nextTitle = text_("pnl_next/img_title/lbl_next_title");
    m_needList = WidgetLookup::widgetAt<engine::ui::ListView>(m_root, "pnl_next/list_need", kOwner);
    m_nextPanel = getWidget("pnl_next/pnl_reward_back");
    m_ladder = WidgetLookup::widgetAt<engine::ui::ListView>(m_root, "pnl_nobility_list/list_nobility", kOwner);
    m_listTitle = getWidget("pnl_nobility_list/img_list_title");
    engine::ui::Widget* facePanel = getWidget("pnl_info/img_face_icon_back/pnl_face_icon");
    engine::ui::Widget* nextFacePanel = getWidget("pnl_next/img_face_icon_next_back/pnl_face_icon_0");
    auto* rankTitle = getWidget("pnl_info/lbl_rank_title");
    auto* prestigeTitle = getWidget("pnl_info/lbl_prestige_title");
    auto* tmpTitle = getWidget("pnl_info/lbl_temp_nobility_title");
    if (!info || !m_help || !m_name || !m_timeLeft || !m_rank || !m_prestige || !m_tmpNobility || !m_add ||
        !m_currentPanel || !m_reward || !m_manageCity || !m_light || !next || !m_upgrade || !m_cityTitle || !m_nextTitle ||
        !m_needList || !m_nextPanel || !m_ladder || !m_listTitle || !facePanel || !nextFacePanel || !rankTitle ||
        !prestigeTitle || !tmpTitle)
        return false;

    // The background is optional: without it init goes on. Its z of -1 puts it behind the siblings
    // with a higher z.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight)) {
        addChild(back, -1);
        back->refreshSize(engine::Size(info->getSize().width, kBackHeight));
        back->setPosition(next->getPosition());
    }
    // Has to exist before the listener loop below, which takes the back button from it.
    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setText(text("nobility_txt_title"));
    addChild(m_titleBar, DialogFrame::kTitleBarZ);
    // One handler serves all six and tells them apart by pointer, so a new button needs both an
    // entry here and a branch in onButtonClick. The casts give the braced list a single element
    // type, which the loop needs to deduce it.
    for (engine::ui::Widget* w : {static_cast<engine::ui::Widget*>(m_titleBar->getButtonBack()), m_help,
                                  static_cast<engine::ui::Widget*>(m_reward), static_cast<engine::ui::Widget*>(m_upgrade),
                                  m_listTitle, m_add})
        w->addTouchEventListener(this, &NobilityDialog::onButtonClick);
    // Done once, here: refresh later changes the texts of these labels but not their positions, so
    // the titles must already have their final width.
    placeAfter(m_rank, rankTitle);
    placeAfter(m_prestige, prestigeTitle);
    placeAfter(m_tmpNobility, tmpTitle);
    // Lets the city number set in refresh carry markup.
    m_manageCity->setHtmlEnabled(true);
    if (engine::Node* hidden = m_ladder->getChildByTag(kHiddenListNodeTag)) hidden->setVisible(false);
    m_currentFace = FaceBase::create();
    m_nextFace = FaceBase::create();
    if (!m_currentFace || !m_nextFace) return false;
    m_currentFace->setFaceSize(facePanel->getSize());
    facePanel->addChild(m_currentFace);
    m_nextFace->setFaceSize(nextFacePanel->getSize());
    nextFacePanel->addChild(m_nextFace);
    // The state until the first reply: no add button, a disabled next panel and an unlit reward
    // button. refresh later sets all three from the data.
    m_add->setVisible(false);
    next->setEnabled(false);
    WidgetLookup::setLit(m_reward, false);
    SweepLight::makeAdditive(m_light);
    m_sweep = SweepLight::addSkeleton(m_reward, "Animation/saoguang.json", "Animation/saoguang.atlas",
                                      engine::Point(146, 36), 100);
    return true;
}

void NobilityDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    getNobilityInfo();
}

// Listens for used goods from here on; onTriggerEvent picks out the two medals.
void NobilityDialog::onEnter() {
    SlideDialog::onEnter();
    bus()->regTrigger(GoodsUsed, this, &NobilityDialog::onTriggerEvent);
}

// The reply comes back through onResponse and readInfo to refresh. The other two requests share
// that callback, which sorts replies by their type.
void NobilityDialog::getNobilityInfo() {
    ScreenRequests::ask(this, std::make_shared<Protocol::User::GetNobilityInfoRequest>(), &NobilityDialog::onResponse);
}

void NobilityDialog::getNobilityReward() {
    ScreenRequests::ask(this, std::make_shared<Protocol::User::GetNobilityRewardRequest>(), &NobilityDialog::onResponse);
}

void NobilityDialog::levelUp() {
    ScreenRequests::ask(this, std::make_shared<Protocol::User::LevelUpNobilityRequest>(), &NobilityDialog::onResponse);
}

// An error or an empty message is dropped, so the screen keeps showing the last information it
// read.
void NobilityDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (dynamic_cast<Protocol::User::GetNobilityInfoRespons*>(message.get())) {
        readInfo(message);
    } else if (dynamic_cast<Protocol::User::GetNobilityRewardRespons*>(message.get())) {
        readReward();
    } else if (dynamic_cast<Protocol::User::LevelUpNobilityRespons*>(message.get())) {
        // Nothing is read from this reply; the new rank comes with the information asked for next.
        // The flag is set before asking, so that the refresh after it finds it.
        m_justRisen = true;
        getNobilityInfo();
    }
}

// The static_cast relies on onResponse having just proved the type with dynamic_cast; call it with
// no other message.
void NobilityDialog::readInfo(const std::shared_ptr<AppMessage>& message) {
    auto* reply = static_cast<Protocol::User::GetNobilityInfoRespons*>(message.get());
    m_rewards = reply->rewardList;
    m_nextRewardList = reply->nextRewardList;
    m_requires = reply->requireList;
    // Cut here and not in refresh, because refresh takes this size both for filling the list and
    // for trimming it.
    m_requires.resize(RowBound::rowsShown(m_requires.size(), "NobilityDialog"));
    m_nobility.refresh(reply->nobilityInfo);
    m_real.refresh(reply->realNobilityInfo);
    m_next.refresh(reply->nextNobility);
    m_couldGetReward = reply->couldGetReward;
    m_buffer = reply->nobilityBuffer;
    m_hasBuffer = reply->hasNobilityBuffer;
    LocalStoreManager* store = LocalStoreManager::getInstance();
    // The first two values fall back to true, so a store without them counts as prompted. The
    // trigger goes out only when both are stored as false, the third is not true, the score mode
    // is on and the own rank is 1.
    const bool prompted = store->getBoolean("score_first_step_value", true) ||
                          store->getBoolean("score_second_step_value", true) ||
                          store->getBoolean("score_third_step", false);
    if (!prompted && DataManager::getInstance()->getMarkScoreMode() && m_nobility.id == 1) bus()->trigger(RatePromptNobility);
    refresh();
}

// Item i shows reward i. Existing items are filled again, missing ones are created and surplus
// ones removed, so the vector must stay in step with the panel's children. With placeAlways false,
// only new items are positioned; older ones keep the place their index gave them.
void NobilityDialog::showRewards(engine::ui::Widget* panel, std::vector<NobilityRewardItem*>& items,
                                 const std::vector<MemNobilityRewardInfo>& rewards, bool placeAlways) {
    const size_t shown = RowBound::rowsShown(rewards.size(), "NobilityDialog rewards");
    for (size_t i = 0; i < shown; ++i) {
        // The loop climbs by one, so here items.size() equals i and push_back lands exactly at
        // index i. A failed create ends the loop with the items made so far.
        const bool created = i >= items.size();
        if (created) {
            NobilityRewardItem* item = NobilityRewardItem::create();
            if (!item) break;
            panel->addChild(item);
            items.push_back(item);
        }
        NobilityRewardItem* item = items[i];
        item->prepareShow(rewards[i].type, rewards[i].count);
        if (placeAlways || created) {
            const engine::Size size = item->getSize();
            // Fills rows of four from the top left. For i = 5 the column is 5 % 4 = 1 and the row
            // 5 / 4 = 1, so x is one item width and y is the panel height less two item heights.
            item->setPosition(engine::Point((i % kRewardColumns) * size.width,
                                            panel->getSize().height - (i / kRewardColumns + 1) * size.height));
        }
    }
    // The pointer is dropped together with the child, so that the vector keeps no item that its
    // panel has let go.
    while (items.size() > shown) {
        items.back()->removeFromParent();
        items.pop_back();
    }
}

// Redraws from the members alone and may run any number of times: rows and items are reused, and
// the timer is stopped before it can start again. It expects readInfo to have filled the members.
void NobilityDialog::refresh() {
    showRewards(m_currentPanel, m_currentRewards, m_rewards, true);
    showRewards(m_nextPanel, m_nextRewards, m_nextRewardList, false);
    // Lives until refresh returns, so it spans both the adding and the removing of rows.
    engine::ui::ListView::LayoutHold hold(m_needList);
    for (size_t k = 0; k < m_requires.size(); ++k) {
        // dynamic_cast turns a null or a foreign item into null, and both lead to a new row being
        // appended.
        auto* row = dynamic_cast<NobilityNeedItem*>(m_needList->getItem(static_cast<int>(k)));
        if (!row) {
            row = NobilityNeedItem::create();
            if (!row) break;
            m_needList->pushBackCustomItem(row);
        }
        row->prepareShow(m_requires[k], static_cast<int>(k));
    }
    while (m_needList->getItems().size() > m_requires.size()) m_needList->removeLastItem();

    m_name->setText(m_nobility.name);
    // The second rank is shown only while it is above the own one: own 3 and real 5 shows the name
    // of 5, while own 5 and real 5 shows dashes and clears the time.
    if (m_nobility.id < m_real.id) {
        m_tmpNobility->setText(m_real.name);
    } else {
        m_tmpNobility->setText("--");
        m_timeLeft->setText(" ");
    }
    m_add->setVisible(true);
    // Must follow the setText calls above, since the label's width depends on its text. Half the
    // button's own width is added because x is its centre: label at 200, width 60, button width 40
    // gives 200 + 60 + 20 + 20 = 300.
    m_add->setPositionX(m_tmpNobility->getPositionX() + m_tmpNobility->getSize().width + m_add->getSize().width / 2 + 20);
    const MemUser* user = DataManager::getInstance()->getUser();
    m_prestige->setText(StringUtil::formatIntWithComma(user->prestige));
    // Rank 0 stands for no rank and is shown as dashes.
    m_rank->setText(user->rank == 0 ? "--" : std::to_string(user->rank));
    WidgetLookup::setLit(m_reward, m_couldGetReward);
    if (m_couldGetReward)
        startAction();
    else
        endAction();

    for (int l = 0; l < kRanks; ++l) {
        auto* item = dynamic_cast<NobilityLevelItem*>(m_ladder->getItem(l));
        if (!item) {
            item = NobilityLevelItem::create();
            if (!item) break;
            m_ladder->pushBackCustomItem(item);
        }
        // Row 0 holds the top rank and each row below one rank less, so low ranks sit at the
        // bottom. jumpLadder and the list title button rely on this order.
        const int rank = NobilityScreens::kTopRank - l;
        item->prepareShow(rank, m_nobility.id);
        // Cleared as soon as it is used, so that later refreshes don't play the burst again.
        if (rank == m_nobility.id && m_justRisen) {
            m_justRisen = false;
            item->lightNobility();
        }
    }
    while (m_ladder->getItems().size() > static_cast<size_t>(kRanks)) m_ladder->removeLastItem();
    m_currentFace->setFace(NobilityScreens::rankIcon(m_nobility.id));
    m_nextFace->setFace(NobilityScreens::rankIcon(m_next.id));
    // Delayed to a later tick, so the jump happens after refresh has returned and the rows are in
    // place.
    scheduleOnce(schedule_selector(NobilityDialog::jumpLadder), 0.f);

    // Counts the cities of the real rank, not of the own one, so a medal's higher rank shows here
    // too.
    m_manageCity->setText(
        LocalizationManager::getInstance()->getFormattedString("nobility_txt_city_number", {m_real.cityCount}));
    // Stopping first leaves a single timer however often refresh runs, and leaves none when the
    // new information has no buffer.
    stopCountdown();
    if (m_hasBuffer) {
        m_countdown = true;
        schedule(schedule_selector(NobilityDialog::countdown), kCountdownSeconds);
    }
    // At the top rank the old text stays, in a panel that is disabled below.
    if (m_nobility.id <= NobilityScreens::kTopRank - 1)
        m_cityTitle->setText(
            LocalizationManager::getInstance()->getFormattedString("nobility_txt_city_number", {m_next.cityCount}));
    m_nextTitle->setText(LocalizationManager::getInstance()->formatString("nobility_txt_upgradenobility", {m_next.name}));
    getWidget("pnl_next")->setEnabled(m_nobility.id != NobilityScreens::kTopRank);
}

// Ranks 1 to 5 lie in the lower part of the ladder and would start out of view; from 6 on the list
// is left where it is.
void NobilityDialog::jumpLadder(float) {
    if (m_nobility.id <= 5) m_ladder->jumpToBottom();
}

// Flag and timer change together, so isCountdownRunning tells the truth about the schedule.
void NobilityDialog::stopCountdown() {
    m_countdown = false;
    unschedule(schedule_selector(NobilityDialog::countdown));
}

void NobilityDialog::countdown(float) {
    if (!m_hasBuffer) {
        stopCountdown();
        return;
    }
    // Whole seconds, rounded down: at 1000.7 with an end time of 1090 the label shows 90 seconds.
    // At an end time equal to now the time counts as over.
    const long long now = static_cast<long long>(std::floor(GameController::getInstance()->getCurrentTimeSeconds()));
    if (m_buffer.endtime > now) {
        m_timeLeft->setText("(" + TimeUtil::getDurationStringSeconds(SaturatingMath::subtract(m_buffer.endtime, now)) + ")");
        return;
    }
    // Stopping and clearing come before the request, so further ticks can't send it again while
    // the reply is awaited. The labels are emptied at once; a reply that still has a buffer starts
    // the countdown anew through refresh.
    stopCountdown();
    m_hasBuffer = false;
    m_buffer.endtime = -1;
    getNobilityInfo();
    m_timeLeft->setText(" ");
    m_tmpNobility->setText("--");
}

void NobilityDialog::startAction() { SweepLight::start(m_light, m_sweep, kLightEndX, kLightBackX); }

void NobilityDialog::endAction() { SweepLight::stop(m_light, m_sweep); }

// The reply itself isn't read: the toast lists m_rewards, kept from the last information.
void NobilityDialog::readReward() {
    getNobilityInfo();
    std::string toast = text("toast_get_goods_start") + " ";
    MemUser* user = DataManager::getInstance()->getUser();
    for (size_t i = 0; i < m_rewards.size(); ++i) {
        const MemNobilityRewardInfo& reward = m_rewards[i];
        // Puts two rewards on a line: index 0 is followed by two spaces, index 1 by a line break.
        toast += NobilityScreens::rewardName(reward.type) + "x" + std::to_string(reward.count) + (i % 2 != 0 ? "\n" : "  ");
        // Type 7, the money entry of the reward table, is the only one added to the user here. The
        // saturating sum keeps a large count from overflowing.
        if (reward.type == 7) user->money = SaturatingMath::add32(user->money, reward.count);
    }
    ServiceHooks::showToast(ServiceHooks::kSuccessToast, toast);
}

// Expects the used goods as the first argument; a null pointer or other goods are ignored.
void NobilityDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != GoodsUsed) return;
    const MemGood* goods = args.getPointer<MemGood>(0);
    if (goods && (goods->gid == kHonorMedal || goods->gid == kHonorMedalBig)) getNobilityInfo();
}

// Acts on the release only, so one tap sends one request.
void NobilityDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_reward) {
        getNobilityReward();
    } else if (sender == m_upgrade) {
        levelUp();
    } else if (sender == m_listTitle) {
        // Scrolls to the end where the own rank lies, with the same border as jumpLadder: 5 goes
        // down, 6 goes up.
        if (m_nobility.id < 6)
            m_ladder->scrollToBottom(0.3f, true);
        else
            m_ladder->scrollToTop(0.3f, true);
    } else if (sender == m_add) {
        ViewController::getInstance()->openDialog(DialogTypes::kNobilityAdd, BundleData());
    } else if (sender == m_help) {
        // Created here instead of opened by its type, because the starting point of its enter
        // animation has to be set before it is shown.
        NobilityHelpDialog* help = NobilityHelpDialog::create();
        if (!help) return;
        help->setEnterAnimateOriginPosition(m_help->getWorldPosition());
        ViewController::getInstance()->showDialog(help, this);
    }
}

VH_REGISTER_DIALOG(NobilityDialog, NobilityDialog::kDialogType)
