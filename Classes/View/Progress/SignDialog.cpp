/*
 * Shows a calendar of signed days and five stages that pay out at certain sign counts.
 * readSignInfo rebuilds the tables of thresholds, claims and goods from the server's reply, and
 * freshPanel draws the selected stage from them. Signing and claiming each send a request, and the
 * tables change only when its answer arrives. Stages count from 1 in the tables but from 0 in the
 * widget arrays, hence the many stage - 1. Claims are kept twice, by stage and by sign count, and
 * both must be changed together.
 */
#include "View/Progress/SignDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Protocol/EventMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/RowBound.h"
#include "View/Progress/RewardItem.h"
#include "View/Progress/SweepLight.h"
#include "View/Widget/AcquireScrollEffectManager.h"
#include "View/Widget/BrightnessShader.h"
#include "View/Widget/ChangeBrightnessAction.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "SignDialog";
constexpr const char* kSignSound = "music/sign_success.ogg";
constexpr int kGlowTag = 2;
constexpr int kCircleZ = 10;
constexpr float kBoxStep = 123.f;
constexpr float kBoxFirstX = -246.f;
constexpr float kBarHeight = 22.f;
constexpr float kBarEnd = 598.f;
constexpr float kBarSegment = 46.f;
// The bar's width when the threshold of the same index is reached; index 0 is the empty bar. From
// 88 on the entries rise by 123, the distance between two stage boxes.
constexpr float kBarStart[] = {0.f, 88.f, 211.f, 334.f, 457.f};
constexpr float kRewardStep = 125.f;
constexpr float kRewardBoxMinWidth = 570.f;
constexpr float kLightStartX = -45.f;
constexpr float kLightBackX = -43.f;
constexpr float kLightEndX = 338.f;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// Zero is refused because an unused threshold holds 0; a count of 0 would match such a stage.
bool validCount(int count) { return count >= 1 && count < SignDialog::kCountSlots; }
} // namespace

// Finds the widgets and puts them in their waiting state; the first real content comes with the
// reply to prepareShow. A missing widget makes it fail, since later methods use the pointers
// untested.
bool SignDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    // The slot behind the last stage holds a number above any accepted sign count.
    m_thresholds[6] = kCountSlots;
    auto at = [root](const std::string& path) { return WidgetLookup::childAt(root, path, kOwner); };
    m_bottom = at("img_back/img_bottom");
    m_rewardBox = WidgetLookup::widgetAt<engine::ui::ScrollView>(root, "img_back/img_bottom/img_signgift_list/pnl_item", kOwner);
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/btn_close", kOwner);
    m_sign = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/img_bottom/btn_sign", kOwner);
    m_claim = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/img_bottom/img_signgift_list/btn_get", kOwner);
    m_calendar = at("img_back/img_black_brown_back");
    m_today = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_back/img_black_brown_back/img_today", kOwner);
    m_total = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/img_bottom/img_total_sign_back/lbl_total_sign", kOwner);
    m_bar = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_back/img_bottom/img_bar", kOwner);
    m_arrow = at("img_back/img_bottom/img_arrow");
    m_totalBack = at("img_back/img_bottom/img_total_sign_back");
    m_daysBack = at("img_back/img_bottom/img_days_back");
    m_light = WidgetLookup::widgetAt<engine::ui::ImageView>(
        root, "img_back/img_bottom/img_signgift_list/btn_get/pnl_button_light/img_light", kOwner);
    m_titleFirst = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/img_bottom/lbl_sign_title_1", kOwner);
    m_titleSecond = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/img_bottom/lbl_sign_title_2", kOwner);
    for (int i = 0; i < kStages; ++i) {
        const std::string n = std::to_string(i + 1);
        m_boxes[i] = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/img_bottom/btn_stage_" + n, kOwner);
        m_stageLights[i] = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_back/img_bottom/img_light_" + n, kOwner);
        m_dayLabels[i] = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/img_bottom/lbl_day_" + n, kOwner);
        // Tested inside the loop because the next lines already use the pointers.
        if (!m_boxes[i] || !m_stageLights[i] || !m_dayLabels[i]) return false;
        m_stageLights[i]->setVisible(false);
        m_boxes[i]->addTouchEventListener(this, &SignDialog::onButtonClick);
    }
    if (!m_bottom || !m_rewardBox || !m_close || !m_sign || !m_claim || !m_calendar || !m_today || !m_total || !m_bar ||
        !m_arrow || !m_totalBack || !m_daysBack || !m_light || !m_titleFirst || !m_titleSecond)
        return false;
    // Only a button of this class can be given a sound; with another class the dialog works
    // without it.
    if (auto* sound = dynamic_cast<UISoundButton*>(m_sign)) sound->setClickSound(kSignSound);
    // Unlit until the server says that today is not signed yet.
    WidgetLookup::setLit(m_sign, false);
    // The program has to be registered before the button's picture is told to use it; both glows
    // work through that picture's brightness.
    BrightnessShader::registerProgram();
    BrightnessShader::useBrightnessProgram(m_sign->getVirtualRenderer());
    m_today->setVisible(false);
    SweepLight::makeAdditive(m_light);
    m_light->setVisible(false);
    m_burst = SweepLight::addSkeleton(m_bottom, "Animation/casino.json", "Animation/casino.atlas", engine::Point(-246, -55),
                                      9, 0.7f);
    m_shine = SweepLight::addSkeleton(m_claim, "Animation/saoguang.json", "Animation/saoguang.atlas",
                                      engine::Point(145, 30), 100);
    for (engine::ui::Widget* button : {static_cast<engine::ui::Widget*>(m_close), static_cast<engine::ui::Widget*>(m_sign),
                                       static_cast<engine::ui::Widget*>(m_claim)})
        button->addTouchEventListener(this, &SignDialog::onButtonClick);
    return true;
}

