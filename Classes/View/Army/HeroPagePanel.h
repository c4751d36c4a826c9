#pragma once
// The base of the hero management pages: a common back behind a layout read into the page
// itself. Whatever a page registered with itself as the target is dropped when it leaves.

#include "ui/Layout.h"

class PopupDialog;

class HeroPagePanel : public engine::ui::Layout {
public:
    void onExit() override;

protected:
    // The back of that height (behind everything), then the layout; false when either init fails.
    bool initWithBack(const char* layoutFile, float backHeight);
    // Shows dialog growing out of the centre of origin.
    static void showGrowingFrom(PopupDialog* dialog, engine::ui::Widget* origin);
};
