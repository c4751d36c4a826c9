/*
 * Shows the union's help requests and sends help for all the other members' at once. The list is
 * requested when the slide-in ends; both the list reply and the help reply arrive in onResponse,
 * which splits the records by user id, updates the scores and calls refresh. refresh writes the
 * texts, matches the rows to the records and finishes with refreshLayout, which needs the final
 * row heights. Rows are kept between refreshes and rebound to new records.
 */
#include "View/Union/UnionHelpDialog.h"

#include <algorithm>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Model/DataManager.h"
#include "Protocol/UnionMessages.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "View/Union/UnionHelpItem.h"
#include "View/Union/UnionScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "UnionHelpDialog";

template <class W> W* at(engine::ui::Widget* root, const char* path) {
    return WidgetLookup::widgetAt<W>(root, path, kOwner);
}
} // namespace

bool UnionHelpDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK,
                                                 UnionScreens::text("union_ui_help_title"));
    if (!m_titleBar) return false;
    m_scroll = at<engine::ui::ScrollView>(root, "scr_back");
    m_helpAll = at<engine::ui::Button>(root, "btn_help_all");
    // The remaining lookups start from the scroll view, so it is checked first.
    if (!m_scroll || !m_helpAll) return false;
    m_scoreBack = at<engine::ui::Widget>(m_scroll, "img_score_back");
    m_totalScoreTitle = at<engine::ui::Text>(m_scroll, "img_score_back/img_union_score_title/lbl_union_score_title");
    m_totalScoreLabel = at<engine::ui::Text>(m_scroll, "img_score_back/img_union_score_title/lbl_union_score");
    m_todayBar = at<engine::ui::LoadingBar>(m_scroll, "img_score_back/img_today_progress_back/bar_today_progress");
    m_todayText = at<engine::ui::Text>(m_scroll, "img_score_back/img_today_progress_back/lbl_today_score");
    m_ownTitle = at<engine::ui::Widget>(m_scroll, "img_my_help_title_back");
    m_othersTitle = at<engine::ui::Widget>(m_scroll, "img_help_title_back");
    m_ownPanel = at<engine::ui::Widget>(m_ownTitle, "pnl_my_help");
    m_othersPanel = at<engine::ui::Widget>(m_othersTitle, "pnl_help");
    m_noOwn = at<engine::ui::Text>(m_ownPanel, "lbl_no_my_help");
    m_noOthers = at<engine::ui::Text>(m_othersPanel, "lbl_no_union_help");
    if (!m_scoreBack || !m_totalScoreTitle || !m_totalScoreLabel || !m_todayBar || !m_todayText || !m_ownTitle ||
        !m_othersTitle || !m_ownPanel || !m_othersPanel || !m_noOwn || !m_noOthers)
        return false;
    // Titles and empty notices stay hidden until a reply arrives, so an unanswered request doesn't
    // look like an empty list.
    m_noOwn->setVisible(false);
    m_noOthers->setVisible(false);
    m_ownTitle->setVisible(false);
    m_othersTitle->setVisible(false);
    m_titleBar->getButtonBack()->addTouchEventListener(this, &UnionHelpDialog::onButtonClick);
    m_helpAll->addTouchEventListener(this, &UnionHelpDialog::onButtonClick);
    m_todayBar->setPercent(0);
    m_maxScore = m_totalScore = m_todayScore = 0;
    return true;
}

void UnionHelpDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    prepareShow();
}

// Opening the dialog draws no records by itself; the rows appear once onResponse gets the list. An
// error reply leaves the current contents as they are.
void UnionHelpDialog::prepareShow() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetUnionHelpListRequest>(), &UnionHelpDialog::onResponse);
}

// Replaces both lists, keeping the order of the reply within each. A record belongs to the player
// when its uid equals the current user's.
void UnionHelpDialog::split(const std::vector<MemUnionHelpListItem>& list) {
    m_own.clear();
    m_others.clear();
    const int uid = DataManager::getInstance()->getUser()->uid;
    for (const MemUnionHelpListItem& item : list) (item.uid == uid ? m_own : m_others).push_back(item);
}

void UnionHelpDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    if (auto* list = dynamic_cast<Protocol::Union::GetUnionHelpListRespons*>(message.get())) {
        split(list->helpList);
        m_maxScore = list->maxScore;
        m_totalScore = list->myTotalScore;
        m_todayScore = list->myTodayScore;
        refresh();
    } else if (auto* help = dynamic_cast<Protocol::Union::DoUnionAllHelpRespons*>(message.get())) {
        split(help->helpList);
        // Added in 64 bits so the sum can't overflow before it is capped. With 95 today, 10 added
        // and a maximum of 100, today becomes 100.
        const int64_t today = static_cast<int64_t>(m_todayScore) + help->addScore;
        m_todayScore = static_cast<int>(std::min<int64_t>(today, m_maxScore));
        m_totalScore = SaturatingMath::add32(m_totalScore, help->addScore);
        refresh();
    }
}