void SignDialog::prepareShow() {
    // Lines up first title, count and second title, each 12 behind the one before, since the width
    // of the titles depends on their text. With the first title at 10 and 100 wide, the count's
    // back stands at 122. The second position is computed from the first, so the order matters.
    m_totalBack->setPositionX(m_titleFirst->getPositionX() + m_titleFirst->getSize().width + 12);
    m_titleSecond->setPositionX(m_totalBack->getPositionX() + m_totalBack->getSize().width + 12);
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetSignInfoRequest>(), &SignDialog::onResponse);
}

int SignDialog::clampStage(int stage) { return stage < 1 ? 1 : (stage > kStages ? kStages : stage); }

// Gives 0 for a stage outside the table as well as for one the reply did not fill.
int SignDialog::getThreshold(int stage) const {
    return stage >= 0 && stage < static_cast<int>(m_thresholds.size()) ? m_thresholds[stage] : 0;
}

bool SignDialog::isStageClaimed(int stage) const {
    return stage >= 1 && stage <= kStages && m_stageClaimed[stage];
}

bool SignDialog::isCountClaimed(int count) const { return count >= 0 && count < kCountSlots && m_claimedByCount[count]; }

void SignDialog::setClaimed(int count) {
    if (count >= 0 && count < kCountSlots)
        m_claimedByCount[count] = true;
    else
        engine::log("sign: claimed sign count %d is outside 0..39, ignored", count);
}

// Takes a stage from 1 and returns null outside the range.
engine::ui::Button* SignDialog::getStageBox(int stage) const {
    return stage >= 1 && stage <= kStages ? m_boxes[stage - 1] : nullptr;
}

engine::Point SignDialog::dayPosition(int day) {
    // Days count from 1; a server's day below that stands on the first.
    day = std::max(day, 1);
    // Seven days to a row. The remainder of day 14 is 0, so it is put in column 7, and (14 - 1) /
    // 7 keeps it in row 1, at x 257 and y 10; day 15 opens row 2 at x -253.
    const int column = day % 7 == 0 ? 7 : day % 7;
    const int row = (day - 1) / 7;
    return engine::Point((column - 1) * 85.f - 253.f, 80.f - row * 70.f);
}

