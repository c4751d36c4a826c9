/*
 * Builds the rankings of the two kill contests: cards and a scrolling list for players, a short
 * panel and a pop-up list for union members. Both scrolling lists work alike: prepareShow() stores
 * the entries and pushes one item for each, and the list's item event fills a row from the stored
 * copy by its index. The stored entries and the items must therefore stay in step. Rows and cards
 * check their labels in init(), which is why their prepareShow() methods use them without null
 * tests.
 */
#include "View/Progress/EventRankComponents.h"

#include <algorithm>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Util/ResourceName.h"
#include "Util/UnionUtil.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/FaceBase.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const engine::Color3B kDarkRow(40, 25, 20);
const engine::Color3B kLightRow(85, 65, 56);
const engine::Color3B kOwnRow(143, 108, 50);
const engine::Color3B kOwnDetailRow(27, 148, 55);
constexpr unsigned char kOwnDetailOpacity = 150;
constexpr float kValueGap = 5.f;

const char* const kUserRankIcons[3] = {"TarnholtUI/event_ui/event_ui_user_rank_1.png",
                                       "TarnholtUI/event_ui/event_ui_user_rank_2.png",
                                       "TarnholtUI/event_ui/event_ui_user_rank_3.png"};

// "[tag]name", or the text for a player without a union.
std::string unionText(const MemSoliderKillRankItemInfo& entry, const char* none) {
    // The name alone decides: an empty tag with a name still gives "[]name".
    return entry.unionName.empty() ? std::string(none) : "[" + entry.unionTag + "]" + entry.unionName;
}

float contentWidth(engine::ui::Widget* widget) { return widget ? widget->getContentSize().width : 0.f; }

} // namespace

namespace EventScreens {

// Ownership goes by name, so it relies on names being unique. While no user is loaded, no row
// counts as the player's own.
bool isOwnName(const std::string& name) {
    const MemUser* user = DataManager::getInstance()->getUser();
    return user && user->name == name;
}

} // namespace EventScreens

// ---- the personal ranking ----

bool EventSoldierKillHighRankItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    engine::ui::Widget* facePos = child<engine::ui::Widget>("pnl_face");
    engine::ui::Widget* unionTitle = child<engine::ui::Widget>("lbl_union_title");
    engine::ui::Widget* prestigeTitle = child<engine::ui::Widget>("lbl_prestige_title");
    engine::ui::Widget* unionLabel = child<engine::ui::Widget>("lbl_union");
    engine::ui::Widget* prestige = child<engine::ui::Widget>("lbl_prestige");
    if (!facePos || !unionTitle || !prestigeTitle || !unionLabel || !prestige) return false;
    // These widgets are just checked here, not kept; prepareShow() finds them again by path.
    for (const char* path : {"img_rank_icon", "lbl_name", "lbl_score_title", "lbl_score"})
        if (!child<engine::ui::Widget>(path)) return false;
    m_face = UserFace::create();
    if (!m_face) return false;
    m_face->setBorder(ResourceName::Image::USERINFO_AVATAR_BORDER);
    m_face->setFaceSize(facePos->getSize());
    facePos->addChild(m_face);
    // The wider title sets the offset for both values, which lines them up when the titles start
    // at the same x. With titles 80 and 110 wide at x 200, both values go to 200 + 110 + 5 = 315.
    const float w = std::max(contentWidth(unionTitle), contentWidth(prestigeTitle));
    unionLabel->setPositionX(unionTitle->getPositionX() + w + kValueGap);
    prestige->setPositionX(prestigeTitle->getPositionX() + w + kValueGap);
    return true;
}

void EventSoldierKillHighRankItem::prepareShow(const MemSoliderKillRankItemInfo& entry) {
    m_rank = entry.rank;
    EventScreens::setOuterText(getLabel("lbl_name"), entry.userName);
    EventScreens::setOuterText(getLabel("lbl_union"), unionText(entry, "--"));
    getLabel("lbl_prestige")->setText(std::to_string(entry.prestige));
    getLabel("lbl_score")->setText(std::to_string(entry.battleScore));
    m_face->refresh(entry.face);
    // The range test guards the three-entry icon table: place 1 reads index 0 and place 3 reads
    // index 2. For any other rank the icon stays as it is.
    if (entry.rank >= 1 && entry.rank <= 3)
        child<engine::ui::ImageView>("img_rank_icon")->loadTexture(kUserRankIcons[entry.rank - 1]);
}

bool EventSoldierKillLowRankItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    engine::ui::Widget* title = child<engine::ui::Widget>("lbl_score_title");
    for (const char* path : {"lbl_name", "lbl_rank", "lbl_union", "lbl_score"})
        if (!child<engine::ui::Text>(path)) return false;
    if (!title) return false;
    // Placed from the measured title, so the score follows it whatever the length of its text.
    getLabel("lbl_score")->setPositionX(title->getPositionX() + contentWidth(title) + kValueGap);
    return true;
}

void EventSoldierKillLowRankItem::prepareShow(const MemSoliderKillRankItemInfo& entry) {
    EventScreens::setOuterText(getLabel("lbl_name"), entry.userName);
    EventScreens::setOuterText(getLabel("lbl_union"), unionText(entry, " "));
    getLabel("lbl_score")->setText(std::to_string(entry.battleScore));
    getLabel("lbl_rank")->setText(std::to_string(entry.rank));
    // Stripes follow the rank itself, not the row's index: rank 4 is dark, rank 5 light.
    EventScreens::setRowColour(this, entry.rank % 2 != 0 ? kLightRow : kDarkRow);
}

bool EventComponentSoldierKillUserRank::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_top = child<engine::ui::Widget>("pnl_top");
    m_cardPos = child<engine::ui::Widget>("pnl_top/pnl_high_rank_pos");
    engine::ui::Widget* listPos = child<engine::ui::Widget>("pnl_list");
    if (!m_top || !m_cardPos || !listPos) return false;
    setClippingEnabled(true);
    m_bg = EventScreens::addBack(this);
    m_list = EventScreens::addList(listPos, EventSoldierKillLowRankItem::create(), this, &EventComponentSoldierKillUserRank::onItemEvent);
    if (!m_list) return false;
    // The list becomes a sibling of its placeholder and takes over its position, so
    // refreshHeight() can resize the list and leave the placeholder alone.
    m_list->setPosition(listPos->getPosition());
    listPos->getParent()->addChild(m_list);
    return true;
}

void EventComponentSoldierKillUserRank::prepareShow(const std::vector<MemSoliderKillRankItemInfo>& ranks,
                                                    const std::vector<MemSoliderKillSoldierItemInfo>& soldiers,
                                                    const MemEventItem& event, int myScore, int myRank) {
    m_ranks = ranks;
    m_soldiers = soldiers;
    m_event = event;
    m_myScore = myScore;
    m_myRank = myRank;
    // Entries and list items are cleared together, because onItemEvent() uses an item's index to
    // find its entry.
    m_listEntries.clear();
    m_list->removeAllItems();
    // Old cards have to leave the panel before the vector forgets them; otherwise they would stay
    // on screen with nothing left here to remove them.
    for (EventSoldierKillHighRankItem* card : m_cards) card->removeFromParent();
    m_cards.clear();
    // One card per place: further entries claiming a shown place would only stack under it.
    bool placed[4] = {};
    for (const MemSoliderKillRankItemInfo& entry : m_ranks) {
        // Ranks above 3 go to the list in the order they arrive, without sorting. Ranks of 0 or
        // below are dropped.
        if (entry.rank > 3) {
            // Stored before its item is pushed, so the index is valid as soon as the list asks for
            // the row.
            m_listEntries.push_back(entry);
            m_list->pushBackItem();
        } else if (entry.rank >= 1 && !placed[entry.rank]) {
            // Ranks 1 to 3 index the flags directly, which is why there are four of them and slot
            // 0 stays unused. With cards 100 high, first place goes to y 200, second to 100 and
            // third to 0.
            placed[entry.rank] = true;
            EventSoldierKillHighRankItem* card = EventSoldierKillHighRankItem::create();
            if (!card) continue;
            card->prepareShow(entry);
            // First place on top, whatever order the entries come in.
            card->setPosition(engine::Point(0, (3 - entry.rank) * card->getSize().height));
            m_cardPos->addChild(card);
            m_cards.push_back(card);
        }
    }
}

