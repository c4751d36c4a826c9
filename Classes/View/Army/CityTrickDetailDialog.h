#pragma once
// What a city trick does and, while one acts on the current city, how long it still lasts.

#include "Core/Dialog/PopupDialog.h"
#include "Model/MemTrick.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class TrickFace;

class CityTrickDetailDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(CityTrickDetailDialog)
    static constexpr int kDialogType = -189;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_trick_dialog_city_trick_detail_dialog.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // A trick that does not act now: no effect, time-left or comment line.
    void prepareShow(const MemTrickInfo& trick);
    // A trick acting on the current city, counting down each second.
    void prepareShow(const MemBuffer& buffer);
    void refreshBufferTime();
    void updateBuffer(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemBuffer& getBuffer() const { return m_buffer; }
    engine::ui::Text* getLabel(const char* name) const;

private:
    void writeHeader(const std::string& name, const std::string& description, int cost, int icon);

    MemBuffer m_buffer;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_effect = nullptr;
    engine::ui::Text* m_leftTime = nullptr;
    engine::ui::Text* m_comment = nullptr;
    engine::ui::Text* m_paperNeed = nullptr;
    TrickFace* m_face = nullptr;
};
