/*
 * Fills the reward panels of an event from lists of tiers. A panel's init finds its widgets and
 * fails when a needed one is missing; prepareShow then drops the earlier rows, creates new ones,
 * and sets the panel's height from them before moving the parts that depend on it. The rank panel
 * keeps a copy of its tiers, which the more button hands to a dialog whose rows are filled through
 * onItemEvent. init has to succeed before prepareShow, which uses the widget pointers found there
 * without a check.
 */
#include "View/Progress/EventRewardComponents.h"

#include <cmath>
#include <cstdio>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Service/EventUtil.h"
#include "Util/GraphicsUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

// Indexed by the row's place counted from 0. Nothing here checks the range; the top test in
// EventComponentRankRewardItem::prepareShow keeps it to 0 to 2.
const char* const kRankImages[3] = {ResourceName::Image::EVENT_UI_NEWKING_RANK1_ICON,
                                    ResourceName::Image::EVENT_UI_NEWKING_RANK2_ICON,
                                    ResourceName::Image::EVENT_UI_NEWKING_RANK3_ICON};

// Rows count from 0 and files from 1, so index 0 gives the name ending in _1.png. The path has 50
// characters besides the number, so 96 bytes hold it for any int.
std::string rankRewardIcon(int index) {
    char file[96];
    std::snprintf(file, sizeof file, "TarnholtUI/event_ui/event_ui_rank_reward_icon_%d.png", index + 1);
    return file;
}

// The goods-th place of a row: from the anchor's position, one anchor width further each.
engine::Point slotAt(engine::ui::Widget* anchor, int index) {
    // An anchor at x 10 that is 80 wide puts index 0 at x 10 and index 2 at x 170.
    return engine::Point(anchor->getPositionX() + index * anchor->getSize().width, anchor->getPositionY());
}

} // namespace

// ---- score tiers ----

bool EventComponentScoreRewardItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_icon = child<engine::ui::ImageView>("img_icon");
    m_costBack = child<engine::ui::ImageView>("img_cost_back");
    m_cost = child<engine::ui::Text>("img_cost_back/lbl_cost");
    m_bar = child<engine::ui::LoadingBar>("bar_progress");
    engine::ui::Widget* pos = child<engine::ui::Widget>("img_gift_back/pnl_reward_pos");
    // img_progress is looked up just to make sure that the layout has it; no pointer to it is
    // kept.
    if (!m_icon || !m_costBack || !m_cost || !m_bar || !pos || !child<engine::ui::Widget>("img_progress"))
        return false;
    for (int i = 0; i < kIconCount; ++i) {
        EventComoinentGiftRewardItemBig* icon = EventComoinentGiftRewardItemBig::create();
        if (!icon) return false;
        icon->setPosition(slotAt(pos, i));
        // slotAt answers in the coordinates of the anchor's parent, so the icons join that parent
        // and not the anchor itself.
        pos->getParent()->addChild(icon);
        m_icons.push_back(icon);
    }
    return true;
}

// Maps the stretch from the previous tier to this one onto 1 to 100, so a value that has just met
// the previous tier already shows a sliver. With previous 100 and score 200, value 100 gives 1 and
// value 200 gives 100, while value 0 comes to 1 - 99 = -98 and is returned as -1.
int EventComponentScoreRewardItem::progressPercent(int score, int previousScore, int value) {
    if (value > score) return 100;
    // Widened to double before the subtraction, so scores of opposite sign and large size cannot
    // overflow an int.
    const double span = static_cast<double>(score) - previousScore;
    // Tiers that do not rise give no span to run through: full once reached, else empty.
    if (span <= 0) return value >= score ? 100 : 0;
    const double percent = 1.0 + (static_cast<double>(value) - previousScore) / span * 99.0;
    // Below the previous tier: outside the bar's range, so the bar keeps its fill.
    if (percent < 0) return -1;
    return engine::realToIntClamped(percent, 0, 100);
}

void EventComponentScoreRewardItem::prepareShow(EventScoreRewardType type, const MemEventExchangeScoreItem& tier,
                                                int previousScore, int value) {
    // isReached compares m_score with m_value, so both must be set before the loop below picks a
    // shader.
    m_type = type;
    m_score = tier.score;
    m_previousScore = previousScore;
    m_value = value;
    m_goods = tier.goodsList;
    m_cost->setText(std::to_string(tier.score));
    m_icon->loadTexture(EventUtil::getEventScoreRewardIcon(type));
    for (engine::ui::ImageView* image : {m_icon, m_costBack}) {
        // Both cases set a shader, so filling the row again with another value replaces the
        // earlier look.
        if (isReached())
            GraphicsUtil::setDefaultShader(image->getVirtualRenderer());
        else
            GraphicsUtil::grayScale(image->getVirtualRenderer());
    }
    // Icons lead and goods follow: the five icons made in init are refilled in order, a sixth good
    // would get no icon, and a slot without goods receives a default entry that overwrites what an
    // earlier call left there.
    auto goods = m_goods.begin();
    for (EventComoinentGiftRewardItemBig* icon : m_icons) {
        if (goods != m_goods.end()) {
            icon->prepareShow(*goods);
            ++goods;
        } else {
            icon->prepareShow(MemEventGoodInfoItem{});
        }
    }
    const int percent = progressPercent(m_score, previousScore, value);
    if (percent >= 0 && percent <= 100) m_bar->setPercent(percent);
    m_bar->setVisible(true);
}

