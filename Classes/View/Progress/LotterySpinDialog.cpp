/*
 * Runs a sixteen-slot prize wheel whose outcome comes from the server. Opening the dialog asks for
 * the ring's goods and the chip offer; a tap on the spin button sends the spin request and, when
 * the spin is free or payable, locks the dialog. The reply names the winning goods, which are
 * looked up in the ring still on show, and a chain of self-scheduling steps carries the highlight
 * there. A win display follows, then the next prizes are laid out. The state field ties this
 * together: the blink timer, the back button and the spin button check it before acting.
 */
#include "View/Progress/LotterySpinDialog.h"

#include <list>

#include "Base/AudioManager.h"
#include "Base/CountlyJni.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/PopupDialog.h"
#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Protocol/EventMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "View/Progress/LotterySpinPossibleRewardItem.h"
#include "View/Progress/SweepLight.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/ReplyWait.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "LotterySpinDialog";
constexpr const char* kSpinSound = "music/click_spin.ogg";
constexpr const char* kSpinWait = "spin";
constexpr const char* kStepSound = "music/spin_item.ogg";
constexpr float kTitleBarY = 962.f;
constexpr float kLightEndX = 252.f;
constexpr float kLightBackX = -47.f;

// One side of the ring: slot first + n stands at (x + dx * n, y + dy * n) with drawing order z. A
// side holds four slots and stops short of the next corner, which belongs to the side after it.
// Slot 6, for example, is n = 2 on the side starting at 4, so it stands at (542, 685 - 264) =
// (542, 421).
struct RingSide {
    int first;
    float x, y, dx, dy;
    int z;
    LotterySpinPossibleRewardItemDirection direction;
};
// Clockwise from the top left: along the top, down the right, back along the bottom, up the left.
constexpr RingSide kRing[] = {
    {0, 14, 685, 132, 0, 5, LotterySpinDirectionRight},
    {4, 542, 685, 0, -132, 4, LotterySpinDirectionBottom},
    {8, 542, 157, -132, 0, 3, LotterySpinDirectionLeft},
    {12, 14, 157, 0, 132, 2, LotterySpinDirectionTop},
};

LogicMessageController* bus() { return GameController::getInstance()->getLogicMessageController(); }
} // namespace

// Both flags change together, so showCentral can read isEnabled to learn whether the panel is up.
void LotterySpinDialog::showPanel(engine::ui::Widget* widget, bool shown) {
    widget->setEnabled(shown);
    widget->setVisible(shown);
}

// Returns false as soon as a required widget is missing, so the other methods use these pointers
// without checking them. The two skeletons may be null, and the click sound is set only if the
// button is of the class that has one.
bool LotterySpinDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setText(LocalizationManager::getInstance()->getString("lottery_txt_title"));
    m_titleBar->setPositionY(kTitleBarY);
    addChild(m_titleBar, DialogFrame::kTitleBarZ);
    m_back = WidgetLookup::childAt(root, "pnl_back", kOwner);
    m_central = WidgetLookup::childAt(root, "img_item_border/img_item_back", kOwner);
    m_itemName = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_item_border/img_item_back/lbl_item_name", kOwner);
    m_item = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_item_border/img_item_back/img_item", kOwner);
    m_centralCount =
        WidgetLookup::widgetAt<engine::ui::Text>(root, "img_item_border/img_item_back/img_item/font_count", kOwner);
    m_chipBack = WidgetLookup::childAt(root, "img_chip_back", kOwner);
    m_chipCount = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_chip_back/lbl_chip_count", kOwner);
    m_chipAdd = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_chip_back/btn_chip_add", kOwner);
    m_try = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_try", kOwner);
    m_cost = WidgetLookup::widgetAt<engine::ui::Text>(root, "btn_try/lbl_chip_cost", kOwner);
    m_light = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "btn_try/pnl_button_light/img_light", kOwner);
    if (!m_back || !m_central || !m_itemName || !m_item || !m_centralCount || !m_chipBack || !m_chipCount || !m_chipAdd ||
        !m_try || !m_cost || !m_light)
        return false;
    if (auto* sound = dynamic_cast<UISoundButton*>(m_try)) sound->setClickSound(kSpinSound);
    showPanel(m_back, false);
    showPanel(m_central, false);
    m_centralCount->setVisible(false);
    m_casino = SweepLight::addSkeleton(m_central, "Animation/casino.json", "Animation/casino.atlas",
                                       engine::Point(0, -45), 10);
    m_sweep = SweepLight::addSkeleton(m_try, "Animation/saoguang.json", "Animation/saoguang.atlas",
                                      engine::Point(106, 44), 100);
    for (engine::SkeletonAnimation* skeleton : {m_casino, m_sweep})
        if (skeleton) skeleton->setSkin("default");
    SweepLight::makeAdditive(m_light);
    m_light->setVisible(false);
    initPossibleRewardSlots();
    // The slot builder reports nothing and stops at its first failure, which leaves null entries
    // to be found here.
    for (LotterySpinPossibleRewardItem* slot : m_slots)
        if (!slot) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &LotterySpinDialog::onButtonClick);
    m_try->addTouchEventListener(this, &LotterySpinDialog::onButtonClick);
    m_chipAdd->addTouchEventListener(this, &LotterySpinDialog::onButtonClick);
    // The blink timer is started once and then schedules each next run itself.
    scheduleOnce(schedule_selector(LotterySpinDialog::updatePerSecond), kIdleBlink);
    return true;
}

