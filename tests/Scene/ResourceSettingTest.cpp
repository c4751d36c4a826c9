// Resource sets, the loaded set of the resource manager, and the change between two sets.

#include <gtest/gtest.h>

#include "Core/ResourceManager.h"
#include "Core/ResourceSetChange.h"
#include "Core/ResourceSetting.h"
#include "common/GameFixture.h"
#include "base/Ref.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"

namespace varnhelm::test {
namespace {

// Keeps the list order, so the comparisons below check order as well as content. The kind is not
// part of the result: a sound and a music file of one name look the same here and need a check of
// getResType().
std::vector<std::string> identifiers(const std::vector<BaseResource*>& items) {
    std::vector<std::string> ids;
    for (const BaseResource* item : items) ids.push_back(item->getResIdentifier());
    return ids;
}

std::vector<std::string> identifiers(const ResourceSetting& setting) {
    std::vector<std::string> ids;
    for (const auto& item : setting.getResources()) ids.push_back(item->getResIdentifier());
    return ids;
}

// The resource manager is one shared instance, so it is destroyed on both sides of a test. Each
// test then starts with an empty loaded set and leaves nothing behind for other fixtures.
class ResourceSets : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResourceManager::destroyInstance();
    }
    void TearDown() override {
        ResourceManager::destroyInstance();
        GameFixture::TearDown();
    }
};

// Here a holds one, music a, two, sound a, and b holds two, sound a, three. Taking b from a leaves
// one and music a; taking a from b leaves three.
TEST_F(ResourceSets, GetMoreItemsGivesWhatTheOtherSetLacksInListOrder) {
    ResourceSetting a;
    a.addResource(new PlistImageRes("one.plist", "one.png"));
    a.addResource(new MusicRes("music/a.ogg"));
    a.addResource(new PlistImageRes("two.plist", "two.png"));
    a.addResource(new SoundRes("music/a.ogg"));
    ResourceSetting b;
    b.addResource(new PlistImageRes("two.plist", "other.png")); // same sheet: the image is not the identity
    b.addResource(new SoundRes("music/a.ogg"));
    b.addResource(new PlistImageRes("three.plist", "three.png"));

    std::vector<BaseResource*> more;
    a.getMoreItems(b, more);
    EXPECT_EQ(identifiers(more), (std::vector<std::string>{"one.plist", "music/a.ogg"}));
    EXPECT_EQ(more[1]->getResType(), ResourceKindMusic) << "a sound and a music file of one name differ";
    // The set keeps ownership, so these pointers are good only while a lives and still holds the
    // items.
    EXPECT_EQ(more[0], a.getResources()[0].get()) << "pointers into the set, not copies";
    // Emptied so that the second result can be compared on its own.
    more.clear();
    b.getMoreItems(a, more);
    EXPECT_EQ(identifiers(more), (std::vector<std::string>{"three.plist"}));
}

// A replacement does not keep the old place. The list one, music a becomes music a, one after the
// second add, and the sheet now names new.png.
TEST_F(ResourceSets, AddingTheSameItemReplacesItAndRemovingDropsEveryEqual) {
    ResourceSetting setting;
    setting.addResource(new PlistImageRes("one.plist", "old.png"));
    setting.addResource(new MusicRes("music/a.ogg"));
    setting.addResource(new PlistImageRes("one.plist", "new.png"));
    ASSERT_EQ(identifiers(setting), (std::vector<std::string>{"music/a.ogg", "one.plist"}));
    EXPECT_EQ(static_cast<const PlistImageRes*>(setting.getResources()[1].get())->getImageFile(), "new.png");

    // Removal compares by identity, so an equal object on the stack is enough to name the item,
    // and the set never owns it.
    MusicRes music("music/a.ogg");
    setting.removeResource(&music);
    EXPECT_EQ(identifiers(setting), (std::vector<std::string>{"one.plist"}));
}

