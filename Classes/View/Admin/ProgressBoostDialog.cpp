#include "View/Admin/ProgressBoostDialog.h"

#include "Core/Dialog/DialogRegistry.h"

bool ProgressBoostDialog::init() {
    return initWithSlideDirection(SlideFromLeft, kDefaultDuration);
}

void ProgressBoostDialog::prepareShowBuilding(long long start, long long end, long long originalEnd, int inner,
                                              int x, int y, int usedGid) {
    (void)usedGid;
    m_kind = kKindBuilding;
    setProgressTime(start, end, originalEnd);
    m_inner = inner;
    m_x = x;
    m_y = y;
}

void ProgressBoostDialog::setProgressTime(long long start, long long end, long long originalEnd) {
    m_start = start;
    m_end = end;
    m_originalEnd = originalEnd;
}

VH_REGISTER_DIALOG(ProgressBoostDialog, ProgressBoostDialog::kDialogType)
