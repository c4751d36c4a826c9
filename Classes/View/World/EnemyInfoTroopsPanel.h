/*
 * Declares the tab, its list page, the two kinds of list row and the detail dialog, each built
 * from a layout in init and filled by a separate prepare call. Troops pass from one to the next by
 * pointer and are stored by value at each stop. The widget pointers are set in init and used
 * unchecked afterwards, so an object whose init gave false must not be prepared. The rows supply
 * their own clones, and the lists ask their owners to fill them by index.
 */
#pragma once
// The incoming enemy troops tab: a row a troop, telling as much as the target's view level
// reveals ("????" for the rest) and counting down to the arrival; the detail dialog of one troop
// with its route, enemy, soldiers and technics, the jumps to the world map and the tricks against
// it (or, against a scout, on the own city).

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemEnemyTroop.h"
#include "Service/LogicTriggerEvent.h"
#include "View/World/WorldLayout.h"

class AppMessage;
class DynamicAnimateVListView;
class TriggerArgs;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

// Takes part in two event flows: it listens for TrickUsedOnTroop to correct its end time, and it
// sends EnemyTroopArrived when its countdown runs out.
class EnemyInfoTroopItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(EnemyInfoTroopItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_city_top_enemy_infos_dlg_troop_item.json";

    bool init() override;
    void onEnter() override;
    // Stops the tick that onEnter started, so a row outside the scene no longer rewrites its text
    // or announces arrivals.
    void onExit() override;
    void prepareShow(const MemEnemyReportTroop* troop);
    // Not a pure redraw: it can also send the arrival trigger, so an extra call may announce an
    // arrival ahead of the tick.
    void refreshMessage();
    void updatePerSecond(float dt);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // The row's own copy, whose end time may differ from the list page's after a trick.
    const MemEnemyReportTroop& getTroop() const { return m_troop; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Text* getContentLabel() const { return m_content; }
    engine::ui::Button* getCheckButton() const { return m_check; }

protected:
    // Gives a bare new row without a troop; onItemShow fills it afterwards.
    engine::ui::Widget* createCloneInstance() override { return EnemyInfoTroopItem::create(); }

private:
    MemEnemyReportTroop m_troop;
    // Whether the last look saw time left, so the arrival is told once even when a tick skips 0.
    bool m_hadTimeLeft = false;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_content = nullptr;
    engine::ui::Button* m_check = nullptr;
};

// Owns the troops behind the rows; the row index is the index into its vector.
class EnemyInfoTroopsPanelListPage : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(EnemyInfoTroopsPanelListPage)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_city_top_enemy_infos_dlg_troops_pnl_list_page.json";

    bool init() override;
    // Replaces the former troops entirely, so an empty vector empties the list.
    void prepareShow(const std::vector<const MemEnemyReportTroop*>& troops);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);

    const std::vector<MemEnemyReportTroop>& getTroops() const { return m_troops; }
    DynamicAnimateVListView* getList() const { return m_list; }

private:
    std::vector<MemEnemyReportTroop> m_troops;
    DynamicAnimateVListView* m_list = nullptr;
};

// Keeps no troops itself; it deals with the request, the reply and the button for the level table.
class EnemyInfoTroopsPanel : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(EnemyInfoTroopsPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_city_top_enemy_infos_dlg_troops_pnl.json";

    bool init() override;
    void onEnter() override;
    // Returns before any troops are there: the list changes once onResponse gets a valid reply.
    void prepareShow();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    EnemyInfoTroopsPanelListPage* getListPage() const { return m_page; }
    engine::ui::Button* getDetailButton() const { return m_detail; }

private:
    EnemyInfoTroopsPanelListPage* m_page = nullptr;
    engine::ui::Button* m_detail = nullptr;
};

// One technic of the detail dialog, with its name, level and a background that alternates by row.
class EnemyInfoTroopsPanelDetailPageInfoItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(EnemyInfoTroopsPanelDetailPageInfoItem)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_city_top_enemy_infos_dlg_troops_pnl_detail_page_info_item.json";

    bool init() override;
    // The index serves the background alone; the technic comes from its id.
    void prepareShowTech(int index, int technicId, int level);
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::ImageView* getBackground() const { return m_background; }

protected:
    engine::ui::Widget* createCloneInstance() override { return EnemyInfoTroopsPanelDetailPageInfoItem::create(); }

private:
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::ImageView* m_background = nullptr;
};

// Works on a snapshot: after prepareShow, later changes to the troop do not reach the open dialog.
class EnemyInfoTroopsPanelDetailPage : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(EnemyInfoTroopsPanelDetailPage)
    static constexpr int kDialogType = -193;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_city_top_enemy_infos_dlg_troops_detail_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow(const MemEnemyReportTroop* troop);
    int getEnemyTroopId() const { return m_troop.enemyTroop.id; }
    // Static and free of dialog state, so the lookup can be used with any map of technic levels.
    static int getValue(int technicId, const std::unordered_map<int32_t, int32_t>& technics);
    // Must run before refreshListView whenever the troop changes, since that one reads the ids and
    // not the map.
    void refillAndSortList();
    void refreshListView();
    void onTechItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const std::vector<int>& getTechnicIds() const { return m_technicIds; }
    engine::ui::Text* getLabel(const std::string& name) const;
    engine::ui::Button* getStrategyButton() const { return m_strategy; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    DynamicAnimateVListView* getTechnicList() const { return m_technics; }

private:
    // The place's name and "(x,y)" labels, for a tile id that may be 0 (not revealed).
    void showPlace(engine::ui::Text* name, engine::ui::Text* point, int tileId, const std::string& cityName,
                   engine::ui::Text** replacement);
    void showSoldiers();
    void jumpTo(int tileId);

    MemEnemyReportTroop m_troop;
    // The keys of the troop's technics in ascending order, one for each row of the list.
    std::vector<int> m_technicIds;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Widget* m_detail = nullptr;
    engine::ui::Widget* m_army = nullptr;
    engine::ui::Widget* m_armyUnknown = nullptr;
    engine::ui::Widget* m_technicUnknown = nullptr;
    engine::ui::Widget* m_centreBar = nullptr;
    engine::ui::Button* m_strategy = nullptr;
    engine::ui::Button* m_close = nullptr;
    DynamicAnimateVListView* m_technics = nullptr;
    // Null until a place name is too long for its space; showPlace then creates the label under
    // m_detail and reuses it.
    engine::ui::Text* m_startReplacement = nullptr;
    engine::ui::Text* m_destinationReplacement = nullptr;
};