bool EventComponentScoreReward::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_top = child<engine::ui::Widget>("pnl_top");
    m_score = child<engine::ui::Text>("pnl_top/lbl_score");
    m_rewards = child<engine::ui::Text>("pnl_top/lbl_rewards");
    m_listBack = child<engine::ui::Widget>("pnl_list_back");
    if (!m_top || !m_score || !m_rewards || !m_listBack) return false;
    m_bg = EventScreens::addBack(this);
    return true;
}

void EventComponentScoreReward::prepareShow(EventScoreRewardType type,
                                            const std::vector<MemEventExchangeScoreItem>& tiers, int value,
                                            const std::string& title, const std::string& rewardsTitle) {
    m_type = type;
    m_score->setText(title);
    m_rewards->setText(rewardsTitle);
    // m_rows holds bare pointers, so it is emptied together with the removal; a pointer left
    // behind could outlive its row.
    for (EventComponentScoreRewardItem* row : m_rows) row->removeFromParent();
    m_rows.clear();
    // The first bar runs from 0 and each later one from the tier before it, so tiers are expected
    // in rising order. With tiers 100 and 300, value 200 fills the first bar and brings the second
    // to about half.
    int previous = 0;
    float y = 0;
    float rowHeight = 0;
    const std::size_t shown = RowBound::rowsShown(tiers.size(), "EventComponentScoreReward");
    // tiers is indexed without a check, so the count from RowBound must not exceed its size.
    for (std::size_t i = 0; i < shown; ++i) {
        const MemEventExchangeScoreItem& tier = tiers[i];
        EventComponentScoreRewardItem* row = EventComponentScoreRewardItem::create();
        if (!row) break;
        row->prepareShow(type, tier, previous, value);
        previous = tier.score;
        // y grows with each row, so the first tier lies at the bottom of the list and the last one
        // nearest to m_top.
        row->setPosition(engine::Point(0, y));
        y += row->getSize().height;
        rowHeight = row->getSize().height;
        m_listBack->addChild(row);
        m_rows.push_back(row);
    }
    // One height stands for all rows, which holds because they share a layout file. Three rows of
    // 100, a top of 80 and a list at y 20 give 300 + 80 + 20 = 400; with no rows the top and the
    // list's offset remain.
    setHeight(m_top->getSize().height + m_rows.size() * rowHeight + m_listBack->getPositionY());
    // Reads the height just set, so it has to follow setHeight: in a panel of 400 a top of 80 goes
    // to y 320.
    m_top->setPosition(engine::Point(0, getSize().height - m_top->getSize().height));
    EventScreens::resizeBack(m_bg, getSize());
}

// ---- rank tiers ----

bool EventComponentRankRewardItem::init() { return Layout::init(); }

