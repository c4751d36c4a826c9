#pragma once
// The news history: the server's system news (tab 0) and the player's own news (tab 1), each paged
// by ten as the list scrolls down. Made on each touch of the ticker.

#include <memory>
#include <vector>

#include "Model/SocialRecords.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;
class DynamicAnimateVListView;
class TabGroup;

namespace engine::ui {
class Text;
class Widget;
}

class ScrollNewsDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -56;
    static constexpr const char* kLayoutFile = "TarnholtUI/scrollnews_history_dialog.json";
    static constexpr int kPageSize = 10;

    ENGINE_CREATE_FUNC(ScrollNewsDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }

    void prepareShow() { switchToTab(0); }
    // 0 system news, 1 own news; other values do nothing.
    void switchToTab(int tab);
    void onTabSwitchEvent(TabGroup* group, int oldTab, int newTab);
    void onItemShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onItemShowEventMy(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void updatePerSecond(float dt);

    int getShownTab() const { return m_tab; }
    DynamicAnimateVListView* getList(int tab) const { return validTab(tab) ? m_lists[tab] : nullptr; }
    const std::vector<MemGameNews>& getNews(int tab) const { return m_news[validTab(tab) ? tab : 0]; }
    int getNextStart(int tab) const { return validTab(tab) ? m_nextStart[tab] : 0; }
    TabGroup* getTabGroup() const { return m_tabs; }

private:
    static bool validTab(int tab) { return tab == 0 || tab == 1; }
    void askPage(int tab, int start, bool showRequesting);
    void showRow(int tab, int index, engine::ui::Widget* row);

    engine::ui::Widget* m_close = nullptr;
    engine::ui::Widget* m_myMessage = nullptr;
    engine::ui::Widget* m_timeBack = nullptr;
    engine::ui::Text* m_timeTitle = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Widget* m_holders[2] = {nullptr, nullptr};
    DynamicAnimateVListView* m_lists[2] = {nullptr, nullptr};
    TabGroup* m_tabs = nullptr;
    std::vector<MemGameNews> m_news[2];
    int m_nextStart[2] = {0, 0};
    bool m_clearOnReply[2] = {false, false};
    int m_tab = -1;
};
