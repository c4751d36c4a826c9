/*
 * Shows one mail from a private copy and turns its buttons into requests or other dialogs.
 * prepareShow does the whole filling: it marks the row as read in the mail box, sets the texts,
 * lays out the goods, sizes the scrolled body, chooses what the reply button means and tells the
 * server the mail was read. Stepping to a neighbour asks the mail box for it and runs prepareShow
 * again. Delete and collect requests are sent on behalf of the mail box, so its onResponse gets
 * the answer and not this dialog's.
 */
#include "View/Social/MailDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Protocol/MailMessages.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/StringUtil.h"
#include "View/Social/MailTexts.h"
#include "View/Social/MainMailDialog.h"
#include "View/Social/MessageScreens.h"
#include "View/Social/UserRankInfoDialog.h"
#include "View/Social/WriteMailDialog.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

namespace Mail = Protocol::Mail;

constexpr float kLineSpacing = 8.f;
constexpr float kContentPadding = 20.f;
// With goods the text area starts at 140 and is 540 high, without them it starts at 0 and is 680
// high. Both end at 680, so the top edge stays put; change these three together.
constexpr float kAttachScrollY = 140.f;
constexpr float kAttachScrollHeight = 540.f;
constexpr float kPlainScrollHeight = 680.f;

MainMailDialog* mailBox() {
    return ViewController::getInstance()->getDialogOf<MainMailDialog>(MainMailDialog::kDialogType);
}

// A text shorter than the prefix is compared as it is and gives false, so "Re" does not match
// "Reply:" and nothing is read past the end.
bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

void setShown(engine::ui::Widget* widget, bool shown) {
    widget->setVisible(shown);
    widget->setTouchEnabled(shown);
}

} // namespace

bool MailAttachGoodsItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_icon = child<engine::ui::ImageView>("imageview_icon");
    m_name = child<engine::ui::Text>("text_name");
    return m_icon && m_name;
}

// A null pointer leaves the row as it was. The label called m_name shows the count with commas,
// not a name.
void MailAttachGoodsItem::prepareShow(const MemGood* goods) {
    if (!goods) return;
    m_goods = *goods;
    m_name->setText(StringUtil::formatIntWithComma(m_goods.count));
    // Goods with gid 0 get a fixed picture, as no icon path is built from that id.
    if (m_goods.gid == 0) {
        m_icon->loadTexture(kBuyNowIcon);
        return;
    }
    const std::string icon = "TarnholtUI/goods_ui/goodicon/good_icon_" + std::to_string(m_goods.gid) + ".jpg";
    // The same string serves as frame name and as file path. If a sprite frame of that name is
    // already loaded it is used, otherwise the picture is loaded from its own file: gid 12 looks
    // for good_icon_12.jpg either way.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(icon)) {
        m_icon->loadTexture(icon, engine::ui::TextureResType::PLIST);
    } else {
        m_icon->loadTexture(icon);
    }
}

bool MailDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    // The background is optional, so the dialog still opens without it. It sits at -1 to stay
    // behind the layout.
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, DialogFrame::kBackHeight))
        addChild(back, -1);
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    // Finds widgets by path as plain widgets. The casts below give null for a widget of the wrong
    // type as well as for a missing one, so the one check after them covers both.
    auto at = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Widget>(root, path, kLayoutFile); };
    m_next = dynamic_cast<engine::ui::Button*>(at("panel_header/btn_next_mail"));
    m_prev = dynamic_cast<engine::ui::Button*>(at("panel_header/btn_previous_mail"));
    m_back = dynamic_cast<engine::ui::Button*>(at("panel_header/btn_back"));
    m_counter = dynamic_cast<engine::ui::Text*>(at("panel_header/text_count_percent"));
    m_title = dynamic_cast<engine::ui::Text*>(at("panel/text_title"));
    m_sender = dynamic_cast<engine::ui::Text*>(at("panel/text_sender"));
    m_scroll = dynamic_cast<engine::ui::ScrollView*>(at("panel/scrollview_content"));
    m_content = dynamic_cast<engine::ui::Text*>(at("panel/scrollview_content/text_content"));
    m_time = dynamic_cast<engine::ui::Text*>(at("panel/text_time"));
    m_check = dynamic_cast<engine::ui::Button*>(at("panel/btn_check"));
    m_delete = dynamic_cast<engine::ui::Button*>(at("panel_bottom/btn_delete"));
    m_reply = dynamic_cast<engine::ui::Button*>(at("panel_bottom/btn_reply"));
    m_resend = dynamic_cast<engine::ui::Button*>(at("panel_bottom/btn_resend"));
    m_attachPanel = at("panel_attach");
    m_goods = dynamic_cast<engine::ui::ListView*>(at("panel_attach/listview_goods"));
    if (!m_next || !m_prev || !m_back || !m_counter || !m_title || !m_sender || !m_scroll || !m_content || !m_time ||
        !m_check || !m_delete || !m_reply || !m_resend || !m_attachPanel || !m_goods)
        return false;
    m_content->setClippingEnabled(false);
    m_content->setLineSpacing(kLineSpacing);
    m_attachPanel->setVisible(false);
    setShown(m_check, false);
    for (engine::ui::Button* button : {m_next, m_prev, m_back, m_delete, m_reply, m_resend, m_check})
        button->addTouchEventListener(this, &MailDetailDialog::onButtonClick);
    return true;
}

