#pragma once
// The enemy alert button of both top bars: a 90 x 90 skeletal button that glows "fight" while
// enemy troops come in and "red" while a war is declared (troops first), until the enemy
// information is seen; a touch opens it on the troops or on the wars.

#include "Service/LogicTriggerEvent.h"
#include "ui/Layout.h"

class SpineButton;
class TriggerArgs;

namespace engine {
class SkeletonAnimation;
}

class EnemyInfoEntryPanel : public engine::ui::Layout {
public:
    static constexpr float kSize = 90.f;

    ENGINE_CREATE_FUNC(EnemyInfoEntryPanel)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The two threats from the store, then the glow.
    void prepareShow();
    void judgePlayAnimation();
    void startGlowWar();
    void startGlowEnemy();
    void stopGlowWar();
    void stopGlowEnemy();

    void onDeclareWar(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onEnemyTroop(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onCancelAlert(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // "fight", "red" or "" (no glow).
    const std::string& getGlow() const { return m_glow; }
    bool isGlowing() const { return !m_glow.empty(); }
    bool hasEnemyTroops() const { return m_enemyTroops; }
    bool isWarDeclared() const { return m_warDeclared; }
    SpineButton* getButton() const { return m_button; }
    engine::SkeletonAnimation* getSpark() const { return m_spark; }

private:
    engine::SkeletonAnimation* resetButton();
    void playSpark();

    SpineButton* m_button = nullptr;
    engine::SkeletonAnimation* m_spark = nullptr;
    bool m_enemyTroops = false;
    bool m_warDeclared = false;
    std::string m_glow;
};
