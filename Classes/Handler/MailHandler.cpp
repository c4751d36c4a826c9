/*
 * Handles the mail replies without changing any mail in the store; only the two unread counts are
 * kept there. Reading or deleting inbox mail leads to a new count request, and its reply,
 * GetUnreadMailCountRespons, updates the store and raises the events. The remaining overloads just
 * show a toast or the attached goods.
 */
#include "Handler/MailHandler.h"

#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Mail = Protocol::Mail;

const HandlerRoutes<MailHandler>& MailHandler::routes()
{
    static const HandlerRoutes<MailHandler> table = {
        VH_ROUTE(MailHandler, Mail::GetMailAttachResponse),
        VH_ROUTE(MailHandler, Mail::ReadInboxMailResponse),
        VH_ROUTE(MailHandler, Mail::GetUnreadMailCountRespons),
        VH_ROUTE(MailHandler, Mail::DeleteInboxMailResponse),
        VH_ROUTE(MailHandler, Mail::ReadInboxMailInBatchResponse),
        VH_ROUTE(MailHandler, Mail::SendPersonMailResponse),
        VH_ROUTE(MailHandler, Mail::SendUnionMailRespons),
        VH_ROUTE(MailHandler, Mail::DeleteOutboxMailResponse),
        VH_ROUTE(MailHandler, Mail::DelFavouriteMailInBatchResponse),
        VH_ROUTE(MailHandler, Mail::DelFavouriteMailResponse),
        VH_ROUTE(MailHandler, Mail::AddFavouriteMailResponse),
        VH_ROUTE(MailHandler, Mail::ComplainSomeoneRespons),
    };
    return table;
}

void MailHandler::onMessage(std::shared_ptr<Mail::GetMailAttachResponse> reply)
{
    HandlerHooks::toastGoods(reply->mail.goodsList);
}

void MailHandler::onMessage(std::shared_ptr<Mail::ReadInboxMailResponse>)
{
    // The count is not lowered locally: the server is asked, and the change arrives with
    // GetUnreadMailCountRespons.
    sendUnreadMailCount();
}

void MailHandler::onMessage(std::shared_ptr<Mail::GetUnreadMailCountRespons> reply)
{
    DataManager* data = store();
    // Events are raised only on a real change, and the store is written first. With 3 stored, a
    // reply of 3 does nothing, while a reply of 5 stores 5 and raises the event with 5.
    if (reply->unReadMailCount != data->getUnReadMailCount()) {
        data->setUnReadMailCount(reply->unReadMailCount);
        raise(UnreadMailCountChanged, {reply->unReadMailCount});
    }
    // Reports are compared separately, so a change in one count does not announce the other.
    if (reply->unReadReportCount != data->getUnReadReportCount()) {
        data->setUnReadReportCount(reply->unReadReportCount);
        raise(UnreadReportCountChanged, {reply->unReadReportCount});
    }
}

void MailHandler::onMessage(std::shared_ptr<Mail::DeleteInboxMailResponse>)
{
    toastKey("toast_message_mail_delete_success");
    // Deleted mail may have been unread, so the count has to be asked for again.
    sendUnreadMailCount();
}

void MailHandler::onMessage(std::shared_ptr<Mail::ReadInboxMailInBatchResponse>)
{
    toastKey("toast_message_mail_setread_success");
    sendUnreadMailCount();
}

void MailHandler::onMessage(std::shared_ptr<Mail::SendPersonMailResponse>)
{
    toastKey("toast_message_mail_send_person_success");
}

void MailHandler::onMessage(std::shared_ptr<Mail::SendUnionMailRespons>)
{
    toastKey("toast_message_mail_send_union_success");
}

void MailHandler::onMessage(std::shared_ptr<Mail::DeleteOutboxMailResponse>)
{
    // Shares its text with the inbox deletion but sends no count request.
    toastKey("toast_message_mail_delete_success");
}

void MailHandler::onMessage(std::shared_ptr<Mail::DelFavouriteMailInBatchResponse>)
{
    toastKey("toast_message_mail_unfav_success");
}

void MailHandler::onMessage(std::shared_ptr<Mail::DelFavouriteMailResponse>)
{
    // Single and batch removal show the same text, so the player sees no difference between them.
    toastKey("toast_message_mail_unfav_success");
}

void MailHandler::onMessage(std::shared_ptr<Mail::AddFavouriteMailResponse>)
{
    toastKey("toast_message_mail_fav_success");
}

void MailHandler::onMessage(std::shared_ptr<Mail::ComplainSomeoneRespons>)
{
    toastKey("report_ui_toast_success");
}
