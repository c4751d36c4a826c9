#pragma once
// The bar that opens beside a pressed soldier row: a row of target buttons (the enemy's groups
// and defences) and a row of action buttons (forward, defend, backward). The attacker's kind
// opens to the right of its list, the resister's kind is mirrored and opens to the left.

#include <string>
#include <vector>

#include "View/Widget/TabGroup.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
}

class TabGroupBattleStrategyTargets : public TabGroup {
public:
    static constexpr float kButtonWidth = 68.f;
    static constexpr float kHeight = 70.f;
    bool init() override;
    using TabGroup::selectButton;
    void selectButton(engine::ui::Button* button) override;
    virtual void addTargetBySid(int target) = 0;
    // The target id at index, 0 out of range.
    int getTargetSidByIndex(int index) const;
    // Fires nothing; an id without a button leaves the mask hidden.
    void selectButtonBySid(int target);
    engine::ui::ImageView* getSelectMask() const { return m_mask; }
    const std::vector<int>& getTargets() const { return m_targets; }

protected:
    engine::ui::Button* newTargetButton(int target, bool mirrored);
    std::vector<int> m_targets;
    std::vector<engine::ui::ImageView*> m_backgrounds;
    engine::ui::ImageView* m_mask = nullptr;
};

class TabGroupBattleStrategyTargetsAttack : public TabGroupBattleStrategyTargets {
public:
    ENGINE_CREATE_FUNC(TabGroupBattleStrategyTargetsAttack)
    void addTargetBySid(int target) override;
};

class TabGroupBattleStrategyTargetsResist : public TabGroupBattleStrategyTargets {
public:
    ENGINE_CREATE_FUNC(TabGroupBattleStrategyTargetsResist)
    // Laid out right to left: the first target sits at the right end.
    void addTargetBySid(int target) override;
};

class TabGroupBattleStrategyActions : public TabGroup {
public:
    bool init() override;
    using TabGroup::selectButton;
    void selectButton(engine::ui::Button* button) override;
    virtual const char* getLayoutFile() = 0;
    // The action id at index, 0 out of range.
    int getActionIdByIndex(int index) const;
    // Fires nothing; an unknown action selects nothing.
    void selectButtonByAction(int action);
    engine::ui::ImageView* getSelectBackground() const { return m_selectBg; }

protected:
    std::vector<int> m_actions;
    engine::ui::ImageView* m_selectBg = nullptr;
    engine::ui::Widget* m_content = nullptr;
};

class TabGroupBattleStrategyActionsAttack : public TabGroupBattleStrategyActions {
public:
    ENGINE_CREATE_FUNC(TabGroupBattleStrategyActionsAttack)
    const char* getLayoutFile() override {
        return "TarnholtUI/game_battlecontrol_ui_targetactionedit_bar_actions_attack_pnl.json";
    }
};

class TabGroupBattleStrategyActionsResist : public TabGroupBattleStrategyActions {
public:
    ENGINE_CREATE_FUNC(TabGroupBattleStrategyActionsResist)
    const char* getLayoutFile() override {
        return "TarnholtUI/game_battlecontrol_ui_targetactionedit_bar_actions_resist_pnl.json";
    }
};

typedef void (engine::Ref::*SEL_SoldierItemTacticChange)(bool isAttacker, int sid, int value);

class BattleStrategyTargetActionEditBar : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_targetactionedit_bar.json";
    bool init() override;
    virtual void prepareShow(int sid, const std::vector<int>& targets, int currentTarget, int currentAction);
    virtual void fireSoldierItemTargetChaneEvent(int target) = 0;
    virtual void fireSoldierItemActionChaneEvent(int action) = 0;

    // Targets 1 to 12 and the wall for every group; the tower only for sids 6, 10 and 12;
    // traps, barricades, rolling logs and stones are never aimed at.
    static bool checkIsTargetValid(int sid, int target);

    template <class T, class C> void addSoldierItemTargetChangeEventListener(T* target, void (C::*member)(bool, int, int)) {
        m_targetListener = static_cast<engine::Ref*>(target);
        m_targetMember = static_cast<SEL_SoldierItemTacticChange>(member);
    }
    template <class T, class C> void addSoldierItemActionChangeEventListener(T* target, void (C::*member)(bool, int, int)) {
        m_actionListener = static_cast<engine::Ref*>(target);
        m_actionMember = static_cast<SEL_SoldierItemTacticChange>(member);
    }

    int getSid() const { return m_sid; }
    TabGroupBattleStrategyTargets* getTargetsGroup() const { return m_targets; }
    TabGroupBattleStrategyActions* getActionsGroup() const { return m_actions; }
    engine::ui::Widget* getWidget(const char* name) const;

protected:
    // Sizes the bar, both panels and both masks to the wider group; the bar also holds the
    // decor of its own side. Returns that group width.
    float fitToGroups(float sideDecorWidth);
    virtual bool isAttacker() const = 0;
    void fire(engine::Ref* target, SEL_SoldierItemTacticChange member, int value);
    void onTargetSwitch(TabGroup* group, int oldIndex, int newIndex);
    void onActionSwitch(TabGroup* group, int oldIndex, int newIndex);

    int m_sid = 0;
    engine::ui::Widget* m_leftDecor = nullptr;
    engine::ui::Widget* m_rightDecor = nullptr;
    engine::ui::Widget* m_panelTargets = nullptr;
    engine::ui::Widget* m_panelActions = nullptr;
    engine::ui::Widget* m_maskTargets = nullptr;
    engine::ui::Widget* m_maskActions = nullptr;
    TabGroupBattleStrategyActions* m_actions = nullptr;
    TabGroupBattleStrategyTargets* m_targets = nullptr;
    engine::Ref* m_targetListener = nullptr;
    SEL_SoldierItemTacticChange m_targetMember = nullptr;
    engine::Ref* m_actionListener = nullptr;
    SEL_SoldierItemTacticChange m_actionMember = nullptr;
};

class BattleStrategyAttackTargetActionEditBar : public BattleStrategyTargetActionEditBar {
public:
    ENGINE_CREATE_FUNC(BattleStrategyAttackTargetActionEditBar)
    bool init() override;
    void prepareShow(int sid, const std::vector<int>& targets, int currentTarget, int currentAction) override;
    void fireSoldierItemTargetChaneEvent(int target) override { fire(m_targetListener, m_targetMember, target); }
    void fireSoldierItemActionChaneEvent(int action) override { fire(m_actionListener, m_actionMember, action); }

protected:
    bool isAttacker() const override { return true; }
};

class BattleStrategyResistTargetActionEditBar : public BattleStrategyTargetActionEditBar {
public:
    ENGINE_CREATE_FUNC(BattleStrategyResistTargetActionEditBar)
    bool init() override;
    void prepareShow(int sid, const std::vector<int>& targets, int currentTarget, int currentAction) override;
    void fireSoldierItemTargetChaneEvent(int target) override { fire(m_targetListener, m_targetMember, target); }
    void fireSoldierItemActionChaneEvent(int action) override { fire(m_actionListener, m_actionMember, action); }

protected:
    bool isAttacker() const override { return false; }
};
