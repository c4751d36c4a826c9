#pragma once
// The banner that rises over the city when a building levels up: a background with an effect,
// and the experience and prestige gains in two rows that pop in, hold and float away. Its nodes
// are children of the city scene itself, above the UI layer.

#include "Model/MemBuilding.h"
#include "math/Geometry.h"

namespace engine {
class Node;
class Sprite;
class SkeletonAnimation;
namespace ui {
class Layout;
class Text;
} // namespace ui
} // namespace engine

class LevelUpBanner {
public:
    static constexpr const char* kBackImage = "TarnholtUI/main_ui/main_ui_upgrade_back.png";
    static constexpr const char* kExpIcon = "TarnholtUI/main_ui/main_ui_upgrade_exp.png";
    static constexpr const char* kPrestigeIcon = "TarnholtUI/main_ui/main_ui_upgrade_prestige.png";
    static constexpr const char* kEffectSkeleton = "Animation/gs.json";
    static constexpr const char* kEffectAtlas = "Animation/gs.atlas";
    static constexpr float kCentreX = 360.f;
    static constexpr float kBaseY = 740.f;
    static constexpr float kRiseTop = 820.f;
    static constexpr int kBackZOrder = 5000;
    static constexpr int kRowZOrder = 10000;
    static constexpr int kEffectZOrder = 20000;

    // Builds the nodes into the parent (the city scene).
    explicit LevelUpBanner(engine::Node* parent);

    // Texts, visibility and places; then the timed runs.
    void setContentAndPosition(const MemBuildingLevelUpInfo& info);
    void play(const MemBuildingLevelUpInfo& info);
    // Plays the effect's animation once.
    void runUpgradeNode();

    engine::Sprite* getBackground() const { return m_background; }
    engine::ui::Layout* getExpRow() const { return m_expRow; }
    engine::ui::Layout* getPrestigeRow() const { return m_prestigeRow; }
    engine::ui::Text* getExpLabel() const { return m_expLabel; }
    engine::ui::Text* getPrestigeLabel() const { return m_prestigeLabel; }
    engine::SkeletonAnimation* getEffect() const { return m_effect; }
    // The rise offset of the last placement: 0, or the web view's base line − 740.
    float getRiseOffset() const { return m_riseOffset; }

private:
    engine::ui::Layout* makeRow(engine::Node* parent, const char* iconFile, engine::Sprite*& icon,
                                engine::ui::Text*& label);

    engine::Sprite* m_background = nullptr;
    engine::SkeletonAnimation* m_effect = nullptr;
    engine::ui::Layout* m_expRow = nullptr;
    engine::ui::Layout* m_prestigeRow = nullptr;
    engine::Sprite* m_expIcon = nullptr;
    engine::Sprite* m_prestigeIcon = nullptr;
    engine::ui::Text* m_expLabel = nullptr;
    engine::ui::Text* m_prestigeLabel = nullptr;
    float m_riseOffset = 0.f;
};
