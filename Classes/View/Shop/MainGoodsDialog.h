#pragma once
// The goods: the shop (goods bought for gold) and the player's own goods, each split into
// catalogs; one list of rows per choice, kept in step with purchases and uses while open.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;
class DynamicAnimateVListView;
class General2TabGroup;
class GeneralTitleBar;
class TabGroup;
class TriggerArgs;

namespace engine::ui {
class ImageView;
}

enum GoodsTabIndex {
    GoodsTabShop = 0,
    GoodsTabMine = 1,
};

enum GoodsCatalogTabIndex {
    GoodsCatalogMiscellaneous = 0,
    GoodsCatalogBoost = 1,
    GoodsCatalogResource = 2,
    GoodsCatalogWar = 3,
    GoodsCatalogHero = 4,
    GoodsCatalogTreasure = 5,
    GoodsCatalogQuest = 6,
};

// One shop entry as shown, with how many of its goods the player owns (0 until known).
struct ShopInfoHolder {
    MemShopInfo info;
    int ownCount = 0;
};

class MainGoodsDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(MainGoodsDialog)
    static constexpr int kDialogType = DialogTypes::kMainGoods;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_goods_dlg_content_pnl.json";
    static constexpr int kCatalogCount = 7;
    // The box the tutorial opens first on the treasure catalog.
    static constexpr int kTutorialBoxGid = 10001;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void onShowDidEnd() override;
    void onHideDidEnd() override;
    // "tab" and "catalog".
    void prepareShowWith(const BundleData& args) override;

    void prepareShow(int tab, int catalog);
    void prepareShowDiscountBar();
    void switchTo(int tab, int catalog);
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void refreshDatasWithGoods(const std::vector<MemGood>& goods);
    void refreshDatasWithShopInfos(const std::vector<MemShopInfo>& offers);
    void refreshDatasWithThings(const std::vector<MemThing>& things);

    // The first goods with the gid, or null.
    static MemGood* findMemGoodByGid(const std::vector<MemGood*>& goods, int gid);
    // The server's goods type of a catalog; 1 above the table.
    static int toGoodsCatalogType(int catalog);

    int getCurrentTab() const { return m_tab; }
    int getCurrentCatalog() const { return m_catalog; }
    const std::vector<MemGood>& getGoods() const { return m_goods; }
    const std::vector<MemThing>& getThings() const { return m_things; }
    const std::vector<ShopInfoHolder>& getShopInfos() const { return m_shop; }
    bool isBoxSeen() const { return m_boxSeen; }
    DynamicAnimateVListView* getList() const { return m_list; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }
    General2TabGroup* getTabBar() const { return m_tabBar; }
    TabGroup* getCatalogBar() const { return m_catalogBar; }
    engine::ui::ImageView* getBackground() const { return m_background; }

private:
    template <class Row> void showRows(int count);
    void askOwnGoods(int goodsType, bool overlay);
    void takeOwnCounts(const std::vector<const MemGood*>& goods);
    void refreshAllRows();
    void jumpToTopIfAsked();

    int m_tab = GoodsTabShop;
    int m_catalog = GoodsCatalogMiscellaneous;
    std::vector<MemGood> m_goods;
    std::vector<MemThing> m_things;
    std::vector<ShopInfoHolder> m_shop;
    bool m_jumpToTop = false;
    bool m_boxSeen = false;
    bool m_tutorial = false;
    GeneralTitleBar* m_titleBar = nullptr;
    General2TabGroup* m_tabBar = nullptr;
    TabGroup* m_catalogBar = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Widget* m_catalogPanel = nullptr;
    engine::ui::ImageView* m_background = nullptr;
};
