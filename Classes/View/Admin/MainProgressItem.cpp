/*
 * Supplies what the queue rows have in common: the widgets, the countdown and the union help
 * button. Derived rows call showTimedProgress and showHelpButton with values from their own
 * record. Asking for help dims the button and opens a wait, which ends through an error reply, the
 * union's answer or the wait's own callback; each of these lights the button again.
 */
#include "View/Admin/MainProgressItem.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Admin/ProgressClock.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/ReplyWait.h"
#include "View/Widget/WidgetLookup.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "MainProgressItem";

} // namespace

bool MainProgressItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = widgetAt<engine::ui::Text>(this, "imageview_progress_back/text_progress_name", kOwner);
    m_extra = widgetAt<engine::ui::Text>(this, "imageview_progress_back/text_extra_info", kOwner);
    m_time = widgetAt<engine::ui::Text>(this, "imageview_progress_back/text_time", kOwner);
    m_bar = widgetAt<engine::ui::LoadingBar>(this, "imageview_progress_back/bar_progress", kOwner);
    m_speedUp = widgetAt<engine::ui::Button>(this, "btn_speedup", kOwner);
    m_view = widgetAt<engine::ui::Button>(this, "btn_view", kOwner);
    // A row with a missing widget is refused here, which is why the other methods use these
    // pointers unchecked.
    if (!m_name || !m_extra || !m_time || !m_bar || !m_speedUp || !m_view) return false;
    // onButtonClick is virtual, so registering the base method still calls the derived row's
    // override.
    m_speedUp->addTouchEventListener(this, &MainProgressItem::onButtonClick);
    m_view->addTouchEventListener(this, &MainProgressItem::onButtonClick);
    m_bar->setPercent(0);
    return true;
}

void MainProgressItem::onExit() {
    // The cast yields the address of the complete object, whichever base part this points to.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

void MainProgressItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType) {}

void MainProgressItem::setProgressBarPercent(int p) {
    m_bar->setPercent(p < 0 ? 0 : p);
}

std::string MainProgressItem::text(const char* key) {
    return LocalizationManager::getInstance()->getString(key);
}

void MainProgressItem::showTimedProgress(long long start, long long end, long long originalEnd) {
    // The span runs to the original end while the time left uses the current end, so a shortened
    // job jumps ahead. With start 1000, original end 1200, current end 1150 and now 1100, 50 of
    // 200 seconds are left and the bar shows 75.
    long long total = SaturatingMath::subtract(originalEnd, start);
    // Keeps the division below from meeting a zero or negative span.
    if (total < 1) total = 1;
    const long long now = ProgressClock::nowSeconds();
    const long long left = SaturatingMath::subtract(end, now);
    const double percent = 100.0 - static_cast<double>(left) * 100.0 / static_cast<double>(total);
    if (static_cast<double>(m_bar->getPercent()) >= percent) return;
    setProgressBarPercent(engine::realToIntClamped(percent, 0, 100));
    m_time->setText(TimeUtil::getDurationStringSeconds(left));
}

void MainProgressItem::showHelpButton(bool help) {
    const char* image = help ? kHelpImage : kSpeedUpImage;
    m_speedUp->setTitleText(text(help ? "progress_btn_help" : "progress_btn_speedup"));
    // Rows call this on every update, so the textures are loaded only when the image changes.
    if (m_speedUp->getNormalFile() != image) {
        m_speedUp->loadTextureNormal(image);
        m_speedUp->loadTexturePressed(image);
    }
}

void MainProgressItem::dimForHelp() {
    WidgetLookup::setLit(m_speedUp, false);
    // The answer comes as the union's event; without one the button comes back lit.
    ReplyWait::listen(this, BuildingDialogUtil::kUnionHelpWait, "Union", "askUnionHelp", &MainProgressItem::onHelpReply,
                      [this] { WidgetLookup::setLit(m_speedUp, true); });
}

void MainProgressItem::onHelpReply(bool isError, std::shared_ptr<AppMessage>) {
    // A successful reply changes nothing, because the button waits for the union's event; an error
    // counts only while that wait is open.
    if (!isError || !ReplyWait::isWaiting(this, BuildingDialogUtil::kUnionHelpWait)) return;
    ReplyWait::end(this, BuildingDialogUtil::kUnionHelpWait);
    WidgetLookup::setLit(m_speedUp, true);
}

void MainProgressItem::onHelpAnswered() {
    ReplyWait::end(this, BuildingDialogUtil::kUnionHelpWait);
    WidgetLookup::setLit(m_speedUp, true);
    showHelpButton(false);
}

bool MainProgressItem::canAskHelp(long long end, int helpId) {
    // Having exactly the minimum number of seconds left still qualifies.
    if (SaturatingMath::subtract(end, ProgressClock::nowSeconds()) < BuildingDialogUtil::kUnionHelpMinSeconds) return false;
    const MemUser* user = DataManager::getInstance()->getUser();
    return user && user->unionId >= 1 && helpId == 0;
}
