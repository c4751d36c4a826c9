/*
 * Gives each widget test a fresh UI layer on the fixture's scene and clears the shared UI
 * singletons around it.
 */
#include "support/WidgetInput.h"

#include "ui/DictionaryHelper.h"
#include "ui/LayoutAnimationManager.h"

namespace varnhelm::test {

engine::Point widgetWorldCenter(const engine::ui::Widget* widget) {
    const engine::Size& size = widget->getSize();
    // Halves the size in local space, so a 60 by 40 widget converts the point 30,20.
    return widget->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

void WidgetFixture::SetUp() {
    EngineFixture::SetUp();
    engine::ui::LayoutAnimationManager::getInstance()->clear();
    m_uiLayer = engine::ui::UILayer::create();
    ASSERT_NE(m_uiLayer, nullptr);
    scene()->addChild(m_uiLayer);
}

void WidgetFixture::TearDown() {
    // Null when SetUp stopped at its assertion, since TearDown still runs then.
    if (m_uiLayer) m_uiLayer->removeFromParent();
    m_uiLayer = nullptr;
    engine::ui::LayoutAnimationManager::purge();
    engine::ui::DictionaryHelper::purgeDictionaryHelper();
    EngineFixture::TearDown();
}

void WidgetFixture::addWidget(engine::ui::Widget* widget) { m_uiLayer->addWidget(widget); }

} // namespace varnhelm::test
