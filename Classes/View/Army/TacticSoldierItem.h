#pragma once
// One soldier or defence kind in the tactic dialog: its avatar (grey when it stays out of the
// fight), its action and its target. It reads its entry again from the tactics tab's records
// about once a second, so an edit shows without a message; a touch opens the editor.

#include "View/Army/TacticTypes.h"
#include "ui/Layout.h"

struct MemAttackBase;
struct MemAttackInvade;
struct MemResistDefence;
struct MemResistDeinvade;
struct MemResistDeplunder;
struct MemResistDepatrol;
class ArmyAvatar;

namespace engine::ui {
class ImageView;
}

class TacticSoldierItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TacticSoldierItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_tactic_pnl_tactic_dlg_item.json";
    static constexpr float kRefreshSeconds = 1.f;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    BattleType getBattleType() const { return m_battleType; }
    int getKind() const { return m_kind; }
    void setBattleType(BattleType type);
    void setActionImage(int action);
    void setTargetImage(int target);
    // 0 shows the avatar in grey, 1 in colour; other values change nothing.
    void setTacticImage(int join);
    // Reads the row's entry again from the open tactics tab and fills the row with it.
    void refresh();

    void setMemResistDeplunder(const MemResistDeplunder* entry);
    // Battle type 1 (on the wall) or 2 (in the streets).
    void setMemResistDeinvade(const MemResistDeinvade* entry, BattleType type);
    void setMemResistDefence(const MemResistDefence* entry);
    void setMemResistDepatrol(const MemResistDepatrol* entry);
    void setMemAttackPlunder(const MemAttackBase* entry);
    // Battle type 6 (at the wall) or 7 (in the streets).
    void setMemAttackInvade(const MemAttackInvade* entry, BattleType type);
    void setMemAttackField(const MemAttackBase* entry);
    void setMemAttackPatrol(const MemAttackBase* entry);

    void onTouch(engine::Ref* sender, engine::ui::TouchEventType event);

    ArmyAvatar* getAvatar() const { return m_avatar; }
    engine::ui::ImageView* getActionImage() const { return m_action; }
    engine::ui::ImageView* getTargetImageView() const { return m_target; }
    engine::ui::Widget* getActionHolder() const { return m_actionBack; }
    engine::ui::Widget* getTargetHolder() const { return m_targetBack; }
    engine::ui::Widget* getJoinHolder() const { return m_joinBack; }
    int getShownAction() const { return m_shownAction; }
    int getShownTarget() const { return m_shownTarget; }
    int getShownJoin() const { return m_shownJoin; }

private:
    void fill(BattleType type, int kind, int action, int target, int join);

    BattleType m_battleType = BattleTypeResistPlunder;
    int m_kind = 0;
    float m_elapsed = 0.f;
    int m_shownAction = 0;
    int m_shownTarget = 0;
    int m_shownJoin = -1;
    ArmyAvatar* m_avatar = nullptr;
    engine::ui::Widget* m_avatarHolder = nullptr;
    engine::ui::Widget* m_actionBack = nullptr;
    engine::ui::Widget* m_targetBack = nullptr;
    engine::ui::Widget* m_joinBack = nullptr;
    engine::ui::ImageView* m_action = nullptr;
    engine::ui::ImageView* m_target = nullptr;
    engine::ui::ImageView* m_join = nullptr;
};
