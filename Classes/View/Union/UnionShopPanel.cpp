/*
 * Shows the union shop's goods by category and keeps the two scores. prepareShow asks for the
 * shop, and the reply replaces m_goods and opens the first category. Switching category rebuilds
 * m_shown, a filtered view into m_goods, and pushes one list row per element, which the show event
 * then fills. Clearing all reservations goes through a warning dialog and a second request, whose
 * reply comes back to the same onResponse.
 */
#include "View/Union/UnionShopPanel.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/UnionMessages.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionShopGoodItem.h"
#include "View/Union/UnionShopLogDialog.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
// The order is binding: the button at index i stands for category i + 1, so "btn_war" at index 2
// is UnionShopGoodWar, 3.
const char* const kTabPaths[UnionShopPanel::kCategoryCount] = {"btn_accelerate", "btn_resource", "btn_war",
                                                                "btn_treature", "btn_hero"};
constexpr float kScoreGap = 5.f;
} // namespace

bool UnionShopPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    // The backdrop is optional, so the panel still works without it; order -1 puts it behind the
    // other children.
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight))
        addChild(back, -1);
    for (int i = 0; i < kCategoryCount; ++i)
        if (!(m_tabs[i] = child<engine::ui::Button>(kTabPaths[i]))) return false;
    m_clearAll = child<engine::ui::Button>("img_title_back/btn_info");
    m_log = child<engine::ui::Button>("btn_check_log");
    m_myScoreTitle = child<engine::ui::Text>("img_title_back/lbl_my_score_title");
    m_myScoreLabel = child<engine::ui::Text>("img_title_back/lbl_my_score");
    m_totalScoreTitle = child<engine::ui::Text>("img_title_back/lbl_total_score_title");
    m_totalScoreLabel = child<engine::ui::Text>("img_title_back/lbl_total_score");
    engine::ui::Widget* listBack = child<engine::ui::Widget>("list_back");
    if (!m_clearAll || !m_log || !m_myScoreTitle || !m_myScoreLabel || !m_totalScoreTitle || !m_totalScoreLabel ||
        !listBack)
        return false;
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    UnionShopGoodItem* model = UnionShopGoodItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(listBack->getSize());
    m_list->setItemModel(model);
    listBack->addChild(m_list);
    m_list->addItemShowEventListener(this, &UnionShopPanel::onListShowEvent);
    for (engine::ui::Button* tab : m_tabs) tab->addTouchEventListener(this, &UnionShopPanel::onButtonClick);
    m_clearAll->addTouchEventListener(this, &UnionShopPanel::onButtonClick);
    m_log->addTouchEventListener(this, &UnionShopPanel::onButtonClick);
    // Hidden until prepareShow has checked the user's position.
    m_clearAll->setVisible(false);
    m_category = UnionShopGoodNone;
    m_myScore = m_totalScore = m_maxReserve = 0;
    return true;
}

// Asks for fresh goods each time the tab is shown. The button's visibility is decided at once,
// without waiting for the reply.
void UnionShopPanel::prepareShow() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetUnionShopRequest>(static_cast<int>(m_category)),
                      &UnionShopPanel::onResponse);
    m_clearAll->setVisible(UnionUtil::isMeetRight(DataManager::getInstance()->getUser()->unionPos, kRightControl));
}

// m_shown points into m_goods, so the two are emptied together; a pointer left in m_shown would
// dangle.
void UnionShopPanel::clearData() {
    m_shown.clear();
    m_goods.clear();
    m_list->removeAllItems();
}

// Serves both requests of the panel and tells the replies apart by their type. An error leaves
// goods, scores and rows as they were.
void UnionShopPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    if (auto* shop = dynamic_cast<Protocol::Union::GetUnionShopRespons*>(message.get())) {
        clearData();
        for (const MemUnionShopGoodsItem& goods : shop->goodsList)
            m_goods.push_back(std::make_unique<MemUnionShopGoodsItem>(goods));
        m_myScore = shop->myHelpScore;
        m_totalScore = shop->totalHelpScore;
        m_maxReserve = shop->maxReserve;
        // The category is asked again so that the new goods are shown.
        m_category = UnionShopGoodNone;
        // Every shop reply lands on the first category, whichever tab was open before. This call
        // also draws the new scores, through refresh.
        switchToSubPanel(UnionShopGoodSpeedUp);
    } else if (dynamic_cast<Protocol::Union::ClearAllUnionShopReserveRespons*>(message.get())) {
        // The reply is applied to the goods held here, in all categories and not just the shown
        // one; then the existing rows are redrawn, without asking for the shop again.
        for (auto& goods : m_goods) goods->reserveCount = 0;
        for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
    }
}