void SignDialog::circleDate(int day) {
    // The day is also the child's tag. Removing the old circle first lets the same day be drawn
    // again after each reply without piling up circles, and replaces one that was hidden at the
    // end of a cycle.
    m_calendar->removeChildByTag(day);
    engine::ui::ImageView* circle = engine::ui::ImageView::create();
    if (!circle) return;
    circle->loadTexture(kCircleImage);
    // The picture's own size is switched off first, so that the size set next holds.
    circle->ignoreContentAdaptWithSize(false);
    circle->setSize(engine::Size(53, 51));
    circle->setPosition(dayPosition(day));
    m_calendar->addChild(circle, kCircleZ, day);
}

void SignDialog::setToday(int day) {
    if (day == 0) return;
    m_today->setPosition(dayPosition(day));
    m_today->setVisible(true);
}

// Runs from 1 to 1.8 and back in two seconds, without end. The action with the same tag is stopped
// first, so repeated calls leave one glow running.
void SignDialog::startSignGlow() {
    engine::Node* picture = m_sign->getVirtualRenderer();
    picture->stopActionByTag(kGlowTag);
    engine::Action* glow = engine::RepeatForever::create(engine::Sequence::create(
        ChangeBrightnessAction::create(1.f, 1.f, 1.8f), ChangeBrightnessAction::create(1.f, 1.8f, 1.f)));
    glow->setTag(kGlowTag);
    picture->runAction(glow);
}

void SignDialog::stopSignGlow() {
    // Ends both kinds of glow, the tagged action and the one driven by update, and then sets the
    // normal brightness, since either may stop halfway.
    m_frameGlow = false;
    engine::Node* picture = m_sign->getVirtualRenderer();
    picture->stopActionByTag(kGlowTag);
    picture->setBrightness(1.f);
}

void SignDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_sign) {
        ScreenRequests::ask(this, std::make_shared<Protocol::Event::SignTodayRequest>(0), &SignDialog::onResponse);
    } else if (sender == m_claim) {
        SweepLight::stop(m_light, nullptr);
        // The server is told the stage by its sign count, not by its number from 1 to 5.
        ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetSignCountRewardRequest>(getThreshold(m_selected)),
                            &SignDialog::onResponse);
    } else {
        for (int i = 0; i < kStages; ++i) {
            // A tap on the stage already selected is skipped, so its tiles do not fade in again
            // and the arrow stays put.
            if (sender != m_boxes[i] || m_selected == i + 1) continue;
            m_selected = i + 1;
            freshPanel(m_selected);
        }
    }
}

// An error or an empty answer leaves the dialog as it was. The tests by class here are what the
// static_cast in readSignInfo and readStageReward relies on.
void SignDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (dynamic_cast<Protocol::Event::GetSignInfoResponse*>(message.get()))
        readSignInfo(message);
    else if (dynamic_cast<Protocol::Event::SignTodayResponse*>(message.get()))
        readSigned();
    else if (dynamic_cast<Protocol::Event::GetSignCountRewardResponse*>(message.get()))
        readStageReward(message);
}

