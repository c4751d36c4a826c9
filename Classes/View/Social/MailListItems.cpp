/*
 * Drives one row of the mail box: binds the layout's widgets, then lets a logic object copy a mail
 * or a report and paint it into them. init must succeed before prepareShow, and prepareShow must
 * run before a tap can open a detail or a read change can stick, because both are forwarded to the
 * current logic. A favourite tick goes to the server through the logic and then to the row's
 * listener; a select tick goes to the listener alone.
 */
#include "View/Social/MailListItems.h"

#include "Core/ViewController.h"
#include "Protocol/MailMessages.h"
#include "Protocol/ReportMessages.h"
#include "Util/ResourceName.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Social/MailDetailDialog.h"
#include "View/Social/MailTexts.h"
#include "View/Social/MainMailDialog.h"
#include "View/Social/ReportDetailDialog.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const engine::Color3B kSystemColour(255, 0, 0);
const engine::Color3B kPlainColour(75, 75, 75);

void place(engine::ui::Widget* widget, float x, float y) {
    if (widget) widget->setPosition(engine::Point(x, y));
}

void show(engine::ui::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

MainMailDialog* mailBox() {
    return ViewController::getInstance()->getDialogOf<MainMailDialog>(MainMailDialog::kDialogType);
}

bool ticked(engine::ui::CheckBoxEventType type) { return type == engine::ui::CheckBoxEventType::SELECTED; }

} // namespace

// ---- row ----

bool BaseInfoItem::init() {
    // Fails if the layout or one of the eleven widgets is missing. The row and both logics use
    // these pointers without further checks, so a node renamed in the layout file must be renamed
    // here too.
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_dest = child<engine::ui::Text>("text_dest");
    m_from = child<engine::ui::Text>("text_from");
    m_time = child<engine::ui::Text>("text_create_time");
    m_title = child<engine::ui::Text>("text_title");
    m_description = child<engine::ui::Text>("text_description");
    m_select = child<engine::ui::CheckBox>("checkbox_select");
    m_favorite = child<engine::ui::CheckBox>("checkbox_favorite");
    m_read = child<engine::ui::ImageView>("imageview_isread");
    m_attach = child<engine::ui::ImageView>("imageview_hasattach");
    m_pressed = child<engine::ui::ImageView>("imageview_pressed");
    m_detail = child<engine::ui::Widget>("btn_view_detail_bg");
    if (!m_dest || !m_from || !m_time || !m_title || !m_description || !m_select || !m_favorite || !m_read ||
        !m_attach || !m_pressed || !m_detail)
        return false;
    m_title->setFontStyle(1);
    m_detail->setTouchEnabled(true);
    m_detail->addTouchEventListener(this, &BaseInfoItem::onButtonClick);
    m_select->addEventListenerCheckBox(this, &BaseInfoItem::onCheckBoxEvent);
    m_favorite->addEventListenerCheckBox(this, &BaseInfoItem::onCheckBoxEvent);
    return true;
}

void BaseInfoItem::onExit() {
    // From here until the next prepareShow the row has no logic: isRead gives false, setRead does
    // nothing and a tap opens no detail.
    m_logic.reset();
    SocialLayout::onExit();
}

void BaseInfoItem::prepareShow(const MemMail* mail) {
    if (!mail) return;
    auto logic = std::make_unique<MailInfoLogic>(this);
    // prepareShow is not part of BaseInfoLogic, so the concrete pointer is taken before ownership
    // moves into m_logic. The move also destroys the logic of whatever the row showed before.
    MailInfoLogic* mailLogic = logic.get();
    m_logic = std::move(logic);
    mailLogic->prepareShow(mail);
}

void BaseInfoItem::prepareShow(const MemReport* report) {
    if (!report) return;
    auto logic = std::make_unique<ReportInfoLogic>(this);
    ReportInfoLogic* reportLogic = logic.get();
    m_logic = std::move(logic);
    reportLogic->prepareShow(report);
}

// BEGAN lights the pressed mark, and both ENDED and CANCELED put it out. CANCELED stops there, so
// a broken-off touch neither signals the guide nor opens a detail.
void BaseInfoItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::BEGAN) {
        m_pressed->setVisible(true);
        return;
    }
    if (type != engine::ui::TouchEventType::ENDED && type != engine::ui::TouchEventType::CANCELED) return;
    m_pressed->setVisible(false);
    if (type != engine::ui::TouchEventType::ENDED) return;
    GuideManager::getInstance()->triggerSignal(GuideSignal::TOUCH_MAIL_ITEM);
    if (m_logic) m_logic->onButtonClick(sender, type);
}

