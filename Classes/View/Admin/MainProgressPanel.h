#pragma once
// The fold-out panel at the foot of the city screen: the running queues in four categories
// (marching troops, drafts, research, building work), one category shown at a time as rows
// stacked upward from the foot under the category bar, or as one row saying nothing runs.
// It follows the queue store through the queue events; the rows follow their own records.

#include <vector>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Admin/ProgressTypes.h"
#include "View/Widget/ProgressPanelBase.h"

class BuildingQueueInfoPanel;
class MainProgressEmptyItem;
class MainProgressItem;
struct MemReportTroop;

namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class Text;
} // namespace engine::ui

class MainProgressPanel : public ProgressPanelBase {
public:
    ENGINE_CREATE_FUNC(MainProgressPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_bottom_progress_pnl.json";
    static constexpr const char* kTabSound = "music/click_tab_second.ogg";
    // At most this much of the rows shows; the rest scrolls.
    static constexpr float kMaxListHeight = 592.f;
    static constexpr float kArrowSeconds = 0.1f;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Recounts every category and redraws.
    void prepareShow() override;
    bool isShown() const override { return m_shown; }
    // The shown category folds or unfolds; another one unfolds on it.
    void buttonClickSwitchTo(int category) override;
    int getShownCategory() const override { return m_category; }
    void queueAddSwitchTo(ProgressCatType category);
    void showQueues();
    void hideQueues();

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onQueueAdded(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onQueueRemoved(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onQueuesReset(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onTroopQueuesReset(LogicTriggerEvent event, int count, const TriggerArgs& args);

    bool isEmpty(ProgressCatType category) const;
    static bool isTroopIncluded(const MemReportTroop& troop);

    const std::vector<MainProgressItem*>& getRows() const { return m_rows; }
    MainProgressEmptyItem* getEmptyItem() const { return m_emptyItem; }
    BuildingQueueInfoPanel* getBuildingQueueInfoPanel() const { return m_infoPanel; }
    engine::ui::ScrollView* getScrollView() const { return m_scroll; }
    engine::ui::Widget* getButtonBar() const { return m_buttonBar; }
    engine::ui::ImageView* getArrow() const { return m_arrow; }
    engine::ui::Button* getToggleButton() const { return m_toggle; }
    engine::ui::Button* getCategoryButton(ProgressCatType category) const;
    engine::ui::Text* getCountBadge(ProgressCatType category) const;

private:
    void refreshView();
    void refreshViewTroop();
    void refreshViewTrain();
    void refreshViewResearch();
    void refreshViewBuilding();
    // What the four category views share: the pressed button, the strip, then the rows of the
    // category (added by addRows) or its empty row.
    template <class AddRows> void refreshCategory(ProgressCatType category, bool withStrip, AddRows addRows);
    template <class Row, class Record> void addProgress(ProgressCatType category, const Record& record);
    template <class Row, class Record> void appendRow(const Record& record);
    void addQueue(MainProgressItem* row);
    void orderRows();
    void removeQueue(ProgressType type, int id);
    void clearQueue();
    void layoutItems();
    void placeStripAndBar(float listHeight);
    void addEmptyProgressItem(ProgressCatType category);
    void removeEmptyProgressItem();
    void addBuildingQueueInfoPanel();
    void removeBuildingQueueInfoPanel();
    void refreshBuildingQueueCount();
    void refreshTroopQueueCount();
    void refreshBarrackQueueCount();
    void refreshDefenceQueueCount();
    void refreshTechnicQueueCount();
    void focusButton(engine::ui::Button* button);
    void unfocusAllButton();
    void rotateUpProgressArrow();
    void rotateDownProgressArrow();
    int countOf(ProgressCatType category) const;
    static void showBadge(engine::ui::Text* badge, int count);

    int m_category = ProgressCatFirstNonEmpty;
    bool m_shown = false;
    std::vector<MainProgressItem*> m_rows;
    bool m_addingCategory = false;
    int m_buildingCount = 0;
    int m_defenceCount = 0;
    int m_technicCount = 0;
    int m_troopCount = 0;
    int m_barrackCount = 0;
    MainProgressEmptyItem* m_emptyItem = nullptr;
    BuildingQueueInfoPanel* m_infoPanel = nullptr;

    engine::ui::Widget* m_buttonBar = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Button* m_toggle = nullptr;
    engine::ui::ImageView* m_arrow = nullptr;
    engine::ui::Button* m_buttons[4] = {};
    engine::ui::Text* m_badges[4] = {};
};
