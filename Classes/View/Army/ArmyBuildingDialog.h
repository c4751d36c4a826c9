#pragma once
// What the barrack and wall dialogs share: three tabs (information, drafting, the draft queue),
// the lists of the building reply that the tabs show, the replies of the draft, stop and
// dissolve requests their child dialogs send, the running countdown and the queue badge.
// Instantiated for the two dialogs in ArmyBuildingDialog.cpp.

#include <memory>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Army/ArmyBuildingOwner.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/GeneralTabGroups.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

// The barrack's tabs; the wall uses the same numbers.
enum BarrackTabIndex {
    BarrackTabInfo = 1,
    BarrackTabDraft = 2,
    BarrackTabQueue = 3,
};

template <int Type, bool IsWall>
class ArmyBuildingDialog : public FeatureDialogBase, public ArmyBuildingOwner {
    using Frame = FeatureDialogBase;

public:
    static constexpr int kDialogType = Type;
    static constexpr const char* kBadgeImage = "TarnholtUI/common_ui/common_badge_back.png";
    static constexpr float kBadgeX = 667.f;
    static constexpr float kBadgeY = 942.f;

    ArmyBuildingDialog() : ArmyBuildingOwner(IsWall) {}

    bool init() override;
    int getDialogType() override { return Type; }
    void onEnter() override;
    void update(float dt) override;
    void onOtherResponse(std::shared_ptr<AppMessage> message) override;
    void extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) override;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) override;
    // Opens on drafting, and every later building reply returns there.
    void switchToNext() override;

    void switchToPanel(int tab);
    // Opened by type after its preparation: the tab under DialogTypes::kArmyBuildingTabKey.
    void prepareShowWith(const BundleData& args) override;
    // The draft tab unless it is shown.
    void toBuildPanel();
    void refreshLists(const Json::Value& reply);
    // The armies (and the wall's area) only: queues, chief, countdown and badge stay.
    void refreshListsWithoutQueue(const Json::Value& reply);
    void setMessageRespons(const char* type, const char* action) override;
    FeatureDialogBase* getOwnerDialog() override { return this; }
    // Events 2, 86/87 and 101/102.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    General3TabGroup* getTabs() const { return m_tabs; }
    int getCurrentTabIndex() const { return m_tab; }
    bool isOpenAtDraft() const { return m_openAtDraft; }
    engine::ui::ImageView* getBadge() const { return m_badge; }
    engine::ui::Text* getBadgeLabel() const { return m_badgeLabel; }

protected:
    // Before a tab is shown (the barrack closes the army detail).
    virtual void beforePanelSwitch() {}
    // After the queue tab is shown.
    virtual void afterQueuePanelShown() {}
    void showBadge();
    // The draft or queue panel prepared again when it is the current one.
    void preparePanels();

    General3TabGroup* m_tabs = nullptr;
    int m_tab = BarrackTabInfo;
    bool m_openAtDraft = false;
    engine::ui::ImageView* m_badge = nullptr;
    engine::ui::Text* m_badgeLabel = nullptr;
};
