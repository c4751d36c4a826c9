/*
 * Builds and runs the shared part of a gold pack row. initItem loads the layout and finds the
 * widgets; prepareShow then copies the pack, starts the count-down, writes the texts and lets the
 * row kind fill its rewards through fillRewards. A timer started in initItem drives
 * updatePerSecond, which does nothing until prepareShow sets m_running. The first-seen times
 * behind the count-down sit in the local store, those of different packs together under one key.
 */
#include "View/Shop/MoneyPurchaseItem.h"

#include <cmath>
#include <list>
#include <unordered_map>

#include "Base/LocalStoreManager.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Service/GoodsUtil.h"
#include "Service/SupportUtil.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Shop/MoneyRewardGoodsItem.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextBMFont.h"

using WidgetLookup::widgetAt;

namespace {
constexpr int kDaySeconds = 86400;
constexpr int kNameFontStyle = 1;

long long wholeSecondsNow() {
    return static_cast<long long>(std::floor(GameController::getInstance()->getCurrentTimeSeconds()));
}
} // namespace

bool MoneyPurchaseItem::initItem(const char* layoutFile, const char* owner, const Paths& paths) {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile)) return false;
    m_buy = widgetAt<engine::ui::Button>(this, "btn_buy", owner);
    m_count = widgetAt<engine::ui::TextBMFont>(this, "lbl_count", owner);
    m_gold = widgetAt<engine::ui::ImageView>(this, paths.gold, owner);
    m_rewardPanel = WidgetLookup::childAt(this, "img_reward/pnl_reward", owner);
    if (!m_buy || !m_count || !m_gold || !m_rewardPanel) return false;
    // A null name path means the row has no name, description or time. All three then stay null,
    // and prepareShow tests only m_name.
    if (paths.name) {
        m_name = widgetAt<engine::ui::Text>(this, paths.name, owner);
        m_description = widgetAt<engine::ui::Text>(this, paths.description, owner);
        m_time = widgetAt<engine::ui::Text>(this, paths.time, owner);
        if (!m_name || !m_description || !m_time) return false;
        m_name->setFontStyle(kNameFontStyle);
    }
    m_buy->addTouchEventListener(this, &MoneyPurchaseItem::onButtonClick);
    schedule(schedule_selector(MoneyPurchaseItem::updatePerSecond), 1.0f);
    return true;
}

int MoneyPurchaseItem::cycleRemaining(int packId, int cycleSeconds, long long nowSeconds) {
    LocalStoreManager* store = LocalStoreManager::getInstance();
    std::unordered_map<int, int> firstSeen;
    StringUtil::splitStringToHashmap(",", store->getString(kFirstSeenKey, ""), firstSeen);
    const auto found = firstSeen.find(packId);
    // A stored 0 counts as not yet seen and is overwritten below.
    if (found != firstSeen.end() && found->second != 0) {
        if (cycleSeconds <= 0) return 0;
        // First seen at 1000 with a cycle of 300: at 1700, since is 700, into is 100 and 200
        // seconds are left. At 900, since is -100, into becomes 200 and 100 are left. An exact
        // multiple gives the full cycle, not 0.
        const long long since = nowSeconds - found->second;
        long long into = since % cycleSeconds;
        if (into < 0) into += cycleSeconds; // a clock set back since
        return static_cast<int>(cycleSeconds - into);
    }
    // The whole map is written back, so the other packs keep their times.
    firstSeen[packId] = SaturatingMath::to32(nowSeconds);
    store->setString(kFirstSeenKey, StringUtil::getConcatString(",", firstSeen));
    return cycleSeconds;
}

std::string MoneyPurchaseItem::priceText(int cents) {
    return StringUtil::floatToString(static_cast<float>(cents) / 100.f, 2) + " USD";
}

int MoneyPurchaseItem::initialRemaining(long long nowSeconds) const {
    return cycleRemaining(m_pack.id, m_pack.countdownTime, nowSeconds);
}

void MoneyPurchaseItem::prepareShow(const CfgMoneyShop* pack) {
    if (!pack) return;
    // The row keeps its own copy, because the shop clears its pack list on the next reply. The
    // calls below read m_pack, so it is set first.
    m_pack = *pack;
    if (hasCountdown()) {
        m_remaining = initialRemaining(wholeSecondsNow());
        m_running = true;
    }
    if (m_name) {
        m_name->setText(m_pack.rewardsPackname);
        m_description->setText(m_pack.description);
    }
    m_buy->setTitleText(priceText(m_pack.price));
    m_count->setText(StringUtil::formatIntWithComma(m_pack.count));
    m_gold->loadTexture(GoodsUtil::getShopImgByCount(m_pack.count));
    fillRewards();
}

MoneyRewardGoodsItem* MoneyPurchaseItem::addReward(float y) {
    MoneyRewardGoodsItem* entry = MoneyRewardGoodsItem::create();
    if (!entry) return nullptr;
    entry->setPosition(engine::Point(0.f, y));
    m_rewardPanel->addChild(entry);
    m_rewards.push_back(entry);
    return entry;
}

float MoneyPurchaseItem::addGoods(std::size_t count, float y) {
    // Called with 2 and 176, this places entries at 176 and 88 and returns 0; with a single goods
    // in the pack it returns 88.
    std::size_t placed = 0;
    for (const MemGood& goods : m_pack.extraGoodsList) {
        if (placed++ == count) break;
        if (MoneyRewardGoodsItem* entry = addReward(y)) entry->prepareShow(&goods, true);
        y -= kSlotHeight;
    }
    return y;
}

void MoneyPurchaseItem::showCountdown() {
    if (m_remaining > kDaySeconds) m_time->setText(TimeUtil::getDurationStringSeconds(m_remaining));
    else m_time->setText(TimeUtil::formatTimeSecondsToHMS(m_remaining));
}

void MoneyPurchaseItem::updatePerSecond(float) {
    if (!m_running) return;
    // At 0 a cyclic row leaves its label alone for one tick: with a cycle of 300, m_remaining
    // becomes 300, drops to 299 below, and the next tick shows 299.
    if (m_remaining > 0) showCountdown();
    else onCountdownEnd();
    m_remaining = SaturatingMath::subtract32(m_remaining, 1);
}

void MoneyPurchaseItem::onCountdownEnd() { m_remaining = m_pack.countdownTime; }

void MoneyPurchaseItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_buy) {
        std::list<MemGood>& pending = DataManager::getInstance()->getPendingRewardList();
        // Replaces what an earlier tap left, and does so before the purchase starts. The union
        // gift is not part of this list.
        pending.assign(m_pack.extraGoodsList.begin(), m_pack.extraGoodsList.end());
        SupportUtil::purchase(m_pack.googleKey);
    } else if (sender == m_rewardPanel) {
        onRewardPanelTap();
    }
}
