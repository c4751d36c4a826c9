#include "View/World/WorldTopBar.h"

#include <cstdio>

#include "Model/DataManager.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
constexpr float kBarWidth = 720.f;
constexpr float kBarHeight = 120.f;
constexpr float kFontSize = 24.f;
} // namespace

bool WorldTopBar::init() {
    if (!UnvisitableWidget::init()) return false;
    setSize(engine::Size(kBarWidth, kBarHeight));
    setPosition(engine::Point(0.f, 1280.f - kBarHeight));
    m_cityName = engine::ui::Text::create();
    m_destLocation = engine::ui::Text::create();
    if (!m_cityName || !m_destLocation) return false;
    m_cityName->setName("lbl_city_name");
    m_destLocation->setName("lbl_dest_location");
    m_cityName->setFontSize(kFontSize);
    m_destLocation->setFontSize(kFontSize);
    m_cityName->setPosition(engine::Point(kBarWidth / 2, kBarHeight * 0.7f));
    m_destLocation->setPosition(engine::Point(kBarWidth / 2, kBarHeight * 0.3f));
    addChild(m_cityName);
    addChild(m_destLocation);
    m_battleButton = engine::ui::Button::create();
    if (!m_battleButton) return false;
    m_battleButton->setName("btn_battle");
    m_battleButton->setTouchEnabled(true);
    m_battleButton->ignoreContentAdaptWithSize(false);
    m_battleButton->setSize(engine::Size(100.f, 80.f));
    m_battleButton->setPosition(engine::Point(kBarWidth - 60.f, kBarHeight / 2));
    m_battleButton->addTouchEventListener(this, &WorldTopBar::onBattleButton);
    addChild(m_battleButton);
    return true;
}

void WorldTopBar::onBattleButton(engine::Ref* sender, engine::ui::TouchEventType type) {
    (void)sender;
    if (type != engine::ui::TouchEventType::ENDED) return;
    GuideManager* guide = GuideManager::getInstance();
    if (guide->isGuideState() && guide->getGuideType() == GuideTypeBattle) {
        guide->triggerSignal(GuideSignal::TOUCH_BATTLE_BUTTON);
    }
}

void WorldTopBar::prepareShow() {
    const MemCity* city = DataManager::getInstance()->getCity();
    if (!city) return;
    char position[32];
    std::snprintf(position, sizeof position, " (%d, %d)", city->cid % 1000, city->cid / 1000);
    m_cityName->setText(city->name + position);
}

void WorldTopBar::setDestLocation(int x, int y) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d)", x, y);
    m_destLocation->setText(text);
}

std::string WorldTopBar::getDestLocationText() const {
    return m_destLocation->getStringValue();
}