void SignDialog::readSignInfo(const std::shared_ptr<AppMessage>& message) {
    auto* reply = static_cast<Protocol::Event::GetSignInfoResponse*>(message.get());
    m_signCount = reply->userSignInfo.signCount;
    m_signedToday = reply->userSignInfo.todayIsSign;
    // Draws one circle for each signed day, but not past the end of the cycle, whatever count the
    // server sends.
    for (int day = 1; day <= m_signCount && day <= kCycleDays; ++day) circleDate(day);
    if (m_signCount > kCycleDays) engine::log("sign: sign count %d passes the %d-day cycle", m_signCount, kCycleDays);
    // The marker stands on the last signed day if today is signed, otherwise on the one after: a
    // count of 5 gives day 5 or day 6. A full cycle has no next day, so the marker is not moved.
    if (m_signCount <= kCycleDays - 1) setToday(m_signedToday ? m_signCount : m_signCount + 1);
    if (!m_signedToday && m_signCount <= kCycleDays - 1) {
        WidgetLookup::setLit(m_sign, true);
        startSignGlow();
    }
    m_total->setText(std::to_string(m_signCount));

    // The stage tables are rebuilt from the reply; what does not fit them is left out.
    m_thresholds.fill(0);
    // The fill above has cleared this slot too, so it is set again.
    m_thresholds[6] = kCountSlots;
    m_stageClaimed.fill(false);
    m_claimedByCount.fill(false);
    m_goods.clear();
    // Turns a flat list of goods into stages. Slot 0 holds 0, which no accepted count equals, so
    // the first goods open stage 1. Goods with the counts 3, 3, 7 give threshold 1 = 3 and
    // threshold 2 = 7. A stage's goods must follow each other, because each change of count opens
    // a new stage.
    int stage = 0;
    for (const auto& goods : reply->countRewardList) {
        if (!validCount(goods->signCount)) {
            engine::log("sign: stage goods with sign count %d outside 1..39, ignored", goods->signCount);
            continue;
        }
        if (goods->signCount != m_thresholds[stage]) {
            if (stage == kStages) {
                engine::log("sign: a sixth stage (sign count %d) is ignored", goods->signCount);
                continue;
            }
            m_thresholds[++stage] = goods->signCount;
        }
        m_goods.push_back(*goods);
    }
    for (int i = 1; i <= kStages; ++i)
        m_dayLabels[i - 1]->setText(
            LocalizationManager::getInstance()->getFormattedString("sign_txt_stage_day", {m_thresholds[i]}));
    // Needs the finished thresholds, since the server names a claimed stage by its days. The stage
    // table is marked where a threshold matches, the count table in any case.
    for (const auto& claimed : reply->userRewardList) {
        if (!validCount(claimed->days)) {
            engine::log("sign: claimed stage of %d days outside 1..39, ignored", claimed->days);
            continue;
        }
        for (int i = 1; i <= kStages; ++i)
            if (m_thresholds[i] == claimed->days) m_stageClaimed[i] = true;
        m_claimedByCount[claimed->days] = true;
    }
    // Opens on the first stage not yet claimed. With 1 and 2 claimed that is 3; with all five
    // claimed the search ends at 6 and clampStage brings it back to 5.
    int first = 1;
    while (first <= kStages && m_stageClaimed[first]) ++first;
    m_selected = clampStage(first);
    freshPanel(m_selected);
}

// The claim is open when the count has reached the threshold and the stage is not yet claimed.
// Both closed cases look alike apart from the title, which tells a claimed stage from one still
// out of reach.
void SignDialog::refreshClaimButton(int stage) {
    const int count = getThreshold(stage);
    const bool claimed = isCountClaimed(count);
    if (m_signCount < count || claimed) {
        SweepLight::stop(m_light, m_shine);
        WidgetLookup::setLit(m_claim, false);
        m_claim->setTitleText(text(claimed ? "sign_btn_already" : "sign_btn_getgift"));
    } else {
        WidgetLookup::setLit(m_claim, true);
        m_claim->setTitleText(text("sign_btn_getgift"));
        lightStage(stage);
    }
}

void SignDialog::moveToPosition(int stage) {
    // Stage 1 stands at -246 and each further one 123 to the right, so stage 3 is at 0. Going from
    // 1 to 3 is a distance of 246 and takes 0.246 seconds.
    const float target = (stage - 1) * kBoxStep + kBoxFirstX;
    const int distance = static_cast<int>(std::fabs(m_arrow->getPositionX() - target));
    m_arrow->runAction(engine::EaseSineOut::create(
        engine::MoveTo::create(distance / 1000.f, engine::Point(target, m_arrow->getPositionY()))));
}

