#pragma once
// The rows of the nobility dialog: a reward (icon and count), a requirement of the next rank
// (met or not), and one rank of the ladder (locked above the player's rank), with the rank icon
// they share.

#include <string>

#include "Model/MemUser.h"
#include "View/Progress/EventScreens.h"

class FaceBase;

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

namespace NobilityScreens {
constexpr int kTopRank = 11;
// The rank's icon; ranks outside 0..11 show icon 0.
std::string rankIcon(int rank);
// The reward type's icon and name; unknown types have neither.
std::string rewardIcon(int type);
std::string rewardName(int type);
} // namespace NobilityScreens

class NobilityRewardItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_nobility_dlg_reward_item.json";
    static constexpr float kIconWidth = 37.f;

    ENGINE_CREATE_FUNC(NobilityRewardItem)
    bool init() override;
    void prepareShow(int type, int count);
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Text* getCount() const { return m_count; }

private:
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_count = nullptr;
};

class NobilityNeedItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_nobility_dlg_need_item.json";

    ENGINE_CREATE_FUNC(NobilityNeedItem)
    bool init() override;
    void prepareShow(const MemNobilityRequireInfo& requirement, int index);
    engine::ui::ImageView* getValidIcon() const { return m_valid; }
    engine::ui::Text* getOwnLabel() const { return m_own; }

private:
    engine::ui::ImageView* m_valid = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_need = nullptr;
    engine::ui::Text* m_own = nullptr;
};

class NobilityLevelItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_nobility_dlg_nobility_item.json";

    ENGINE_CREATE_FUNC(NobilityLevelItem)
    bool init() override;
    void prepareShow(int rank, int currentRank);
    // The burst over a rank just reached.
    void lightNobility();

    int getRank() const { return m_rank; }
    bool isLocked() const { return m_locked; }
    FaceBase* getFace() const { return m_face; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::ImageView* getIconBack() const { return m_iconBack; }
    engine::SkeletonAnimation* getBurst() const { return m_burst; }

private:
    engine::ui::ImageView* m_nameBack = nullptr;
    engine::ui::ImageView* m_upgrade = nullptr;
    engine::ui::ImageView* m_iconBack = nullptr;
    engine::ui::Text* m_name = nullptr;
    FaceBase* m_face = nullptr;
    engine::SkeletonAnimation* m_burst = nullptr;
    int m_rank = 0;
    bool m_locked = false;
};