// Each slot gets the edge that faces its clockwise neighbour, so the top row lights right edges
// and the right column bottom ones. The light is chosen by prepareShow, which therefore has to run
// before the wheel asks a slot for it.
void LotterySpinDialog::initPossibleRewardSlots() {
    for (const RingSide& side : kRing) {
        for (int n = 0; n < 4; ++n) {
            LotterySpinPossibleRewardItem* slot = LotterySpinPossibleRewardItem::create();
            if (!slot) return;
            slot->prepareShow(side.direction, side.first + n);
            slot->setPosition(engine::Point(side.x + side.dx * n, side.y + side.dy * n));
            addChild(slot, side.z);
            m_slots[side.first + n] = slot;
        }
    }
}

LotterySpinPossibleRewardItem* LotterySpinDialog::getSlot(int index) const {
    return index >= 0 && index < kSlotCount ? m_slots[index] : nullptr;
}

void LotterySpinDialog::onEnter() {
    SlideDialog::onEnter();
    bus()->regTrigger(GoodsBoughtAndUsed, this, &LotterySpinDialog::onTriggerEvent);
    bus()->regTrigger(NetClosed, this, &LotterySpinDialog::onTriggerEvent);
    bus()->regTrigger(ResponseTimeOut, this, &LotterySpinDialog::onTriggerEvent);
}

// Both replies arrive at onResponse and fill separate fields, so they may come in either order.
void LotterySpinDialog::prepareShow() {
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetTurnTableRequest>(), &LotterySpinDialog::onResponse);
    ScreenRequests::ask(this, std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{kChipGoodsId}),
                        &LotterySpinDialog::onResponse);
}

// Loads goods by position: those past the sixteenth are dropped, and with fewer than sixteen the
// remaining slots keep what they had. The focus index returns to slot 0, where roundToWinGood
// starts counting; the mark itself is drawn by setToSetup.
void LotterySpinDialog::fillRing(const std::vector<MemGood>& goods) {
    for (size_t n = 0; n < goods.size() && n < m_slots.size(); ++n) m_slots[n]->loadGood(goods[n]);
    m_focusedGoods = m_slots[0]->getGood();
    m_focused = 0;
}

// Takes the replies to all three requests. A spin is recognised before the error test, because a
// failed spin has locks and a play count to undo, while another failure only needs setToSetup.
void LotterySpinDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    const bool spin = message->getAction() == Protocol::Event::PlayTurnTableResponse::kAction &&
                      message->getType() == Protocol::Event::PlayTurnTableResponse::kType;
    // The wait ends whether the spin succeeded or failed, since either way it has been answered.
    if (spin) ReplyWait::end(this, kSpinWait);
    if (isError) {
        if (spin)
            refuseSpin();
        else
            setToSetup();
        return;
    }
    if (dynamic_cast<Protocol::Event::GetTurnTableResponse*>(message.get())) {
        readTurntable(message);
    } else if (spin) {
        readSpin(message);
    } else if (auto* offer = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(message.get())) {
        // An empty list or an offer for other goods leaves the stored offer as it was.
        if (!offer->goodsList.empty() && offer->goodsList.front()->gid == kChipGoodsId)
            m_chipOffer = *offer->goodsList.front();
    }
}

