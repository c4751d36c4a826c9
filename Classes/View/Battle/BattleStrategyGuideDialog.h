#pragma once
// The tutorial battle: commanded as a live battle, but its rounds come from a report the server
// prepares for the tutorial; each end-round press plays the next round at once, with no clock.

#include <memory>
#include <vector>

#include "View/Battle/BattleStrategyControlDialog.h"

class BattleStrategyGuideDialog : public BattleStrategyControlDialog {
public:
    static constexpr int kDialogType = BattleDialogTypeStrategyGuide;
    ENGINE_CREATE_FUNC(BattleStrategyGuideDialog)
    int getDialogType() override { return kDialogType; }
    bool init() override;
    void onShowDidEnd() override;

    // "cityId": prepareShowGuide.
    void prepareShowWith(const BundleData& args) override;
    void prepareShowGuide(int cityId);
    int getCityId() const { return m_cityId; }

    void onReplayRoundEnd(int round) override;
    void onControlButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    // Scrolling keeps the selection and the edit bar.
    void onSoldierItemsScroll(engine::Ref*, engine::ui::ScrollviewEventType) override {}
    void trueShowResultDialog() override;

    const BattleReplayInfo& getReplayInfo() const { return m_replay; }

private:
    // The opening rows of one side, one per soldier kind of the header.
    void addOpeningRows(bool attack);

    int m_cityId = 0;
    BattleReplayInfo m_replay;
    std::vector<MemBattleResultSoldier> m_attackResults;
    std::vector<MemBattleResultSoldier> m_resistResults;
    std::vector<MemBattleResultSoldier> m_defenceResults;
};
