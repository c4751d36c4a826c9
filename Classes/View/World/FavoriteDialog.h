/*
 * Keeps two pairs of lists: the full data from the last good reply and the part shown on the
 * current tab. The rows are drawn from the second pair, which switchToTab derives from the first.
 * The numbers of FavoriteTabIndex serve both as tab positions and as the labels stored with a
 * favourite, so the two must stay in step.
 */
#pragma once
// The saved world positions in four tabs (all, favourite, friend, enemy) with the player's other
// cities on the first, and the count against the server's maximum. A row jumps the map there; in
// choose mode only its select button answers and hands the place back (event 96).

#include <memory>
#include <string>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemWorld.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;
class DynamicAnimateVListView;
class General4TabGroup;
class GeneralTitleBar;
class TabGroup;
class TriggerArgs;

namespace engine::ui {
class Text;
}

// A favourite's label is compared directly with these values, so renumbering them would move saved
// places to other tabs. Zero is no label filter; it lets every favourite through.
enum FavoriteTabIndex {
    FavoriteTabAll = 0,
    FavoriteTabFavorite = 1,
    FavoriteTabFriend = 2,
    FavoriteTabEnemy = 3,
};

class FavoriteDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(FavoriteDialog)
    static constexpr int kDialogType = DialogTypes::kFavorite;
    static constexpr const char* kLayoutFile = "TarnholtUI/world_favorite_dlg_content_pnl.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void onExit() override;

    // Entry for callers that pass their arguments in a bundle; it reads the choose flag and goes
    // on to prepareShow.
    void prepareShowWith(const BundleData& args) override;
    void prepareShow(bool chooseMode);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);
    void switchToTab(FavoriteTabIndex tab);
    void refreshItems();
    void loadFavItems(const std::vector<MemMyCityFavour>& cities, const std::vector<MemWildFavour>& favourites);
    void onTrigger(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // Writes a label the way the add and rename requests carry it: 2 becomes the text "2".
    static std::string getTabComment(int kind) { return std::to_string(kind); }
    static int getCommentTab(const std::string& comment);

    bool isChooseMode() const { return m_chooseMode; }
    int getCurrentTab() const { return m_tab; }
    const std::vector<MemMyCityFavour>& getShownCities() const { return m_shownCities; }
    const std::vector<MemWildFavour>& getShownFavourites() const { return m_shownFavourites; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    General4TabGroup* getTabs() const { return m_tabs; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    std::vector<MemMyCityFavour> m_cities;
    std::vector<MemWildFavour> m_favourites;
    // Row i is shown city i while i is below this list's size; later rows continue in
    // m_shownFavourites.
    std::vector<MemMyCityFavour> m_shownCities;
    std::vector<MemWildFavour> m_shownFavourites;
    // Outlives a reload, so onResponse can filter the new data for the same tab.
    int m_tab = FavoriteTabAll;
    bool m_chooseMode = false;
    General4TabGroup* m_tabs = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Text* m_count = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
};