// Called for the first mail and again for each step to a neighbour, so every widget that depends
// on the mail must be set in both directions here. A null mail changes nothing.
void MailDetailDialog::prepareShow(int index, int count, const MemMail* mail, bool inFavoriteBox) {
    if (!mail) return;
    m_index = index;
    m_count = count;
    m_inFavoriteBox = inFavoriteBox;
    // From here on only the copy is read, so whatever setItemRead does to the mail box's list
    // cannot change the mail on show.
    m_mail = *mail;
    // The card is opened by fromUid, so the button appears only when that id is positive.
    setShown(m_check, m_mail.fromUid > 0);
    if (MainMailDialog* box = mailBox()) box->setItemRead(index);

    m_title->setText(m_mail.title);
    m_time->setText(MailTexts::time(m_mail.posttime));
    m_sender->setText(m_mail.fromname);
    const bool system = m_mail.type == 0;
    m_sender->setColor(system ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 0, 0));
    // Only the server's own mails are markup; a player's text is shown as typed.
    m_content->setHtmlEnabled(system);
    // The index counts from 0 and the display from 1: index 0 of 12 is shown as "1/12".
    m_counter->setText(std::to_string(index + 1) + "/" + std::to_string(count));

    m_reply->setVisible(false);
    m_next->setVisible(false);
    m_prev->setVisible(false);
    // Comes before the body is measured, because it sets the scroll view's height and position for
    // this mail.
    prepareAttachGoods();
    if (m_mail.inOrOut == 0) m_reply->setVisible(true);

    m_content->setText(m_mail.content);
    // Measured only after the markup mode and the text are set, as both affect the height. A text
    // 300 high gives an inner area of 320 and a label 300 high at y = 310; with a top anchor that
    // leaves 10 free above and below.
    const float inner = m_content->getTextRenderedSize().height + kContentPadding;
    m_scroll->setInnerContainerSize(engine::Size(m_scroll->getSize().width, inner));
    m_content->setPositionY(inner - kContentPadding / 2);
    m_content->setSize(engine::Size(m_content->getSize().width, inner - kContentPadding));

    // One button has two jobs. For type 1 it answers the mail; for other types with goods it
    // collects them, and is greyed and untouchable once goodsGet is set; with neither it is
    // hidden. onButtonClick makes the same split by type, so change both together.
    if (m_mail.type == 1) {
        m_reply->setVisible(true);
        m_reply->setBright(true);
        m_reply->setTouchEnabled(true);
        m_reply->setTitleText(MessageScreens::text("mail_content_btn_reply"));
    } else if (!m_mail.goodsList.empty()) {
        m_reply->setVisible(true);
        m_reply->setBright(!m_mail.goodsGet);
        m_reply->setTouchEnabled(!m_mail.goodsGet);
        m_reply->setTitleText(MessageScreens::text(m_mail.goodsGet ? "mail_content_btn_goodscollected"
                                                                   : "mail_content_btn_collectgoods"));
    } else {
        m_reply->setVisible(false);
    }
    // Overrides the choice above: a mail with inOrOut 1, which is deleted through the outbox
    // request, never offers a reply or goods.
    if (m_mail.inOrOut == 1) m_reply->setVisible(false);
    // Reads whether the reply button is visible, so it must follow the last change to that.
    layoutButtons();
    m_next->setVisible(true);
    m_prev->setVisible(true);
    MessageScreens::ask(this, std::make_shared<Mail::ReadInboxMailRequest>(m_mail.mid, m_mail.inOrOut),
                        &MailDetailDialog::onResponse);
}

// Reuses the rows already in the list: going from 3 goods to 5 refills three and creates two. The
// loop at the end removes surplus rows, so going from 5 to 2 drops three, and a mail without goods
// empties the list.
void MailDetailDialog::prepareAttachGoods() {
    const auto& goods = m_mail.goodsList;
    if (!goods.empty()) {
        m_attachPanel->setVisible(true);
        // The number of rows is bounded by RowBound and not taken straight from the mail, whose
        // list comes in with the record.
        const std::size_t shown = RowBound::rowsShown(goods.size(), "MailDetailDialog");
        engine::ui::ListView::LayoutHold hold(m_goods);
        auto good = goods.begin();
        for (std::size_t i = 0; i < shown; ++i, ++good) {
            auto* item = dynamic_cast<MailAttachGoodsItem*>(m_goods->getItem(static_cast<int>(i)));
            if (!item) {
                item = MailAttachGoodsItem::create();
                if (!item) return;
                m_goods->pushBackCustomItem(item);
            }
            item->prepareShow(&*good);
        }
        m_scroll->setPositionY(kAttachScrollY);
        m_scroll->setSize(engine::Size(m_scroll->getSize().width, kAttachScrollHeight));
    } else {
        m_attachPanel->setVisible(false);
        m_scroll->setPositionY(0);
        m_scroll->setSize(engine::Size(m_scroll->getSize().width, kPlainScrollHeight));
    }
    while (m_goods->getItems().size() > goods.size()) m_goods->removeLastItem();
}

