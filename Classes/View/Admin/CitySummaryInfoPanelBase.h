#pragma once
// The pages of the city summary: they slide in and out sideways and find their dialog on the
// stack by its (shared) type.

#include "ui/Layout.h"

class CitySummaryInfoDialog;

enum CitySummaryInfoPanelIndex {
    CitySummaryInfoPanelOfficial = 0,
    CitySummaryInfoPanelHero = 1,
    CitySummaryInfoPanelSoldier = 2,
    CitySummaryInfoPanelNone = 3,
};

enum CitySummaryInfoPanelDirection {
    // The new page comes from the right (a higher index), from the left, or does not move.
    CitySummaryInfoPanelFromRight = 0,
    CitySummaryInfoPanelFromLeft = 1,
    CitySummaryInfoPanelNoMove = 2,
};

class CitySummaryInfoPanelBase : public engine::ui::Layout {
public:
    static constexpr float kMoveDuration = 0.3f;

    // ---- own virtual operations, in slot order ----
    virtual void onShow(CitySummaryInfoPanelDirection direction);
    virtual void onShowDidEnd();
    virtual void onHide(CitySummaryInfoPanelDirection direction);
    virtual void onHideDidEnd();
    virtual void refresh() {}

    // The summary on the stack; null when the type's top dialog is another class (the hero card).
    static CitySummaryInfoDialog* summaryDialog();

private:
    void moveTo(float x, void (CitySummaryInfoPanelBase::*done)());
};