// Fits the component to a height chosen by the caller: the card block stays at the upper edge and
// the list takes what is left below it. Both subtractions stop at 0, so a height of 5 gives a back
// of height 0, not -5.
void EventComponentSoldierKillUserRank::refreshHeight(float height) {
    setHeight(height);
    m_top->setPositionY(height - m_top->getSize().height);
    m_list->setSize(engine::Size(m_list->getSize().width, std::max(0.f, height - kCardsHeight)));
    EventScreens::resizeBack(m_bg, engine::Size(getSize().width, std::max(0.f, height - 10)));
}

void EventComponentSoldierKillUserRank::onItemEvent(DynamicAnimateVListView* list, int index,
                                                    engine::ui::Widget* widget) {
    auto* row = dynamic_cast<EventSoldierKillLowRankItem*>(widget);
    // Rejects a foreign list and any index without a stored entry, so a late or stray event
    // changes nothing.
    if (list == m_list && row && index >= 0 && index < static_cast<int>(m_listEntries.size()))
        row->prepareShow(m_listEntries[index]);
}

// ---- the union members ----

bool EventSoldierKillUnionRankItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    for (const char* path : {"lbl_rank", "lbl_name", "lbl_position", "lbl_score"})
        if (!child<engine::ui::Text>(path)) return false;
    return true;
}

// The place is the member's position in the list as given, counted from 1; it is not read from the
// record.
void EventSoldierKillUnionRankItem::prepareShow(int place, const MemSoldierKillUnionMemberItem& member) {
    getLabel("lbl_rank")->setText(std::to_string(place));
    EventScreens::setOuterText(getLabel("lbl_name"), member.name);
    getLabel("lbl_position")->setText(UnionUtil::getUnionPositionName(member.unionPos));
    getLabel("lbl_score")->setText(std::to_string(member.battleScore));
    // The player's own colour wins over the stripes. For the others, place 1 is dark and place 2
    // light.
    EventScreens::setRowColour(this, EventScreens::isOwnName(member.name) ? kOwnRow
                                     : place % 2 != 0                    ? kDarkRow
                                                                         : kLightRow);
}

bool EventComponentSoldierKillUnionRankPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_rank = child<engine::ui::Widget>("pnl_rank");
    m_more = child<engine::ui::Widget>("btn_more");
    m_titleBack = child<engine::ui::Widget>("img_rank_title_back");
    if (!m_rank || !m_more || !m_titleBack) return false;
    m_bg = EventScreens::addBack(this);
    m_more->addTouchEventListener(this, &EventComponentSoldierKillUnionRankPanel::onButtonClick);
    return true;
}

void EventComponentSoldierKillUnionRankPanel::prepareShow(const std::vector<MemSoldierKillUnionMemberItem>& members) {
    // All members are kept although the panel shows the first few, because the "more" button hands
    // the full list to the pop-up.
    m_members = members;
    for (EventSoldierKillUnionRankItem* row : m_rows) row->removeFromParent();
    m_rows.clear();
    float rowsHeight = 0;
    // Stops at kShownRows or at the last member, whichever comes first; an empty list gives no
    // rows and a rowsHeight of 0.
    for (int i = 0; i < kShownRows && i < static_cast<int>(members.size()); ++i) {
        EventSoldierKillUnionRankItem* row = EventSoldierKillUnionRankItem::create();
        if (!row) break;
        row->prepareShow(i + 1, members[i]);
        m_rank->addChild(row);
        m_rows.push_back(row);
        rowsHeight += row->getSize().height;
    }
    m_rank->setSize(engine::Size(m_rank->getSize().width, rowsHeight));
    // The rows are placed in a second pass because y grows upwards and the first row's place
    // depends on the total height. Three rows of 40 give 120 and end up at 80, 40 and 0.
    float run = rowsHeight;
    for (EventSoldierKillUnionRankItem* row : m_rows) {
        run -= row->getSize().height;
        row->setPosition(engine::Point(0, run));
    }
    // Exactly kShownRows members need no button. It is disabled as well as hidden, and its height
    // is then left out of the panel's.
    const bool more = members.size() > static_cast<size_t>(kShownRows);
    m_more->setVisible(more);
    m_more->setEnabled(more);
    const float titleHeight = m_titleBack->getSize().height;
    // The height has to be set before the parts are placed, since they hang from the upper edge.
    // With a title of 50, rows of 120 and no button it is 195, and the rows start at 195 - 50 -
    // 120 = 25. A button of 60 makes it 255 and moves them up to 85.
    setHeight(titleHeight + rowsHeight + (more ? m_more->getSize().height : 0.f) + 25);
    m_titleBack->setPositionY(getSize().height);
    m_rank->setPositionY(m_titleBack->getPositionY() - titleHeight - rowsHeight);
    // Comes last so that the back takes the new height.
    EventScreens::resizeBack(m_bg, getSize());
}

void EventComponentSoldierKillUnionRankPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_more) return;
    // A new pop-up is made for each tap and filled before it is shown.
    EventComponentKillUnionRankDetailDialog* dialog = EventComponentKillUnionRankDetailDialog::create();
    if (!dialog) return;
    dialog->prepareShow(m_members);
    ViewController::getInstance()->showDialog(dialog, nullptr);
}

bool EventComponentKillUnionRankDetailItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    for (const char* path : {"lbl_rank", "lbl_name", "lbl_position", "lbl_score"})
        if (!child<engine::ui::Text>(path)) return false;
    return child<engine::ui::Widget>("img_back") != nullptr;
}

// The index counts from 0, so the first member shows rank 1.
void EventComponentKillUnionRankDetailItem::prepareShow(const MemSoldierKillUnionMemberItem& member, int index) {
    getLabel("lbl_rank")->setText(std::to_string(index + 1));
    EventScreens::setOuterText(getLabel("lbl_name"), member.name);
    getLabel("lbl_position")->setText(UnionUtil::getUnionPositionName(member.unionPos));
    getLabel("lbl_score")->setText(std::to_string(member.battleScore));
    const bool own = EventScreens::isOwnName(member.name);
    // The stripe picture appears on the second, fourth and further even places, but never on the
    // player's own row, which gets a colour instead.
    child<engine::ui::Widget>("img_back")->setVisible(!own && index % 2 == 1);
    // Both branches set the background, so a row filled again for another member does not keep the
    // own-row colour.
    if (own) {
        EventScreens::setRowColour(this, kOwnDetailRow);
        setBackGroundColorOpacity(kOwnDetailOpacity);
    } else {
        setBackGroundColorType(engine::ui::LayoutBackGroundColorType::NONE);
    }
}

bool EventComponentKillUnionRankDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::childAt(root, "img_back/btn_close", "EventComponentKillUnionRankDetailDialog");
    engine::ui::Widget* holder =
        WidgetLookup::childAt(root, "img_back/pnl_list_back", "EventComponentKillUnionRankDetailDialog");
    if (!m_close || !holder) return false;
    m_close->addTouchEventListener(this, &EventComponentKillUnionRankDetailDialog::onButtonClicked);
    // Here the list goes inside its holder, unlike in the personal ranking, where it stands beside
    // it.
    m_list = EventScreens::addList(holder, EventComponentKillUnionRankDetailItem::create(), this,
                     &EventComponentKillUnionRankDetailDialog::onItemEvent);
    if (!m_list) return false;
    holder->addChild(m_list);
    return true;
}

void EventComponentKillUnionRankDetailDialog::prepareShow(const std::vector<MemSoldierKillUnionMemberItem>& members) {
    // The old items go before the entries they refer to are replaced, and the new entries are in
    // place before items are pushed for them.
    m_list->removeAllItems();
    m_members = members;
    for (size_t i = 0; i < m_members.size(); ++i) m_list->pushBackItem();
}

void EventComponentKillUnionRankDetailDialog::onItemEvent(DynamicAnimateVListView*, int index,
                                                          engine::ui::Widget* widget) {
    auto* row = dynamic_cast<EventComponentKillUnionRankDetailItem*>(widget);
    // The index is passed on as it is, because the row derives both its rank and its stripe from
    // it.
    if (row && index >= 0 && index < static_cast<int>(m_members.size())) row->prepareShow(m_members[index], index);
}

void EventComponentKillUnionRankDetailDialog::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(EventComponentKillUnionRankDetailDialog, EventComponentKillUnionRankDetailDialog::kDialogType)
