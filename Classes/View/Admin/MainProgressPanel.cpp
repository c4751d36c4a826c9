#include "View/Admin/MainProgressPanel.h"

void MainProgressPanel::buttonClickSwitchTo(int category) {
    ++m_switchCount;
    m_shown = true;
    m_category = category;
}
