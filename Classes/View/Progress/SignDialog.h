/*
 * Declares a slide-in dialog whose state is a sign count, a signed-today flag and the claim marks
 * of the stages. Opening goes through prepareShowWith, which drops its bundle, to prepareShow, and
 * server answers enter through onResponse. Claim marks are kept in two tables, one indexed by
 * stage and one by sign count, so a change to how claims are recorded has to consider both. The
 * widgets are plain pointers that start null, and the inline getters hand them out without a
 * check.
 */
#pragma once
// The daily sign-in: a 25-day calendar with a circle on each signed day and today's marker, and
// five stage boxes whose goods are claimed once enough days are signed. When the last box of a
// full cycle is claimed the calendar starts again from the server's new cycle.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/EventRecords.h"
#include "Net/AppMessage.h"

namespace engine {
// Forward declarations are enough because the header only holds and returns pointers; code that
// calls a method on a returned widget has to include that widget's own header.
class SkeletonAnimation;
}
namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class Text;
} // namespace engine::ui

class SignDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -174;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_sign_dialog.json";
    // In rows of 7 columns the 25 days take four rows: three full ones make 21, and the last holds
    // 4.
    static constexpr int kCycleDays = 25;
    static constexpr int kStages = 5;
    // Sign counts the stage tables hold: 0 to 39.
    static constexpr int kCountSlots = 40;
    static constexpr const char* kCircleImage = "TarnholtUI/sign_ui/sign_ui_sign_greencicle.png";
    static constexpr const char* kBoxAlready = "TarnholtUI/sign_ui/sign_ui_stage_box_already.png";
    static constexpr const char* kBoxReward = "TarnholtUI/sign_ui/sign_ui_detail_gift_box_reward.png";
    static constexpr const char* kBoxUnreached = "TarnholtUI/sign_ui/sign_ui_stage_box_un.png";

    ENGINE_CREATE_FUNC(SignDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // The calendar place of day d: 7 columns, rows from the top.
    static engine::Point dayPosition(int day);
    void circleDate(int day);
    void setToday(int day);
    void freshPanel(int stage);
    void lightStage(int stage);
    void fullStage(int count);
    void moveToPosition(int stage);
    void showGift();
    void showLight();
    void moveToOri();
    void update(float dt) override;

    int getSignCount() const { return m_signCount; }
    bool isSignedToday() const { return m_signedToday; }
    int getSelectedStage() const { return m_selected; }
    // Stage s's sign count (0 outside 0..6).
    int getThreshold(int stage) const;
    bool isStageClaimed(int stage) const;
    // Takes a sign count, not a stage number as isStageClaimed does; both are plain ints, so the
    // compiler will not catch a mix-up.
    bool isCountClaimed(int count) const;
    const std::vector<std::pair<std::string, int>>& getShownRewards() const { return m_shown; }
    engine::ui::Widget* getCalendar() const { return m_calendar; }
    engine::ui::ImageView* getTodayMarker() const { return m_today; }
    engine::ui::Button* getSignButton() const { return m_sign; }
    engine::ui::Button* getClaimButton() const { return m_claim; }
    engine::ui::Button* getStageBox(int stage) const;
    engine::ui::ImageView* getBar() const { return m_bar; }
    engine::ui::ScrollView* getRewardBox() const { return m_rewardBox; }
    engine::ui::Text* getTotalLabel() const { return m_total; }
    engine::ui::ImageView* getClaimLight() const { return m_light; }

private:
    void readSignInfo(const std::shared_ptr<AppMessage>& message);
    void readSigned();
    void readStageReward(const std::shared_ptr<AppMessage>& message);
    void refreshClaimButton(int stage);
    void startSignGlow();
    void stopSignGlow();
    void setClaimed(int count);
    static int clampStage(int stage);

    int m_signCount = 0;
    bool m_signedToday = false;
    // Seven slots, indexes 0 to 6, two more than the five boxes, so a loop bound by kStages does
    // not cover them all. The braces zero every slot.
    std::array<int, 7> m_thresholds{};
    std::array<bool, 7> m_stageClaimed{};
    // Indexed by sign count: 39 is the last valid index and 40 is already past the end, which
    // std::array's operator[] does not check.
    std::array<bool, kCountSlots> m_claimedByCount{};
    int m_selected = 1;
    std::vector<MemSignGood> m_goods;
    std::vector<std::pair<std::string, int>> m_shown;
    // The per-frame glow of a new cycle's sign button.
    bool m_frameGlow = false;
    float m_brightness = 1.f;
    float m_brightnessStep = 1.f;

    engine::ui::Widget* m_bottom = nullptr;
    engine::ui::ScrollView* m_rewardBox = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_sign = nullptr;
    engine::ui::Button* m_claim = nullptr;
    // The per-box arrays have indexes 0 to 4, fewer than the stage tables above, so an index that
    // is valid there can be out of range here.
    std::array<engine::ui::Button*, kStages> m_boxes{};
    std::array<engine::ui::ImageView*, kStages> m_stageLights{};
    std::array<engine::ui::Text*, kStages> m_dayLabels{};
    engine::ui::Widget* m_calendar = nullptr;
    engine::ui::ImageView* m_today = nullptr;
    engine::ui::Text* m_total = nullptr;
    engine::ui::ImageView* m_bar = nullptr;
    engine::ui::Widget* m_arrow = nullptr;
    engine::ui::Widget* m_totalBack = nullptr;
    engine::ui::Widget* m_daysBack = nullptr;
    engine::ui::ImageView* m_light = nullptr;
    engine::ui::Text* m_titleFirst = nullptr;
    engine::ui::Text* m_titleSecond = nullptr;
    engine::SkeletonAnimation* m_burst = nullptr;
    engine::SkeletonAnimation* m_shine = nullptr;
};
