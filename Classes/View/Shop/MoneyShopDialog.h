#pragma once
// The gold shop: one row per gold pack in the look of its UI type, stacked by their kept heights
// in a scroll view where only the rows inside the visible band are drawn, the player's gold,
// and the bar of gold paid towards the next reward, whose goods the box button previews.

#include <list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;
class MoneyPurchaseItem;

namespace engine::ui {
class Button;
class LoadingBar;
class ScrollView;
class Text;
} // namespace engine::ui

class MoneyShopDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(MoneyShopDialog)

    static constexpr int kDialogType = DialogTypes::kMoneyShop;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_money_shop_dlg.json";
    static constexpr float kBackHeight = 995.f;
    static constexpr int kHiddenNodeTag = 100;

    // The common title bar's gold button opens the shop.
    static void installAsTitleBarOpener();
    // The row height of a pack's UI type; 0 for a type without a row.
    static float rowHeightFor(const CfgMoneyShop& pack);

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onShowDidEnd() override;
    // Hides the rows outside the visible band.
    void update(float dt) override;
    void updatePerSecond(float dt);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // Asks for the whole list again (the rows call it when an offer runs out).
    void removeItemAtId(int packId);
    // The total height minus the heights of rows 0 to i: row i's y.
    float getHeightAt(int i) const;
    void reLayoutPanel();
    // True the first time a pack's expiry asks for a reload while the shop is open.
    bool firstReloadForExpiry(int packId, int expireTime);

    const std::vector<CfgMoneyShop>& getPacks() const { return m_packs; }
    const std::vector<MoneyPurchaseItem*>& getRows() const { return m_rows; }
    const std::vector<float>& getHeights() const { return m_heights; }
    float getTotalHeight() const { return m_totalHeight; }
    const std::list<MemGood>& getRewardGoods() const { return m_rewardGoods; }
    int getStage() const { return m_stage; }
    engine::ui::ScrollView* getScrollView() const { return m_scroll; }
    engine::ui::Text* getPercentLabel() const { return m_percent; }
    engine::ui::LoadingBar* getLoadingBar() const { return m_bar; }
    engine::ui::Text* getGoldLabel() const { return m_gold; }
    engine::ui::Button* getBackButton() const { return m_back; }
    engine::ui::Button* getBoxButton() const { return m_box; }

private:
    void requestPayInfo();
    void showPaidGold(const MemNextReward& reward);
    void rebuildRows();

    std::vector<CfgMoneyShop> m_packs;
    std::vector<MoneyPurchaseItem*> m_rows;
    std::vector<float> m_heights;
    float m_totalHeight = 0.f;
    int m_packCount = 0;
    int m_currentMoney = 0;
    int m_totalMoney = 0;
    int m_stage = 0;
    std::list<MemGood> m_rewardGoods;
    std::set<std::pair<int, int>> m_expiryReloads;
    engine::ui::Button* m_back = nullptr;
    engine::ui::Button* m_box = nullptr;
    engine::ui::Text* m_gold = nullptr;
    engine::ui::Text* m_percent = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
};
