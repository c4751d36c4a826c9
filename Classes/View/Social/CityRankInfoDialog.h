#pragma once
// A city of the city leaderboard: name, population and type, an animated picture of the city
// that depends on the type, and the owner's name, union, prestige and avatar, asked by name.

#include <memory>
#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "Model/SocialRecords.h"

namespace engine {
class ParticleSystemQuad;
class SkeletonAnimation;
} // namespace engine
namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class CityRankInfoDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -188;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog_city_info_dlg.json";
    static constexpr const char* kParticleFile = "Images/Particles/mingcheng.plist";
    static constexpr const char* kSkeletonFile = "Animation/chengshi_di.json";
    static constexpr const char* kAtlasFile = "Animation/chengshi_di.atlas";
    static constexpr const char* kLowGround = "TarnholtUI/world_ui/world_ui_city_low_bg.png";
    static constexpr float kPlayerCityY = 209.f;

    ENGINE_CREATE_FUNC(CityRankInfoDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    // "people", "user", "city" and "type".
    void prepareShowWith(const BundleData& args) override;

    // Shows the city at once and asks ("User", "loadUserDetailByName") for the owner.
    void prepareShow(int people, const std::string& userName, const std::string& cityName, int type);
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemUserDetail& getOwner() const { return m_owner; }
    engine::ui::Text* getLabel(const std::string& path) const;
    engine::ui::ImageView* getImage(const std::string& path) const;
    engine::ui::Widget* getTypePlate() const { return m_typePlate; }
    engine::ui::Widget* getCityPanel() const { return m_cityPanel; }
    engine::ParticleSystemQuad* getParticles() const { return m_particles; }
    engine::SkeletonAnimation* getAnimation() const { return m_animation; }

private:
    MemUserDetail m_owner;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Text* m_user = nullptr;
    engine::ui::Text* m_union = nullptr;
    engine::ui::Text* m_prestige = nullptr;
    engine::ui::Text* m_population = nullptr;
    engine::ui::Text* m_cityName = nullptr;
    engine::ui::Text* m_cityType = nullptr;
    engine::ui::ImageView* m_avatar = nullptr;
    engine::ui::ImageView* m_city = nullptr;
    engine::ui::ImageView* m_crown = nullptr;
    engine::ui::ImageView* m_ground = nullptr;
    engine::ui::Widget* m_cityPanel = nullptr;
    engine::ui::Widget* m_typePlate = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ParticleSystemQuad* m_particles = nullptr;
    engine::SkeletonAnimation* m_animation = nullptr;
};
