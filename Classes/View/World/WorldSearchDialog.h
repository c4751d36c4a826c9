#pragma once
// The world search: the x and y of a tile typed into two fields, each kept within 1..500; the
// search button centres the world map there (event 24).

#include "Core/Dialog/SlideDialog.h"
#include "Core/Overlay/EditText.h"

namespace engine::ui {
class Button;
}

class WorldSearchDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(WorldSearchDialog)
    static constexpr int kDialogType = -63;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_world_search_dialog.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override;
    void prepareShow(int x, int y);

    // The field's text read as a number and put back within 1..500.
    static void restrainInput(EditText* field);
    void onEditTextChanged(EditText* sender, EditTextEventType type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    EditText* getInputX() const { return m_x; }
    EditText* getInputY() const { return m_y; }
    engine::ui::Button* getSearchButton() const { return m_search; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    EditText* m_x = nullptr;
    EditText* m_y = nullptr;
    engine::ui::Button* m_search = nullptr;
    engine::ui::Button* m_close = nullptr;
};
