/*
 * Keeps what both soldier rows share in an abstract base and leaves the layout path and the touch
 * reaction to the two subclasses. prepareShow stores the group in the row, and an accepted tap
 * hands the row, its side and its sid to the one registered listener. The defence row stands
 * apart: it has no press listener and offers flash and hit effects instead. Clones come from
 * create() and copy no row state, so data and listener must be set on each clone.
 */
#pragma once
// The rows of the battle dialogs' lists: a soldier group row for the attacker list, its mirrored
// twin for the resister list, and a defence row. Each is the item model of its list, which
// clones it; the dialog fills each shown clone.

#include "Model/BattleRecords.h"
#include "View/Battle/BattleSoldierControlData.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class BattleStrategyBaseSoldierItem;
typedef void (engine::Ref::*SEL_SoldierItemPress)(BattleStrategyBaseSoldierItem* row, bool attacker, int sid);

class BattleStrategyBaseSoldierItem : public engine::ui::Layout {
public:
    bool init() override;
    // Called from within init, so an override must not depend on anything that init sets up.
    virtual const char* getLayoutFile() = 0;
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) = 0;

    void prepareShow(const BattleSoldierControlData* data);
    // Target and method are cast to engine::Ref types, so both classes must derive from it. A new
    // listener replaces the old one. The target is not retained and must outlive any press the row
    // can report.
    template <class T, class C> void addSoldierItemPressEventListener(T* target, void (C::*member)(BattleStrategyBaseSoldierItem*, bool, int)) {
        m_target = static_cast<engine::Ref*>(target);
        m_member = static_cast<SEL_SoldierItemPress>(member);
    }
    void fireItemPressEvent(bool flag);
    void refreshControlView();

    const MemBattleSoldier& getSoldier() const { return m_soldier; }
    bool isItemEnabled() const { return m_enabled; }
    bool isItemSelected() const { return m_selected; }
    engine::ui::ImageView* getSelectImage() const { return m_select; }
    engine::ui::ImageView* getSmallIcon() const { return m_smallIcon; }
    engine::ui::ImageView* getBigIcon() const { return m_bigIcon; }
    engine::ui::ImageView* getActionImage() const { return m_action; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::ImageView* getBackground() const { return m_background; }

protected:
    // Both hooks stay empty because a clone has already loaded its layout in init; copying the
    // children as well would give it a second set.
    void copySpecialProperties(engine::ui::Widget*) override {}
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}
    // The four pictures the resister row shows mirrored.
    void mirrorImages();

    MemBattleSoldier m_soldier;
    // False until prepareShow copies the record's flag, so taps on an unfilled row do nothing.
    bool m_enabled = false;
    bool m_selected = false;
    engine::Ref* m_target = nullptr;
    SEL_SoldierItemPress m_member = nullptr;
    engine::ui::ImageView* m_select = nullptr;
    engine::ui::ImageView* m_smallIcon = nullptr;
    engine::ui::ImageView* m_bigIcon = nullptr;
    engine::ui::ImageView* m_action = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::ImageView* m_background = nullptr;
};

class BattleStrategyAttackSoldierItem : public BattleStrategyBaseSoldierItem {
public:
    ENGINE_CREATE_FUNC(BattleStrategyAttackSoldierItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battlecontrol_dialog_attack_soldier_item.json";
    const char* getLayoutFile() override { return kLayoutFile; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;

protected:
    // Each subclass creates its own type, so that a clone gets the right layout and touch
    // reaction.
    engine::ui::Widget* createCloneInstance() override { return BattleStrategyAttackSoldierItem::create(); }
};

class BattleStrategyResistSoldierItem : public BattleStrategyBaseSoldierItem {
public:
    ENGINE_CREATE_FUNC(BattleStrategyResistSoldierItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battlecontrol_dialog_defend_soldier_item.json";
    bool init() override;
    const char* getLayoutFile() override { return kLayoutFile; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    // Hides the base version, which is not virtual. Call it on the resister type: through a base
    // pointer the row is filled, but the mirroring step is skipped.
    void prepareShow(const BattleSoldierControlData* data);

protected:
    engine::ui::Widget* createCloneInstance() override { return BattleStrategyResistSoldierItem::create(); }
};

class BattleStrategyDefenceItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BattleStrategyDefenceItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battlecontrol_dialog_defence_item.json";
    // Lets the show and hide methods find the looping flash on the icon's node. The hit tint
    // carries no such tag, so stopping the flash leaves it running.
    static constexpr int kFlashTag = 2345;

    bool init() override;
    void prepareShow(const MemBattleSoldier* defence);
    void showFlashEffect();
    void hideFlashEffect();
    void showHitEffect();

    const MemBattleSoldier& getDefence() const { return m_defence; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Text* getCountLabel() const { return m_count; }

protected:
    engine::ui::Widget* createCloneInstance() override { return BattleStrategyDefenceItem::create(); }
    void copySpecialProperties(engine::ui::Widget*) override {}
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    // A full copy of the record, so the row stays valid after the caller's record is gone.
    MemBattleSoldier m_defence;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_count = nullptr;
};
