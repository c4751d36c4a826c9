#pragma once
// Applies the "Report" replies: a read or deleted report asks for the unread counts again.

#include "Handler/HandlerRoutes.h"
#include "Protocol/ReportMessages.h"

class ReportHandler : public RoutedHandler<ReportHandler> {
public:
    static constexpr const char* kType = "Report";
    static const HandlerRoutes<ReportHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Report::ReadReportResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Report::DelReportResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Report::ReadReportInBatchResponse> reply);
};
