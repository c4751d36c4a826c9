#pragma once
// Applies the "Mail" replies: the unread mail and report counts of the bottom bar, the count
// request after a mail changes, and the success toasts.

#include "Handler/HandlerRoutes.h"
#include "Protocol/MailMessages.h"

class MailHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Mail"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Mail::GetMailAttachResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::ReadInboxMailResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::GetUnreadMailCountRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::DeleteInboxMailResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::ReadInboxMailInBatchResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::SendPersonMailResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::SendUnionMailRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::DeleteOutboxMailResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::DelFavouriteMailInBatchResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::DelFavouriteMailResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::AddFavouriteMailResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Mail::ComplainSomeoneRespons> reply);
    // Read by the asking dialog.
    void onMessage(std::shared_ptr<Protocol::Mail::ShareSth2PersonMailRespons>) {}
};
