/*
 * Declares a popup that holds one hero per showing: it is created, given its hero through
 * prepareShow, and on hiding asks for the next captive.
 */
#pragma once
// One hero captured in the battle: won by the player, or lost by him. When it closes, the
// result dialog shows the next captive.

#include "Core/Dialog/PopupDialog.h"
#include "Model/MemHero.h"
#include "View/Battle/BattleDialogTypes.h"

class HeroFace;

namespace engine::ui {
class Text;
}

class BattleStrategyResultCaptiveHeroDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(BattleStrategyResultCaptiveHeroDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battleresult_dialog_captive_hero_dialog.json";

    bool init() override;
    int getDialogType() override { return BattleDialogTypeStrategyCaptiveHero; }
    void onHideDidEnd() override;

    // Needs a successful init, whose widgets it fills. lost is true when the viewer's side lost
    // the hero and false when it took him.
    void prepareShow(bool lost, const MemHero& hero);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemHero& getHero() const { return m_hero; }
    engine::ui::Text* getMessageLabel() const { return m_message; }
    engine::ui::Widget* getIconMask() const { return m_mask; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getLevelLabel() const { return m_level; }
    HeroFace* getFace() const { return m_face; }

private:
    // A copy, since the result dialog erases its own entry right after prepareShow returns.
    MemHero m_hero;
    engine::ui::Widget* m_close = nullptr;
    engine::ui::Text* m_message = nullptr;
    engine::ui::Widget* m_mask = nullptr;
    HeroFace* m_face = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
};
