#include "Handler/ReportHandler.h"

#include "Handler/HandlerSupport.h"

using namespace HandlerSupport;
namespace Report = Protocol::Report;

void ReportHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<ReportHandler>> routes = {
        VH_ROUTE(ReportHandler, "readReport", Report::ReadReportResponse),
        VH_ROUTE(ReportHandler, "delReport", Report::DelReportResponse),
        VH_ROUTE(ReportHandler, "readReportInBatch", Report::ReadReportInBatchResponse),
    };
    dispatchRoutes(*this, routes, message);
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
