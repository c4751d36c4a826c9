#pragma once
// A complaint about another player, with a free-text reason, sent to the operators. The report
// button takes no touch from the first send until the reply: success closes the dialog, an
// error reply or a time-out gives the button back. Opened by type it reads the reported uid,
// name and a prefilled reason (DialogTypes::kReportUser keys).

#include <memory>
#include <string>

#include "Core/Dialog/PopupDialog.h"
#include "Service/LogicTriggerEvent.h"

class AppMessage;
class EditText;
class TriggerArgs;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ReportUserDialog : public PopupDialog {
public:
    static constexpr int kDialogType = -226;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog_report_user_dlg.json";
    static constexpr int kReasonMost = 500;

    ENGINE_CREATE_FUNC(ReportUserDialog)
    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override;

    void prepareShow(int uid, const std::string& name, const std::string& reason);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getUid() const { return m_uid; }
    const std::string& getName() const { return m_name; }
    EditText* getReasonInput() const { return m_reason; }
    engine::ui::Text* getNameLabel() const { return m_nameLabel; }
    engine::ui::Button* getReportButton() const { return m_report; }
    engine::ui::Button* getCancelButton() const { return m_cancel; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    int m_uid = 0;
    std::string m_name;
    EditText* m_reason = nullptr;
    engine::ui::Text* m_nameLabel = nullptr;
    engine::ui::Button* m_report = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    engine::ui::Button* m_close = nullptr;
};
