/*
 * Fills the blocks an event's detail is stacked from, and works out the phase and clock text of an
 * event. Each block's init fails if a label or image it needs is missing, so prepareShow uses
 * those pointers unchecked and may only follow a successful init. Blocks whose content varies in
 * length, the rules and the point rows, set their own height before placing children against it.
 * The header alone keeps changing after it is filled, as a scheduled tick redraws its clock.
 */
#include "View/Progress/EventComponents.h"

#include <algorithm>

#include "Core/GameController.h"
#include "Service/EventUtil.h"
#include "Service/GoodsUtil.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace EventScreens {

// The start belongs to the running phase and the end does not: with start 100 and end 200, 99 is
// coming, 100 and 199 are running, and 200 is ended.
EventPhase phaseOf(const MemEventItem& event, double now) {
    if (now < event.starttime) return EventPhase::Coming;
    if (now < event.endtime) return EventPhase::Running;
    return EventPhase::Ended;
}

void showClock(engine::ui::Text* title, engine::ui::Text* time, const MemEventItem& event, double now,
               const ClockLook& look, const std::string& comingTime) {
    const EventPhase phase = phaseOf(event, now);
    if (phase == EventPhase::Ended) {
        title->setVisible(false);
        title->setText(" ");
        time->setColor(engine::Color3B(255, 0, 0));
        time->setText(text("event_ui_event_ended"));
        return;
    }
    const bool coming = phase == EventPhase::Coming;
    // The same labels are reused on each tick and may have been hidden by an ended event shown
    // before, so the title is made visible again.
    title->setVisible(true);
    title->setText(text(coming ? "event_ui_event_time_title" : "event_ui_event_in_progress"));
    title->setColor(coming ? look.coming : look.running);
    time->setColor(coming ? look.coming : look.running);
    // The coming text is passed in ready made; the time left is worked out here from now, so it
    // shrinks with each call.
    time->setText(coming ? comingTime : duration(static_cast<double>(SaturatingMath::subtract(event.endtime, now))));
}

} // namespace EventScreens

namespace {
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRunningGreen(54, 255, 0);
const engine::Color3B kEvenRow(40, 25, 20);
const engine::Color3B kOddRow(85, 65, 56);

// Scales an icon so that its picture is the given width.
void fitWidth(engine::ui::ImageView* image, float width) {
    // A picture without width leaves the scale as it was, which avoids a division by zero. A
    // picture 168 wide fitted to 84 gets scale 0.5.
    const float own = image->getContentSize().width;
    if (own > 0) image->setScale(width / own);
}
} // namespace

// ---- intro ----

bool EventComponentItemIntro::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_back = child<engine::ui::ImageView>("img_back");
    m_title = child<engine::ui::Text>("img_back/img_title_back/lbl_title");
    m_timeTitle = child<engine::ui::Text>("img_back/lbl_time_title");
    m_time = child<engine::ui::Text>("img_back/lbl_time");
    m_titleBack = child<engine::ui::ImageView>("img_back/img_title_back");
    m_icon = child<engine::ui::ImageView>("img_back/img_icon");
    if (!m_back || !m_title || !m_timeTitle || !m_time || !m_titleBack || !m_icon) return false;
    // Scheduled only after the labels were found, since tick writes to them without a check.
    schedule(schedule_selector(EventComponentItemIntro::tick), EventScreens::kTickSeconds);
    return true;
}

void EventComponentItemIntro::prepareShow(const MemEventItem& event) {
    // The copy must be stored before refresh, which reads the times from m_event.
    m_event = event;
    m_icon->loadTexture(EventUtil::getItemEventIcon(event.type));
    m_title->setText(event.eventName);
    m_titleBack->loadTexture(EventUtil::getItemTopImage(event.type));
    refresh();
}

void EventComponentItemIntro::tick(float) { refresh(); }

void EventComponentItemIntro::refresh() {
    // The time is read anew on each call rather than counted down, so a late or skipped tick does
    // not make the clock drift.
    const double now = GameController::getInstance()->getCurrentTimeSeconds();
    EventScreens::showClock(m_timeTitle, m_time, m_event, now, {kWhite, kRunningGreen},
                            TimeUtil::formatTimeSecondsToDataTime(m_event.starttime) + " - " +
                                TimeUtil::formatTimeSecondsToDataTime(m_event.endtime));
}

// ---- rule ----

