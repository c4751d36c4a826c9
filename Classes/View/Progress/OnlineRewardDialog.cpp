/*
 * Runs a count-down to the next gift and the claim that follows it. prepareShow asks the server
 * for the gift list; readInfo turns the reply into a step, a number of seconds and a row of tiles,
 * and updatePerSecond counts down locally until the claim button lights. A press sends the claim,
 * and its answer, refusal or time-out arrives through onResponse or onTriggerEvent. A granted
 * claim leads either to a new info request or to the closing state, so m_step and m_remaining are
 * refreshed by the server after each gift.
 */
#include "View/Progress/OnlineRewardDialog.h"

#include <cmath>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Protocol/EventMessages.h"
#include "Service/GoodsUtil.h"
#include "Util/ResourceUtil.h"
#include "Util/RowBound.h"
#include "Util/TimeUtil.h"
#include "View/Progress/RewardItem.h"
#include "View/Progress/SweepLight.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "OnlineRewardDialog";
constexpr float kTileStep = 125.f;
constexpr float kBoxMinWidth = 500.f;
constexpr float kLightEndX = 338.f;
constexpr float kLightBackX = -43.f;

// Whole seconds, rounded down, so that the difference to the server's time in readInfo is a whole
// number of ticks.
long long nowSeconds() {
    return static_cast<long long>(std::floor(GameController::getInstance()->getCurrentTimeSeconds()));
}
} // namespace

// Fails if the layout or one of the looked-up widgets is missing, because the other methods use
// these pointers without testing them. Nothing is requested here; that waits for prepareShow.
bool OnlineRewardDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/btn_close", kOwner);
    m_time = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/lbl_time", kOwner);
    m_over = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/lbl_over", kOwner);
    m_timeTitle = WidgetLookup::childAt(root, "img_back/lbl_time_title", kOwner);
    m_claim = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/pnl_gift/btn_getgift", kOwner);
    m_giftOn = WidgetLookup::childAt(root, "img_back/pnl_gift/img_gift_on", kOwner);
    m_giftOff = WidgetLookup::childAt(root, "img_back/pnl_gift/img_gift_off", kOwner);
    m_light = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_back/pnl_gift/btn_getgift/pnl_button_light/img_light",
                                                            kOwner);
    m_box = WidgetLookup::widgetAt<engine::ui::ScrollView>(root, "img_back/pnl_item", kOwner);
    if (!m_close || !m_time || !m_over || !m_timeTitle || !m_claim || !m_giftOn || !m_giftOff || !m_light || !m_box ||
        !WidgetLookup::childAt(root, "img_back/box_bg", kOwner))
        return false;
    SweepLight::makeAdditive(m_light);
    m_light->setVisible(false);
    m_close->addTouchEventListener(this, &OnlineRewardDialog::onButtonClick);
    m_claim->addTouchEventListener(this, &OnlineRewardDialog::onButtonClick);
    // The tick starts before any reply has come. Until readInfo sets a step, m_step is still
    // kAllTaken and updatePerSecond returns at once.
    schedule(schedule_selector(OnlineRewardDialog::updatePerSecond), 1.0f);
    m_shine = SweepLight::addSkeleton(m_claim, "Animation/saoguang.json", "Animation/saoguang.atlas",
                                      engine::Point(146, 31), 100);
    m_remaining = 0;
    return true;
}

// The button stays unlit until readInfo finds that the time has run out, or the tick reaches zero.
void OnlineRewardDialog::prepareShow() {
    WidgetLookup::setLit(m_claim, false);
    m_over->setVisible(false);
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetOnlineRewardInfoResquest>(),
                        &OnlineRewardDialog::onResponse);
}

// Takes the answers to both requests. An info reply with an error changes nothing, while a failed
// claim has to give the button back.
void OnlineRewardDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    if (auto* info = dynamic_cast<Protocol::Event::GetOnlineRewardInfoResponse*>(message.get())) {
        if (!isError) readInfo(*info);
    } else if (message->getAction() == Protocol::Event::GetOnlineRewardResponse::kAction) {
        // The claim's answer is recognised by its action and not by its class, so an error that
        // arrives as another message type leaves claim null and still reaches reopenClaim.
        auto* claim = dynamic_cast<Protocol::Event::GetOnlineRewardResponse*>(message.get());
        m_claimPending = false;
        if (!isError && claim)
            readClaim(claim->step);
        else
            reopenClaim();
    }
}

void OnlineRewardDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(ResponseTimeOut, this,
                                                                           &OnlineRewardDialog::onTriggerEvent);
}

void OnlineRewardDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    // A time-out matters here only while a claim is waiting; without the flag, the time-out of
    // some other request would light the button before its time.
    if (event == ResponseTimeOut && m_claimPending) {
        m_claimPending = false;
        reopenClaim();
    }
}

// A claim refused or never answered can be tried again; nothing was gained.
void OnlineRewardDialog::reopenClaim() {
    // Undoes the two visible steps of the press in onButtonClick: the unlit button and the halted
    // sweep.
    WidgetLookup::setLit(m_claim, true);
    startAction();
}

void OnlineRewardDialog::showTime() {
    // The formatter is given an int, so larger values are held at the greatest 32-bit one,
    // 2147483647, instead of being cut by the cast.
    const long long shown = m_remaining > 0x7fffffffLL ? 0x7fffffffLL : m_remaining;
    m_time->setText(TimeUtil::formatTimeSecondsToHMS(static_cast<int>(shown)));
}

// Replaces the whole gift state from one reply. The gifts are copied out of the message, so
// nothing here depends on its lifetime.
void OnlineRewardDialog::readInfo(const Protocol::Event::GetOnlineRewardInfoResponse& reply) {
    m_gifts.clear();
    for (const auto& gift : reply.onlineRewardInfoList) m_gifts.push_back(*gift);
    m_step = reply.step;
    // The step indexes m_gifts from 0, so with three gifts only 0, 1 and 2 are usable; a step of 3
    // is turned into kAllTaken. This must come before m_gifts[m_step] is read below.
    if (m_step != kAllTaken && (m_step < 0 || m_step >= static_cast<int>(m_gifts.size()))) {
        engine::log("online reward: step %d outside the %zu gifts, all taken", m_step, m_gifts.size());
        m_step = kAllTaken;
    }
    // A moment already past counts as zero: with the next gift at 1000 and now at 940 there are 60
    // seconds left, with now at 1010 there are none.
    const long long remaining = static_cast<long long>(reply.nextOnlineRewardTime) - nowSeconds();
    m_remaining = remaining > 0 ? remaining : 0;
    // The gift is already due. The tick does nothing to the button once m_remaining is 0, so the
    // button and the gift picture have to be switched here.
    if (m_remaining == 0 && m_step != kAllTaken) {
        startAction();
        WidgetLookup::setLit(m_claim, true);
        m_giftOff->setVisible(false);
        m_giftOn->setVisible(true);
    }
    showTime();
    if (m_step == kAllTaken) {
        // An empty reward makes refreshItem take the old tiles away and add none.
        m_current = MemOnlineReward();
        refreshItem();
        return;
    }
    m_current = m_gifts[m_step];
    refreshItem();
}

void OnlineRewardDialog::refreshItem() {
    // Tiles carry the tags 1 to m_shownCount, so the old ones must go before the count is
    // overwritten further down.
    for (int k = 1; k <= m_shownCount; ++k) m_box->removeChildByTag(k);
    m_shownGoods = m_current.goodsList;
    m_shownResources = m_current.resList;
    // All of the reward is claimed and told; the tiles are bounded.
    m_shownCount = static_cast<int>(
        RowBound::rowsShown(m_shownGoods.size() + m_shownResources.size(), "OnlineRewardDialog"));
    // Room for the tiles in steps of 125, but not less than 500: three tiles give 380 and so 500,
    // four give 505. With no tiles the sum is 5, which the minimum also covers.
    const float width = 130.f + (m_shownCount - 1) * kTileStep;
    m_box->setInnerContainerSize(engine::Size(width < kBoxMinWidth ? kBoxMinWidth : width, m_box->getSize().height));
    int k = 1;
    // Places a tile and moves k on. k is both the tag and the slot, counted from 1, so the tiles
    // stand at x 15, 140, 265 and so on.
    auto place = [this, &k](RewardItem* tile) {
        tile->setPosition(engine::Point(15 + (k - 1) * kTileStep, 20));
        m_box->addChild(tile, 1, k);
        ++k;
    };
    // Goods come first and resources follow in the same row; both loops share k, so the limit
    // m_shownCount applies to the two lists together.
    for (const MemGood& goods : m_shownGoods) {
        if (k > m_shownCount) return;
        RewardItem* tile = RewardItem::create();
        if (!tile) return;
        tile->prepareShow(goods.gid, goods.count);
        place(tile);
    }
    for (const MemResourceGood& resource : m_shownResources) {
        if (k > m_shownCount) return;
        RewardItem* tile = RewardItem::create();
        if (!tile) return;
        tile->prepareShow(ResourceUtil::getRewardIcon(resource.type), resource.count);
        place(tile);
    }
}

