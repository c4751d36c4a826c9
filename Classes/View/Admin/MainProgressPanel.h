#pragma once
// The bottom bar's fold-out panel of progress queues by category (3 the building queue). Its rows
// come with the administration feature; until then it keeps the shown state and category.

#include "ui/Layout.h"

class MainProgressPanel : public engine::ui::Layout {
public:
    static constexpr int kCategoryBuilding = 3;

    ENGINE_CREATE_FUNC(MainProgressPanel)
    void prepareShow() { ++m_prepareCount; }
    bool isShown() const { return m_shown; }
    // Opens the panel on the category.
    void buttonClickSwitchTo(int category);
    int getShownCategory() const { return m_category; }
    int getPrepareCount() const { return m_prepareCount; }
    int getSwitchCount() const { return m_switchCount; }

private:
    bool m_shown = false;
    int m_category = 0;
    int m_prepareCount = 0;
    int m_switchCount = 0;
};
