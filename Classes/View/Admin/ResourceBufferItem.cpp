/*
 * Shows the production buffer of one resource with a countdown and opens the boost dialog for that
 * resource. prepareShow picks the buffer type, blanks icon and name and sends the request;
 * onResponse stores the buffer and fills the row. A one-second timer started in init recomputes
 * the time left from the stored end time, with no further request. The type given to prepareShow
 * also decides which resource the boost button opens.
 */
#include "View/Admin/ResourceBufferItem.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Net/AppMessage.h"
#include "Protocol/BufferMessages.h"
#include "Service/GoodsUtil.h"
#include "Service/ServiceHooks.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Admin/ResourceBoostDialog.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "ResourceBufferItem";
constexpr long long kReplyTimeoutMillis = 20000;

// A null image means the icon is that of goodsId; with an image, goodsId is 0 and onResponse does
// not use it.
struct BufferIcon {
    int bufferType;
    const char* image;
    int goodsId;
};

const BufferIcon kIcons[] = {
    {1, ResourceName::Image::BUFFER_ICON_SUBTYPE_1, 0},  {2, ResourceName::Image::BUFFER_ICON_SUBTYPE_2, 0},
    {3, ResourceName::Image::BUFFER_ICON_SUBTYPE_3, 0},  {4, ResourceName::Image::BUFFER_ICON_SUBTYPE_4, 0},
    {5, ResourceName::Image::BUFFER_ICON_SUBTYPE_5, 0},  {6, ResourceName::Image::BUFFER_ICON_SUBTYPE_6, 0},
    {7, nullptr, 12},                                    {9, nullptr, 25},
    {11, nullptr, 57},                                   {15, ResourceName::Image::BUFFER_ICON_SUBTYPE_7, 0},
    {16, nullptr, 117},                                  {18, nullptr, 124},
};

} // namespace

// The outputs are written only on a match, so callers set their own defaults first. Type 15 gives
// an image and goods id 0, type 7 a null image and goods id 12, and type 8 returns false.
bool ResourceBufferItem::iconOf(int bufferType, const char*& image, int& goodsId) {
    for (const BufferIcon& icon : kIcons) {
        if (icon.bufferType != bufferType) continue;
        image = icon.image;
        goodsId = icon.goodsId;
        return true;
    }
    return false;
}

bool ResourceBufferItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_timeBack = widgetAt<engine::ui::Widget>(this, "imageview_time_bg", kOwner);
    m_time = widgetAt<engine::ui::Text>(this, "imageview_time_bg/text_left_time", kOwner);
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_buff_icon", kOwner);
    m_name = widgetAt<engine::ui::Text>(this, "text_buff_name", kOwner);
    m_boost = widgetAt<engine::ui::Button>(this, "btn_boost", kOwner);
    if (!m_timeBack || !m_time || !m_icon || !m_name || !m_boost) return false;
    m_icon->setVisible(false);
    // The timer runs before any reply has come; an end time of 0 makes refreshLeftTime hide the
    // time until a buffer arrives.
    m_buffer.endtime = 0;
    m_boost->addTouchEventListener(this, &ResourceBufferItem::onButtonClick);
    schedule(schedule_selector(ResourceBufferItem::tick), 1.0f);
    return true;
}

void ResourceBufferItem::onExit() {
    // The cast yields the address of the complete object, whichever base class it is seen through.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

void ResourceBufferItem::prepareShow(ResourceType type) {
    m_type = type;
    int bufferType = 0;
    // Gold is tested first because its buffer type differs from its type number; the other
    // resources send their own number.
    if (type == ResourceTypeGold) bufferType = kGoldBufferType;
    else if (ResourceTypes::isResourceType(type)) bufferType = type;
    else return;
    m_icon->setVisible(false);
    m_name->setText(" ");
    // Registered ahead of the send, so the listener is in place whenever the reply comes. On an
    // error or another kind of message the row stays without icon and name.
    GameController::getInstance()->addResponseEventListener("Buffer", "getUserBufferByType", this,
                                                            &ResourceBufferItem::onResponse, true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Buffer::GetUserBufferByTypeRequest>(bufferType));
}

void ResourceBufferItem::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Buffer::GetUserBufferByTypeResponse*>(message.get());
    if (isError || !reply) return;
    m_buffer = reply->buffer;
    m_icon->setVisible(true);
    const char* image = nullptr;
    int goodsId = 0;
    if (iconOf(m_buffer.buftype, image, goodsId)) {
        if (image) m_icon->loadTexture(image);
        else GoodsUtil::loadGoodsIcon(m_icon, goodsId);
    }
    refreshLeftTime();
    m_name->setText(m_buffer.name);
}

void ResourceBufferItem::refreshLeftTime() {
    if (m_buffer.endtime == 0) {
        m_timeBack->setVisible(false);
        return;
    }
    m_timeBack->setVisible(true);
    // An expired buffer keeps counting below zero while it is shown.
    const long long now = ResourceTypes::truncToInt(GameController::getInstance()->getCurrentTimeSeconds());
    // Both times are in seconds: an end at 5000 seen at 4940 leaves 60. The sum saturates and is
    // then narrowed to the 32 bits the formatter is given.
    const long long left = SaturatingMath::add(m_buffer.endtime, -now);
    m_time->setText(TimeUtil::formatTimeSecondsToHMS(SaturatingMath::to32(left)));
}

void ResourceBufferItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_boost) return;
    ResourceBoostDialog* dialog = ResourceBoostDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow(m_type);
}
