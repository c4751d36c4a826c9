#pragma once
// What the tab panels of the union and join dialogs share: a layout that loads its data when
// its tab is shown.

#include "View/Union/UnionScreens.h"

class UnionTabPanel : public UnionLayout {
public:
    virtual void prepareShow() = 0;
};

// One tab of a dialog: its title, how its panel is made and how it is recognised.
struct UnionTabEntry {
    const char* titleKey;
    UnionTabPanel* (*make)();
    bool (*isOf)(engine::ui::Widget* panel);
};

template <class P> UnionTabPanel* makeUnionTabPanel() { return P::create(); }
template <class P> bool isUnionTabPanel(engine::ui::Widget* panel) { return dynamic_cast<P*>(panel) != nullptr; }

#define VH_UNION_TAB(titleKey, Panel) {titleKey, &makeUnionTabPanel<Panel>, &isUnionTabPanel<Panel>}
