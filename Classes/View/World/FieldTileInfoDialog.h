#pragma once
// A field of the player or of a union member, on two pages that slide sideways: the overall page
// (troops, gathering, the owner's buttons) and one troop's detail.

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemTroop.h"
#include "Service/LogicTriggerEvent.h"
#include "View/World/TileInfoDialog.h"

class FieldOverallInfoPanel;
class FieldTroopDetailPanel;
class TriggerArgs;

class FieldTileInfoDialog : public TileInfoDialog {
public:
    ENGINE_CREATE_FUNC(FieldTileInfoDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/world_field_dlg.json";
    static constexpr float kDetailSlideSeconds = 0.5f;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    std::string getJsonFile() override { return kLayoutFile; }
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void viewTroop(bool gathering, const MemReportTroop& troop);
    void kickBackTroop(const MemReportTroop& troop);
    void scrollToOverallInfo(float duration);
    void scrollToDetailInfo(float duration);
    void scrollStart();
    void scrollEnd();
    void onWaringDialogEvent(engine::Ref* sender, WarningDialogEventType event);

    FieldOverallInfoPanel* getOverallPanel() const { return m_overall; }
    FieldTroopDetailPanel* getDetailPanel() const { return m_detail; }
    // Whether the detail page is the one in view (or on its way there).
    bool isShowingDetail() const { return m_showingDetail; }

private:
    void slideTo(float overallX, float detailX, float duration);
    bool isOwnField() const;
    void dropTroop(int troopId);

    FieldOverallInfoPanel* m_overall = nullptr;
    FieldTroopDetailPanel* m_detail = nullptr;
    bool m_showingDetail = false;
};
