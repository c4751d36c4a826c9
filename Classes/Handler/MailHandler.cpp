#include "Handler/MailHandler.h"

#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Mail = Protocol::Mail;

void MailHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<MailHandler>> routes = {
        VH_ROUTE(MailHandler, "getMailAttach", Mail::GetMailAttachResponse),
        VH_ROUTE(MailHandler, "shareSth2PersonMail", Mail::ShareSth2PersonMailRespons),
        VH_ROUTE(MailHandler, "readInboxMail", Mail::ReadInboxMailResponse),
        VH_ROUTE(MailHandler, "getUnreadCount", Mail::GetUnreadMailCountRespons),
        VH_ROUTE(MailHandler, "deleteInboxMail", Mail::DeleteInboxMailResponse),
        VH_ROUTE(MailHandler, "readInboxMailInBatch", Mail::ReadInboxMailInBatchResponse),
        VH_ROUTE(MailHandler, "sendPersonMail", Mail::SendPersonMailResponse),
        VH_ROUTE(MailHandler, "sendUnionMail", Mail::SendUnionMailRespons),
        VH_ROUTE(MailHandler, "deleteOutboxMail", Mail::DeleteOutboxMailResponse),
        VH_ROUTE(MailHandler, "delFavouriteMailInBatch", Mail::DelFavouriteMailInBatchResponse),
        VH_ROUTE(MailHandler, "delFavouriteMail", Mail::DelFavouriteMailResponse),
        VH_ROUTE(MailHandler, "addFavouriteMail", Mail::AddFavouriteMailResponse),
        VH_ROUTE(MailHandler, "complainSomeOne", Mail::ComplainSomeoneRespons),
    };
    dispatchRoutes(*this, routes, message);
}

void MailHandler::onMessage(std::shared_ptr<Mail::GetMailAttachResponse> reply)
{
    HandlerHooks::toastGoods(reply->mail.goodsList);
}

void MailHandler::onMessage(std::shared_ptr<Mail::ReadInboxMailResponse>)
{
    sendUnreadMailCount();
}

void MailHandler::onMessage(std::shared_ptr<Mail::GetUnreadMailCountRespons> reply)
{
    DataManager* data = store();
    if (reply->unReadMailCount != data->getUnReadMailCount()) {
        data->setUnReadMailCount(reply->unReadMailCount);
        raise(UnreadMailCountChanged, {reply->unReadMailCount});
    }
    if (reply->unReadReportCount != data->getUnReadReportCount()) {
        data->setUnReadReportCount(reply->unReadReportCount);
        raise(UnreadReportCountChanged, {reply->unReadReportCount});
    }
}

void MailHandler::onMessage(std::shared_ptr<Mail::DeleteInboxMailResponse>)
{
    toastKey("toast_message_mail_delete_success");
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
    toastKey("toast_message_mail_delete_success");
}

void MailHandler::onMessage(std::shared_ptr<Mail::DelFavouriteMailInBatchResponse>)
{
    toastKey("toast_message_mail_unfav_success");
}

void MailHandler::onMessage(std::shared_ptr<Mail::DelFavouriteMailResponse>)
{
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
