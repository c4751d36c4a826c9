#pragma once
// The card of one union member: the member's public details, mail, private message and friend
// buttons, three position changes and dismissal, offered by the member's position and the
// player's own. The server has the last word on every change.

#include <memory>
#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "Model/SocialRecords.h"
#include "View/Union/UnionScreens.h"
#include "View/Widget/PlayerCard.h"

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
    engine::ui::Button* getMailButton() const { return m_card.mail; }
    engine::ui::Button* getWhisperButton() const { return m_card.whisper; }
    engine::ui::Button* getFriendButton() const { return m_card.friendButton; }
    engine::ui::Button* getCloseButton() const { return m_card.close; }
    engine::ui::Text* getUnionLabel() const { return m_card.unionName; }
    engine::ui::Text* getUserLabel() const { return m_card.user; }
    engine::ui::Text* getPositionLabel() const { return m_card.position; }
    engine::ui::ImageView* getNobilityIcon() const { return m_card.nobilityIcon; }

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

    PlayerCard m_card;
    engine::ui::Button* m_change[kChangeCount] = {};
    engine::ui::Button* m_fire = nullptr;
};
