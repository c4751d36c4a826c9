#pragma once
// The friend and black lists to pick a mail or private message target from. A pick raises game
// event 68 with the chosen record and closes the list; the write-mail and private message
// dialogs fill their target from it.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/SocialRecords.h"

class AppMessage;
class DynamicAnimateVListView;
class GeneralTitleBar;

class SelectMailTargetsDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -70;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg_select_mail_targets_dlg.json";

    ENGINE_CREATE_FUNC(SelectMailTargetsDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    // Asks for the relation list.
    void prepareShow();
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onMailTargetSelectEvent(MemFriendInfo* info);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const std::vector<MemFriendInfo>& getTargets() const { return m_targets; }
    DynamicAnimateVListView* getList() const { return m_list; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    std::vector<MemFriendInfo> m_targets;
    DynamicAnimateVListView* m_list = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
};
