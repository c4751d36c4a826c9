/*
 * Holds the last information reply next to the widgets that show it, so that refresh can redraw
 * without a new request. The reply fields are written by readInfo, apart from the buffer, which
 * countdown clears when its time is over. The getters give out the dialog's own widgets and lists;
 * they are null or empty until init and the first reply have filled them.
 */
#pragma once
// The player's nobility: the own rank and the one a honor medal raises it to for a while, the
// rewards to claim now, what the next rank needs and gives, and the ladder of the twelve ranks.
// Every claim, rise, medal use or medal end reads the whole information again.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemTrick.h"
#include "Model/MemUser.h"
#include "Net/AppMessage.h"
#include "Service/LogicTriggerEvent.h"

class CommonDialogBack;
class FaceBase;
class GeneralTitleBar;
class NobilityRewardItem;
class TriggerArgs;

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine::ui

class NobilityDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -147;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_nobility_dlg.json";
    // Number of ladder rows; refresh fills rows 0 to 11 and removes what lies beyond.
    static constexpr int kRanks = 12;
    static constexpr float kBackHeight = 1239.f;
    // Shorter than a second, so that the shown time doesn't skip seconds at a normal frame rate.
    static constexpr float kCountdownSeconds = 0.8f;

    ENGINE_CREATE_FUNC(NobilityDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    // The information is asked for when the slide-in ends.
    void prepareShow() {}
    void onShowDidEnd() override;
    void onEnter() override;
    void getNobilityInfo();
    void getNobilityReward();
    void levelUp();
    // Needs a successful init and the data of a reply.
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void startAction();
    void endAction();

    const MemNobilityInfo& getOwnRank() const { return m_nobility; }
    const MemNobilityInfo& getRealRank() const { return m_real; }
    bool hasBuffer() const { return m_hasBuffer; }
    bool isCountdownRunning() const { return m_countdown; }
    // The path runs from the layout's root, with names joined by slashes.
    engine::ui::Widget* getWidget(const std::string& path) const;
    engine::ui::ListView* getLadder() const { return m_ladder; }
    engine::ui::ListView* getNeedList() const { return m_needList; }
    const std::vector<NobilityRewardItem*>& getCurrentRewards() const { return m_currentRewards; }
    const std::vector<NobilityRewardItem*>& getNextRewards() const { return m_nextRewards; }
    FaceBase* getCurrentFace() const { return m_currentFace; }
    FaceBase* getNextFace() const { return m_nextFace; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }
    engine::ui::ImageView* getLight() const { return m_light; }

private:
    void readInfo(const std::shared_ptr<AppMessage>& message);
    void readReward();
    void countdown(float dt);
    void stopCountdown();
    void jumpLadder(float dt);
    void showRewards(engine::ui::Widget* panel, std::vector<NobilityRewardItem*>& items,
                     const std::vector<MemNobilityRewardInfo>& rewards, bool placeAlways);
    static void placeAfter(engine::ui::Widget* label, engine::ui::Widget* title);

    // The rank that the ladder marks as current and that decides whether the next panel is
    // enabled.
    MemNobilityInfo m_nobility;
    // Shown beside the own rank only when its id is higher; its city count is shown in either
    // case.
    MemNobilityInfo m_real;
    MemNobilityInfo m_next;
    // Shown in the current panel and, after a claim, listed in the toast.
    std::vector<MemNobilityRewardInfo> m_rewards;
    std::vector<MemNobilityRewardInfo> m_nextRewardList;
    // Already cut to the number of rows that may be shown.
    std::vector<MemNobilityRequireInfo> m_requires;
    bool m_couldGetReward = false;
    // Counts only while m_hasBuffer is true; the end time is in seconds, on the same clock as the
    // game controller's current time.
    MemBuffer m_buffer;
    bool m_hasBuffer = false;
    // Set by the reply to a rise, cleared by the refresh that lights the new rank.
    bool m_justRisen = false;
    // Mirrors whether countdown is scheduled.
    bool m_countdown = false;
    // Plain pointers to children of the two reward panels; showRewards adds and drops them
    // together with the child.
    std::vector<NobilityRewardItem*> m_currentRewards;
    std::vector<NobilityRewardItem*> m_nextRewards;

    engine::ui::Widget* m_root = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Widget* m_help = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_timeLeft = nullptr;
    engine::ui::Text* m_rank = nullptr;
    engine::ui::Text* m_prestige = nullptr;
    engine::ui::Text* m_tmpNobility = nullptr;
    engine::ui::Widget* m_add = nullptr;
    engine::ui::Button* m_reward = nullptr;
    engine::ui::Text* m_manageCity = nullptr;
    engine::ui::Widget* m_currentPanel = nullptr;
    engine::ui::ImageView* m_light = nullptr;
    engine::ui::Button* m_upgrade = nullptr;
    engine::ui::Text* m_cityTitle = nullptr;
    engine::ui::Text* m_nextTitle = nullptr;
    engine::ui::ListView* m_needList = nullptr;
    engine::ui::Widget* m_nextPanel = nullptr;
    engine::ui::ListView* m_ladder = nullptr;
    engine::ui::Widget* m_listTitle = nullptr;
    FaceBase* m_currentFace = nullptr;
    FaceBase* m_nextFace = nullptr;
    engine::SkeletonAnimation* m_sweep = nullptr;
};
