#pragma once
// One report's details. Its screens come with the mailbox; until then it is the least dialog the
// screens that open it need: it keeps a copy of the report and where it was opened from.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/ReportRecordView.h"

class ReportDetailDialog : public LeastDialog<SlideDialog, DialogTypes::kReportDetail>, public ReportRecordView {
public:
    ENGINE_CREATE_FUNC(ReportDetailDialog)
    bool isContainWebView() override { return true; }
    void prepareShow(int index, int count, const MemReport& report, bool fromFavourites, bool unionReport,
                     bool fromChat) override;
    const MemReport& getReport() const { return m_report; }
    bool isUnionReport() const { return m_unionReport; }

private:
    MemReport m_report;
    bool m_unionReport = false;
};
