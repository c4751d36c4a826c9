#pragma once
// The ready-made dialog tab bars of two, three and four tabs, read from their layouts, with
// lock icons on every tab after the first.

#include <initializer_list>
#include <string>
#include <vector>

#include "View/Widget/TabGroup.h"

// The shared shape; N is the number of tabs.
class GeneralTabGroup : public TabGroup {
public:
    // Locks tabs 2 to N (1-based); tab 1 is never locked.
    void lockTab() { setTabsLocked(2, m_tabCount, true); }
    void unlockTab() { setTabsLocked(2, m_tabCount, false); }
    // The lock icon of tab k (2 … N), or null.
    engine::ui::Widget* getLockIcon(int tab) const;

protected:
    bool initWithTabs(int tabCount);
    void setTitles(std::initializer_list<std::string> titles);
    // Tabs first … last, 1-based.
    void setTabsLocked(int first, int last, bool locked);

    int m_tabCount = 0;
    std::vector<engine::ui::Widget*> m_lockIcons;
};

class General2TabGroup : public GeneralTabGroup {
public:
    ENGINE_CREATE_FUNC(General2TabGroup)
    bool init() override { return initWithTabs(2); }
    void setText(const std::string& title1, const std::string& title2) { setTitles({title1, title2}); }
};

class General3TabGroup : public GeneralTabGroup {
public:
    ENGINE_CREATE_FUNC(General3TabGroup)
    bool init() override { return initWithTabs(3); }
    void setText(const std::string& title1, const std::string& title2, const std::string& title3) {
        setTitles({title1, title2, title3});
    }
};

class General4TabGroup : public GeneralTabGroup {
public:
    ENGINE_CREATE_FUNC(General4TabGroup)
    bool init() override { return initWithTabs(4); }
    void setText(const std::string& title1, const std::string& title2, const std::string& title3,
                 const std::string& title4) {
        setTitles({title1, title2, title3, title4});
    }
    // Tabs 3 and 4 only.
    void lockTab5() { setTabsLocked(3, 4, true); }
    void unlockTab5() { setTabsLocked(3, 4, false); }
};