bool EventComponentRule::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_rule = child<engine::ui::Text>("img_back/lbl_rule");
    m_titleBack = child<engine::ui::Widget>("img_title_back");
    m_back = child<engine::ui::Widget>("img_back");
    m_border = child<engine::ui::Widget>("img_back/img_border");
    m_ruleTitle = child<engine::ui::Widget>("img_back/lbl_rule_title");
    if (!m_rule || !m_titleBack || !m_back || !m_border || !m_ruleTitle) return false;
    // Has to be on before prepareShow sets the text, because the rules arrive as markup.
    m_rule->setHtmlEnabled(true);
    return true;
}

void EventComponentRule::prepareShow(const std::string& rules) {
    // The server writes the rules as markup for this label.
    m_rule->setText(rules);
    m_rule->setLineSpacing(kLineSpacing);
    // Measured after text and line spacing are set, as both decide how high the rendered rules
    // are.
    const engine::Size rendered = m_rule->getTextRenderedSize();
    m_rule->setTextAreaSize(rendered);
    m_rule->setSize(rendered);
    // All heights follow from the text height. With h = 200 the block is 370 high, the panel and
    // its border 316, the text sits at 245 and its heading at 275.
    const float h = m_rule->getSize().height;
    setHeight(h + 170);
    m_back->setSize(engine::Size(m_back->getSize().width, h + 116));
    m_border->setSize(engine::Size(m_back->getSize().width, h + 116));
    m_rule->setPositionY(h + 45);
    m_ruleTitle->setPositionY(m_rule->getPositionY() + 30);
    // Reads the new block height, so it must come after setHeight; the title bar then sits at the
    // block's top.
    m_titleBack->setPositionY(getSize().height);
}

// ---- my rank ----

bool EventComponentMyRank::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    // Listed in the order of the enum in the header, because the loop index becomes the label's
    // slot in m_labels.
    const char* paths[kLabelCount] = {"img_title_back/lbl_title", "img_back/lbl_rank_title", "img_back/lbl_rank",
                                      "img_back/lbl_rank_title_1", "img_back/lbl_rank_1", "img_back/lbl_rank_title_2",
                                      "img_back/lbl_rank_2"};
    for (int i = 0; i < kLabelCount; ++i) {
        m_labels[i] = child<engine::ui::Text>(paths[i]);
        if (!m_labels[i]) return false;
    }
    return true;
}

engine::ui::Text* EventComponentMyRank::getLabel(const std::string& name) const {
    // Must keep the same order as the paths in init, or a name would return another label.
    const char* names[kLabelCount] = {"lbl_title", "lbl_rank_title", "lbl_rank", "lbl_rank_title_1",
                                      "lbl_rank_1", "lbl_rank_title_2", "lbl_rank_2"};
    for (int i = 0; i < kLabelCount; ++i)
        if (name == names[i]) return m_labels[i];
    return nullptr;
}

void EventComponentMyRank::prepareShow(const std::string& title, const std::string& label, int value) {
    m_labels[kTitle]->setText(title);
    m_labels[kRankTitle]->setText(label);
    m_labels[kRank]->setText(std::to_string(value));
    // Leaves the title alone and shows slots 1 and 2, hiding the four labels of the two-value
    // form. Setting all of them lets a block switch between the forms.
    for (int i = kRankTitle; i < kLabelCount; ++i) m_labels[i]->setVisible(i <= kRank);
}

void EventComponentMyRank::prepareShow(const std::string& title, const std::string& label1, int value1,
                                       const std::string& label2, int value2) {
    m_labels[kTitle]->setText(title);
    m_labels[kRankTitle1]->setText(label1);
    m_labels[kRank1]->setText(std::to_string(value1));
    m_labels[kRankTitle2]->setText(label2);
    m_labels[kRank2]->setText(std::to_string(value2));
    // The reverse of the one-value form: slots 1 and 2 are hidden, 3 to 6 are shown.
    for (int i = kRankTitle; i < kLabelCount; ++i) m_labels[i]->setVisible(i > kRank);
}

// ---- point rules ----

bool EventComponentTargetItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_target = child<engine::ui::Text>("lbl_target");
    m_point = child<engine::ui::Text>("lbl_point");
    return m_target && m_point;
}

