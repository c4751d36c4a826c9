/*
 * Shows a buffer's icon and a countdown to its end. A one-second schedule started in init calls
 * updateTime, which works from the copy stored by prepareShow.
 */
#include "View/Army/HeroBufferItem.h"

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Service/GoodsUtil.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "HeroBufferItem";
constexpr float kTick = 1.0f;
} // namespace

bool HeroBufferItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "imageview_icon", kOwner);
    m_time = WidgetLookup::widgetAt<engine::ui::Text>(this, "text_name", kOwner);
    if (!BuildingDialogUtil::foundAll(kOwner, kLayoutFile, {m_icon, m_time})) return false;
    schedule([this](float) { updateTime(); }, "buffer_time", kTick);
    return true;
}

void HeroBufferItem::prepareShow(const MemBuffer* buffer) {
    if (!buffer) return;
    m_buffer = *buffer;
    GoodsUtil::loadGoodsIcon(m_icon, m_buffer.gid);
    // Draws the time at once instead of waiting up to a second for the next tick.
    updateTime();
}

void HeroBufferItem::updateTime() {
    const auto now = static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds());
    // An end time of 1000 leaves 60 seconds at 940. At 1010 the result is -10, so the buffer is
    // marked expired and zero is shown; at exactly 1000 it shows zero without being marked.
    long long left = SaturatingMath::add(m_buffer.endtime, -now);
    if (left < 0) {
        m_expired = true;
        left = 0;
    }
    m_time->setText(TimeUtil::getDurationStringSecondsWithoutDay(left));
}
