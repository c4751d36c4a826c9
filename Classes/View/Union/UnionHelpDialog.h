/*
 * Declares the help dialog, whose state is two record lists, two matching row lists and three
 * scores. Replies write the records and scores, and refresh turns them into widgets, so a change
 * to the data shows only after refresh has run. The row types are only forward declared, since the
 * header needs nothing but pointers to them.
 */
#pragma once
// The union's open help requests: the player's own with their progress, and the other members',
// which one button helps all at once; today's help score against the daily maximum.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/UnionRecords.h"

class GeneralTitleBar;
class UnionHelpItem;
class UnionHelpMyItem;

namespace engine::ui {
class Button;
class LoadingBar;
class ScrollView;
class Text;
} // namespace engine::ui

class UnionHelpDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -220;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_help_dialog.json";
    // Leaves room for the empty notice when a panel has no rows.
    static constexpr float kPanelLeastHeight = 80.f;
    static constexpr float kValueGap = 5.f;

    ENGINE_CREATE_FUNC(UnionHelpDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void onShowDidEnd() override;
    // Ignores the bundle: the dialog's data comes from the request sent in onShowDidEnd.
    void prepareShowWith(const BundleData&) override {}

    void prepareShow();
    void refresh();
    // Relies on the rows already matching the records, so after a data change call refresh, which
    // ends with this.
    void refreshLayout();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const std::vector<MemUnionHelpListItem>& getOthers() const { return m_others; }
    const std::vector<MemUnionHelpListItem>& getOwn() const { return m_own; }
    const std::vector<UnionHelpItem*>& getOtherRows() const { return m_otherRows; }
    const std::vector<UnionHelpMyItem*>& getOwnRows() const { return m_ownRows; }
    int getTodayScore() const { return m_todayScore; }
    int getTotalScore() const { return m_totalScore; }
    int getMaxScore() const { return m_maxScore; }
    engine::ui::Text* getTotalLabel() const { return m_totalScoreLabel; }
    engine::ui::Text* getTodayText() const { return m_todayText; }
    engine::ui::LoadingBar* getTodayBar() const { return m_todayBar; }
    engine::ui::Button* getHelpAllButton() const { return m_helpAll; }
    engine::ui::Text* getNoOwnLabel() const { return m_noOwn; }
    engine::ui::Text* getNoOthersLabel() const { return m_noOthers; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    void split(const std::vector<MemUnionHelpListItem>& list);
    // Defined in the .cpp, so it can be instantiated only from there; refresh uses it for both row
    // types.
    template <class Row> void fitRows(std::vector<Row*>& rows, engine::ui::Widget* panel,
                                      const std::vector<MemUnionHelpListItem>& records);

    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Widget* m_scoreBack = nullptr;
    engine::ui::Text* m_totalScoreTitle = nullptr;
    engine::ui::Text* m_totalScoreLabel = nullptr;
    engine::ui::LoadingBar* m_todayBar = nullptr;
    engine::ui::Text* m_todayText = nullptr;
    engine::ui::Widget* m_ownTitle = nullptr;
    // Looked up inside its title, so its position is relative to that title.
    engine::ui::Widget* m_ownPanel = nullptr;
    engine::ui::Text* m_noOwn = nullptr;
    engine::ui::Widget* m_othersTitle = nullptr;
    engine::ui::Widget* m_othersPanel = nullptr;
    engine::ui::Text* m_noOthers = nullptr;
    engine::ui::Button* m_helpAll = nullptr;

    std::vector<MemUnionHelpListItem> m_others;
    std::vector<MemUnionHelpListItem> m_own;
    // Plain pointers to children of the panels; an entry is valid only while its row remains in
    // the panel. Entry i shows record i of the matching list.
    std::vector<UnionHelpItem*> m_otherRows;
    std::vector<UnionHelpMyItem*> m_ownRows;
    // Comes with the list reply alone; the help reply is capped against the value kept here.
    int m_maxScore = 0;
    int m_totalScore = 0;
    int m_todayScore = 0;
};
