/*
 * Holds the last loaded union record, the position and the counters as one state, which the rows
 * are built from. refresh replaces the record and position and redraws everything;
 * refreshPositionRight redraws just the rows and the announcement button from what is stored.
 * Panel and rows point at each other: the panel lists its rows, and each row is given the panel so
 * that a tap can reach onClick.
 */
#pragma once
// The union dialog's first tab: the player's union (tag and name, flag, leader, members, rank,
// prestige, the player's position, the announcement) and one row per right of the position,
// each opening the dialog that exercises it.

#include <vector>

#include "Model/UnionRecords.h"
#include "View/Union/UnionTabPanel.h"

class UnionFlagNode;
class UnionInfoRightItem;

namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class Text;
} // namespace engine::ui

class UnionInfoPanel : public UnionTabPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl.json";
    // Least height of the rights list, so that a position with few rights still gets a list area
    // of this height.
    static constexpr float kListLeast = 300.f;
    static constexpr float kBackHeight = 870.f;

    ENGINE_CREATE_FUNC(UnionInfoPanel)
    bool init() override;

    // Asks ("Union", "loadUnionInfo").
    void prepareShow() override;
    // Passed as the callback of the request that prepareShow sends.
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void refresh(const MemLoadUnionInfo& info, int position);
    // Needs m_position, m_info and the counters to be up to date; it reads nothing from its
    // caller.
    void refreshPositionRight();
    void onClick(int right);
    void setFlag(int flagId);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // Refers to the panel's own copy, so its contents change with the next refresh or setFlag.
    const MemLoadUnionInfo& getUnionInfo() const { return m_info; }
    int getPosition() const { return m_position; }
    const std::vector<UnionInfoRightItem*>& getRightRows() const { return m_rows; }
    engine::ui::ScrollView* getOuterScroll() const { return m_outer; }
    engine::ui::ScrollView* getAnnounceScroll() const { return m_announceScroll; }
    engine::ui::Text* getAnnounceLabel() const { return m_announce; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Widget* getRightsList() const { return m_rightsList; }
    engine::ui::Widget* getInfoBlock() const { return m_infoBlock; }
    engine::ui::Button* getAnnounceButton() const { return m_announceButton; }
    // Gives null for an index other than 0 or 1 instead of reading past the array.
    engine::ui::Widget* getFirePanel(int index) const { return index == 0 || index == 1 ? m_fires[index] : nullptr; }
    UnionFlagNode* getFlag() const { return m_flag; }
    engine::ui::Text* getValueLabel(int index) const { return index >= 0 && index < 4 ? m_values[index] : nullptr; }

private:
    void showAnnouncement(const std::string& announcement);
    void addFire(engine::ui::Widget* image);

    MemLoadUnionInfo m_info;
    // Stays 0 until the first refresh stores the loaded position.
    int m_position = 0;
    // The two relation counters are loaded separately but shown as one sum on the relation row.
    int m_relationQueueCount = 0;
    int m_relationApplyCount = 0;
    int m_giftCount = 0;
    int m_minGiftTime = 0;
    // Rows in display order, top first. The list widget holds them as children, so a row must
    // leave its parent when its pointer is dropped here.
    std::vector<UnionInfoRightItem*> m_rows;

    engine::ui::ScrollView* m_outer = nullptr;
    engine::ui::Widget* m_infoBlock = nullptr;
    engine::ui::Widget* m_rightsList = nullptr;
    // Leader, members, rank, prestige and their titles.
    engine::ui::Text* m_values[4] = {};
    engine::ui::Text* m_titles[4] = {};
    engine::ui::Text* m_positionName = nullptr;
    engine::ui::ImageView* m_positionIcon = nullptr;
    engine::ui::ScrollView* m_announceScroll = nullptr;
    engine::ui::Text* m_announce = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Widget* m_flagPanel = nullptr;
    engine::ui::Button* m_announceButton = nullptr;
    engine::ui::Widget* m_fires[2] = {};
    UnionFlagNode* m_flag = nullptr;
};
