#pragma once
// The animated strip of the troop dispatch that explains the first local refusal, with a pointer
// at the area concerned.

#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

class StartTroopErrorPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(StartTroopErrorPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_army_pnl_starttroop_dlg_error_pnl.json";

    bool init() override;
    // Fades in, stays 1 s and fades out.
    void onShow();
    void onShowEnd() {}
    void refresh(int errorType);

    engine::ui::Text* getMessageLabel() const { return m_message; }
    engine::ui::Widget* getPointer(int index) const { return index >= 0 && index < 3 ? m_pointers[index] : nullptr; }

private:
    engine::ui::Widget* m_back = nullptr;
    engine::ui::Widget* m_pointers[3] = {};
    engine::ui::Text* m_message = nullptr;
};