// The caller has checked the message type, which the static cast relies on. A play count of zero
// means that the next spin is free, so the cost label says so and the light sweep runs on the
// button.
void LotterySpinDialog::readTurntable(const std::shared_ptr<AppMessage>& message) {
    auto* reply = static_cast<Protocol::Event::GetTurnTableResponse*>(message.get());
    std::vector<MemGood> goods;
    for (const auto& g : reply->goodsList) goods.push_back(*g);
    fillRing(goods);
    m_chips = reply->mySpinCount;
    m_price = reply->playCost;
    m_playCount = reply->playCount;
    if (m_playCount != 0) {
        m_cost->setText(std::to_string(m_price));
    } else {
        m_cost->setText(LocalizationManager::getInstance()->getString("main_txt_free"));
        startAction();
    }
    m_chipCount->setText(std::to_string(m_chips));
    setToSetup();
}

// Leaves m_state alone: the callers that end a spin set WheelIdle themselves, since onButtonClick
// tests the state before it starts another spin.
void LotterySpinDialog::setToSetup() {
    if (LotterySpinPossibleRewardItem* slot = getSlot(m_focused)) slot->focus();
    WidgetLookup::setLit(m_try, true);
    showPanel(m_central, false);
}

// Lifts the locks of lockForSpin except the spin button, which setToSetup gives back. After a spin
// this runs as soon as the highlight stops, so the player can leave during the win display, and
// the label then shows the balance from the reply.
void LotterySpinDialog::touchTrue() {
    m_backable = true;
    showPanel(m_back, false);
    m_titleBar->getButtonBack()->setTouchEnabled(true);
    m_chipCount->setText(std::to_string(m_chips));
}

void LotterySpinDialog::startAction() { SweepLight::start(m_light, m_sweep, kLightEndX, kLightBackX); }

void LotterySpinDialog::endAction() { SweepLight::stop(m_light, m_sweep); }

void LotterySpinDialog::showLight() { SweepLight::playOnce(m_sweep); }

void LotterySpinDialog::moveToOri() { m_light->setPositionX(kLightBackX); }

void LotterySpinDialog::setAllLights(int opacity) {
    for (LotterySpinPossibleRewardItem* slot : m_slots)
        if (slot->getLight()) slot->getLight()->setOpacity(static_cast<engine::GLubyte>(opacity));
}

// Can run twice for one spin, at the tap and at the reply, so m_spinCounted guards the count. With
// 3 plays, the tap makes 4 and the reply leaves 4; if a refusal has put it back to 3, a late reply
// makes it 4 again.
void LotterySpinDialog::lockForSpin() {
    m_backable = false;
    if (!m_spinCounted) {
        m_spinCounted = true;
        m_playCount = SaturatingMath::add32(m_playCount, 1);
    }
    m_titleBar->getButtonBack()->setTouchEnabled(false);
    WidgetLookup::setLit(m_try, false);
    showPanel(m_back, true);
    m_state = WheelSpinning;
    setAllLights(kDimOpacity);
}

void LotterySpinDialog::startLotterySpin() {
    // With 3000 chips, a price of 5000 and earlier plays, nothing is locked or counted here, and
    // the request still goes out.
    if (m_chips >= m_price || m_playCount == 0) lockForSpin();
    // The server refuses a spin the player cannot pay; the refusal gives the button back.
    auto request = std::make_shared<Protocol::Event::PlayTurnTableRequest>();
    // The listener and the wait are in place before the request is sent, so that even a quick
    // reply finds them.
    GameController::getInstance()->addResponseEventListener(request->getType(), request->getAction(), this,
                                                            &LotterySpinDialog::onResponse, false,
                                                            ScreenRequests::kReplyTimeoutMillis);
    // No overlay covers the wait: a spin whose reply does not come in time counts as refused,
    // and a reply after that is played as any other, with the same locks.
    ReplyWait::begin(this, kSpinWait, request->getType(), request->getAction(), [this] { refuseSpin(); });
    ServiceHooks::sendRequest(request);
}

// Undoes lockForSpin after an error, a timeout or a lost connection. It also serves a spin that
// was never locked; m_spinCounted is then false and the play count stays untouched.
void LotterySpinDialog::refuseSpin() {
    ReplyWait::end(this, kSpinWait);
    // The spin that did not happen does not count: a free one stays free.
    if (m_spinCounted) {
        m_spinCounted = false;
        m_playCount = SaturatingMath::subtract32(m_playCount, 1);
        // The tap stopped the sweep that marks a free spin, so a count back at zero starts it
        // again.
        if (m_playCount == 0) startAction();
    }
    m_state = WheelIdle;
    setToSetup();
    touchTrue();
}

