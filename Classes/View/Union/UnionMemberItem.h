#pragma once
// One member in the member tab: position badge and back, name, avatar, prestige, cities and when
// the member was last seen; a tap opens the member's card.

#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

class UserFace;

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class UnionMemberItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_member_pnl_leader_item.json";
    static constexpr float kRankedHeight = 210.f;
    static constexpr float kMemberHeight = 192.f;

    static UnionMemberItem* createWithPosition(int position);
    bool initWithPosition(int position);

    // The record stays its owner's; the row keeps only the pointer.
    void prepareShow(const MemUnionMemberInfo* member);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemUnionMemberInfo* getMember() const { return m_member; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getOnlineLabel() const { return m_online; }
    engine::ui::Text* getPositionLabel() const { return m_pos; }
    engine::ui::ImageView* getLeaderIcon() const { return m_leaderIcon; }
    engine::ui::ImageView* getPositionTop() const { return m_positionTop; }
    UserFace* getFace() const { return m_face; }

private:
    void showPosition(int position);

    const MemUnionMemberInfo* m_member = nullptr;
    UserFace* m_face = nullptr;
    engine::ui::ImageView* m_leaderIcon = nullptr;
    engine::ui::ImageView* m_positionTop = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_city = nullptr;
    engine::ui::Text* m_prestige = nullptr;
    engine::ui::Text* m_online = nullptr;
    engine::ui::Text* m_pos = nullptr;
};
