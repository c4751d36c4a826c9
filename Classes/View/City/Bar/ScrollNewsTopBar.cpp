/*
 * Runs a one-line ticker and, once a second, refreshes a clock and a status light. An announcement
 * received while idle starts showNextScrollNews, which pops one entry into m_current;
 * startScrollNews then runs a pass, and the pass's last action calls back through endScrollNews
 * until the entry's rounds are used up and the next one is popped. m_scrolling ties the two ends
 * together: while it is true, new arrivals just wait in their queue. The status light takes its
 * text, icon and glow from the first matching rule on the city record.
 */
#include "View/City/Bar/ScrollNewsTopBar.h"

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/GraphicsUtil.h"
#include "Util/TimeUtil.h"
#include "View/City/Bar/BarDialogs.h"
#include "View/City/Bar/BarWidgets.h"
#include "View/City/Bar/ScrollNewsDialog.h"
#include "View/Guide/GuideManager.h"
#include "View/Widget/BrightnessShader.h"
#include "View/Widget/ChangeBrightnessAction.h"
#include "View/Widget/DialogTypes.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "label/LabelAtlas.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using engine::Point;

namespace {
constexpr const char* kDigitsFile = "Images/scrollnews_top_bar_digits.png";
constexpr float kStatusIconWidth = 44.f;

// What the status light shows for one city state; glow asks for the pulsing button.
struct Status {
    const char* icon;
    std::string text;
    bool glow;
};

// The first rule that matches the city's state.
Status statusOf(const MemCityResource& city) {
    // The rules run by urgency, so morale 20 with tax 80 shows the morale. The limits are exact:
    // morale 30 and tax 70 do not glow.
    const std::string morale = std::to_string(city.morale) + "/" + std::to_string(city.complaint);
    if (city.morale <= 29) return {ResourceName::Image::COMMON_UI_ICON_POPULAR_FEELINGS, morale, true};
    if (city.tax > 70) return {ResourceName::Image::RESOURCE_UI_ICON_TAX, std::to_string(city.tax) + "%", true};
    // The first subtraction is done in 64 bits and the second saturates. With 500 people, 100
    // building and 450 working, idle is -50, and the light shows it once people has reached
    // peopleStable.
    const int64_t idle = SaturatingMath::subtract(int64_t{city.people} - city.peopleBuilding, city.peopleWorking);
    if (city.people >= city.peopleStable && idle < 0)
        return {ResourceName::Image::RESOURCE_UI_ICON_POPULATION_FREE, std::to_string(idle), true};
    return {ResourceName::Image::COMMON_UI_ICON_POPULAR_FEELINGS, morale, false};
}
} // namespace

bool ScrollNewsTopBar::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) {
        engine::log("ScrollNewsTopBar: layout %s cannot be read", kLayoutFile);
        return false;
    }
    m_content = reader->getChildByPath(this, "scrollview_content");
    m_morale = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "lbl_morale"));
    m_summaryIcon = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "img_summary_icon"));
    m_summaryButton = reader->getChildByPath(this, "btn_city_summary");
    // Only the scroll area is required. The morale text, summary icon, summary button and clock
    // may be absent, and their users check for null.
    if (!m_content) {
        engine::log("ScrollNewsTopBar: layout %s lacks scrollview_content", kLayoutFile);
        return false;
    }
    // A sample entry with tag 100 may sit in the layout under either lookup, so both are tried and
    // whatever is found is hidden.
    if (engine::Node* sample = m_content->getChildByTag(100)) sample->setVisible(false);
    if (engine::Node* sample = m_content->getNodeByTag(100)) sample->setVisible(false);

    m_label = engine::ui::Text::create();
    m_label->setAnchorPoint(Point(0, 0.5f));
    m_label->setFontSize(20);
    m_label->setTextHorizontalAlignment(0);
    m_label->setTextVerticalAlignment(1);
    const engine::Size area = m_content->getSize();
    m_label->setPosition(Point(area.width / 2, area.height / 2));
    m_content->addChild(m_label);

    m_loudspeaker = engine::ui::ImageView::create();
    m_loudspeaker->loadTexture(ResourceName::Image::MAIN_UI_TOP_SCROLL_ICON_LOUDSPEAKER);
    m_loudspeaker->setVisible(false);
    // As a child of the label the loudspeaker travels with the text and needs no action of its
    // own.
    m_label->addChild(m_loudspeaker);

    // The digit strip is cut into cells of 12 by 18 starting at '0'. The colon follows '9' in the
    // character set, so it is the eleventh cell.
    m_clock = engine::LabelAtlas::create("00:00:00", kDigitsFile, 12, 18, '0');
    if (m_clock) {
        m_clock->setAnchorPoint(Point(0.5f, 0.5f));
        m_clock->setPosition(Point(535, 26));
        addNode(m_clock, 2);
    }

    setTouchEnabled(true);
    addTouchEventListener(this, &ScrollNewsTopBar::onButtonClick);
    if (m_summaryButton) {
        m_summaryButton->setTouchEnabled(true);
        m_summaryButton->addTouchEventListener(this, &ScrollNewsTopBar::onButtonClick);
        if (engine::Node* renderer = m_summaryButton->getVirtualRenderer())
            BrightnessShader::useBrightnessProgram(renderer);
    }
    schedule(schedule_selector(ScrollNewsTopBar::updatePerSecond), 1.f);
    m_scrolling = false;
    m_glowOn = false;
    return true;
}