// The layout depends on the place, so it is loaded here and not in init: indexes 0 to 2 get the
// top layout with large icons, others the low one with small icons and a rank text.
bool EventComponentRankRewardItem::prepareShow(const MemSoldierKillRewardItem& tier, int index) {
    const bool top = index >= 0 && index < 3;
    if (!loadLayoutFile(top ? kTopLayoutFile : kLowLayoutFile)) return false;
    engine::ui::Widget* pos = child<engine::ui::Widget>("img_back/pnl_pos");
    engine::ui::ImageView* rankIcon = child<engine::ui::ImageView>("img_back/img_rank_icon");
    if (!pos || !rankIcon) return false;
    m_iconCount = 0;
    const std::size_t shown = RowBound::rowsShown(tier.goodsList.size(), "EventComponentRankRewardItem");
    auto goods = tier.goodsList.begin();
    if (top) {
        if (engine::ui::ImageView* rank = child<engine::ui::ImageView>("img_back/img_rank"))
            rank->loadTexture(kRankImages[index]);
        for (std::size_t i = 0; i < shown; ++i, ++goods) {
            EventComoinentGiftRewardItemBig* icon = EventComoinentGiftRewardItemBig::create();
            if (!icon) break;
            icon->prepareShow(*goods);
            icon->setSize(kTopIconWidth);
            // m_iconCount is both the next free slot and the running count, and it moves on once
            // an icon really exists.
            icon->setPosition(slotAt(pos, m_iconCount++));
            pos->getParent()->addChild(icon);
        }
        // Pads a top row with blank icons up to five: two goods leave slots 2, 3 and 4 to fill. A
        // row with five or more goods skips this loop.
        while (m_iconCount < EventComponentScoreRewardItem::kIconCount) {
            EventComoinentGiftRewardItemBig* icon = EventComoinentGiftRewardItemBig::create();
            if (!icon) break;
            icon->prepareShow(MemEventGoodInfoItem{});
            icon->setSize(kTopIconWidth);
            icon->setPosition(slotAt(pos, m_iconCount++));
            pos->getParent()->addChild(icon);
        }
    } else {
        // A tier from rank 4 to rank 10 reads "4-10". A layout without the label still gets its
        // icons.
        m_rank = child<engine::ui::Text>("img_back/lbl_rank");
        if (m_rank) m_rank->setText(std::to_string(tier.minRank) + "-" + std::to_string(tier.maxRank));
        for (std::size_t i = 0; i < shown; ++i, ++goods) {
            EventComoinentGiftRewardItemSmall* icon = EventComoinentGiftRewardItemSmall::create();
            if (!icon) break;
            icon->prepareShow(*goods);
            icon->setPosition(slotAt(pos, m_iconCount++));
            pos->getParent()->addChild(icon);
        }
    }
    // Beyond the tiers the panel shows no icon file name is built, and the image from the layout
    // stays.
    if (index >= 0 && index < EventComponentRankReward::kShownTiers) rankIcon->loadTexture(rankRewardIcon(index));
    return true;
}

bool EventComponentRankReward::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_more = child<engine::ui::Widget>("btn_more");
    m_list = child<engine::ui::Widget>("pnl_reward_list");
    m_des = child<engine::ui::Text>("lbl_des");
    m_rewardDes = child<engine::ui::Widget>("lbl_reward_des");
    m_titleBack = child<engine::ui::Widget>("img_title_back");
    if (!m_more || !m_list || !m_des || !m_rewardDes || !m_titleBack) return false;
    m_more->addTouchEventListener(this, &EventComponentRankReward::onButtonClicked);
    m_bg = EventScreens::addBack(this);
    return true;
}

// Works in two passes: the first creates the rows and sums their heights, the second places them,
// because positions from the top down need the total first.
void EventComponentRankReward::prepareShow(const std::vector<MemSoldierKillRewardItem>& tiers,
                                           const std::string& description) {
    m_tiers = tiers;
    m_des->setText(description);
    for (EventComponentRankRewardItem* row : m_rows) row->removeFromParent();
    m_rows.clear();
    m_rowsHeight = 0;
    for (int i = 0; i < kShownTiers && i < static_cast<int>(tiers.size()); ++i) {
        EventComponentRankRewardItem* row = EventComponentRankRewardItem::create();
        // A row that cannot be made or read ends the loop before it is added, so the panel shows
        // the tiers up to that point.
        if (!row || !row->prepareShow(tiers[i], i)) break;
        m_list->addChild(row);
        m_rows.push_back(row);
        m_rowsHeight += row->getSize().height;
    }
    m_list->setSize(engine::Size(m_list->getSize().width, m_rowsHeight));
    // Judged by the tiers received and not by the rows created, since the dialog behind the button
    // lists them all.
    const bool more = tiers.size() > static_cast<size_t>(kShownTiers);
    m_more->setVisible(more);
    m_more->setEnabled(more);
    // A visible button claims 87 at the bottom, which lifts the list and its caption and is the
    // difference between 239 and 152. Six rows of 100 with the button give a height of 839, the
    // list from y 135 to 735 and the description at 762; without it 752, 48 to 648 and 675, so the
    // gap of 27 stays the same.
    const float base = more ? 87.f : 0.f;
    setHeight(m_rowsHeight + (more ? 239.f : 152.f));
    const float height = getSize().height;
    m_titleBack->setPositionY(height);
    m_rewardDes->setPositionY(base + 26);
    m_des->setPositionY(height - 77);
    m_list->setPositionY(base + 48);
    // Walks down from the total: heights 120, 100 and 80 start at 300 and give y 180, 80 and 0,
    // which puts the best tier on top.
    float run = m_rowsHeight;
    for (EventComponentRankRewardItem* row : m_rows) {
        run -= row->getSize().height;
        row->setPosition(engine::Point(0, run));
    }
    EventScreens::resizeBack(m_bg, getSize());
}

