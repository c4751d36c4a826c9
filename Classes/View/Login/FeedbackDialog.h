#pragma once
// The feedback page: pick a subject (the first by default) and write to the game's support.

#include <string>
#include <vector>

#include "View/Login/AccountDialogTypes.h"
#include "View/Login/FeedbackZoneType.h"
#include "Core/Dialog/SlideDialog.h"

class FeedbackSelectItem;
class GeneralTitleBar;

namespace engine::ui {
class Button;
class ListView;
} // namespace engine::ui

class FeedbackDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(FeedbackDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_feedback_dialog.json";

    bool init() override;
    int getDialogType() override { return AccountDialogTypeFeedback; }
    bool isNeedMask() override { return false; }

    void prepareShow();
    void setFeedbackZoneSelected(FeedbackZoneType zone);
    void onFeedbackSelect(FeedbackSelectItem* row);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::string& getSubject() const { return m_subject; }
    const std::vector<FeedbackSelectItem*>& getRows() const { return m_rows; }
    engine::ui::Button* getConfirmButton() const { return m_confirmButton; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Button* m_confirmButton = nullptr;
    engine::ui::ListView* m_listView = nullptr;
    std::vector<FeedbackSelectItem*> m_rows;
    std::string m_subject;
};
