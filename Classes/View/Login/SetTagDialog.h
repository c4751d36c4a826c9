#pragma once
// The tag page: the five stored display switches. It shares its dialog type with the
// language page.

#include <vector>

#include "View/Login/AccountDialogTypes.h"
#include "Core/Dialog/SlideDialog.h"

class GeneralTitleBar;
class SetTagListItem;

namespace engine::ui {
class ListView;
} // namespace engine::ui

class SetTagDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(SetTagDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_tag_set.json";

    bool init() override;
    int getDialogType() override { return AccountDialogTypeSetTag; }
    bool isNeedMask() override { return false; }

    void prepareShow();
    // Every row's check box from its stored switch.
    void setCheckBoxesZone();
    void onButtons(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<SetTagListItem*>& getRows() const { return m_rows; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    void addRow(int zone);

    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::ListView* m_listView = nullptr;
    std::vector<SetTagListItem*> m_rows;
};
