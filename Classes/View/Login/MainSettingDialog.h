#pragma once
// The settings hub: the account and its binding, logging out, feedback, the language, the
// sound switches, the current server, the rules pages, the notification and tag pages and the
// forum. The sound switches are stored when the dialog leaves.

#include <memory>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Login/AccountDialogTypes.h"
#include "Core/Dialog/SlideDialog.h"
#include "ui/CheckBox.h"

class AppMessage;
class GeneralTitleBar;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class MainSettingDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(MainSettingDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    static constexpr int kDialogType = AccountDialogTypeMainSetting;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog.json";

    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }

    // After the dialog is shown.
    void prepareShow();
    void refreshBoundView();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onCheckBoxSelectEvent(engine::Ref* sender, engine::ui::CheckBoxEventType event);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // The button at a path under "scrollview_content", e.g. "panel_account/btn_bind".
    engine::ui::Button* getButton(const char* path) const;
    engine::ui::Text* getEmailText() const { return m_emailText; }
    engine::ui::Text* getLanguageText() const { return m_languageText; }
    engine::ui::Text* getServerNameText() const { return m_serverNameText; }
    engine::ui::CheckBox* getMusicCheckBox() const { return m_musicCheckBox; }
    engine::ui::CheckBox* getSoundCheckBox() const { return m_soundCheckBox; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    engine::ui::Widget* m_content = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Text* m_emailText = nullptr;
    engine::ui::Button* m_bindButton = nullptr;
    engine::ui::Text* m_languageText = nullptr;
    engine::ui::Text* m_serverNameText = nullptr;
    engine::ui::CheckBox* m_musicCheckBox = nullptr;
    engine::ui::CheckBox* m_soundCheckBox = nullptr;
};