// Ignores the category already open and anything outside 1 to 5, so UnionShopGoodNone cannot be
// opened. Category 4 lights the tab at index 3 and gives the others the normal picture.
void UnionShopPanel::switchToSubPanel(UnionShopGoodType category) {
    if (category == m_category || category < UnionShopGoodSpeedUp || category > UnionShopGoodHero) return;
    m_category = category;
    for (int i = 0; i < kCategoryCount; ++i) {
        m_tabs[i]->loadTextureNormal(i + 1 == category ? kTabSelected : kTabNormal);
    }
    refresh();
}

void UnionShopPanel::showScores() {
    m_myScoreLabel->setText(std::to_string(m_myScore));
    m_totalScoreLabel->setText(std::to_string(m_totalScore));
    engine::ui::Widget* titles[2] = {m_myScoreTitle, m_totalScoreTitle};
    engine::ui::Widget* values[2] = {m_myScoreLabel, m_totalScoreLabel};
    // Each value is aligned in a call of its own, against its own title, after the new texts are
    // set.
    for (int i = 0; i < 2; ++i) UnionScreens::alignValuesRightOfTitles(&titles[i], &values[i], 1, kScoreGap);
}

// Rebuilds the rows from m_goods. m_shown is completed before the first row is pushed, so a row
// that shows at once already finds its goods.
void UnionShopPanel::refresh() {
    showScores();
    m_list->removeAllItems();
    m_shown.clear();
    for (auto& goods : m_goods)
        if (goods->type == m_category) m_shown.push_back(goods.get());
    for (std::size_t i = 0; i < m_shown.size(); ++i) m_list->pushBackItem();
}

// Hands the row a pointer into m_goods, not a copy, along with the reserve limit and this panel.
void UnionShopPanel::onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    if (list != m_list || index < 0 || index >= static_cast<int>(m_shown.size())) return;
    if (auto* item = dynamic_cast<UnionShopGoodItem*>(row)) item->prepareShow(m_shown[index], m_maxReserve, this);
}

// Takes the costs off the local scores without asking the server: 500 with a cost of 120 shows
// 380. The next shop reply overwrites both.
void UnionShopPanel::refreshScore(int myCost, int unionCost) {
    m_myScore = SaturatingMath::subtract32(m_myScore, myCost);
    m_totalScore = SaturatingMath::subtract32(m_totalScore, unionCost);
    showScores();
}

// Acts only when the touch ends on the button. Tabs are tried first, and the index found is turned
// back into a category by adding 1.
void UnionShopPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    for (int i = 0; i < kCategoryCount; ++i)
        if (sender == m_tabs[i]) return switchToSubPanel(static_cast<UnionShopGoodType>(i + 1));
    if (sender == m_log) {
        if (UnionShopLogDialog* log = UnionShopLogDialog::create()) ViewController::getInstance()->showDialog(log);
    } else if (sender == m_clearAll) {
        CommonWarningDialog* warning = CommonWarningDialog::create();
        if (!warning) return;
        warning->prepareShow(UnionScreens::text("union_ui_shop_clear_book_worning_title"),
                             UnionScreens::text("union_ui_shop_clear_book_worning_content"), false, true);
        ViewController::getInstance()->showDialog(warning);
        warning->setEventCallFunc(this, &UnionShopPanel::onClearWarningEvent);
    }
}

// Closing the warning in any way other than confirming sends nothing. The reservations here are
// zeroed by the reply, not by this call.
void UnionShopPanel::onClearWarningEvent(engine::Ref*, WarningDialogEventType event) {
    if (event != WarningDialogEventConfirm) return;
    UnionScreens::ask(this, std::make_shared<Protocol::Union::ClearAllUnionShopReserveRequest>(),
                      &UnionShopPanel::onResponse);
}
