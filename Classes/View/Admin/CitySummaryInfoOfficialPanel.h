#pragma once
// Page 0 of the city summary: the city's official with his bonuses, the population, morale,
// complaint and tax with their trends, one warning line, and the ways to change them.

#include <optional>

#include "Model/MemHero.h"
#include "View/Admin/CitySummaryInfoPanelBase.h"

class HeroFace;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class CitySummaryInfoOfficialPanel : public CitySummaryInfoPanelBase {
public:
    ENGINE_CREATE_FUNC(CitySummaryInfoOfficialPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_city_summary_info_official.json";
    static constexpr int kGovernmentKind = 6;
    static constexpr int kLowMorale = 29;
    static constexpr int kHighTax = 70;

    bool init() override;
    // Keeps its own copy; null shows the placeholder.
    void prepareShow(const MemHero* official);
    void refreshResource();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemHero* getOfficial() const { return m_official ? &*m_official : nullptr; }
    HeroFace* getFace() const { return m_face; }
    engine::ui::Widget* getWidget(const char* name) const;

private:
    void onSecond(float dt);

    std::optional<MemHero> m_official;
    HeroFace* m_face = nullptr;
    engine::ui::Widget* m_root = nullptr;
};