TEST_F(ResourceSets, ChangingFromSheetsOneTwoToTwoThreeTouchesOnlyOneAndThree) {
    ResourceSetting first;
    first.addResource(new PlistImageRes("sheets/one.plist", "sheets/one.png"));
    first.addResource(new PlistImageRes("sheets/two.plist", "sheets/two.png"));
    ResourceManager* manager = ResourceManager::getInstance();
    manager->loadResource(first);
    ASSERT_EQ(identifiers(manager->getLoaded()), (std::vector<std::string>{"sheets/one.plist", "sheets/two.plist"}));

    ResourceSetting next;
    next.addResource(new PlistImageRes("sheets/two.plist", "sheets/two.png"));
    next.addResource(new PlistImageRes("sheets/three.plist", "sheets/three.png"));
    ResourceSetChange change;
    // prepare() compares the new set with what the manager has loaded: one, two against two, three
    // gives one to unload and three to load. Sheet two is in neither list and stays loaded
    // throughout. The set is moved in, so next must not be read afterwards.
    change.prepare(std::move(next));
    EXPECT_EQ(identifiers(change.getItemsToUnload()), (std::vector<std::string>{"sheets/one.plist"}));
    EXPECT_EQ(identifiers(change.getItemsToLoad()), (std::vector<std::string>{"sheets/three.plist"}));

    change.unloadAll();
    // A second call must change nothing: the item has already been unloaded, and sheet two must
    // not be touched.
    change.unloadAll();
    while (BaseResource* item = change.takeNextToLoad()) item->load();
    // takeNextToLoad() gives null once the list is used up, which ends the loop above. Each load()
    // records its item with the manager, with no separate call.
    EXPECT_FALSE(change.hasMoreToLoad());
    // Sheet two keeps its place and three is appended behind it.
    EXPECT_EQ(identifiers(manager->getLoaded()), (std::vector<std::string>{"sheets/two.plist", "sheets/three.plist"}));
}

TEST_F(ResourceSets, UnloadingForgetsTheItemAndGetLoadedHandsOutCopies) {
    ResourceManager* manager = ResourceManager::getInstance();
    SoundRes sound("music/click.ogg");
    MusicRes music("music/city.ogg");
    sound.load();
    music.load();
    // Loading an item again keeps one entry but moves it to the end, so sound, music, sound is
    // listed as music, sound.
    sound.load();
    ResourceSetting copy;
    manager->getLoadedResourceSetting(copy);
    EXPECT_EQ(identifiers(copy), (std::vector<std::string>{"music/city.ogg", "music/click.ogg"}));
    // The copy has its own objects, so an unload in the manager cannot leave it with dangling
    // items.
    EXPECT_NE(copy.getResources()[0].get(), manager->getLoaded().getResources()[0].get());
    music.unload();
    EXPECT_EQ(identifiers(manager->getLoaded()), (std::vector<std::string>{"music/click.ogg"}));
}

// The loading scene decodes a sheet's image first and loads the sheet when it is ready.
class SheetLoader : public engine::Ref {
public:
    // The event list is optional and only borrowed. It must outlive the loader, because the
    // destructor still writes to it.
    explicit SheetLoader(std::vector<std::string>* events = nullptr) : m_events(events) {}
    ~SheetLoader() override {
        if (m_events) m_events->push_back("gone");
    }
    void onTextureLoaded(engine::Texture2D* texture) {
        loaded.push_back(texture);
        if (m_events) m_events->push_back("loaded");
    }
    std::vector<engine::Texture2D*> loaded;

private:
    std::vector<std::string>* m_events;
};

TEST_F(ResourceSets, ASheetLoadsItsImageInALaterFrameThenItsFramesAndUnloadsBoth) {
    PlistImageRes sheet("sheets/tiny.plist", "sheets/tiny.png");
    SheetLoader* loader = new SheetLoader();
    sheet.loadTexture(loader, &SheetLoader::onTextureLoaded);
    // The callback must not run inside loadTexture(); it arrives with the frame run by the next
    // step().
    EXPECT_TRUE(loader->loaded.empty());
    step();
    ASSERT_EQ(loader->loaded.size(), 1u);
    ASSERT_NE(loader->loaded[0], nullptr);
    // An object made with new starts with one reference, owned by the test, and this gives it up
    // once delivery is over.
    loader->release();

    sheet.load();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_NE(frames->getSpriteFrameByName("tiny_dot.png"), nullptr);
    EXPECT_TRUE(ResourceManager::getInstance()->getLoaded().contains(&sheet));

    sheet.unload();
    // Unloading must drop the frames and the cached texture as well as the manager's entry. If one
    // of them stayed, the image's memory would still be held.
    EXPECT_EQ(frames->getSpriteFrameByName("tiny_dot.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("sheets/tiny.png"), nullptr);
    EXPECT_FALSE(ResourceManager::getInstance()->getLoaded().contains(&sheet));
}

TEST_F(ResourceSets, APendingImageLoadKeepsItsTargetAliveUntilDelivered) {
    PlistImageRes sheet("sheets/tiny.plist", "sheets/tiny.png");
    std::vector<std::string> events;
    SheetLoader* loader = new SheetLoader(&events);
    sheet.loadTexture(loader, &SheetLoader::onTextureLoaded);
    // Drops the test's own reference, so only the pending load keeps the loader alive. The empty
    // event list that follows proves that the destructor has not run. After the frame, "loaded"
    // comes before "gone": the target is let go only when its callback has returned.
    loader->release(); // the scene goes before the image arrives
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "gone"}));
}

} // namespace
} // namespace varnhelm::test
