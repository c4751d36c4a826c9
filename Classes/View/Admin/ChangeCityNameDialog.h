#pragma once
// Renaming the current city. The first rename is free; a name is offered for sending once it
// differs from the city's name and has at least three characters, checked twice a second.

#include <memory>
#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "Core/Overlay/EditText.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;
class CityInfoPanel;

namespace engine::ui {
class Button;
class Layout;
class Text;
} // namespace engine::ui

class ChangeCityNameDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(ChangeCityNameDialog)
    static constexpr int kDialogType = DialogTypes::kChangeCityName;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_goverment_dlg_city_first_change_name_dialog.json";
    static constexpr int kMaxNameLength = 15;
    static constexpr int kMinNameCharacters = 3;
    static constexpr float kCheckSeconds = 0.5f;

    ~ChangeCityNameDialog() override;
    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData&) override;

    // ---- own virtual operations ----
    virtual std::string getInitJson() { return kLayoutFile; }
    // The panel (may be null) has its name label refreshed after a rename.
    virtual void prepareShow(const std::string& name, CityInfoPanel* panel);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // Whether the typed name may be sent: not the city's name, at least three characters.
    static bool isSendableName(const std::string& name);
    void checkName(float dt);

    EditText* getInput() const { return m_input; }
    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Button* getClearButton() const { return m_clear; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    CityInfoPanel* getPanel() const { return m_panel; }

protected:
    struct InputLayout {
        const char* close;
        const char* confirm;
        const char* clear;
        const char* notification;
        const char* inputHolder;
        int option;
        int fontSize;
    };
    // Loads getInitJson(), finds the shared widgets and places the input; null on failure.
    engine::ui::Widget* initLayout(DialogSlideDirection direction, float duration, const InputLayout& paths);
    void sendRename();

    EditText* m_input = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_clear = nullptr;
    engine::ui::Text* m_notification = nullptr;

private:
    void setPanel(CityInfoPanel* panel);

    CityInfoPanel* m_panel = nullptr;
};