void OnlineRewardDialog::updatePerSecond(float) {
    if (m_step == kAllTaken) return;
    // Acts only while seconds are left. The step from 1 to 0 therefore happens once per
    // count-down, and the sweep is started once and not again on each later tick.
    if (m_remaining >= 1) {
        --m_remaining;
        if (m_remaining == 0) {
            WidgetLookup::setLit(m_claim, true);
            startAction();
        }
        if (m_remaining == 0) {
            m_giftOff->setVisible(false);
            m_giftOn->setVisible(true);
        } else {
            m_time->setVisible(true);
            m_giftOff->setVisible(true);
            m_giftOn->setVisible(false);
        }
    }
    showTime();
}

// Moves the light towards x 338 and takes -43 as its way back, the same place moveToOri puts it.
void OnlineRewardDialog::startAction() { SweepLight::start(m_light, m_shine, kLightEndX, kLightBackX); }

void OnlineRewardDialog::endAction() { SweepLight::stop(m_light, m_shine); }

void OnlineRewardDialog::showLight() { SweepLight::playOnce(m_shine); }

void OnlineRewardDialog::moveToOri() { m_light->setPositionX(kLightBackX); }

// Announces the lists saved when the claim was pressed, not the tiles on display, which an info
// reply may have replaced in the meantime.
void OnlineRewardDialog::showGift() { GoodsUtil::toastResourcesGoods(m_claimedResources, m_claimedGoods); }

void OnlineRewardDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
        return;
    }
    if (sender != m_claim) return;
    // Saved before the request goes out, because m_shownGoods and m_shownResources are overwritten
    // by each refreshItem.
    m_claimedGoods = m_shownGoods;
    m_claimedResources = m_shownResources;
    WidgetLookup::setLit(m_claim, false);
    endAction();
    // Set before asking, so that an answer or a time-out finds the claim marked as waiting.
    m_claimPending = true;
    ScreenRequests::ask(this,
                        std::make_shared<Protocol::Event::GetOnlineRewardRequest>(
                            DataManager::getInstance()->getCurrentCityId()),
                        &OnlineRewardDialog::onResponse);
}

// Puts the closing label in place of the count-down and its title.
void OnlineRewardDialog::showAllTaken() {
    WidgetLookup::setLit(m_claim, false);
    endAction();
    m_over->setVisible(true);
    m_time->setVisible(false);
    m_timeTitle->setVisible(false);
}

// Handles a granted claim; step is the server's next position, or kAllTaken after the last gift.
void OnlineRewardDialog::readClaim(int step) {
    showGift();
    m_giftOff->setVisible(true);
    m_giftOn->setVisible(false);
    m_step = step;
    if (m_step == kAllTaken)
        showAllTaken();
    else
        ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetOnlineRewardInfoResquest>(),
                            &OnlineRewardDialog::onResponse);
    // Tells the listeners of this trigger that a gift was taken, after the dialog's own step has
    // been updated.
    GameController::getInstance()->getLogicMessageController()->trigger(OnlineRewardTaken);
}

VH_REGISTER_DIALOG(OnlineRewardDialog, OnlineRewardDialog::kDialogType)
