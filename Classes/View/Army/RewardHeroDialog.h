#pragma once
// Rewards a hero: largess (silver or largess goods, raising loyalty) or buffer goods, the offers
// the server makes for the hero with owned counts and shop prices. A reward's success closes it.

#include <memory>
#include <vector>

#include "Model/GoodsRecords.h"
#include "Model/MemHero.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Army/HeroGoodsDialog.h"

class TriggerArgs;

namespace engine::ui {
class LoadingBar;
class Text;
}

class RewardHeroDialog : public HeroGoodsDialog {
public:
    static constexpr int kDialogType = -24;

    ENGINE_CREATE_FUNC(RewardHeroDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_reward_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;

    // City id, hero id, buffer mode and the loyalty it opens with.
    void prepareShow(int cityId, int heroId, bool bufferMode, int loyalty);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onBufferItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    // Offers and prices fill the list; a reward's reply closes the dialog.
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    bool isBufferMode() const { return m_bufferMode; }
    const std::vector<MemLargessInfo>& getOffers() const { return m_offers; }
    engine::ui::Text* getLoyaltyLabel() const { return m_loyaltyLabel; }
    engine::ui::Widget* getLoyaltyBack() const { return m_barBack; }

private:
    bool m_bufferMode = false;
    // The list has a row model (of the mode above) once prepared.
    bool m_prepared = false;
    int m_loyalty = 0;
    std::vector<MemLargessInfo> m_offers;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Widget* m_barBack = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Text* m_loyaltyLabel = nullptr;
};