// Brings the number of rows in the panel to the number to show, then binds row i to record i. Row
// is deduced from the vector, so the same code builds both kinds of row. Going from 3 records to 5
// creates two rows and rebinds the first three.
template <class Row>
void UnionHelpDialog::fitRows(std::vector<Row*>& rows, engine::ui::Widget* panel,
                              const std::vector<MemUnionHelpListItem>& records) {
    const std::size_t shown = RowBound::rowsShown(records.size(), "UnionHelpDialog");
    while (rows.size() < shown) {
        Row* row = Row::create();
        // A failed creation ends the loop; the binding below runs over the rows that exist, not
        // over the number wanted.
        if (!row) break;
        panel->addChild(row);
        rows.push_back(row);
    }
    // The vector holds plain pointers, so a row must leave the panel and the vector together.
    while (rows.size() > shown) {
        rows.back()->removeFromParent();
        rows.pop_back();
    }
    // Needs rowsShown to return no more than records.size(), as records is indexed without a
    // check.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->prepareShow(records[i]);
}

void UnionHelpDialog::refresh() {
    m_totalScoreLabel->setText(std::to_string(m_totalScore));
    // The helper takes arrays of Widget pointers, and the address of a Text pointer doesn't
    // convert to that; these two locals serve as arrays of one. The score text is set beforehand
    // so that its new width can count.
    engine::ui::Widget* title = m_totalScoreTitle;
    engine::ui::Widget* value = m_totalScoreLabel;
    UnionScreens::alignValuesRightOfTitles(&title, &value, 1, kValueGap);
    m_todayText->setText(UnionScreens::text("union_ui_help_limit_everyday_title") + "  " +
                           std::to_string(m_todayScore) + "/" + std::to_string(m_maxScore));
    // No daily maximum shows an empty bar.
    m_todayBar->setPercent(
        m_maxScore > 0 ? static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(m_todayScore) * 100 / m_maxScore, 0, 100))
                       : 0);
    fitRows(m_otherRows, m_othersPanel, m_others);
    fitRows(m_ownRows, m_ownPanel, m_own);
    // The caption must agree with onButtonClick, where the same empty list makes this button close
    // the dialog.
    m_helpAll->setTitleText(UnionScreens::text(m_others.empty() ? "union_ui_btn_help_close" : "union_ui_btn_help_all"));
    m_noOthers->setVisible(m_others.empty());
    m_noOwn->setVisible(m_own.empty());
    refreshLayout();
}

namespace {
// Rows stacked from the panel's top; the panel at least kPanelLeastHeight high, right below its
// title.
template <class Row> float stackRows(engine::ui::Widget* title, engine::ui::Widget* panel, const std::vector<Row*>& rows) {
    float rowsHeight = 0.f;
    for (Row* row : rows) rowsHeight += row->getSize().height;
    const float height = std::max(UnionHelpDialog::kPanelLeastHeight, rowsHeight);
    panel->setSize(engine::Size(panel->getSize().width, height));
    float above = 0.f;
    for (Row* row : rows) {
        above += row->getSize().height;
        // Positions are lower edges with y growing upwards. Rows of 50, 50 and 30 make a height of
        // 130 and land at 80, 30 and 0. A single row of 50 in the least height of 80 lands at 30,
        // leaving the gap at the bottom.
        row->setPosition(engine::Point(0.f, height - above));
    }
    // The offset counts from the title's centre: with a title 40 high and a panel of 130, y is -20
    // - 130 = -150.
    panel->setPosition(engine::Point(panel->getPositionX(), -(title->getSize().height * 0.5f) - height));
    return height;
}
} // namespace

// Stacks score, own title, own panel, others' title and others' panel downwards. Only the score
// and titles are placed here; each panel moves with its title.
void UnionHelpDialog::refreshLayout() {
    m_ownTitle->setVisible(true);
    m_othersTitle->setVisible(true);
    const float ownHeight = stackRows(m_ownTitle, m_ownPanel, m_ownRows);
    const float othersHeight = stackRows(m_othersTitle, m_othersPanel, m_otherRows);
    const float scoreHeight = m_scoreBack->getSize().height;
    const float ownTitleHeight = m_ownTitle->getSize().height;
    const float othersTitleHeight = m_othersTitle->getSize().height;
    const float content = scoreHeight + ownTitleHeight + othersTitleHeight + ownHeight + othersHeight;
    // At least the visible height, so short content sits at the top with the spare room below.
    const float inner = std::max(content, m_scroll->getSize().height);
    m_scroll->setInnerContainerSize(engine::Size(m_scroll->getSize().width, inner));
    // Heights of 100 for the score, 40 for each title, 80 and 130 for the panels give 390. If that
    // exceeds the view, the centres are 340 for the score, 270 for the own title and 150 for the
    // others' title, whose panel then ends exactly at 0.
    const float scoreY = inner - scoreHeight * 0.5f;
    m_scoreBack->setPositionY(scoreY);
    const float ownTitleY = scoreY - scoreHeight * 0.5f - ownTitleHeight * 0.5f;
    m_ownTitle->setPositionY(ownTitleY);
    m_othersTitle->setPositionY(ownTitleY - ownTitleHeight * 0.5f - ownHeight - othersTitleHeight * 0.5f);
}

void UnionHelpDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_helpAll) {
        if (m_others.empty()) return hideDialog();
        std::vector<int> ids;
        // Ids 3, 8 and 12 travel as "3,8,12". The lists stay untouched until the reply brings the
        // new one.
        for (const MemUnionHelpListItem& item : m_others) ids.push_back(item.id);
        UnionScreens::ask(this,
                          std::make_shared<Protocol::Union::DoUnionAllHelpRequest>(StringUtil::getConcatString(",", ids)),
                          &UnionHelpDialog::onResponse);
    }
}

VH_REGISTER_DIALOG(UnionHelpDialog, UnionHelpDialog::kDialogType)
