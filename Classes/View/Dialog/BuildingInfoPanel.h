#pragma once
// The information tab of every building dialog: the building's face and description, what the
// next level needs and costs, and the upgrade, upgrade-now, destroy, cancel, speed-up and
// detail buttons. It redraws itself every frame from the store.

#include <memory>
#include <string>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "Model/MemBuilding.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/BuildingTabPanel.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "ui/Widget.h"

class AppMessage;
class BuildingFace;
class BuildingFunctionDialog;
class THNeedPanel;

namespace engine::ui {
class Button;
class ImageView;
class LoadingBar;
class ScrollView;
class Text;
} // namespace engine::ui

class BuildingInfoPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(BuildingInfoPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/city_construct_detail_dlg.json";
    static constexpr int kHiddenScrollChildTag = 100;
    static constexpr int kHelpMinSeconds = BuildingDialogUtil::kUnionHelpMinSeconds;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // ---- own virtual operations, in slot order ----
    void prepareShow(int buildingId) override;
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void refresh(const BuildingInfo& curr, const BuildingInfo& next);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onHelpReply(bool isError, std::shared_ptr<AppMessage> message);

    // Whether the speed-up button asks the union for help instead.
    bool checkHelpState();
    void dealHelpBtn();
    static int convertTimeToGold(long long seconds);
    // Moves the content below a tab bar.
    void moveTabOffset();

    int getBuildingId() const { return m_buildingId; }
    bool isHelpAsked() const { return m_helpAsked; }
    double getDestroyTime() const { return m_destroyTime; }
    BuildingFace* getFace() const { return m_face; }
    THNeedPanel* getNeedPanel() const { return m_needPanel; }

protected:
    // Game event 152: the union answered a help request.
    void onUnionHelpEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    // The frame this panel sits in, or null.
    BuildingFunctionDialog* getFunctionDialog() const;
    // The protection warning of the government at level 4, opened for upgrade (false) or
    // upgrade-now (true); false when it does not apply.
    bool openProtectionWarning(const MemBuilding& building, bool immediately);
    void sendUpgrade(bool immediately);
    void setUpgradeButtonsLit(bool lit);
    // Fills the requirement panel from next's needs and conditions, below the maximum level.
    void fillNeedPanel(const BuildingInfo& next, bool belowMax);

    int m_buildingId = 0;
    bool m_helpAsked = false;
    void giveHelpButtonBack();
    double m_destroyTime = 0;
    BuildingFace* m_face = nullptr;

    engine::ui::Widget* m_back = nullptr;
    engine::ui::Widget* m_faceHolder = nullptr;
    engine::ui::Text* m_introLabel = nullptr;
    engine::ui::Button* m_upgradeButton = nullptr;
    engine::ui::Text* m_upgradeTimeLabel = nullptr;
    engine::ui::Button* m_destroyButton = nullptr;
    engine::ui::Button* m_upgradeNowButton = nullptr;
    engine::ui::Text* m_upgradeNowGoldLabel = nullptr;
    engine::ui::Button* m_cancelButton = nullptr;
    engine::ui::Button* m_boostButton = nullptr;
    engine::ui::Text* m_boostLabel = nullptr;
    engine::ui::Button* m_detailButton = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Text* m_barTimeLabel = nullptr;
    engine::ui::ScrollView* m_descriptionScroll = nullptr;
    engine::ui::Text* m_descriptionLabel = nullptr;
    engine::ui::Widget* m_runningButtons = nullptr;
    engine::ui::Widget* m_buildButtons = nullptr;
    engine::ui::Widget* m_upgradeButtons = nullptr;
    engine::ui::Widget* m_conditionPanel = nullptr;
    engine::ui::ImageView* m_hammer = nullptr;
    engine::ui::Text* m_titleLabel = nullptr;
    THNeedPanel* m_needPanel = nullptr;
    // What the title was last filled for (state, level, name, below maximum).
    std::string m_shownTitle;

    // Non-owning: the warning manager closes them when this panel leaves.
    CommonWarningDialog* m_upgradeWarning = nullptr;
    CommonWarningDialog* m_upgradeNowWarning = nullptr;
    CommonWarningDialog* m_cancelWarning = nullptr;
};
