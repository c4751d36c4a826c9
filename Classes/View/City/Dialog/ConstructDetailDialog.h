#pragma once
// The detail of one kind before it is built: its costs, time and conditions, with build and
// build-now buttons. The wall slot opens it directly and asks for the wall's entry itself.

#include <memory>

#include "Model/MemBuilding.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;
class ConstructDetailPanel;

class ConstructDetailDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(ConstructDetailDialog)

    static constexpr int kDialogType = -45;
    static constexpr float kDialogHeight = 1060.f;
    static constexpr float kDialogY = 220.f;
    static constexpr int kWallKind = 20;
    static constexpr int kWallGround = 2;

    bool init() override;
    void onShowDidEnd() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }

    // Keeps its own copy of info: the list row that owned it goes when the list hides.
    void prepareShow(const BuildingInfo& info);
    // The wall: asks "allValid" for the ground kind and fills the panel from the single entry.
    void prepareShowWall(int inner);

    // ---- own virtual operation ----
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    bool isWall() const { return m_isWall; }
    bool hasInfo() const { return m_hasInfo; }
    const BuildingInfo& getBuildingInfo() const { return m_info; }
    ConstructDetailPanel* getPanel() const { return m_panel; }

private:
    BuildingInfo m_info;
    bool m_hasInfo = false;
    bool m_isWall = false;
    int m_inner = 0;
    ConstructDetailPanel* m_panel = nullptr;
};
