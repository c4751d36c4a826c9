#include "View/Admin/MoreBuildingQueueDialog.h"

bool MoreBuildingQueueDialog::init() {
    return initWithSlideDirection(SlideFromBottom, kDefaultDuration);
}

void MoreBuildingQueueDialog::prepareShow() {
    m_prepared = true;
}
