/*
 * Declares a dialog driven by two values, the server's step and a local count of seconds, from
 * which the button, the labels and the tiles follow. The reward is kept in three stages: the
 * current gift, the lists on display, and the lists saved for a waiting claim.
 */
#pragma once
// The gifts for time spent online: the next gift's goods and resources, the count-down to the
// moment it can be taken, and its claim; after the last gift the claim stays off.

#include <list>
#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/EventRecords.h"
#include "Net/AppMessage.h"
#include "Service/LogicTriggerEvent.h"

namespace engine {
class SkeletonAnimation;
}
class TriggerArgs;

namespace Protocol::Event {
class GetOnlineRewardInfoResponse;
}
namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class Text;
} // namespace engine::ui

class OnlineRewardDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -173;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_online_reward_dlg.json";
    // The one step value that is no index into m_gifts.
    static constexpr int kAllTaken = -1;

    ENGINE_CREATE_FUNC(OnlineRewardDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    // The bundle is not read: the dialog gets its content from the server.
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onEnter() override;
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    void refreshItem();
    void updatePerSecond(float dt);
    void startAction();
    void endAction();
    void showLight();
    void moveToOri();
    void showGift();

    long long getRemaining() const { return m_remaining; }
    int getStep() const { return m_step; }
    const std::vector<MemOnlineReward>& getGifts() const { return m_gifts; }
    int getShownItemCount() const { return m_shownCount; }
    engine::ui::ScrollView* getItemBox() const { return m_box; }
    engine::ui::Button* getClaimButton() const { return m_claim; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Text* getOverLabel() const { return m_over; }
    engine::ui::Widget* getGiftOn() const { return m_giftOn; }
    engine::ui::Widget* getGiftOff() const { return m_giftOff; }
    engine::ui::ImageView* getLight() const { return m_light; }

private:
    void readInfo(const Protocol::Event::GetOnlineRewardInfoResponse& reply);
    void readClaim(int step);
    void showTime();
    void showAllTaken();
    void reopenClaim();

    // Whole seconds to the next claim, held at 0 or above; set by readInfo and lowered by the
    // tick.
    long long m_remaining = 0;
    // An index into m_gifts from 0, or kAllTaken. It starts as kAllTaken, which keeps the tick
    // idle until a reply is read.
    int m_step = kAllTaken;
    std::vector<MemOnlineReward> m_gifts;
    // A copy of m_gifts[m_step], or an empty reward when all are taken.
    MemOnlineReward m_current;
    // The full lists of the current gift, even when fewer tiles are drawn.
    std::list<MemGood> m_shownGoods;
    std::list<MemResourceGood> m_shownResources;
    // Tiles now in m_box, tagged from 1 to this number; refreshItem needs it to remove them.
    int m_shownCount = 0;
    // True from the press of the claim until its answer or time-out.
    bool m_claimPending = false;
    // What the claim pending asked for, announced when the server grants it.
    std::list<MemGood> m_claimedGoods;
    std::list<MemResourceGood> m_claimedResources;

    // Looked up in the layout by init, which fails if one of them is missing.
    engine::ui::Button* m_close = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_over = nullptr;
    engine::ui::Widget* m_timeTitle = nullptr;
    engine::ui::Button* m_claim = nullptr;
    engine::ui::Widget* m_giftOn = nullptr;
    engine::ui::Widget* m_giftOff = nullptr;
    engine::ui::ImageView* m_light = nullptr;
    engine::ui::ScrollView* m_box = nullptr;
    // Created by init on the claim button and not part of its check for missing widgets.
    engine::SkeletonAnimation* m_shine = nullptr;
};
