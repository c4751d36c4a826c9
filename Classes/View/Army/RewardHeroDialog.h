#pragma once
// Rewards a hero: largess (silver or largess goods, raising loyalty) or buffer goods, the offers
// the server makes for the hero with owned counts and shop prices. A reward's success closes it.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Model/MemHero.h"
#include "Service/LogicTriggerEvent.h"

class AppMessage;
class DynamicAnimateVListView;
class TriggerArgs;

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
}

class RewardHeroDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -24;

    ENGINE_CREATE_FUNC(RewardHeroDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_reward_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void update(float dt) override;

    // City id, hero id, buffer mode and the loyalty it opens with.
    void prepareShow(int cityId, int heroId, bool bufferMode, int loyalty);
    bool isHasShopInfo(int gid) const;
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onBufferItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // Offers and prices fill the list; a reward's reply closes the dialog.
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    bool isBufferMode() const { return m_bufferMode; }
    const std::vector<MemLargessInfo>& getOffers() const { return m_offers; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Text* getRateLabel() const { return m_rate; }
    engine::ui::Text* getLoyaltyLabel() const { return m_loyaltyLabel; }
    engine::ui::Widget* getLoyaltyBack() const { return m_barBack; }

private:
    const MemShopInfo* shopInfoOf(int gid) const;

    int m_cityId = 0;
    int m_heroId = 0;
    bool m_bufferMode = false;
    // The list has a row model (of the mode above) once prepared.
    bool m_prepared = false;
    int m_loyalty = 0;
    std::vector<MemLargessInfo> m_offers;
    std::vector<MemShopInfo> m_shop;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_shopButton = nullptr;
    engine::ui::Text* m_gold = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Widget* m_barBack = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Text* m_rate = nullptr;
    engine::ui::Text* m_loyaltyLabel = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
};
