#pragma once
// Page 1 of the city summary: ten hero slots in two columns (the city's heroes, free slots that
// lead to the hotel, slots locked until the office grows) and the way to the hero management.

#include <optional>
#include <vector>

#include "Model/MemHero.h"
#include "View/Admin/CitySummaryInfoPanelBase.h"
#include "ui/ScrollView.h"

class HeroFace;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class CitySummaryInfoHeroItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(CitySummaryInfoHeroItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_city_summary_info_hero_item.json";

    bool init() override;
    // Keeps its own copy of the hero; null shows an empty slot, free or locked.
    void prepareShow(const MemHero* hero, bool unlocked);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemHero* getHero() const { return m_hero ? &*m_hero : nullptr; }
    bool isUnlocked() const { return m_unlocked; }
    engine::ui::Button* getAddButton() const { return m_add; }
    engine::ui::Widget* getHeroPanel() const { return m_heroPanel; }
    engine::ui::Widget* getBlankPanel() const { return m_blank; }
    engine::ui::Text* getDescriptionLabel() const { return m_des; }
    HeroFace* getFace() const { return m_face; }

private:
    std::optional<MemHero> m_hero;
    bool m_unlocked = false;
    engine::ui::ImageView* m_back = nullptr;
    engine::ui::Widget* m_blank = nullptr;
    engine::ui::Button* m_add = nullptr;
    engine::ui::Text* m_des = nullptr;
    engine::ui::Widget* m_heroPanel = nullptr;
    HeroFace* m_face = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_state = nullptr;
};

class CitySummaryInfoHeroPanel : public CitySummaryInfoPanelBase {
public:
    ENGINE_CREATE_FUNC(CitySummaryInfoHeroPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_city_summary_info_hero.json";
    static constexpr int kSlots = 10;
    static constexpr int kOfficeKind = 11;
    static constexpr int kHotelKind = 10;

    bool init() override;
    void prepareShow(const std::vector<const MemHero*>& heroes);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollviewEventType event);

    CitySummaryInfoHeroItem* getItem(int index) const {
        return index >= 0 && index < kSlots ? m_items[index] : nullptr;
    }
    engine::ui::Button* getManageButton() const { return m_manage; }
    engine::ui::ScrollView* getScrollView() const { return m_scroll; }

    // The office's dialog on its information (1) or management (2) panel; a toast without an
    // office, nothing when one is open already.
    static void openRecruitHall(int panel);
    // The hotel's recruiting tab; a toast without a hotel, nothing when one is open already.
    static void openHotel();

private:
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Button* m_manage = nullptr;
    CitySummaryInfoHeroItem* m_items[kSlots] = {};
};

// Pages 1 and 2 turn a released sideways swipe on their scroll view into a page change.
void citySummaryFollowSwipe(engine::ui::ScrollviewEventType event);
