#pragma once
// The newcomer targets: the current group's goals with their progress, one row opened at a
// time, and the group's reward box, which claims once every goal is done and shows the reward
// as a preview before.

#include <list>
#include <memory>
#include <vector>

#include "Base/BundleData.h"
#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Model/TaskRecords.h"
#include "Net/AppMessage.h"
#include "Service/LogicTriggerEvent.h"

class DynamicAnimateVListView;
class TriggerArgs;

namespace engine::ui {
class Text;
}

class TargetDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -221;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_target_dialog.json";

    ENGINE_CREATE_FUNC(TargetDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();

    void refresh();
    void refreshPanel(int order, bool expanded);
    void toastResourcesGoods(std::list<MemResourceGood>& resources, std::list<MemGood>& goods);
    void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTimeOut(LogicTriggerEvent event, int count, const TriggerArgs& args);

    // What the goods-received popup is opened with for the held reward.
    BundleData goodsPopupArgs() const;

    bool isAllDone() const { return m_allDone; }
    bool isClaiming() const { return m_claiming; }
    const std::list<MemTargetGoal>& getGoals() const { return m_goals; }
    const std::vector<MemTargetGoal>& getShownGoals() const { return m_shownGoals; }
    const std::list<MemGood>& getRewardGoods() const { return m_rewardGoods; }
    const std::list<MemResourceGood>& getRewardResources() const { return m_rewardResources; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Widget* getBox() const { return m_box; }
    engine::ui::Text* getBoxCaption() const { return m_caption; }
    engine::ui::Widget* getCloseButton() const { return m_close; }

private:
    void claim();
    void setClaiming(bool claiming);

    engine::ui::Widget* m_close = nullptr;
    engine::ui::Widget* m_box = nullptr;
    engine::ui::Text* m_caption = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
    std::list<MemTargetGoal> m_goals;
    std::list<MemGood> m_rewardGoods;
    std::list<MemResourceGood> m_rewardResources;
    // What a pending claim will bring, announced once the server grants it.
    std::list<MemGood> m_claimedGoods;
    std::list<MemResourceGood> m_claimedResources;
    std::vector<MemTargetGoal> m_shownGoals;
    bool m_allDone = false;
    bool m_claiming = false;
};
