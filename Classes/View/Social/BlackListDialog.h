/*
 * Declares the black list dialog and the row it repeats. The dialog owns the records and talks to
 * the server, while a row holds a copy of one record and passes a delete tap back to its dialog by
 * relation id.
 */
#pragma once
// The players on the black list (the relation list's type 1 entries), each with a button that
// takes them off it.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/SocialRecords.h"
#include "View/Social/SocialScreens.h"

class AppMessage;
class BlackListDialog;
class DynamicAnimateVListView;

namespace engine::ui {
class Button;
}

class BlackListItem : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_blacklist_item.json";

    ENGINE_CREATE_FUNC(BlackListItem)
    bool init() override;
    // Name, union ("NUL" without one).
    void prepareShow(const MemFriendInfo& info, BlackListDialog* owner);
    MemFriendInfo getMemInfo() const { return m_info; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    engine::ui::Widget* getDeleteButton() const { return m_delete; }

protected:
    // Gives a fresh row with neither record nor owner; onItemShow must bind it before its delete
    // button does anything.
    engine::ui::Widget* createCloneInstance() override { return BlackListItem::create(); }

private:
    MemFriendInfo m_info;
    // Not owned; null until prepareShow, and the row must not be tapped after the dialog is gone.
    BlackListDialog* m_owner = nullptr;
    engine::ui::Widget* m_delete = nullptr;
};

class BlackListDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -143;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_dlg_blacklist_dlg.json";

    ENGINE_CREATE_FUNC(BlackListDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    // The bundle is ignored, since the content comes from the server request.
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    void prepareShow();
    void getAllList();
    // Only sends the request; m_entries and the rows change in onResponse.
    void deleteItem(int relationId);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const std::vector<MemFriendInfo>& getEntries() const { return m_entries; }
    DynamicAnimateVListView* getListView() const { return m_list; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    // Entry i belongs to list row i, so an insertion or removal has to be made in both.
    std::vector<MemFriendInfo> m_entries;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Button* m_close = nullptr;
};
