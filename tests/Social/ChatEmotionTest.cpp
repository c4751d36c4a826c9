// The emotion catalogue: exact matching, the animation's frames by repeat, the first of equal
// names, and a missing catalogue.

#include "Social/ChatRowsFixture.h"

#include <filesystem>

#include "View/Social/ChatEmotionManager.h"
#include "sprites/Animation.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

using ChatEmotionTest = ChatRowsFixture;

// Each miss is one step away from a hit: a bracket missing, another case, text or a space around
// the name, or no name at all. The match is on the whole message, so an emotion inside a sentence
// stays text.
TEST_F(ChatEmotionTest, OnlyTheWholeBracketedNameIsAnEmotion) {
    ChatEmotionManager* emotions = ChatEmotionManager::getInstance();
    MemChatEmotionConfig found;
    EXPECT_TRUE(emotions->isMatchEmotion("[smile]", found));
    EXPECT_EQ(found.name, "smile");
    for (const char* text : {"[smile", "[Smile]", "[smile] hi", "smile", "", "[]", " [smile]"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(emotions->isMatchEmotion(text));
    }
}

TEST_F(ChatEmotionTest, FramesFollowTheirRepeatsAndLoopForever) {
    engine::Animation* animation = ChatEmotionManager::getInstance()->getEmotionAnimation("smile");
    ASSERT_NE(animation, nullptr);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* two = cache->getSpriteFrameByName("smile_2.png");
    engine::SpriteFrame* one = cache->getSpriteFrameByName("smile_1.png");
    ASSERT_NE(two, nullptr) << "the emotion sheet is loaded by init";
    // A repeat is written out as the same frame several times, not as a longer delay: frame 2
    // three times and frame 1 once make four units of 0.1 seconds, 0.4 a round. Comparing pointers
    // also shows that the frames come from the shared cache.
    const std::vector<engine::SpriteFrame*> expected = {two, two, two, one};
    std::vector<engine::SpriteFrame*> frames;
    for (engine::AnimationFrame* f : animation->getFrames()) frames.push_back(f->getSpriteFrame());
    EXPECT_EQ(frames, expected);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(animation->getLoops(), engine::Animation::kLoopForever);
    EXPECT_EQ(ChatEmotionManager::getInstance()->getEmotionAnimation("wink"), nullptr) << "no frame list";
    EXPECT_EQ(ChatEmotionManager::getInstance()->getEmotionAnimation("nobody"), nullptr);
}

// A frame's name is the emotion, an underscore, the number and ".png", so staticFace 1 of "smile"
// gives "smile_1.png". getFrameName only builds that text and needs no catalogue entry, while
// getStaticFrameName looks the emotion up and gives an empty text for an unknown one.
TEST_F(ChatEmotionTest, TheFirstOfEqualNamesWinsAndNamesOfFrames) {
    ChatEmotionManager* emotions = ChatEmotionManager::getInstance();
    EXPECT_EQ(emotions->getEmotionList().size(), 4u);
    EXPECT_EQ(emotions->getStaticFrameName("smile"), "smile_1.png");
    EXPECT_EQ(emotions->getStaticFrameName("cry"), "cry_2.png");
    EXPECT_EQ(emotions->getStaticFrameName("nobody"), "");
    MemChatEmotionConfig found;
    ASSERT_TRUE(emotions->isMatchEmotion("[smile]", found));
    EXPECT_EQ(found.staticFace, 1);
    EXPECT_EQ(ChatEmotionManager::getFrameName("cry", 12), "cry_12.png");
}

TEST_F(ChatEmotionTest, AMissingOrBrokenCatalogueIsEmptyAndStartUpGoesOn) {
    // The empty text stands for a file that is not there; the other two are valid JSON of the
    // wrong type and text that is no JSON.
    for (const char* content : {"", "{\"emotions\": 3}", "not json"}) {
        SCOPED_TRACE(content);
        if (*content) {
            provideAsset("EmojiCfg/emoji.json", content);
        } else {
            provideAsset("EmojiCfg/emoji.json", "");
            std::filesystem::remove(writableDir() + "assets/EmojiCfg/emoji.json");
        }
        // True even without a catalogue, so the result does not tell whether emotions were loaded;
        // the list does. The manager is shared, so init must also leave nothing behind from an
        // earlier load.
        EXPECT_TRUE(ChatEmotionManager::getInstance()->init());
        EXPECT_TRUE(ChatEmotionManager::getInstance()->getEmotionList().empty());
        EXPECT_FALSE(ChatEmotionManager::getInstance()->isMatchEmotion("[smile]"));
    }
}

} // namespace
} // namespace varnhelm::test
