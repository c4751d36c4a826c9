#pragma once
// Applies the "Report" replies: a read or deleted report asks for the unread counts again.

#include "Handler/HandlerRoutes.h"
#include "Protocol/ReportMessages.h"

class ReportHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Report"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Report::ReadReportResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Report::DelReportResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Report::ReadReportInBatchResponse> reply);
};
