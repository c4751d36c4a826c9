/*
 * Declares the dispatch dialog and the two strength lookups used for its strong tile warning. The
 * dialog keeps copies of the data from two server replies and hands them to child panels, which
 * hold the player's choice; the sums it shows are read back from those panels. Public methods let
 * other code report a changed choice, pass in new buffers and goods or update the needed food,
 * while the sending itself stays private. The getters return stored state and start no
 * computation.
 */
#pragma once
// The troop dispatch: the player picks a hero, soldiers and resources for a march from one of
// the own cities to a tile with an order, sees time, food and load, and sends the troop.

#include <memory>
#include <unordered_map>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Model/MemCity.h"
#include "Model/MemHero.h"
#include "Model/MemSoldier.h"
#include "Model/MemTrick.h"
#include "Model/MemWorld.h"
#include "Protocol/SchoolMessages.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Widget/DialogTypes.h"
#include "View/World/StartTroopChooseSoldierPanel.h"

class AppMessage;
class StartTroopChooseHeroPanel;
class StartTroopChoosedHeroPanel;
class StartTroopChooseResourcePanel;
class StartTroopErrorPanel;
class TriggerArgs;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

// Strength of one soldier by id (1 to 17) and the strength below which a wild tile of a level
// (1 to 15) counts as too strong; outside the tables a soldier counts 0 and no level is too strong.
int startTroopSoldierValue(int sid);
int startTroopWildValue(int gridLevel);

class StartTroopDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(StartTroopDialog)
    static constexpr int kDialogType = DialogTypes::kStartTroop;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_army_pnl_starttroop_dlg.json";
    // Seconds from the first reported change to the recomputation; changes within that span share
    // one run.
    static constexpr float kRefreshDelay = 0.3f;
    // Soldiers allowed in a march per level in m_groundBuildLevel: level 3 allows 30,000.
    static constexpr int kSoldiersPerGroundLevel = 10000;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void onExit() override;
    void onShowDidEnd() override;

    void prepareShowWith(const BundleData& args) override;
    // Call it after init, because it sets the header image, and before the slide-in ends, because
    // onShowDidEnd needs the ids.
    void prepareShow(int sourceCityId, StartTroopOrder order, int targetCityId);

    // Only asks for a recomputation, so right after this call the getters still return the earlier
    // results.
    void refreshTroopData();
    // Works at once from the current soldier choice and leaves m_marchFood untouched.
    void setNeedFood();
    void refreshDoubleList(const std::vector<MemBuffer>& buffers, const std::vector<MemGood>& goods);
    void dealInfoBtn();
    void onWaringDialogEvent(engine::Ref* sender, WarningDialogEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void updateRefresh(float dt);

    int getSourceCityId() const { return m_sourceCityId; }
    int getTargetCityId() const { return m_targetCityId; }
    StartTroopOrder getOrder() const { return m_order; }
    float getDistance() const { return m_distance; }
    int getMarchSeconds() const { return m_marchSeconds; }
    int getMarchFood() const { return m_marchFood; }
    // Results of the last recomputation, most important first. The start button sends nothing
    // while the list has entries.
    const std::vector<int>& getErrors() const { return m_errors; }
    int getRecomputeCount() const { return m_recomputeCount; }
    int getPanelFillCount() const { return m_fillCount; }
    const MemWorldCityInfo& getTargetInfo() const { return m_targetInfo; }
    StartTroopChooseSoldierPanel* getSoldierPanel() const { return m_soldierPanel; }
    StartTroopChooseResourcePanel* getResourcePanel() const { return m_resourcePanel; }
    StartTroopChooseHeroPanel* getHeroPanel() const { return m_heroPanel; }
    StartTroopChoosedHeroPanel* getChoosedHeroPanel() const { return m_choosedHeroPanel; }
    StartTroopErrorPanel* getErrorPanel() const { return m_errorPanel; }
    engine::ui::Button* getStartButton() const { return m_startButton; }
    engine::ui::Button* getInfoButton() const { return m_infoButton; }
    engine::ui::Button* getAddBufferButton() const { return m_addBufferButton; }
    engine::ui::ImageView* getHeaderImage() const { return m_header; }
    engine::ui::Text* getLabel(const char* which) const;

private:
    void refresh();
    void refreshTroopDataReal();
    void startTroop();
    void onStartTouched();
    void showBufferLabels();
    void showWarning(const char* titleKey, const char* contentKey);
    void request(std::shared_ptr<AppMessage> message, const char* action);
    void setStartTouchable(bool touchable);

    int m_sourceCityId = 0;
    int m_targetCityId = 0;
    StartTroopOrder m_order = StartTroopOrderTransfer;
    float m_distance = 0.f;
    std::vector<int> m_errors;
    // Below 0 it is idle; from 0 upwards it counts the seconds towards kRefreshDelay.
    float m_refreshTimer = 0.f;
    int m_marchSeconds = 0;
    int m_marchFood = 0;
    int m_recomputeCount = 0;
    int m_fillCount = 0;

    MemCityResource m_resource;
    int m_groundBuildLevel = 0;
    int m_dakBuildLevel = 0;
    std::vector<MemSoldierOwned> m_soldiers;
    std::vector<MemGood> m_goods;
    std::vector<MemHero> m_heroes;
    // Keyed by tid and rebuilt from each info reply.
    StartTroopTechnics m_technics = StartTroopTechnics(100);
    std::vector<MemBuffer> m_buffers;
    std::vector<MemGood> m_goodsValues;
    MemWorldCityInfo m_targetInfo;
    int m_gridType = 0;
    int m_gridLevel = 0;
    // The two replies may come in either order; the one that finds the other flag set fills the
    // panels.
    bool m_infoArrived = false;
    bool m_targetArrived = false;
    // True from the sending of a march until its reply, its error or a time-out. It must be
    // cleared on each of these paths, or no further march can be sent.
    bool m_sending = false;

    // Plain pointers to child nodes. The node tree keeps them alive, so they are not deleted here.
    StartTroopChooseResourcePanel* m_resourcePanel = nullptr;
    StartTroopChooseSoldierPanel* m_soldierPanel = nullptr;
    StartTroopChooseHeroPanel* m_heroPanel = nullptr;
    // Created by refresh() and not by init(), so it is null before the first fill and needs a test
    // before use.
    StartTroopChoosedHeroPanel* m_choosedHeroPanel = nullptr;
    StartTroopErrorPanel* m_errorPanel = nullptr;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
    engine::ui::Button* m_startButton = nullptr;
    engine::ui::Button* m_addBufferButton = nullptr;
    engine::ui::Button* m_infoButton = nullptr;
    engine::ui::ImageView* m_header = nullptr;
    engine::ui::Text* m_soldierLabel = nullptr;
    engine::ui::Text* m_foodLabel = nullptr;
    engine::ui::Text* m_loadLabel = nullptr;
    engine::ui::Text* m_timeLabel = nullptr;
    engine::ui::Text* m_attackLabel = nullptr;
    engine::ui::Text* m_defenceLabel = nullptr;
    engine::ui::Text* m_woundLabel = nullptr;
};
