#pragma once
// The card of one union member: the member's public details, mail, private message and friend
// buttons, three position changes and dismissal, offered by the member's position and the
// player's own. The server has the last word on every change.

#include <memory>
#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "Model/SocialRecords.h"
#include "View/Union/UnionScreens.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class UnionMemberInfoDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -139;
    static constexpr const char* kClassName = "UnionMemberInfoDialog";
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_user_info_dlg.json";
    static constexpr int kChangeCount = 3;
    static constexpr int kNobilityCount = 12;

    ENGINE_CREATE_FUNC(UnionMemberInfoDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override;

    // Asks ("User", "loadUserDetail") for the member.
    void prepareShow(int uid);
    void dealChangePositionOption(const std::string& name, int position);
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int getUid() const { return m_uid; }
    const MemUserDetail& getDetail() const { return m_detail; }
    int getChangeTarget(int index) const { return index >= 0 && index < kChangeCount ? m_targets[index] : -1; }
    engine::ui::Button* getChangeButton(int index) const {
        return index >= 0 && index < kChangeCount ? m_change[index] : nullptr;
    }
    engine::ui::Button* getFireButton() const { return m_fire; }
    engine::ui::Button* getMailButton() const { return m_mail; }
    engine::ui::Button* getWhisperButton() const { return m_whisper; }
    engine::ui::Button* getFriendButton() const { return m_friend; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getUnionLabel() const { return m_union; }
    engine::ui::Text* getUserLabel() const { return m_user; }
    engine::ui::Text* getPositionLabel() const { return m_position; }
    engine::ui::ImageView* getNobilityIcon() const { return m_nobilityIcon; }

private:
    // The leader's and the player's own card: no changes, the other three stacked.
    void stackContactButtons();
    void fire();

    int m_uid = 0;
    // The member as the row or the last detail names it.
    std::string m_memberName;
    int m_memberPosition = 0;
    MemUserDetail m_detail;
    int m_targets[kChangeCount] = {};

    engine::ui::ImageView* m_avatar = nullptr;
    engine::ui::ImageView* m_nobilityIcon = nullptr;
    engine::ui::Text* m_user = nullptr;
    engine::ui::Text* m_union = nullptr;
    engine::ui::Text* m_position = nullptr;
    engine::ui::Text* m_rank = nullptr;
    engine::ui::Text* m_prestige = nullptr;
    engine::ui::Text* m_city = nullptr;
    engine::ui::Text* m_nobility = nullptr;
    engine::ui::Text* m_hero = nullptr;
    engine::ui::Text* m_prestigeTitle = nullptr;
    engine::ui::Text* m_cityTitle = nullptr;
    engine::ui::Text* m_nobilityTitle = nullptr;
    engine::ui::Text* m_heroTitle = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_mail = nullptr;
    engine::ui::Button* m_whisper = nullptr;
    engine::ui::Button* m_friend = nullptr;
    engine::ui::Button* m_change[kChangeCount] = {};
    engine::ui::Button* m_fire = nullptr;
};