// Spreads three buttons over the bottom bar, or two when the reply button is hidden, so that no
// gap is left in its place.
void MailDetailDialog::layoutButtons() {
    if (m_reply->isVisible()) {
        m_reply->setPositionX(122);
        m_resend->setPositionX(360);
        m_delete->setPositionX(597);
    } else {
        m_resend->setPositionX(240);
        m_delete->setPositionX(480);
    }
}

// With an open mail box the answer goes to MainMailDialog::onResponse. Without one the request is
// still sent, but no handler is passed along.
void MailDetailDialog::askMailBox(std::shared_ptr<AppMessage> request) {
    if (MainMailDialog* box = mailBox()) {
        MessageScreens::ask(box, std::move(request), &MainMailDialog::onResponse);
    } else {
        MessageScreens::send(std::move(request));
    }
}

void MailDetailDialog::openWriteMail(const std::string& target, const std::string& subject,
                                     const std::string& content) {
    if (WriteMailDialog* mail = WriteMailDialog::create()) {
        ViewController::getInstance()->showDialog(mail);
        mail->prepareShow(target, subject, content);
    }
}

void MailDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_back) {
        hideDialog();
    } else if (sender == m_next || sender == m_prev) {
        MainMailDialog* box = mailBox();
        if (!box) return;
        int index = 0;
        int count = 0;
        // The neighbour is found by the mid of the mail on show, not by its index, and the call
        // fills in index and count. At a null result the present mail stays.
        const MemMail* mail = sender == m_next ? box->getNextMail(index, count, m_mail.mid)
                                               : box->getPrevMail(index, count, m_mail.mid);
        if (mail) {
            // prepareShow calls back into the mail box through setItemRead, so it is given a copy
            // and not a pointer obtained from the box.
            const MemMail copy = *mail;
            prepareShow(index, count, &copy, m_inFavoriteBox);
        }
    } else if (sender == m_delete) {
        // Tested first, since a favourite also carries an inOrOut value and would otherwise be
        // deleted from the inbox or outbox. The first argument is 0 for type 0 and 1 for other
        // types.
        if (m_inFavoriteBox) {
            askMailBox(std::make_shared<Mail::DelFavouriteMailRequest>(m_mail.type != 0 ? 1 : 0, m_mail.mid));
        } else if (m_mail.inOrOut == 0) {
            // The request takes two lists of ids, the first for mails of type 0 and the second for
            // the rest. Mail 42 of type 1 is sent as an empty list and {42}.
            const std::vector<int> one{m_mail.mid};
            askMailBox(m_mail.type != 0 ? std::make_shared<Mail::DeleteInboxMailRequest>(std::vector<int>(), one)
                                        : std::make_shared<Mail::DeleteInboxMailRequest>(one, std::vector<int>()));
        } else if (m_mail.inOrOut == 1) {
            askMailBox(std::make_shared<Mail::DeleteOutboxMailRequest>(std::vector<int>{m_mail.mid}));
        }
    } else if (sender == m_reply) {
        if (m_mail.type == 1) {
            // The prefix is added once only: "Hello" becomes "Reply:Hello", and answering that
            // again keeps the title as it is.
            const std::string subject =
                startsWith(m_mail.title, kReplyPrefix) ? m_mail.title : std::string(kReplyPrefix) + m_mail.title;
            openWriteMail(m_mail.fromname, subject, "");
        } else {
            askMailBox(std::make_shared<Mail::GetMailAttachRequest>(m_mail.mid));
        }
    } else if (sender == m_resend) {
        // This prefix comes from the text table, unlike the fixed one for replies, so a title that
        // was given it in another language is not recognised and gets a second one.
        const std::string header = MessageScreens::text("mail_txt_header_resend");
        const std::string subject = startsWith(m_mail.title, header) ? m_mail.title : header + m_mail.title;
        // Sending again keeps the body but leaves the receiver empty, while a reply does the
        // reverse.
        openWriteMail("", subject, m_mail.content);
    } else if (sender == m_check) {
        if (UserRankInfoDialog* card = UserRankInfoDialog::create()) {
            card->prepareShow(m_mail.fromUid);
            ViewController::getInstance()->showDialog(card);
        }
    }
}

// Nothing is left to do when the read request is answered: prepareShow has already marked the row
// and filled the dialog.
void MailDetailDialog::onResponse(bool, std::shared_ptr<AppMessage>) {}

VH_REGISTER_DIALOG(MailDetailDialog, MailDetailDialog::kDialogType)
