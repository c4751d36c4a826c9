#include "View/Admin/ProgressBoostDialog.h"

#include "Base/BundleData.h"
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

void ProgressBoostDialog::prepareShowWith(const BundleData& args) {
    prepareShowBuilding(args.getInt64("start"), args.getInt64("end"), args.getInt64("originalEnd"),
                        args.getInt("inner"), args.getInt("x"), args.getInt("y"), args.getInt("usedGid"));
}

VH_REGISTER_DIALOG(ProgressBoostDialog, ProgressBoostDialog::kDialogType)
