/*
 * Declares the dialog for a single mail and the row for one attached item. Both keep their own
 * copy of the record they show, so they don't depend on the caller's object after prepareShow
 * returns. The dialog must have passed init before prepareShow, which itself calls
 * prepareAttachGoods and layoutButtons in the order they need. The widget pointers are null until
 * init has looked them up.
 */
#pragma once
// One mail of the mail box in full: title, sender, time, body, attached goods, and the buttons to
// step through the list, delete, reply (or collect the attachments), send again and look at the
// sender's card.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Model/BattleRecords.h"
#include "View/Social/SocialScreens.h"

class AppMessage;
namespace engine::ui {
class Button;
class ImageView;
class ListView;
class ScrollView;
class Text;
} // namespace engine::ui

// Reused from mail to mail: prepareShow may run many times on the same row and replaces both the
// icon and the count.
class MailAttachGoodsItem : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg_mail_content_dlg_attach_good_item.json";
    static constexpr const char* kBuyNowIcon = "TarnholtUI/common_ui/common_icon_buy_now.png";
    ENGINE_CREATE_FUNC(MailAttachGoodsItem)
    bool init() override;
    void prepareShow(const MemGood* goods);
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Text* getNameLabel() const { return m_name; }

private:
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    MemGood m_goods;
};

class MailDetailDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -37;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg_mail_content_dlg.json";
    // Put before the title of an answer and also used to recognise a title that already has it, so
    // changing it means older replies get a second prefix.
    static constexpr const char* kReplyPrefix = "Reply:";

    ENGINE_CREATE_FUNC(MailDetailDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }

    // index counts from 0. inFavoriteBox is remembered and later decides which delete request is
    // sent.
    void prepareShow(int index, int count, const MemMail* mail, bool inFavoriteBox);
    // Works on m_mail, so the mail has to be stored before the call.
    void prepareAttachGoods();
    // Depends only on whether the reply button is visible at the time of the call.
    void layoutButtons();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    // Receives the answer to the read request only; delete and collect answers go to the mail box.
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const MemMail& getMail() const { return m_mail; }
    int getIndex() const { return m_index; }
    int getCount() const { return m_count; }
    engine::ui::Button* getNextButton() const { return m_next; }
    engine::ui::Button* getPrevButton() const { return m_prev; }
    engine::ui::Button* getBackButton() const { return m_back; }
    engine::ui::Button* getDeleteButton() const { return m_delete; }
    engine::ui::Button* getReplyButton() const { return m_reply; }
    engine::ui::Button* getResendButton() const { return m_resend; }
    engine::ui::Button* getCheckButton() const { return m_check; }
    engine::ui::Text* getContentLabel() const { return m_content; }
    engine::ui::Text* getSenderLabel() const { return m_sender; }
    engine::ui::Text* getCounterLabel() const { return m_counter; }
    engine::ui::ListView* getGoodsList() const { return m_goods; }
    engine::ui::Widget* getAttachPanel() const { return m_attachPanel; }
    engine::ui::ScrollView* getContentScroll() const { return m_scroll; }

private:
    // Registered on the open mail box, which redraws its rows; nothing without one.
    void askMailBox(std::shared_ptr<AppMessage> request);
    // Opens the writing dialog with its fields filled in; target or content may be empty.
    void openWriteMail(const std::string& target, const std::string& subject, const std::string& content);

    engine::ui::Button* m_next = nullptr;
    engine::ui::Button* m_prev = nullptr;
    engine::ui::Button* m_back = nullptr;
    engine::ui::Button* m_delete = nullptr;
    engine::ui::Button* m_reply = nullptr;
    engine::ui::Button* m_resend = nullptr;
    engine::ui::Button* m_check = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_sender = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_content = nullptr;
    engine::ui::Text* m_counter = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    // Holds the goods list and is shown only for a mail that has goods.
    engine::ui::Widget* m_attachPanel = nullptr;
    engine::ui::ListView* m_goods = nullptr;
    // The mid in this copy is what the requests and the search for the next or previous mail go
    // by.
    MemMail m_mail;
    // Position and total as last given to prepareShow, kept for the getters. They are not updated
    // when the mail box's list changes.
    int m_index = 0;
    int m_count = 0;
    bool m_inFavoriteBox = false;
};
