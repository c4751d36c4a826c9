#pragma once
// The popup of a player's city on the world map: owner, prestige, union, province and place, and
// the buttons the relation to the city allows (troops, war, tricks, entering, favourite, share,
// the owner's card and mail). Its layout comes from the virtual getJsonFile, so the county popup
// is built by the same code.

#include <string>

#include "Core/Dialog/CommonWarningDialog.h"
#include "View/World/TileInfoDialog.h"

namespace engine {
class ParticleSystemQuad;
class SkeletonAnimation;
} // namespace engine

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class CityTileInfoDialog : public TileInfoDialog {
public:
    ENGINE_CREATE_FUNC(CityTileInfoDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/world_city_dlg.json";
    static constexpr int kSlotCount = 3;
    static constexpr float kSlotX[kSlotCount] = {140.f, 337.f, 535.f};
    static constexpr float kUpperRowY = 172.f;
    static constexpr float kLowerRowY = 81.f;

    bool init() override;

    void prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    std::string getJsonFile() override { return kLayoutFile; }

    void prepareShowButtons();
    void layoutUpperButton(engine::ui::Button* button, int slot);
    void layoutLowerButton(engine::ui::Button* button, int slot);
    void doDeclareWar();
    void onWaringDialogEvent(engine::Ref* sender, WarningDialogEventType event);

    engine::ui::Widget* getCityPanel() const { return m_cityPanel; }
    engine::ui::ImageView* getUserFace() const { return m_userFace; }
    engine::ui::ImageView* getCityImage() const { return m_cityImage; }
    engine::ui::ImageView* getCityBack() const { return m_cityBack; }
    engine::ui::Widget* getTypeBack() const { return m_typeBack; }
    engine::SkeletonAnimation* getSkeleton() const { return m_skeleton; }
    engine::ParticleSystemQuad* getParticles() const { return m_particles; }

private:
    void onWarFlagChanged() override;
    void fillTexts();
    void fillPicture();
    bool isOwnersCity() const;

    engine::ui::Widget* m_cityPanel = nullptr;
    engine::ui::ImageView* m_cityImage = nullptr;
    engine::ui::ImageView* m_cityBack = nullptr;
    engine::ui::ImageView* m_cityGround = nullptr;
    engine::ui::ImageView* m_userFace = nullptr;
    engine::ui::Widget* m_typeBack = nullptr;
    engine::ui::Text* m_typeLabel = nullptr;
    engine::ui::Text* m_friendUnion = nullptr;
    engine::SkeletonAnimation* m_skeleton = nullptr;
    engine::ParticleSystemQuad* m_particles = nullptr;
    float m_cityBackY = 0.f;
};
