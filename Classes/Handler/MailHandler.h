/*
 * Declares one onMessage overload for each routed mail reply. The class named in a VH_ROUTE
 * selects the overload at compile time, and RoutedHandler supplies the dispatch that calls it. A
 * new reply needs both an overload here and an entry in routes(); without the entry it is never
 * called.
 */
#pragma once
// Applies the "Mail" replies: the unread mail and report counts of the bottom bar, the count
// request after a mail changes, and the success toasts.

#include "Handler/HandlerRoutes.h"
#include "Protocol/MailMessages.h"

class MailHandler : public RoutedHandler<MailHandler> {
public:
    // Checked against each reply's kType at compile time and against the message's type on
    // dispatch, so it must match the wire text exactly.
    static constexpr const char* kType = "Mail";
    static const HandlerRoutes<MailHandler>& routes();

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
};