void LotterySpinDialog::readSpin(const std::shared_ptr<AppMessage>& message) {
    auto* reply = static_cast<Protocol::Event::PlayTurnTableResponse*>(message.get());
    // A reply after the give-back turns the wheel as an on-time one does: locked, counted once.
    lockForSpin();
    // An answered spin is final: with the mark cleared, its play stays in the count and no later
    // refusal can take it off.
    m_spinCounted = false;
    // The next prizes wait here until mStop, because the win is looked up among the goods still in
    // the ring.
    m_nextPrizes.clear();
    for (const auto& g : reply->goodsList) m_nextPrizes.push_back(*g);
    // A count of 1 means that this was the free first spin, so the label stays. Otherwise 12000
    // chips show as 7000 while the wheel turns. The line needs the old balance, so it must come
    // before m_chips is replaced, and the wider type keeps the subtraction from overflowing.
    if (m_playCount != 1) m_chipCount->setText(std::to_string(static_cast<long long>(m_chips) - kShownSpinCost));
    m_price = reply->playCost;
    m_chips = reply->mySpinCount;
    m_cost->setText(std::to_string(m_price));
    // If no slot holds the winning id, the position stays 16: the wheel makes 79 steps, stops on
    // slot 15 and shows no prize toast.
    int win = kSlotCount;
    m_hasWon = false;
    m_won = MemGood();
    for (int i = 0; i < kSlotCount; ++i) {
        if (m_slots[i]->getGood().id != reply->winGoodsId) continue;
        // Positions count from 1. If two slots hold the same id, the first one is taken.
        win = i + 1;
        m_won = m_slots[i]->getGood();
        m_hasWon = true;
        break;
    }
    roundToWinGood(win);
}

// Starting from slot 0, the highlight stands on slot s mod 16 after s steps. A win in slot 5 has
// position 6, so the total is 6 + 63 = 69, and 69 mod 16 is 5.
void LotterySpinDialog::roundToWinGood(int winPosition) {
    m_totalSteps = winPosition + kTurnSteps;
    m_state = WheelSpinning;
    m_current = 0;
    m_steps = 0;
    scheduleOnce(schedule_selector(LotterySpinDialog::goodToGood), 0.f);
    CountlyJni::sendEventPlayCasino();
}

// The tests on the end come first, so the slowing down takes precedence over the start. With a
// total of 69, steps 1 to 5 wait 0.12 s, 6 to 10 wait 0.07 s, 11 to 59 wait 0.03 s, 60 to 64 wait
// 0.07 s and 65 to 68 wait 0.12 s.
float LotterySpinDialog::stepInterval(int steps, int total) {
    if (steps >= total - 4) return 0.12f;
    if (steps >= total - 9) return 0.07f;
    if (steps <= 5) return 0.12f;
    if (steps <= 10) return 0.07f;
    return 0.03f;
}

// Runs at each step for the goods under the highlight. Both branches set the count label's
// visibility, because the goods shown before may have been of the other sort.
void LotterySpinDialog::showCentral(const MemGood& goods) {
    if (goods.gid == kSpinGoodsId) {
        GoodsUtil::loadLuckySpinIcon(m_item, goods.count);
        m_centralCount->setText(StringUtil::formatIntWithComma(goods.count));
        m_centralCount->setVisible(true);
    } else {
        GoodsUtil::loadGoodsIcon(m_item, goods.gid);
        m_centralCount->setVisible(false);
    }
    if (!m_central->isEnabled()) showPanel(m_central, true);
    m_itemName->setText(goods.name);
}