// Redraws all that depends on the selected stage: arrow, day plate, claim button, bar and goods.
// It reads the tables and the sign count, so these must be up to date before the call.
void SignDialog::freshPanel(int stage) {
    stage = clampStage(stage);
    for (engine::ui::ImageView* light : m_stageLights) light->setVisible(false);
    // Halts a move still under way, so that the distance below is measured from where the arrow
    // now stands and two moves do not compete.
    m_arrow->stopAllActions();
    const float target = (stage - 1) * kBoxStep + kBoxFirstX;
    m_daysBack->setPositionX(target);
    // The tiles fade in for twice as long as the arrow travels: a distance of 246 gives 0.492
    // seconds.
    const float fade = static_cast<int>(std::fabs(m_arrow->getPositionX() - target)) / 500.f;
    moveToPosition(stage);
    // m_shown has one entry for each tile, tagged from 1, so its size tells which children to
    // remove; it may be cleared only afterwards.
    for (size_t k = 1; k <= m_shown.size(); ++k) m_rewardBox->removeChildByTag(static_cast<int>(k));
    m_shown.clear();

    refreshClaimButton(stage);
    fullStage(m_signCount);

    const int count = getThreshold(stage);
    std::vector<const MemSignGood*> goods;
    // Pointers into m_goods are enough here, as the list does not change before the method ends.
    for (const MemSignGood& g : m_goods)
        if (g.signCount == count) goods.push_back(&g);
    goods.resize(RowBound::rowsShown(goods.size(), "SignDialog"));
    // Width for tiles 125 apart: four give 535 and so the minimum of 570, five give 660.
    const float width = 160.f + (static_cast<float>(goods.size()) - 1) * kRewardStep;
    m_rewardBox->setInnerContainerSize(
        engine::Size(width < kRewardBoxMinWidth ? kRewardBoxMinWidth : width, m_rewardBox->getSize().height));
    for (size_t k = 1; k <= goods.size(); ++k) {
        RewardItem* item = RewardItem::create();
        if (!item) break;
        item->prepareShow(goods[k - 1]->gid, goods[k - 1]->count);
        item->setPosition(engine::Point(30 + (k - 1) * kRewardStep, 0));
        item->setOpacity(0);
        item->runAction(engine::FadeIn::create(fade));
        m_rewardBox->addChild(item, 1, static_cast<int>(k));
        // Recorded for showGift, which announces the tiles on display after a claim.
        m_shown.emplace_back(goods[k - 1]->name, goods[k - 1]->count);
    }
}

// Sets the bar for the given count, and the box pictures from the claim tables and m_signCount.
void SignDialog::fullStage(int count) {
    const auto& t = m_thresholds;
    float width = kBarEnd;
    if (count <= 0) {
        width = 0;
    } else if (count < t[1]) {
        // The stretch before the first threshold grows up to 15: with a threshold of 3, a count of
        // 2 gives 10. At the threshold itself the bar jumps to 88.
        width = count * 15.f / t[1];
    } else if (count < t[5]) {
        for (int i = 2; i <= kStages; ++i) {
            if (t[i - 1] <= count && count < t[i]) {
                // Between two thresholds the bar grows by its share of 46. With thresholds 3 and
                // 7, a count of 5 gives 88 + 2 / 4 * 46 = 111; at 7 it goes on from 211. From the
                // last threshold on, the full width of 598 set at the start remains.
                width = kBarStart[i - 1] + static_cast<float>(count - t[i - 1]) / (t[i] - t[i - 1]) * kBarSegment;
                break;
            }
        }
    }
    m_bar->ignoreContentAdaptWithSize(false);
    m_bar->setSize(engine::Size(width, kBarHeight));
    for (int i = 1; i <= kStages; ++i) {
        if (m_stageClaimed[i]) m_boxes[i - 1]->loadTextureNormal(kBoxAlready);
        if (t[i] <= m_signCount && !isCountClaimed(t[i])) m_boxes[i - 1]->loadTextureNormal(kBoxReward);
    }
}

// Shows that a stage can be claimed: the light sweeps over the button, the burst plays at the box,
// and the box takes its reward picture. The burst is optional and skipped when null.
void SignDialog::lightStage(int stage) {
    stage = clampStage(stage);
    fullStage(m_signCount);
    m_light->setPositionX(kLightStartX);
    SweepLight::start(m_light, m_shine, kLightEndX, kLightBackX);
    if (m_burst) {
        m_burst->setPosition(engine::Point(kBoxFirstX + (stage - 1) * kBoxStep, -55));
        SweepLight::playOnce(m_burst);
    }
    m_stageLights[stage - 1]->setVisible(true);
    m_boxes[stage - 1]->loadTextureNormal(kBoxReward);
}

