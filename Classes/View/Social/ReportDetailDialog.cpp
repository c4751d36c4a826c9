#include "View/Social/ReportDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void ReportDetailDialog::prepareShow(int index, int count, const MemReport& report, bool fromFavourites,
                                     bool unionReport, bool fromChat) {
    m_report = report;
    m_unionReport = unionReport;
    notePrepare({index, count, report.id, fromFavourites, unionReport, fromChat});
}

VH_REGISTER_DIALOG(ReportDetailDialog, ReportDetailDialog::kDialogType)