// Moves the highlight one slot and schedules itself until the total is reached. The bright edge
// trails the focus by one: with c = 5, slot 6 gets the focus, the edge of slot 5 lights up and
// that of slot 4 goes dim.
void LotterySpinDialog::goodToGood(float) {
    const int c = m_current;
    const int n = (c + 1) % kSlotCount;
    // Adding kSlotCount keeps the remainder from being negative: behind slot 0 lies slot 15.
    const int p = (c + kSlotCount - 1) % kSlotCount;
    if (m_slots[p]->getLight()) m_slots[p]->getLight()->setOpacity(kDimOpacity);
    m_slots[c]->unfocus();
    m_slots[n]->focus();
    AudioManager::getInstance()->playEffect(kStepSound);
    // At the first step slot 0 is only the starting place, not a slot the highlight has run
    // through, so its star stays still.
    if (m_steps > 0) m_slots[c]->itemLight();
    showCentral(m_slots[n]->getGood());
    if (m_slots[c]->getLight()) m_slots[c]->getLight()->setOpacity(255);
    m_current = n;
    m_focused = n;
    ++m_steps;
    if (m_steps < m_totalSteps) {
        scheduleOnce(schedule_selector(LotterySpinDialog::goodToGood), stepInterval(m_steps, m_totalSteps));
        return;
    }
    if (m_hasWon) {
        MemGood shown = m_won;
        // Goods other than lucky spins are announced as a single piece, whatever their count. Only
        // the copy changes, so m_won keeps the count from the ring.
        if (shown.gid != kSpinGoodsId) shown.count = 1;
        GoodsUtil::toastGoods(std::list<MemGood>{shown});
    }
    touchTrue();
    // No further step follows to dim the trailing edge, so it is dimmed here.
    if (m_slots[c]->getLight()) m_slots[c]->getLight()->setOpacity(kDimOpacity);
    SweepLight::playOnce(m_casino);
    // Stopping earlier actions keeps two scalings from working on the icon at once.
    m_item->stopAllActions();
    m_item->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.f)));
    m_state = WheelShowingWin;
    scheduleOnce(schedule_selector(LotterySpinDialog::mStop), kShowWinSeconds);
}

// The old marks go first, since the wheel may have stopped anywhere and setToSetup then focuses
// slot 0; otherwise two slots would be framed.
void LotterySpinDialog::mStop(float) {
    m_state = WheelIdle;
    for (LotterySpinPossibleRewardItem* slot : m_slots) slot->unfocus();
    fillRing(m_nextPrizes);
    setToSetup();
}

// Runs every 0.4 s, or every 0.15 s during the win display. While the wheel spins it keeps ticking
// but leaves the lights alone, because goodToGood sets them.
void LotterySpinDialog::updatePerSecond(float) {
    ++m_ticks;
    if (m_state == WheelShowingWin) {
        originalState(m_ticks);
        scheduleOnce(schedule_selector(LotterySpinDialog::updatePerSecond), kWinBlink);
        return;
    }
    if (m_state == WheelIdle) originalState(m_ticks);
    scheduleOnce(schedule_selector(LotterySpinDialog::updatePerSecond), kIdleBlink);
}

// Lights every other slot and swaps the halves with each tick: an odd counter lights slots 0, 2, 4
// and so on, an even one slots 1, 3, 5 and so on.
void LotterySpinDialog::originalState(int counter) {
    for (int i = 0; i < kSlotCount; ++i) {
        const bool lit = (i % 2 == 0) == (counter % 2 != 0);
        if (m_slots[i]->getLight()) m_slots[i]->getLight()->setOpacity(lit ? 255 : kDimOpacity);
    }
}

void LotterySpinDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        if (m_state != WheelSpinning) hideDialog();
    } else if (sender == m_try) {
        // One spin at a time: a late reply turns the wheel as an on-time one does.
        if (m_state != WheelIdle) return;
        if (m_playCount == 0) endAction();
        WidgetLookup::setLit(m_try, false);
        startLotterySpin();
    } else if (sender == m_chipAdd) {
        BundleData args;
        Json::Value offer;
        // Until the shop reply has come, this encodes a default-built offer.
        m_chipOffer.encode(offer);
        args.addValue(DialogTypes::kBuySpinOfferKey, offer);
        BaseDialog* dialog = ViewController::getInstance()->openDialog(DialogTypes::kBuySpin, args);
        // The button's position is relative to the chip panel, so that panel converts it to world
        // space.
        if (auto* popup = dynamic_cast<PopupDialog*>(dialog))
            popup->setEnterAnimateOriginPosition(m_chipBack->convertToWorldSpace(m_chipAdd->getPosition()));
    }
}

// A purchase brings the new chip total, which replaces the old one and is not added to it. A
// closed connection or a timeout matters only while a spin awaits its reply; once that is in, the
// wheel runs to its end.
void LotterySpinDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == GoodsBoughtAndUsed) {
        m_chips = args.getInt(0);
        m_chipCount->setText(std::to_string(m_chips));
    } else if ((event == NetClosed || event == ResponseTimeOut) && ReplyWait::isWaiting(this, kSpinWait)) {
        GameController::getInstance()->removeResponseEventListener(this);
        refuseSpin();
    }
}

VH_REGISTER_DIALOG(LotterySpinDialog, LotterySpinDialog::kDialogType)
