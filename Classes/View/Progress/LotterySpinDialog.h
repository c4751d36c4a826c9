#pragma once
// The lottery wheel: 16 prize slots in a ring round a central prize panel. The server decides a
// spin; the highlight runs four times round the ring, speeding up and slowing down, stops on the
// prize named, and the next wheel's prizes are laid out. A spin costs chips, bought in a popup,
// unless no spin was played yet.

#include <array>
#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Net/AppMessage.h"
#include "Service/LogicTriggerEvent.h"

class GeneralTitleBar;
class LotterySpinPossibleRewardItem;
class TriggerArgs;

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class LotterySpinDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -49;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_lottery_dialog.json";
    static constexpr int kSlotCount = 16;
    static constexpr int kChipGoodsId = 999900;
    static constexpr int kSpinGoodsId = 999903;
    // Four full turns before the last run to the winning slot.
    static constexpr int kTurnSteps = 63;
    static constexpr float kIdleBlink = 0.4f;
    static constexpr float kWinBlink = 0.15f;
    static constexpr float kShowWinSeconds = 2.5f;
    static constexpr int kDimOpacity = 102;
    // What the chip label takes off while a paid spin runs.
    static constexpr int kShownSpinCost = 5000;

    enum WheelState { WheelIdle = 0, WheelSpinning = 1, WheelShowingWin = 2 };

    ENGINE_CREATE_FUNC(LotterySpinDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    bool isBackable() override { return m_backable; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
    void onEnter() override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    void startAction();
    void endAction();
    void showLight();
    void moveToOri();
    void updatePerSecond(float dt);
    void originalState(int counter);
    void roundToWinGood(int winPosition);
    void goodToGood(float dt);
    void mStop(float dt);
    void setToSetup();
    void touchTrue();
    void startLotterySpin();
    void initPossibleRewardSlots();

    // The delay before the next highlight step after s steps of a spin of total steps.
    static float stepInterval(int steps, int total);

    int getState() const { return m_state; }
    int getChips() const { return m_chips; }
    int getPrice() const { return m_price; }
    int getPlayCount() const { return m_playCount; }
    int getCurrentSlot() const { return m_current; }
    int getSteps() const { return m_steps; }
    int getTotalSteps() const { return m_totalSteps; }
    bool hasWonGoods() const { return m_hasWon; }
    const MemGood& getWonGoods() const { return m_won; }
    const MemShopInfo& getChipOffer() const { return m_chipOffer; }
    LotterySpinPossibleRewardItem* getSlot(int index) const;
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }
    engine::ui::Button* getSpinButton() const { return m_try; }
    engine::ui::Button* getChipAddButton() const { return m_chipAdd; }
    engine::ui::Text* getChipLabel() const { return m_chipCount; }
    engine::ui::Text* getCostLabel() const { return m_cost; }
    engine::ui::Widget* getBackPanel() const { return m_back; }
    engine::ui::Widget* getCentralPanel() const { return m_central; }
    engine::ui::Text* getCentralCount() const { return m_centralCount; }
    engine::ui::ImageView* getLight() const { return m_light; }

private:
    void fillRing(const std::vector<MemGood>& goods);
    void readTurntable(const std::shared_ptr<AppMessage>& message);
    void readSpin(const std::shared_ptr<AppMessage>& message);
    void refuseSpin();
    // The locks of a running spin: no back key, no second spin; the spin counted once.
    void lockForSpin();
    void showCentral(const MemGood& goods);
    void setAllLights(int opacity);
    static void showPanel(engine::ui::Widget* widget, bool shown);

    std::array<LotterySpinPossibleRewardItem*, kSlotCount> m_slots{};
    std::vector<MemGood> m_nextPrizes;
    MemGood m_focusedGoods;
    MemGood m_won;
    bool m_hasWon = false;
    int m_focused = 0;
    MemShopInfo m_chipOffer;
    int m_chips = 0;
    int m_price = 0;
    int m_playCount = 0;
    int m_state = WheelIdle;
    int m_ticks = 0;
    int m_current = 0;
    int m_steps = 0;
    int m_totalSteps = 0;
    bool m_backable = true;
    // The play count holds the spin asked for and not yet answered or refused.
    bool m_spinCounted = false;

    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Widget* m_back = nullptr;
    engine::ui::Widget* m_central = nullptr;
    engine::ui::Text* m_itemName = nullptr;
    engine::ui::ImageView* m_item = nullptr;
    engine::ui::Text* m_centralCount = nullptr;
    engine::ui::Text* m_chipCount = nullptr;
    engine::ui::Button* m_chipAdd = nullptr;
    engine::ui::Widget* m_chipBack = nullptr;
    engine::ui::Button* m_try = nullptr;
    engine::ui::Text* m_cost = nullptr;
    engine::ui::ImageView* m_light = nullptr;
    engine::SkeletonAnimation* m_casino = nullptr;
    engine::SkeletonAnimation* m_sweep = nullptr;
};
