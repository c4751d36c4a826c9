/*
 * Answers report replies without reading any of their fields: each handler asks for the unread
 * counts afresh instead of adjusting a number here. The delete and batch-read replies show their
 * toast first.
 */
#include "Handler/ReportHandler.h"

#include "Handler/HandlerSupport.h"

using namespace HandlerSupport;
namespace Report = Protocol::Report;

const HandlerRoutes<ReportHandler>& ReportHandler::routes()
{
    // Built on the first call and then reused; a reply class needs its line here as well as an
    // onMessage overload.
    static const HandlerRoutes<ReportHandler> table = {
        VH_ROUTE(ReportHandler, Report::ReadReportResponse),
        VH_ROUTE(ReportHandler, Report::DelReportResponse),
        VH_ROUTE(ReportHandler, Report::ReadReportInBatchResponse),
    };
    return table;
}

void ReportHandler::onMessage(std::shared_ptr<Report::ReadReportResponse>)
{
    sendUnreadMailCount();
}

void ReportHandler::onMessage(std::shared_ptr<Report::DelReportResponse>)
{
    toastKey("toast_message_report_delete_success");
    sendUnreadMailCount();
}

void ReportHandler::onMessage(std::shared_ptr<Report::ReadReportInBatchResponse>)
{
    toastKey("toast_message_report_setread_success");
    sendUnreadMailCount();
}
