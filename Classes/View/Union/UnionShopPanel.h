/*
 * Owns the goods of the last shop reply and a view of them for the open category. The scores and
 * the reserve limit come with the same reply, so these members change together. Category numbers
 * run from 1 while the tab array runs from 0, and the code converts between them by one.
 */
#pragma once
// The union dialog's shop tab: goods paid in help score, by category. The leadership stocks with
// the union's score, members buy stocked goods with their own and reserve what they want; the
// leadership clears reservations. Every action lands in the shop log.

#include <memory>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/UnionRecords.h"
#include "View/Union/UnionTabPanel.h"

class DynamicAnimateVListView;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// The values are compared with the type of the goods and sent in the shop request, so they must
// keep their numbers. 0 means that no category is open yet.
enum UnionShopGoodType {
    UnionShopGoodNone = 0,
    UnionShopGoodSpeedUp = 1,
    UnionShopGoodResource = 2,
    UnionShopGoodWar = 3,
    UnionShopGoodTreasure = 4,
    UnionShopGoodHero = 5,
};

class UnionShopPanel : public UnionTabPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_shop_pnl.json";
    static constexpr float kBackHeight = 870.f;
    static constexpr int kCategoryCount = 5;
    static constexpr const char* kTabNormal = "TarnholtUI/goods_ui/goods_ui_tab_secondary_normal.png";
    static constexpr const char* kTabSelected = "TarnholtUI/goods_ui/goods_ui_tab_secondary_select.png";
    // Rights of the position table.
    static constexpr int kRightStock = 19;
    static constexpr int kRightBuy = 20;
    // Decides whether the button that clears all reservations is visible.
    static constexpr int kRightControl = 21;

    ENGINE_CREATE_FUNC(UnionShopPanel)
    bool init() override;

    void prepareShow() override;
    void switchToSubPanel(UnionShopGoodType category);
    void refresh();
    // Lowers both scores by the given costs and redraws them; the goods and rows are not touched.
    void refreshScore(int myCost, int unionCost);
    void clearData();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onClearWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getMyScore() const { return m_myScore; }
    int getUnionScore() const { return m_totalScore; }
    int getMaxReserve() const { return m_maxReserve; }
    UnionShopGoodType getCategory() const { return m_category; }
    // The pointers hold until the next clearData, which a new shop reply also triggers.
    const std::vector<MemUnionShopGoodsItem*>& getShownGoods() const { return m_shown; }
    std::size_t getGoodsCount() const { return m_goods.size(); }
    DynamicAnimateVListView* getList() const { return m_list; }
    // Expects 1 to 5 and does not check it: category 1 gives m_tabs[0].
    engine::ui::Button* getCategoryButton(int category) const { return m_tabs[category - 1]; }
    engine::ui::Button* getClearAllButton() const { return m_clearAll; }
    engine::ui::Button* getLogButton() const { return m_log; }
    engine::ui::Text* getMyScoreLabel() const { return m_myScoreLabel; }
    engine::ui::Text* getTotalScoreLabel() const { return m_totalScoreLabel; }

private:
    void showScores();

    // Each element is allocated on its own, so its address stays the same while the vector grows
    // and m_shown can point to it.
    std::vector<std::unique_ptr<MemUnionShopGoodsItem>> m_goods;
    // Borrowed pointers in list order: row i shows m_shown[i].
    std::vector<MemUnionShopGoodsItem*> m_shown;
    // Reset to none before a new reply is shown, as switchToSubPanel skips a category that is
    // already open.
    UnionShopGoodType m_category = UnionShopGoodNone;
    int m_myScore = 0;
    int m_totalScore = 0;
    // Comes with the shop reply and is passed to each row as it shows.
    int m_maxReserve = 0;
    engine::ui::Button* m_tabs[kCategoryCount] = {};
    engine::ui::Button* m_clearAll = nullptr;
    engine::ui::Button* m_log = nullptr;
    engine::ui::Text* m_myScoreTitle = nullptr;
    engine::ui::Text* m_myScoreLabel = nullptr;
    engine::ui::Text* m_totalScoreTitle = nullptr;
    engine::ui::Text* m_totalScoreLabel = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
};
