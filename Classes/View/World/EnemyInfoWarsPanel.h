/*
 * Splits the wars tab into a panel that owns the data and rows that own only what they draw. The
 * panel keeps the wars in m_wars and hands one to a row by pointer, and the row copies it, so
 * neither depends on the other's lifetime. Rows report back through a logic trigger instead of
 * calling the panel. The popup shares no state with either of them.
 */
#pragma once
// The wars tab of the enemy information: the wars the player is in, those under way before those
// still being declared, each row counting down to its next change; and the popup that explains
// wars.

#include <memory>
#include <vector>

#include "Core/Dialog/PopupDialog.h"
#include "Model/MemEnemyTroop.h"
#include "Service/LogicTriggerEvent.h"
#include "View/World/WorldLayout.h"

class AppMessage;
class DynamicAnimateVListView;
class TriggerArgs;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class EnemyInfoWarItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(EnemyInfoWarItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_city_top_enemy_infos_dlg_war_item.json";

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Also restarts the countdown, so a reused row counts down for its new war.
    void prepareShow(const MemDeclareWar* war);
    // Run by the scheduler between onEnter and onExit. The time step is ignored, because the time
    // left comes from the game clock.
    void updatePerSecond(float dt);

    const MemDeclareWar& getWar() const { return m_war; }
    bool isCountingDown() const { return m_counting; }
    engine::ui::Text* getUserLabel() const { return m_user; }
    engine::ui::Text* getUnionLabel() const { return m_union; }
    engine::ui::Text* getStateLabel() const { return m_state; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::ImageView* getRedBack() const { return m_redBack; }

protected:
    // A clone is a fresh row built from the layout: it takes over no war from the model and needs
    // prepareShow before it has something to draw.
    engine::ui::Widget* createCloneInstance() override { return EnemyInfoWarItem::create(); }

private:
    // A copy, so it stays valid when the panel clears m_wars for a new reply.
    MemDeclareWar m_war;
    // Goes false when the time runs out, which keeps later ticks from raising the trigger again;
    // prepareShow sets it back.
    bool m_counting = true;
    engine::ui::Text* m_user = nullptr;
    engine::ui::Text* m_union = nullptr;
    engine::ui::Text* m_state = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::ImageView* m_redBack = nullptr;
};

class EnemyInfoWarsPanel : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(EnemyInfoWarsPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_city_top_enemy_infos_dlg_wars_pnl.json";

    bool init() override;
    void onEnter() override;
    void prepareShow();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const std::vector<MemDeclareWar>& getWars() const { return m_wars; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Button* getDetailButton() const { return m_detail; }

private:
    // Entry i belongs to list row i. It is replaced as a whole by each valid reply.
    std::vector<MemDeclareWar> m_wars;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Button* m_detail = nullptr;
};

class EnemyInfoWarsIntroductionDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(EnemyInfoWarsIntroductionDialog)
    static constexpr int kDialogType = -190;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_city_top_enemy_infos_dlg_war_introduction.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // Empty because the texts come with the layout; there is no state to fill in before showing.
    void prepareShow() {}
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    engine::ui::Button* m_close = nullptr;
};
