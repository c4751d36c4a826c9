#pragma once
// What a trick on a troop does, its parchment cost and, while it acts, how long it still lasts.

#include "Core/Dialog/PopupDialog.h"
#include "Model/MemTrick.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/TroopTrickView.h"
#include "math/Color.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class TrickFace;

class TroopTrickDetailDialog : public PopupDialog, public TroopTrickView {
public:
    ENGINE_CREATE_FUNC(TroopTrickDetailDialog)
    static constexpr int kDialogType = DialogTypes::kTroopTrickDetail;
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_troopinfo_dlg_troopdetail_panel_trick_detail_dlg.json";

    // Red for a trick cast on another player (use types 1 and 3), green otherwise.
    static engine::Color3B colourOfUseType(int useType);

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // A trick acting on a troop; one without configuration closes the popup at once.
    void prepareShow(const MemTroopTrick* trick) override;
    // A trick from the configuration that does not act yet: no effect line, no time left.
    void prepareShow(const MemTrickInfo& trick) override;
    void refreshLeftTime();
    void updatePerSecond(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemTroopTrick& getTrick() const { return m_trick; }
    engine::ui::Text* getLabel(const char* name) const;
    TrickFace* getFace() const { return m_face; }

private:
    void showConfiguration(const MemTrickInfo& info);
    void writeEffectLine(const MemTrickInfo& info);

    MemTroopTrick m_trick;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_leftTime = nullptr;
    engine::ui::Text* m_paperNeed = nullptr;
    engine::ui::Text* m_cooldown = nullptr;
    engine::ui::Button* m_close = nullptr;
    TrickFace* m_face = nullptr;
};