void EventComponentTargetItem::prepareShow(const MemKingdomRoalEvent& rule, int index) {
    m_target->setText(rule.description);
    m_point->setText(std::to_string(rule.score));
    // The index only picks the stripe: rows 0, 2 and 4 get the even colour, rows 1 and 3 the odd
    // one.
    EventScreens::setRowColour(this, index % 2 == 0 ? kEvenRow : kOddRow);
}

bool EventComponentTarget::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_titleBack = child<engine::ui::Widget>("img_title_back");
    m_top = child<engine::ui::Widget>("pnl_top");
    if (!m_titleBack || !m_top) return false;
    m_bg = EventScreens::addBack(this);
    return true;
}

void EventComponentTarget::prepareShow(const std::vector<MemKingdomRoalEvent>& rules) {
    // Rows from an earlier call are taken out first, so calling this again replaces the list
    // instead of adding to it.
    for (EventComponentTargetItem* row : m_rows) row->removeFromParent();
    m_rows.clear();
    float h = 0;
    // The count must not exceed rules.size(), since rules[i] below is read without a check.
    const std::size_t shown = RowBound::rowsShown(rules.size(), "EventComponentTarget");
    for (std::size_t i = 0; i < shown; ++i) {
        const MemKingdomRoalEvent& rule = rules[i];
        EventComponentTargetItem* row = EventComponentTargetItem::create();
        // Stops at the first row that cannot be made; height and positions below use the rows that
        // exist, so no gap is left.
        if (!row) break;
        row->prepareShow(rule, static_cast<int>(m_rows.size()));
        // The first row's height serves as the step for them all; with no rows it stays 0 and the
        // block keeps its base height.
        if (m_rows.empty()) h = row->getSize().height;
        addChild(row);
        m_rows.push_back(row);
    }
    const int n = static_cast<int>(m_rows.size());
    // Three rows of 50 make the block 210 + 150 = 360 high. The rows then stand at 140, 90 and 40,
    // so the first rule is on top and the last at kFirstRowY.
    setHeight(kBaseHeight + n * h);
    const float height = getSize().height;
    m_titleBack->setPositionY(height);
    m_top->setPositionY(height - m_top->getSize().height);
    for (int i = 0; i < n; ++i)
        m_rows[i]->setPosition(engine::Point((getSize().width - m_rows[i]->getSize().width) * 0.5f,
                                             kFirstRowY + h * (n - 1 - i)));
    // Comes last because the background has to match the height just set.
    EventScreens::resizeBack(m_bg, getSize());
}

// ---- reward icons ----

bool EventComoinentGiftRewardItemBig::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_good = child<engine::ui::ImageView>("img_good");
    m_numberBack = child<engine::ui::Widget>("img_number_back");
    m_number = child<engine::ui::Text>("img_number_back/lbl_number");
    if (!m_good || !m_numberBack || !m_number) return false;
    m_numberBack->setVisible(false);
    return true;
}

void EventComoinentGiftRewardItemBig::prepareShow(const MemEventGoodInfoItem& goods) {
    m_goods = goods;
    // A count below 1 stands for an empty slot: a blank picture and no number. The number panel is
    // hidden again here because the widget may have shown goods before.
    if (goods.count < 1) {
        m_good->loadTexture(ResourceName::Image::EVENT_UI_DETAIL_GIFT_BLANK);
        fitWidth(m_good, kIconWidth);
        m_numberBack->setVisible(false);
        return;
    }
    GoodsUtil::loadGoodsIcon(m_good, goods.gid);
    // Fitted after each load, as the scale depends on the width of the picture now in place.
    fitWidth(m_good, kIconWidth);
    m_numberBack->setVisible(true);
    m_number->setText(std::to_string(goods.count));
}

void EventComoinentGiftRewardItemBig::setSize(int width) {
    // Scales the widget with its children instead of resizing it: a widget 120 wide asked for 60
    // gets scale 0.5. Without a width the scale stays unchanged.
    const float own = getSize().width;
    if (own > 0) setScale(static_cast<float>(width) / own);
}

bool EventComoinentGiftRewardItemSmall::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_good = child<engine::ui::ImageView>("img_good");
    m_number = child<engine::ui::Text>("lbl_number");
    return m_good && m_number;
}

void EventComoinentGiftRewardItemSmall::prepareShow(const MemEventGoodInfoItem& goods) {
    // There is no blank case here: a count of 0 is shown as "x0" beside the icon.
    GoodsUtil::loadGoodsIcon(m_good, goods.gid);
    m_number->setText("x" + std::to_string(goods.count));
}
