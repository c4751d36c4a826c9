#pragma once
// Gives a hero experience books: the level and the progress toward the next, the player's gold
// and one row per book kind, used when owned or bought at the shop's price when not.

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

class HeroAddExpDialog : public HeroGoodsDialog {
public:
    static constexpr int kDialogType = -72;

    ENGINE_CREATE_FUNC(HeroAddExpDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_addexp_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;

    void prepareShow(int cityId, int heroId, const MemHero& hero);
    void prepareShow(int cityId, int heroId, const MemHero* hero);
    // The bar, its rate and the level from the hero's experience.
    void freshExp(const MemHero* hero);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const MemHero& getHero() const { return m_hero; }
    const std::vector<MemGood>& getBooks() const { return m_books; }
    engine::ui::LoadingBar* getExpBar() const { return m_expBar; }
    engine::ui::Text* getLevelLabel() const { return m_level; }

private:
    void requestBooks();

    MemHero m_hero;
    std::vector<MemGood> m_books;
    engine::ui::LoadingBar* m_expBar = nullptr;
    engine::ui::Text* m_level = nullptr;
};
