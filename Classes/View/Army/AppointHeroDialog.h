#pragma once
// Choosing the city chief: the current chief with the bonuses it gives, and the city's free
// heroes and its chief as candidates (captives and heroes away are never listed).

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemHero.h"
#include "Service/LogicTriggerEvent.h"

class AppMessage;
class ChiefBuffPanel;
class DynamicAnimateVListView;
class GeneralTitleBar;
class TriggerArgs;

namespace engine::ui {
class Text;
}

class AppointHeroDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(AppointHeroDialog)
    static constexpr int kDialogType = -22;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_assign_dlg.json";

    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    // "cityId", "chiefHid" (0 for none) and "fromCitySummary": the chief is taken from the list.
    void prepareShowWith(const BundleData& args) override;

    void prepareShow(int cityId, const MemHero* chief, bool fromCitySummary);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<MemHero>& getCandidates() const { return m_candidates; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Text* getChiefLabel() const { return m_chiefLabel; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    void showChief(const MemHero* chief);

    int m_cityId = 0;
    bool m_fromCitySummary = false;
    // A chief known only by its id, shown once the list names it.
    int m_chiefHid = 0;
    std::vector<MemHero> m_candidates;
    GeneralTitleBar* m_titleBar = nullptr;
    ChiefBuffPanel* m_buff = nullptr;
    engine::ui::Text* m_chiefLabel = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
};
