#pragma once
// The base of every tab of a building dialog. A tab is told which building it shows through
// prepareShow; whatever it registered with itself as the target is dropped when it leaves.

#include "ui/Layout.h"

class BuildingTabPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BuildingTabPanel)

    void onExit() override;

    // ---- own virtual operation ----
    // Fills the tab for the building of that id; the base does nothing.
    virtual void prepareShow(int buildingId);

protected:
    // The tab's background (the common back of that height, behind everything) and its layout,
    // added; null when the layout cannot be read.
    engine::ui::Widget* addBackAndLayout(const char* layoutFile, float backHeight);
};
