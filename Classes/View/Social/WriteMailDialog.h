#pragma once
// Writing a mail to one player by name, or to the whole union. The target can be typed or
// picked from the friend and black lists (game event 68). The typed mail stays in the dialog,
// send disabled, until the server accepts it; a refusal or a time-out gives the button back.
// Opened by type it reads "unionMail" and "unionName", or "target", "subject" and "content".

#include <memory>
#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "Service/LogicTriggerEvent.h"

class AppMessage;
class EditText;
class GeneralTitleBar;
class TriggerArgs;

namespace engine::ui {
class Button;
}

class WriteMailDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -44;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg_write_mail_dlg.json";
    static constexpr int kTargetMost = 50;
    static constexpr int kSubjectMost = 50;
    static constexpr int kContentMost = 1000;

    ENGINE_CREATE_FUNC(WriteMailDialog)
    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override;

    void prepareShow(const std::string& target, const std::string& subject, const std::string& content);
    void prepareShow(bool isUnionMail, const std::string& unionName);
    // All three filled; else a fail toast for the first empty one (target, subject, content).
    bool checkValidMail(const std::string& target, const std::string& subject, const std::string& content);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    bool isUnionMail() const { return m_unionMail; }
    std::string getTarget() const;
    EditText* getTargetInput() const { return m_target; }
    EditText* getSubjectInput() const { return m_subject; }
    EditText* getContentInput() const { return m_content; }
    engine::ui::Button* getSendButton() const { return m_send; }
    engine::ui::Button* getFavoritesButton() const { return m_favorites; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    void sendMail();

    bool m_unionMail = false;
    GeneralTitleBar* m_titleBar = nullptr;
    EditText* m_target = nullptr;
    EditText* m_subject = nullptr;
    EditText* m_content = nullptr;
    engine::ui::Button* m_send = nullptr;
    engine::ui::Button* m_favorites = nullptr;
};
