#pragma once
// Gives a hero experience books: the level and the progress toward the next, the player's gold
// and one row per book kind, used when owned or bought at the shop's price when not.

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

class HeroAddExpDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -72;

    ENGINE_CREATE_FUNC(HeroAddExpDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_addexp_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void update(float dt) override;

    void prepareShow(int cityId, int heroId, const MemHero& hero);
    void prepareShow(int cityId, int heroId, const MemHero* hero);
    // The bar, its rate and the level from the hero's experience.
    void freshExp(const MemHero* hero);
    bool isHasShopInfo(int gid) const;
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const MemHero& getHero() const { return m_hero; }
    const std::vector<MemGood>& getBooks() const { return m_books; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::LoadingBar* getExpBar() const { return m_expBar; }
    engine::ui::Text* getRateLabel() const { return m_rate; }
    engine::ui::Text* getLevelLabel() const { return m_level; }
    engine::ui::Text* getGoldLabel() const { return m_gold; }

private:
    void requestBooks();

    int m_cityId = 0;
    int m_heroId = 0;
    MemHero m_hero;
    std::vector<MemGood> m_books;
    std::vector<MemShopInfo> m_shop;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_shopButton = nullptr;
    engine::ui::Text* m_gold = nullptr;
    engine::ui::LoadingBar* m_expBar = nullptr;
    engine::ui::Text* m_rate = nullptr;
    engine::ui::Text* m_level = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
};
