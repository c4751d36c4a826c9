#pragma once
// The production boost dialog: the items that raise one resource's production with how many
// the player owns, each used at once or bought for gold from the shop, and the player's gold.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Admin/ResourceTypes.h"

class AppMessage;
class DynamicAnimateVListView;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ResourceBoostDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(ResourceBoostDialog)

    static constexpr int kDialogType = -33;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_boost_dlg.json";

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    int getDialogType() override { return kDialogType; }

    // The speed type of the resource (gold 5, food 0, wood 1, rock 2, iron 3, other 0).
    static int speedTypeOf(int type);
    // Stores the speed type and asks for its items.
    void prepareShow(ResourceType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    int getSpeedType() const { return m_speedType; }
    const std::vector<MemGood>& getGoodsList() const { return m_goods; }
    const std::vector<MemShopInfo>& getShopInfos() const { return m_offers; }
    DynamicAnimateVListView* getListView() const { return m_list; }
    engine::ui::Text* getGoldLabel() const { return m_gold; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Button* getShopButton() const { return m_shop; }

private:
    void requestGoods();

    int m_speedType = 0;
    std::vector<MemGood> m_goods;
    std::vector<MemShopInfo> m_offers;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_shop = nullptr;
    engine::ui::Text* m_gold = nullptr;
};
