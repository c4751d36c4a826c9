#pragma once
// The notification page: six three-way push switches read from the game server on opening and
// written back on leaving. Only a page whose read succeeded writes back, so a failed read never
// resets the player's switches to the defaults.

#include <memory>
#include <string>
#include <vector>

#include "View/Login/AccountDialogTypes.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;
class GeneralTitleBar;
class PersonalizeListItem;

namespace engine::ui {
class ListView;
} // namespace engine::ui

class PersonalizeDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(PersonalizeDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_personalize_dialog.json";

    bool init() override;
    void onExit() override;
    int getDialogType() override { return AccountDialogTypePersonalize; }
    bool isNeedMask() override { return false; }

    // The six rows, then the read of the stored switches.
    void prepareShow();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // The rows' states joined with ",".
    std::string packSettingToString() const;
    // The text's values when it holds at least six, each 0 to 2 kept and others left as they
    // were in values; false (values unchanged) for a shorter text.
    static bool unpackStringToSetting(const std::string& text, std::vector<int>& values);

    bool isSettingRead() const { return m_settingRead; }
    const std::vector<PersonalizeListItem*>& getRows() const { return m_rows; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::ListView* m_listView = nullptr;
    std::vector<PersonalizeListItem*> m_rows;
    bool m_settingRead = false;
};
