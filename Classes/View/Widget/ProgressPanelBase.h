#pragma once
// The bottom bar's fold-out panel of progress queues by category, as the bar drives it; the
// panel itself belongs to the administration feature.

#include "ui/Layout.h"

class ProgressPanelBase : public engine::ui::Layout {
public:
    static constexpr int kCategoryBuilding = 3;

    virtual void prepareShow() = 0;
    virtual bool isShown() const = 0;
    // Opens the panel on the category.
    virtual void buttonClickSwitchTo(int category) = 0;
    virtual int getShownCategory() const = 0;
};