void BaseInfoItem::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type) {
    if (sender == m_favorite) {
        if (m_logic) m_logic->onFavoriteCheckBoxEvent(sender, type);
        fire(kFavoriteBox, type);
    } else if (sender == m_select) {
        showSelectBack(ticked(type));
        fire(kSelectBox, type);
    }
}

void BaseInfoItem::setSelectState(bool selected) {
    m_select->setSelectedState(selected);
    showSelectBack(selected);
    fire(kSelectBox, selected ? engine::ui::CheckBoxEventType::SELECTED : engine::ui::CheckBoxEventType::UNSELECTED);
}

bool BaseInfoItem::isRead() { return m_logic && m_logic->isRead(); }

void BaseInfoItem::setRead(bool read) {
    if (m_logic) m_logic->setRead(read);
}

void BaseInfoItem::setInFavoriteBox(bool inFavoriteBox) {
    m_inFavoriteBox = inFavoriteBox;
    m_favorite->setEnabled(!inFavoriteBox);
}

void BaseInfoItem::fire(int which, engine::ui::CheckBoxEventType type) {
    // Without a listener the event is dropped. The row passes itself, from which the listener
    // finds the entry.
    if (m_target && m_member) (m_target->*m_member)(this, which, type);
}

void BaseInfoItem::showSelectBack(bool selected) {
    // The selected look is made by swapping the box's background picture, so a tap and
    // setSelectState both have to come through here.
    m_select->loadTextureBackGround(selected ? ResourceName::Image::MAIL_UI_SELECT_CHECKBOX_FRONT
                                             : ResourceName::Image::MAIL_UI_SELECT_CHECKBOX_BG);
}

// ---- mail row ----

void MailInfoLogic::prepareShow(const MemMail* mail) {
    // A copy is kept, so the caller's record need not outlive the call, and later read changes
    // here do not reach it.
    m_mail = *mail;
    m_row->getPressedMark()->setVisible(false);
    m_row->getTitle()->setFontStyle(1);
    // inOrOut 0 is a received mail: sender and body line show, the recipient hides. Otherwise
    // title and recipient remain. Visibility is set both ways because the row may have held
    // another record before.
    const bool received = m_mail.inOrOut == 0;
    show(m_row->getFrom(), received);
    show(m_row->getDescriptionLabel(), received);
    show(m_row->getTitle(), true);
    show(m_row->getDest(), !received);
    if (received) {
        place(m_row->getTitle(), 128, 104);
        place(m_row->getFrom(), 128, 67);
        place(m_row->getDescriptionLabel(), 135, 29);
    } else {
        place(m_row->getTitle(), 128, 80);
        place(m_row->getDest(), 128, 38);
    }
    m_row->getFrom()->setText(m_mail.fromname);
    m_row->getFrom()->setColor(m_mail.type == 0 ? kSystemColour : kPlainColour);
    m_row->getDest()->setText(SocialScreens::text("mail_write_txt_sendto") + m_mail.toname);
    m_row->getTime()->setText(MailTexts::time(m_mail.posttime));
    m_row->getTitle()->setText(m_mail.title);
    m_row->getDescriptionLabel()->setText(MailTexts::bodyLine(m_mail.content));
    m_row->getAttachMark()->setVisible(!m_mail.goodsList.empty());
    // Goes through setRead so that icon and title agree: font style 1 while unread, 0 once read.
    // This overrides the style set above.
    setRead(m_mail.read);
    m_row->getFavoriteBox()->setSelectedState(m_mail.favourite);
}

void MailInfoLogic::setRead(bool read) {
    m_mail.read = read;
    m_row->getReadMark()->loadTexture(read ? ResourceName::Image::MAIL_UI_ICON_MAIL_READ
                                           : ResourceName::Image::MAIL_UI_ICON_MAIL_NOTREAD);
    m_row->getTitle()->setFontStyle(read ? 0 : 1);
}

