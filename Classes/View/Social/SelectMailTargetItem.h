#pragma once
// One row of the mail-target list: a friend or a black-listed player with avatar, name and
// union. A touch on the row or any event of its check box hands the row's own copy of the
// record to its select listener.

#include <functional>
#include <string>

#include "Model/SocialRecords.h"
#include "ui/Layout.h"

class UserFace;

namespace engine::ui {
class CheckBox;
enum class CheckBoxEventType;
class Text;
} // namespace engine::ui

class SelectMailTargetItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg_select_mail_targets_dlg_friend_item.json";

    ENGINE_CREATE_FUNC(SelectMailTargetItem)
    bool init() override;

    void prepareShow(const MemFriendInfo* info);
    template <class T>
    void addSelectMailTargetEventListener(T* target, void (T::*member)(MemFriendInfo*)) {
        m_listener = [target, member](MemFriendInfo* info) { (target->*member)(info); };
    }
    void fireSelectEvent();

    void onTouch(engine::Ref* sender, engine::ui::TouchEventType event);
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType event);

    const MemFriendInfo& getInfo() const { return m_info; }
    engine::ui::CheckBox* getCheckBox() const { return m_check; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getUnionLabel() const { return m_union; }
    UserFace* getFace() const { return m_face; }

protected:
    engine::ui::Widget* createCloneInstance() override { return SelectMailTargetItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    MemFriendInfo m_info;
    std::function<void(MemFriendInfo*)> m_listener;
    engine::ui::CheckBox* m_check = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_union = nullptr;
    UserFace* m_face = nullptr;
};
