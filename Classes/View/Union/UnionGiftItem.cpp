/*
 * Draws one gift row and keeps its countdown current. prepareShow copies the gift and picks a
 * look: time left with an open button, expired, or the opened contents. While the row is on stage,
 * a tick each second compares the clock with the expiry time; at expiry it marks its own copy and
 * tells the dialog by gift id. A tap sends the open or delete request for the copied gift.
 */
#include "View/Union/UnionGiftItem.h"

#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "Service/GoodsUtil.h"
#include "Util/ResourceUtil.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Union/UnionGiftDialog.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
const engine::Color3B kLeftColour(0, 129, 6);
const engine::Color3B kOvertimeColour(255, 0, 0);

int64_t nowSeconds() { return static_cast<int64_t>(GameController::getInstance()->getCurrentTimeSeconds()); }
} // namespace

bool UnionGiftItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_icon = child<engine::ui::ImageView>("img_back/img_icon");
    m_name = child<engine::ui::Text>("img_back/lbl_name");
    m_time = child<engine::ui::Text>("img_back/lbl_time");
    m_open = child<engine::ui::Button>("img_back/btn_open");
    m_delete = child<engine::ui::Button>("img_back/btn_delete");
    if (!m_icon || !m_name || !m_time || !m_open || !m_delete) return false;
    // Both buttons start hidden, as nothing is bound yet; prepareShow picks which one appears, and
    // one handler serves both.
    for (engine::ui::Button* button : {m_open, m_delete}) {
        button->setVisible(false);
        button->addTouchEventListener(this, &UnionGiftItem::onButtonClick);
    }
    return true;
}

// The list's model row never enters the stage, so its countdown starts only here.
void UnionGiftItem::onEnter() {
    UnionLayout::onEnter();
    schedule(schedule_selector(UnionGiftItem::updatePerSecond), 1.0f);
}

void UnionGiftItem::onExit() {
    unschedule(schedule_selector(UnionGiftItem::updatePerSecond));
    UnionLayout::onExit();
}

void UnionGiftItem::showLeft(int64_t now) {
    m_time->setColor(kLeftColour);
    // With an expiry of 1000 and a clock of 940, 60 seconds are formatted.
    m_time->setText(UnionScreens::text("union_ui_union_gift_lefttime") +
                    TimeUtil::formatTimeSecondsToHMS(SaturatingMath::to32(SaturatingMath::subtract(m_gift.gift.expireTime, now))));
}

// Changes widgets only. The state in m_gift is left to updatePerSecond, so a row drawn as expired
// from the start still reports to the dialog on its first tick.
void UnionGiftItem::showExpired() {
    m_time->setColor(kOvertimeColour);
    m_time->setText(UnionScreens::text("union_ui_union_gift_overtime"));
    m_open->setVisible(false);
    m_delete->setVisible(true);
}

void UnionGiftItem::prepareShow(const UnionGiftStruct& gift) {
    m_gift = gift;
    const MemUnionGift& record = gift.gift;
    const int64_t now = nowSeconds();
    // A record with neither resource nor goods is drawn as a closed box. The look follows the
    // record and the clock, not the state field.
    if (!record.hasResource() && !record.hasGoods()) {
        if (record.expireTime < now) {
            showExpired();
        } else {
            showLeft(now);
            m_open->setVisible(true);
            m_delete->setVisible(false);
        }
        // The text takes the type less one, so type 3 is shown with 2.
        m_name->setText(UnionScreens::text("union_ui_union_gift_list", SaturatingMath::subtract32(record.giftType, 1)));
        const std::string box = GoodsUtil::getUnionGiftIcon(record.giftType);
        if (!box.empty()) m_icon->loadTexture(box);
        return;
    }
    m_open->setVisible(false);
    m_delete->setVisible(true);
    m_time->setColor(kLeftColour);
    // Goods take precedence when a record holds both kinds.
    if (record.hasGoods()) {
        GoodsUtil::loadGoodsIcon(m_icon, record.goods.gid);
        m_name->setText(record.goods.name);
        m_time->setText("x" + std::to_string(record.goods.count));
    } else {
        const std::string icon = ResourceUtil::getUnionGiftIcon(record.res.type);
        if (!icon.empty()) m_icon->loadTexture(icon);
        m_name->setText(ResourceUtil::getUnionGiftName(record.res.type));
        m_time->setText("x" + std::to_string(record.res.count));
    }
}

void UnionGiftItem::updatePerSecond(float) {
    // Expired and opened gifts have nothing left to count, and this also keeps the tick from
    // overwriting the item count shown in the time label.
    if (m_gift.state != UnionGiftUnopened) return;
    const int64_t now = nowSeconds();
    if (now < m_gift.gift.expireTime) return showLeft(now);
    showExpired();
    // Set before the dialog is called, so later ticks on this copy stop at the first check and the
    // dialog is told once.
    m_gift.state = UnionGiftExpired;
    if (auto* dialog = ViewController::getInstance()->getDialogOf<UnionGiftDialog>(UnionGiftDialog::kDialogType))
        dialog->refreshStateAt(m_gift.gift.id);
}

void UnionGiftItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    std::shared_ptr<AppMessage> request;
    if (sender == m_open) request = std::make_shared<Protocol::Union::OpenUnionGiftRequest>(m_gift.gift.id);
    else if (sender == m_delete) request = std::make_shared<Protocol::Union::DeleteUnionGiftRequest>(m_gift.gift.id);
    if (!request) return;
    // The dialog takes the reply; without it the request still goes.
    if (auto* dialog = ViewController::getInstance()->getDialogOf<UnionGiftDialog>(UnionGiftDialog::kDialogType))
        UnionScreens::ask(dialog, request, &UnionGiftDialog::onResponse);
    else
        UnionScreens::send(request);
}
