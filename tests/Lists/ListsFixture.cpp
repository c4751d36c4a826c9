/*
 * Brings up the audio manager and a UI layer on top of the game fixture, and takes them down
 * again. A failed assertion in the set-up skips the test body but still runs the tear-down, which
 * therefore has to cope with a layer that was never made.
 */
#include "Lists/ListsFixture.h"

#include "Audio/AudioStandIn.h"
#include "Base/AudioManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "ui/DictionaryHelper.h"
#include "ui/LayoutAnimationManager.h"

namespace varnhelm::test {

void ListsFixture::SetUp() {
    GameFixture::SetUp();
    ASSERT_TRUE(AudioManager::getInstance()->init());
    m_layoutPaths.start();
    m_uiLayer = engine::ui::UILayer::create();
    ASSERT_NE(m_uiLayer, nullptr);
    scene()->addChild(m_uiLayer);
}

void ListsFixture::TearDown() {
    m_layoutPaths.finish();
    // The layer goes while the reader and the animation and dictionary helpers still exist; those
    // are purged after it, and the base fixture comes last.
    if (m_uiLayer) m_uiLayer->removeFromParent();
    m_uiLayer = nullptr;
    MyGUIReader::purgeGUIReader();
    engine::ui::LayoutAnimationManager::purge();
    engine::ui::DictionaryHelper::purgeDictionaryHelper();
    GameFixture::TearDown();
}

engine::ui::Layout* ListsFixture::makeRow(float width, float height) {
    engine::ui::Layout* row = engine::ui::Layout::create();
    row->setSize(engine::Size(width, height));
    return row;
}

int ListsFixture::playedCount(const std::string& sound) {
    int count = 0;
    for (const audio::ChannelInfo& channel : audio::StandIn::channels())
        if (channel.alive && channel.sound == sound) ++count;
    return count;
}

} // namespace varnhelm::test