void SignDialog::showLight() { SweepLight::playOnce(m_shine); }

void SignDialog::moveToOri() { m_light->setPositionX(kLightBackX); }

// Today's sign was accepted. The count is raised here without a new info request, and everything
// that depends on it is redrawn from the new value.
void SignDialog::readSigned() {
    stopSignGlow();
    WidgetLookup::setLit(m_sign, false);
    // Held at the length of the cycle. The new count is also the day to circle: after 4 signed
    // days it becomes 5, and day 5 gets its circle.
    if (m_signCount <= kCycleDays - 1) ++m_signCount;
    circleDate(m_signCount);
    m_signedToday = true;
    fullStage(m_signCount);
    // The new count may have just reached the selected threshold, which opens the claim at once.
    refreshClaimButton(m_selected);
    m_total->setText(std::to_string(m_signCount));
    // An earlier pop is stopped before the number grows from nothing to 1.4 and settles at 1.
    m_total->stopAllActions();
    m_total->setScale(0);
    m_total->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.4f), engine::ScaleTo::create(0.3f, 1.f)));
    GameController::getInstance()->getLogicMessageController()->trigger(SignRewardTaken);
}

// Builds the toast from m_shown, so it must run before freshPanel replaces that list.
void SignDialog::showGift() {
    std::string toast = text("toast_message_sign_reward_success") + " ";
    for (const auto& [name, count] : m_shown) {
        AcquireScrollEffectManager::getInstance()->addScrollElement(name, count);
        toast += name + "x" + std::to_string(count) + ",  ";
    }
    ServiceHooks::showToast(ServiceHooks::kTreasureToast, toast);
}

// The order matters: the gift is announced from the tiles still on display, and the claim is
// marked in both tables under the old selection, before the selection moves on to the next stage.
void SignDialog::readStageReward(const std::shared_ptr<AppMessage>& message) {
    auto* reply = static_cast<Protocol::Event::GetSignCountRewardResponse*>(message.get());
    showGift();
    setClaimed(getThreshold(m_selected));
    m_stageClaimed[m_selected] = true;
    if (m_selected < kStages) ++m_selected;
    freshPanel(m_selected);
    // The restart needs both a full count and an answer for the last day of the cycle; other
    // claims end here.
    if (m_signCount != kCycleDays || reply->userReward.days != kCycleDays) return;

    // The cycle is complete: the calendar starts over with the server's next cycle.
    if (m_signedToday) {
        m_today->setVisible(false);
        WidgetLookup::setLit(m_sign, false);
    } else {
        WidgetLookup::setLit(m_sign, true);
        // Starts the glow that update drives frame by frame, from normal brightness upwards.
        m_frameGlow = true;
        m_brightness = 1.f;
        m_brightnessStep = 1.f;
        scheduleUpdate();
        setToday(1);
    }
    for (int day = 1; day <= kCycleDays; ++day)
        if (engine::Node* circle = m_calendar->getChildByTag(day)) circle->setVisible(false);
    // Emptied at once, so the old cycle's claims and goods are gone while the request below is on
    // its way; its reply fills the tables again.
    m_claimedByCount.fill(false);
    m_stageClaimed.fill(false);
    m_goods.clear();
    for (engine::ui::Button* box : m_boxes) box->loadTextureNormal(kBoxUnreached);
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetSignInfoRequest>(), &SignDialog::onResponse);
}

void SignDialog::update(float dt) {
    SlideDialog::update(dt);
    if (!m_frameGlow) return;
    // Brightness moves by 1 per second between 1 and 2, so a full swing takes two seconds. At
    // either end the value is held to the limit and the direction turns, so a long frame cannot
    // carry it outside the range.
    m_brightness += m_brightnessStep * dt;
    if (m_brightness >= 2.f) {
        m_brightness = 2.f;
        m_brightnessStep = -1.f;
    } else if (m_brightness <= 1.f) {
        m_brightness = 1.f;
        m_brightnessStep = 1.f;
    }
    m_sign->getVirtualRenderer()->setBrightness(m_brightness);
}

VH_REGISTER_DIALOG(SignDialog, SignDialog::kDialogType)
