/*
 * Loads the emotion catalogue and turns its entries into picture names and animations. init first
 * registers the sprite sheet, then decodes the JSON into m_emotions, which the lookups by name
 * search. Chat text is matched by isMatchEmotion, and getEmotionAnimation builds an animation from
 * the sheet's frames, so init must have run before either can find anything.
 */
#include "View/Social/ChatEmotionManager.h"

#include "Net/JsonRead.h"
#include "base/Log.h"
#include "Util/AssetFile.h"
#include "Util/ResourceName.h"
#include "sprites/Animation.h"
#include "sprites/SpriteFrameCache.h"

VARNHELM_DEFINE_SINGLETON(ChatEmotionManager)

void MemChatEmotionFrameConfig::decode(const Json::Value& obj) {
    frameId = JsonRead::getInt(obj, "frameId");
    repeat = JsonRead::getInt(obj, "repeat");
}

void MemChatEmotionConfig::decode(const Json::Value& obj) {
    name = JsonRead::getString(obj, "name");
    staticFace = JsonRead::getInt(obj, "staticFace");
    timePerFrame = JsonRead::getFloat(obj, "timePerFrame");
    // Cleared first, so decoding into a used object doesn't pile up frames. If "frameList" isn't
    // an array the emotion keeps no frames, and getEmotionAnimation returns null for it.
    frameList.clear();
    const Json::Value& frames = JsonRead::member(obj, "frameList");
    if (!frames.isArray()) return;
    for (const Json::Value& entry : frames) {
        MemChatEmotionFrameConfig frame;
        frame.decode(entry);
        frameList.push_back(frame);
    }
}

// Returns true even when the catalogue can't be used; the log line is the only sign, and the
// lookups then find no emotion.
bool ChatEmotionManager::init() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(ResourceName::Plist::CHAT_EMOTION);
    m_emotions.clear();
    std::string text;
    Json::Value root;
    if (!asset::readTextFile(kCatalogueFile, text) || !JsonRead::parseNetwork(text, root)) {
        engine::log("ChatEmotionManager: %s missing or unreadable, no emotions", kCatalogueFile);
        return true;
    }
    const Json::Value& emotions = JsonRead::member(root, "emotions");
    if (!emotions.isArray()) {
        engine::log("ChatEmotionManager: %s has no \"emotions\"", kCatalogueFile);
        return true;
    }
    for (const Json::Value& entry : emotions) {
        MemChatEmotionConfig config;
        config.decode(entry);
        m_emotions.push_back(std::move(config));
    }
    return true;
}

// Must match the frame names in the sprite sheet: "smile" and 3 give "smile_3.png".
std::string ChatEmotionManager::getFrameName(const std::string& name, int number) {
    return name + "_" + std::to_string(number) + ".png";
}

std::string ChatEmotionManager::getStaticFrameName(const MemChatEmotionConfig& config) {
    return getFrameName(config.name, config.staticFace);
}

// An unknown name gives an empty string.
std::string ChatEmotionManager::getStaticFrameName(const std::string& name) const {
    const MemChatEmotionConfig* config = find(name);
    return config ? getStaticFrameName(*config) : std::string();
}

// Names are compared exactly, and the first of two equal names wins. The pointer refers into
// m_emotions and is valid only while that vector is unchanged.
const MemChatEmotionConfig* ChatEmotionManager::find(const std::string& name) const {
    for (const MemChatEmotionConfig& config : m_emotions)
        if (config.name == name) return &config;
    return nullptr;
}

bool ChatEmotionManager::isMatchEmotion(const std::string& text, MemChatEmotionConfig& out) const {
    // The length test comes first because front and back need a non-empty text, and size minus 2
    // must not wrap below zero. "[smile]" has 7 characters, so the 5 from index 1 are looked up.
    // Text around the brackets, as in "hi [smile]", prevents a match.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
    const MemChatEmotionConfig* config = find(text.substr(1, text.size() - 2));
    if (!config) return false;
    // out is written only on a match; otherwise the caller's value stays.
    out = *config;
    return true;
}

bool ChatEmotionManager::isMatchEmotion(const std::string& text) const {
    MemChatEmotionConfig unused;
    return isMatchEmotion(text, unused);
}

engine::Animation* ChatEmotionManager::getEmotionAnimation(const MemChatEmotionConfig& config) {
    if (config.frameList.empty()) return nullptr;
    engine::Animation* animation = engine::Animation::create();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const MemChatEmotionFrameConfig& frame : config.frameList) {
        engine::SpriteFrame* picture = cache->getSpriteFrameByName(getFrameName(config.name, frame.frameId));
        // A picture missing from the sheet is skipped, and the rest of the animation still plays.
        if (!picture) continue;
        // A picture is held by adding it several times: repeat 3 with a timePerFrame of 0.1 keeps
        // it for 0.3 seconds. A repeat of 0 leaves it out.
        for (int i = 0; i < frame.repeat; ++i) animation->addSpriteFrame(picture);
    }
    animation->setLoops(engine::Animation::kLoopForever);
    animation->setDelayPerUnit(config.timePerFrame);
    return animation;
}

engine::Animation* ChatEmotionManager::getEmotionAnimation(const std::string& name) const {
    const MemChatEmotionConfig* config = find(name);
    return config ? getEmotionAnimation(*config) : nullptr;
}