void MailInfoLogic::onButtonClick(engine::Ref*, engine::ui::TouchEventType) {
    setRead(true);
    auto* detail = MailDetailDialog::create();
    if (!detail) return;
    ViewController::getInstance()->showDialog(detail);
    int index = 0;
    int count = 0;
    // The lookup fills index and count, so the detail is filled when the mail box is present and
    // knows this mid. The pointer handed over leads into this logic, which ends when the row is
    // refilled or exits.
    MainMailDialog* box = mailBox();
    if (box && box->getCurrentMailIndex(index, count, m_mail.mid))
        detail->prepareShow(index, count, &m_mail, m_row->isInFavoriteBox());
}

void MailInfoLogic::onFavoriteCheckBoxEvent(engine::Ref*, engine::ui::CheckBoxEventType type) {
    // Removal names the record's type beside its id: mails send 0 or 1, while a report row sends 2
    // in the same request. A mail of another type sends nothing when unticked.
    if (ticked(type)) {
        SocialScreens::send(std::make_shared<Protocol::Mail::AddFavouriteMailRequest>(m_mail.mid, m_mail.inOrOut));
    } else if (m_mail.type == 0 || m_mail.type == 1) {
        SocialScreens::send(std::make_shared<Protocol::Mail::DelFavouriteMailRequest>(m_mail.type, m_mail.mid));
    }
}

// ---- report row ----

void ReportInfoLogic::prepareShow(const MemReport* report) {
    m_report = *report;
    m_row->getPressedMark()->setVisible(false);
    m_row->getTitle()->setFontStyle(1);
    const int t = m_report.title;
    // The report's title number picks the layout: 1 to 10 and 15 show both places, 11 to 14 and 16
    // to 21 the destination alone, all others just the title. So 15 gives three lines, 16 gives
    // two, and 0 or 22 gives one.
    const bool both = (t >= 1 && t <= 10) || t == 15;
    const bool destOnly = (t >= 11 && t <= 14) || (t >= 16 && t <= 21);
    show(m_row->getTitle(), true);
    show(m_row->getDescriptionLabel(), false);
    show(m_row->getFrom(), both);
    show(m_row->getDest(), both || destOnly);
    if (both) {
        place(m_row->getTitle(), 128, 104);
        place(m_row->getFrom(), 135, 67);
        place(m_row->getDest(), 135, 29);
    } else if (destOnly) {
        place(m_row->getTitle(), 128, 90);
        place(m_row->getDest(), 135, 45);
    } else {
        place(m_row->getTitle(), 128, 67);
    }
    m_row->getDest()->setText(MailTexts::cityLabel(m_report.happencity, m_report.happencid));
    m_row->getFrom()->setText(MailTexts::cityLabel(m_report.origincity, m_report.origincid));
    // Resets the red that a type 0 mail may have left on a reused row.
    m_row->getDest()->setColor(kPlainColour);
    m_row->getFrom()->setColor(kPlainColour);
    m_row->getTime()->setText(MailTexts::time(m_report.time));
    m_row->getTitle()->setText(MailTexts::reportTitle(t));
    m_row->getAttachMark()->setVisible(false);
    // A stored value other than 0 counts as read, and setRead turns it into 1: a 2 becomes 1,
    // which is what isRead compares with.
    setRead(m_report.read != 0);
    m_row->getFavoriteBox()->setSelectedState(m_report.favourite);
}

void ReportInfoLogic::setRead(bool read) {
    m_report.read = read ? 1 : 0;
    m_row->getReadMark()->loadTexture(read ? ResourceName::Image::MAIL_UI_ICON_REPORT_TREAD
                                           : ResourceName::Image::MAIL_UI_ICON_REPORT_NOTREAD);
    m_row->getTitle()->setFontStyle(read ? 0 : 1);
}

void ReportInfoLogic::onButtonClick(engine::Ref*, engine::ui::TouchEventType) {
    setRead(true);
    auto* detail = ReportDetailDialog::create();
    if (!detail) return;
    ViewController::getInstance()->showDialog(detail);
    int index = 0;
    int count = 0;
    MainMailDialog* box = mailBox();
    if (box && box->getCurrentReportIndex(index, count, m_report.id))
        detail->prepareShow(index, count, m_report, m_row->isInFavoriteBox(), false, false);
}

void ReportInfoLogic::onFavoriteCheckBoxEvent(engine::Ref*, engine::ui::CheckBoxEventType type) {
    if (ticked(type)) {
        SocialScreens::send(std::make_shared<Protocol::Report::AddFavouriteReportRequest>(m_report.id));
    } else {
        SocialScreens::send(std::make_shared<Protocol::Mail::DelFavouriteMailRequest>(2, m_report.id));
    }
}
