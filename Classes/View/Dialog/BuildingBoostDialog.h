#pragma once
// The running-queue dialog of a building: progress, stop, union help or speed-up, and a further
// building queue. It works on its own copy of the queued building, kept current by the queue
// events.

#include <memory>
#include <string>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "Model/MemBuilding.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;
class BuildingFace;

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
} // namespace engine::ui

class BuildingBoostDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(BuildingBoostDialog)

    static constexpr int kDialogType = -156;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_common_upgrade_boost_dlg.json";
    static constexpr int kHelpMinSeconds = BuildingDialogUtil::kUnionHelpMinSeconds;
    static constexpr int kQueueGoodsId = BuildingDialogUtil::kBuildingQueueGoodsId;

    // Opens the dialog for the queued building (a copy is taken) with its name and state.
    static BuildingBoostDialog* open(const MemBuilding& building, const std::string& name, int state);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    int getDialogType() override { return kDialogType; }

    void prepareShow(const MemBuilding& building, const std::string& name, int state);
    bool checkHelpState();

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onHelpReply(bool isError, std::shared_ptr<AppMessage> message);

    const MemBuilding& getBuilding() const { return m_building; }
    int getState() const { return m_state; }

protected:
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onStopConfirm(engine::Ref* sender, WarningDialogEventType event);
    void showHelpState();

    MemBuilding m_building;
    int m_state = 0;
    bool m_stopped = false;
    BuildingFace* m_face = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
    engine::ui::Button* m_stopButton = nullptr;
    engine::ui::Button* m_boostButton = nullptr;
    engine::ui::Text* m_boostTitle = nullptr;
    engine::ui::Text* m_nameLabel = nullptr;
    engine::ui::Text* m_levelNowLabel = nullptr;
    engine::ui::Text* m_levelNextLabel = nullptr;
    engine::ui::Text* m_barTimeLabel = nullptr;
    engine::ui::Text* m_titleLabel = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Widget* m_addQueuePanel = nullptr;
    engine::ui::Button* m_addQueueButton = nullptr;
};