void ScrollNewsTopBar::onEnter() {
    Layout::onEnter();
    // Registered on entering and dropped in onExit, so an announcement reaches the bar only while
    // it is on stage.
    GameController::getInstance()->getLogicMessageController()->regTrigger(SysAnnounceReceived, this,
                                                                           &ScrollNewsTopBar::onTriggerEvent);
}

void ScrollNewsTopBar::onExit() {
    Layout::onExit();
    // The cast to const void* gives the address of the whole object, whichever base the pointer
    // came through.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void ScrollNewsTopBar::showNextScrollNews() {
    ScrollNewsManager* news = ScrollNewsManager::getInstance();
    if (news->getSysAnnounceCount() > 0) {
        m_current = news->popSysAnnounce();
    } else if (news->getMyAnnounceCount() > 0) {
        m_current = news->popMyAnnounce();
    } else {
        m_scrolling = false;
        return;
    }
    // Set before startScrollNews, because an entry with no rounds left makes that call come
    // straight back here, and the empty-queue branch must have the last word on the flag.
    m_scrolling = true;
    startScrollNews();
}

void ScrollNewsTopBar::startScrollNews() {
    // With round 2 the first two calls each run a pass, and the third finds shown at 2 and moves
    // on. An entry with round 0 is skipped without being shown.
    if (m_current.shown >= m_current.round) {
        showNextScrollNews();
        return;
    }
    ++m_current.shown;
    m_label->setText(m_current.content);
    const float iconWidth = m_loudspeaker->getSize().width;
    m_loudspeaker->setPosition(Point(-iconWidth / 2, -5));
    m_loudspeaker->setVisible(true);

    const float textWidth = m_label->getTextRenderedSize().width;
    const float areaWidth = m_content->getSize().width;
    // The text starts beyond the right edge, with room for the icon. For text 300, area 400 and
    // icon 40 it starts at 450 and moves by -(700 + 40 + 20) = -760 to -310, so its right end
    // stops 10 past the left edge. The time is 700 / 80 = 8.75 seconds, as the icon and margin are
    // not counted in it.
    m_label->setPositionX(areaWidth + iconWidth + 10);
    // Any earlier pass has to stop first, or two moves would push the label at once.
    m_label->stopAllActions();
    const float distance = textWidth + areaWidth;
    engine::Action* pass = engine::Sequence::create(
        engine::DelayTime::create(kPause),
        engine::MoveBy::create(distance / kScrollSpeed, Point(-distance - iconWidth - 20, 0)),
        engine::DelayTime::create(kPause), engine::CallFunc::create([this] { endScrollNews(); }));
    pass->setTag(kScrollActionTag);
    m_label->runAction(pass);
}

void ScrollNewsTopBar::endScrollNews() { startScrollNews(); }

void ScrollNewsTopBar::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == SysAnnounceReceived && !m_scrolling) showNextScrollNews();
}

void ScrollNewsTopBar::updatePerSecond(float) {
    if (m_clock) m_clock->setString(TimeUtil::formatTimeSecondsToTime(
                     static_cast<long long>(GameController::getInstance()->getShowTimeSeconds())));
    refreshStatus();
}

void ScrollNewsTopBar::refreshStatus() {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    if (!city) return;
    const Status status = statusOf(*city);
    if (m_morale) m_morale->setText(status.text);
    if (m_summaryIcon) {
        // The same picture every second needs no new load.
        if (m_summaryIconFile != status.icon) {
            m_summaryIconFile = status.icon;
            m_summaryIcon->loadTexture(status.icon);
        }
        // Scales the picture to a width of 44, so one 88 wide gets 0.5. A width of 0 keeps the old
        // scale and avoids a division by zero.
        const float width = m_summaryIcon->getContentSize().width;
        if (width > 0) m_summaryIcon->setScale(kStatusIconWidth / width);
    }
    setGlow(status.glow);
}

void ScrollNewsTopBar::setGlow(bool on) {
    engine::Node* renderer = m_summaryButton ? m_summaryButton->getVirtualRenderer() : nullptr;
    if (on) {
        // refreshStatus calls this every second; returning here keeps the running pulse from being
        // stacked or restarted.
        if (m_glowOn) return;
        m_glowOn = true;
        if (!renderer) return;
        // Set again on each switch-on, since switching off puts the default shader back.
        BrightnessShader::useBrightnessProgram(renderer);
        renderer->runAction(BarWidgets::brightnessPulse(1.f, 1.f, 1.5f));
        return;
    }
    m_glowOn = false;
    if (m_summaryButton) m_summaryButton->stopAllActions();
    if (!renderer) return;
    // The pulse is stopped before the brightness is reset, or its next step would overwrite the 1.
    renderer->stopAllActions();
    renderer->setBrightness(1.f);
    GraphicsUtil::setDefaultShader(renderer);
}

// Serves both the bar itself and the summary button, told apart by sender; only a finished touch
// counts.
void ScrollNewsTopBar::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == this) {
        if (ScrollNewsDialog* dialog = BarDialogs::show<ScrollNewsDialog>()) dialog->prepareShow();
    } else if (sender == m_summaryButton) {
        GuideManager::getInstance()->triggerSignal("touch_top_city_sumamry_button");
        BarDialogs::show(DialogTypes::kCitySummaryInfo, BundleData(), "CitySummaryInfoDialog");
    }
}