// Reacts to the end of a touch on the more button; the other touch phases also arrive here and
// must not open a dialog.
void EventComponentRankReward::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_more) return;
    EventComponentRankRewardDetailDialog* dialog = EventComponentRankRewardDetailDialog::create();
    if (!dialog) return;
    // The dialog takes its own copy of the tiers and is filled before it is shown, so refilling
    // this panel later leaves an open dialog unchanged.
    dialog->prepareShow(m_tiers);
    ViewController::getInstance()->showDialog(dialog, nullptr);
}

// ---- the whole rank table ----

bool EventComponentRankRewardDetailItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_rank = child<engine::ui::Text>("lbl_rank");
    m_pos = child<engine::ui::Widget>("pnl_pos");
    m_back = child<engine::ui::Widget>("img_back");
    return m_rank && m_pos && m_back;
}

// Written to be called repeatedly on one row for different tiers, so it sets the stripe, the text
// and the icons anew each time.
void EventComponentRankRewardDetailItem::prepareShow(const MemSoldierKillRewardItem& tier, int index) {
    m_back->setVisible(index % 2 == 1);
    LocalizationManager* strings = LocalizationManager::getInstance();
    // A tier covering a single place has equal bounds and gets the one-number title; ranks 4 to 10
    // get the range title with both numbers.
    if (tier.maxRank == tier.minRank)
        m_rank->setText(strings->formatString("event_ui_reward_rank_title_single", {std::to_string(tier.maxRank)}));
    else
        m_rank->setText(strings->formatString("event_ui_reward_rank_title_range",
                                              {std::to_string(tier.minRank), std::to_string(tier.maxRank)}));
    const size_t count = RowBound::rowsShown(tier.goodsList.size(), "EventComponentRankRewardDetailItem");
    // Icons are reused and just the difference is made or removed. Going from five goods to three
    // drops the last two; the rest keep their places because an icon's slot is its index in
    // m_icons.
    while (m_icons.size() > count) {
        m_icons.back()->removeFromParent();
        m_icons.pop_back();
    }
    while (m_icons.size() < count) {
        EventComoinentGiftRewardItemBig* icon = EventComoinentGiftRewardItemBig::create();
        if (!icon) break;
        icon->setPosition(slotAt(m_pos, static_cast<int>(m_icons.size())));
        m_pos->getParent()->addChild(icon);
        m_icons.push_back(icon);
    }
    auto goods = tier.goodsList.begin();
    for (EventComoinentGiftRewardItemBig* icon : m_icons) {
        // The iterator is not tested: the loops above leave at most count icons, so count must not
        // exceed the number of goods.
        icon->prepareShow(*goods++);
        icon->setSize(static_cast<int>(m_pos->getSize().height));
    }
}

bool EventComponentRankRewardDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    // The layout arrives as a child widget of the dialog, so the lookups below start from root.
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::childAt(root, "img_back/btn_close", "EventComponentRankRewardDetailDialog");
    engine::ui::Widget* holder = WidgetLookup::childAt(root, "img_back/pnl_list_back", "EventComponentRankRewardDetailDialog");
    if (!m_close || !holder) return false;
    m_close->addTouchEventListener(this, &EventComponentRankRewardDetailDialog::onButtonClicked);
    // The item created here is the list's model row; a null list makes init fail, so prepareShow
    // may use m_list unchecked.
    m_list = EventScreens::addList(holder, EventComponentRankRewardDetailItem::create(), this,
                                   &EventComponentRankRewardDetailDialog::onItemEvent);
    if (!m_list) return false;
    holder->addChild(m_list);
    return true;
}

void EventComponentRankRewardDetailDialog::prepareShow(const std::vector<MemSoldierKillRewardItem>& tiers) {
    // Old rows go before the tiers they refer to are replaced, and the new tiers are in place
    // before the first push, since onItemEvent reads m_tiers by row index.
    m_list->removeAllItems();
    m_tiers = tiers;
    for (size_t i = 0; i < m_tiers.size(); ++i) m_list->pushBackItem();
}

void EventComponentRankRewardDetailDialog::onItemEvent(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    // A widget of another type or an index without a tier is ignored, which leaves the row as it
    // was.
    auto* row = dynamic_cast<EventComponentRankRewardDetailItem*>(widget);
    if (row && index >= 0 && index < static_cast<int>(m_tiers.size())) row->prepareShow(m_tiers[index], index);
}

void EventComponentRankRewardDetailDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

// Uses the constant that getDialogType returns, so the registration and the dialog itself cannot
// disagree on the number.
VH_REGISTER_DIALOG(EventComponentRankRewardDetailDialog, EventComponentRankRewardDetailDialog::kDialogType)
