#pragma once
// A player's public card: name, union and position, rank, prestige, cities, nobility, heroes and
// avatar, with mail, private message, friend, black list, union invitation and report buttons.
// Its type is shared with the union member card, so lookups check the class.

#include <memory>
#include <string>

#include "Core/Dialog/PopupDialog.h"
#include "Model/SocialRecords.h"
#include "View/Widget/PlayerCard.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class UserRankInfoDialog : public PopupDialog {
public:
    static constexpr int kDialogType = -139;
    static constexpr const char* kClassName = "UserRankInfoDialog";
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog_user_info_dlg.json";

    ENGINE_CREATE_FUNC(UserRankInfoDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    // "uid", or "name" when no uid is given.
    void prepareShowWith(const BundleData& args) override;

    // Ask ("User", "loadUserDetail") or ("User", "loadUserDetailByName").
    void prepareShow(int uid);
    void prepareShow(const std::string& name);
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int getUid() const { return m_uid; }
    const MemUserDetail& getDetail() const { return m_detail; }
    engine::ui::Text* getLabel(const std::string& name) const;
    engine::ui::Button* getButton(const std::string& name) const;
    engine::ui::ImageView* getNobilityIcon() const { return m_card.nobilityIcon; }
    engine::ui::ImageView* getAvatar() const { return m_card.avatar; }

private:
    void addRelation(int friendType);
    void showValues(bool shown);

    int m_uid = 0;
    MemUserDetail m_detail;
    engine::ui::Widget* m_root = nullptr;
    PlayerCard m_card;
    engine::ui::Button* m_invite = nullptr;
    engine::ui::Button* m_blackList = nullptr;
    engine::ui::Button* m_report = nullptr;
};
