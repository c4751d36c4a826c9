#pragma once
// The tricks acting on a troop, as a row of icons in the troop detail: one icon per trick
// (a touch explains it) and empty slots after them.

#include "Model/MemTrick.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
}

class TrickFace;

class TroopTrickItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TroopTrickItem)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_troopinfo_dlg_troopdetail_panel_trick_item.json";

    bool init() override;
    void prepareShow(const MemTroopTrick* trick);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemTroopTrick& getTrick() const { return m_trick; }
    engine::ui::ImageView* getBorder() const { return m_border; }
    TrickFace* getFace() const { return m_face; }

private:
    MemTroopTrick m_trick;
    engine::ui::Widget* m_iconPanel = nullptr;
    engine::ui::ImageView* m_border = nullptr;
    TrickFace* m_face = nullptr;
};

class EmptyTroopTrickItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(EmptyTroopTrickItem)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_troopinfo_dlg_troopdetail_panel_empty_trick_item.json";

    bool init() override;
};
