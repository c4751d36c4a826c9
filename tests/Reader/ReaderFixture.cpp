/*
 * Surrounds each reader test with a known state: no animation records, three localized strings, a
 * running audio manager and a UI layer in the scene. TearDown undoes this before the base fixture
 * closes, as the layer hangs in that fixture's scene.
 */
#include "Reader/ReaderFixture.h"

#include "Base/AudioManager.h"
#include "Util/LocalizationManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Layout/ScrollViewSider.h"
#include "ui/DictionaryHelper.h"
#include "ui/LayoutAnimationManager.h"

namespace varnhelm::test {

void ReaderFixture::SetUp() {
    GameFixture::SetUp();
    engine::ui::LayoutAnimationManager::getInstance()->clear();
    LocalizationManager::getInstance()->loadData(
        R"({"btn_ok":"OK!","title_key":"Title","hint_key":"Your name"})");
    ASSERT_TRUE(AudioManager::getInstance()->init());
    m_uiLayer = engine::ui::UILayer::create();
    ASSERT_NE(m_uiLayer, nullptr);
    scene()->addChild(m_uiLayer);
}

void ReaderFixture::TearDown() {
    // TearDown also runs when a fatal check in SetUp failed, so the layer may be null.
    if (m_uiLayer) m_uiLayer->removeFromParent();
    m_uiLayer = nullptr;
    MyGUIReader::purgeGUIReader();
    engine::ui::LayoutAnimationManager::purge();
    engine::ui::DictionaryHelper::purgeDictionaryHelper();
    GameFixture::TearDown();
}

// Null means either that nothing is there or that the node found is no widget.
engine::ui::Widget* ReaderFixture::at(engine::ui::Widget* root, const std::string& path) {
    return dynamic_cast<engine::ui::Widget*>(find(root, path));
}

int ReaderFixture::indicatorCount(const engine::ui::Widget* widget) {
    int count = 0;
    for (engine::Node* node : widget->getNodes())
        if (node->getTag() == ScrollViewSider::kTag && dynamic_cast<ScrollViewSider*>(node)) ++count;
    return count;
}

} // namespace varnhelm::test
