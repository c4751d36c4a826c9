#pragma once
// A widget of the world screens built from its own layout file (a list row, a tab panel): its
// children by path, and its listeners and subscriptions dropped when it leaves the stage.

#include <string>

#include "View/Widget/WidgetLookup.h"
#include "ui/Layout.h"

class WorldLayout : public engine::ui::Layout {
public:
    void onExit() override;

protected:
    bool initWithLayoutFile(const char* layoutFile);
    template <class W> W* child(const std::string& path) { return WidgetLookup::widgetAt<W>(this, path, m_layoutFile); }
    // A clone is a fresh row of the same class, filled by its owner.
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

    const char* m_layoutFile = "";
};
