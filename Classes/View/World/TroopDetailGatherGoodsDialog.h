#pragma once
// The estimate, once a second, of what ending a troop's gathering now would bring: an amount of
// the field's resource and of hero experience. The server computes the real yield.

#include <cstdint>

#include "Core/Dialog/PopupDialog.h"
#include "Model/GoodsRecords.h"

class DynamicAnimateVListView;

namespace engine::ui {
class Button;
}

// The inputs and results of one estimate, in the precision the server's formula uses.
struct GatherYield {
    int tileType = 0;
    int level = 0;         // L
    int stored = 0;        // F0
    int64_t start = 0;     // s0
    int64_t settled = 0;   // s1
    int fooduse = 0;       // U

    int resourceType = 0;
    float r = 0.f;
    float f = 0.f;
    double rate = 0.0;
    int count = 0;
    int64_t gatherSeconds = 0; // T
    float a = 0.f;
    double e = 1.0;
    double expRate = 0.0;
    int experience = 0;

    // Fills the results for the time now (whole seconds).
    void compute(int64_t now);
};

class TroopDetailGatherGoodsDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(TroopDetailGatherGoodsDialog)
    static constexpr int kDialogType = -84;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_detail_gather_goods_dlg.json";
    static constexpr int kMinGatherSeconds = 3600;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow(int tileType, int gatherLevel, int storedAmount, long long gatherStartTime,
                     long long gatherSecondTime, int fooduse);
    void updateResourceCount();
    void updateResPerSecond(float dt);
    void onItemShow(DynamicAnimateVListView* sender, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const GatherYield& getYield() const { return m_yield; }
    const MemResourceGood& getResource() const { return m_resource; }
    int getExperience() const { return m_yield.experience; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Widget* getEmptyText() const { return m_empty; }
    engine::ui::Widget* getNotFullText() const { return m_notFull; }

private:
    GatherYield m_yield;
    MemResourceGood m_resource;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Widget* m_empty = nullptr;
    engine::ui::Widget* m_notFull = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
};
