#pragma once
// The bottom bar's fold-out panel of progress queues by category (3 the building queue). Its rows
// come with the administration feature; until then it keeps the shown state and category.

#include "View/Widget/ProgressPanelBase.h"

class MainProgressPanel : public ProgressPanelBase {
public:
    ENGINE_CREATE_FUNC(MainProgressPanel)
    void prepareShow() override { ++m_prepareCount; }
    bool isShown() const override { return m_shown; }
    void buttonClickSwitchTo(int category) override;
    int getShownCategory() const override { return m_category; }
    int getPrepareCount() const { return m_prepareCount; }
    int getSwitchCount() const { return m_switchCount; }

private:
    bool m_shown = false;
    int m_category = 0;
    int m_prepareCount = 0;
    int m_switchCount = 0;
};
