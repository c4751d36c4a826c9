/*
 * Lays out a toast strip around its text and runs its short life. init binds the label and icon
 * from the layout; prepareShow must follow, to measure the text, size the strip and start the
 * animation. The last action takes the node off the stage, which reaches onExit and drops the
 * toast from the manager's list.
 */
#include "Core/Overlay/Toast.h"

#include <algorithm>
#include <iterator>

#include "Base/AudioManager.h"
#include "Base/WebView.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kLayoutFile = "TarnholtUI/game_toast_pnl.json";
constexpr const char* kSuccessSound = "music/toast_success.ogg";
constexpr const char* kFailSound = "music/toast_fail.ogg";
constexpr float kMinTextHeight = 101.f;
constexpr float kFrameHeight = 48.f; // the strip around the text

// Indexed by ToastType, so the order here must follow the enum.
const char* const kIcons[] = {
    "TarnholtUI/common_ui/toast_icon_treasure.png", "TarnholtUI/common_ui/toast_icon_success.png",
    "TarnholtUI/common_ui/toast_icon_fail.png",     "TarnholtUI/common_ui/toast_icon_rank.png",
    "TarnholtUI/common_ui/toast_icon_alert.png",    "TarnholtUI/common_ui/toast_icon_mail.png",
};

} // namespace

const char* Toast::getIconFile(int type) {
    // Types outside 0 to 5 get the success icon.
    if (type < 0 || type >= static_cast<int>(std::size(kIcons))) return kIcons[ToastTypeSuccess];
    return kIcons[type];
}

const char* Toast::getSoundFile(int type) {
    return type == ToastTypeFail ? kFailSound : kSuccessSound;
}

bool Toast::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_text = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "text_message"));
    m_icon = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "imageview_icon"));
    if (!m_text || !m_icon) {
        engine::log("Toast: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_text->ignoreContentAdaptWithSize(false);
    return true;
}

void Toast::onExit() {
    if (ToastManager::hasInstance()) ToastManager::getInstance()->removeToast(this);
    Layout::onExit();
}

void Toast::prepareShow(int type, const std::string& text, bool playSound) {
    m_type = type;
    // Measured wrapped at the strip's text width, whatever area the layout gave the label.
    m_text->setTextAreaSize(engine::Size(kTextWidth, 0));
    m_text->setText(text);
    // A text 60 high is raised to the minimum: h is 101, the label 102 and the strip 150. One 140
    // high gives 139, 140 and 188.
    const float h = std::max(kMinTextHeight, m_text->getTextRenderedSize().height - 1.f);
    const engine::Size textSize(kTextWidth, h + 1.f);
    m_text->setSize(textSize);
    m_text->setTextAreaSize(textSize);
    setSize(engine::Size(kWidth, h + 1.f + kFrameHeight));
    setIcon(type);
    if (playSound) AudioManager::getInstance()->playEffect(getSoundFile(type), 1.0f);
    // Last, because the height set above limits the rise when a web page is shown.
    startAnimate();
}

void Toast::setIcon(int type) {
    m_icon->loadTexture(getIconFile(type));
}

void Toast::startAnimate() {
    float y = kRiseHeight;
    // Below the web page, which the platform draws above everything of ours.
    if (WebView::isShown()) y = std::min(kRiseHeight, WebView::getShowRect().getMinY() - getSize().height);
    // A full rise takes 220 / 1100 = 0.2 seconds. A strip 150 high under a page whose lower edge
    // is at 300 stops at 150. When y is negative the time is held at zero and the strip goes there
    // at once.
    const float rise = std::max(0.f, y / kRiseSpeed);
    runAction(engine::Sequence::create(engine::MoveTo::create(rise, engine::Point(0, y)), engine::DelayTime::create(kStay),
                                       engine::FadeOut::create(kFade), engine::RemoveSelf::create()));
}
