#pragma once
// The catalogue of chat emotions: an emotion travels as the chat text "[" + name + "]" and is
// shown as a frame animation of the emotion sheet. Read once at start-up, never changed after.

#include <string>
#include <vector>

#include "Base/Singleton.h"

namespace Json {
class Value;
}
namespace engine {
class Animation;
}

struct MemChatEmotionFrameConfig {
    int frameId = 0;
    // Animation steps this picture stays.
    int repeat = 0;
    void decode(const Json::Value& obj);
};

struct MemChatEmotionConfig {
    std::string name;
    int staticFace = 0;
    float timePerFrame = 0;
    std::vector<MemChatEmotionFrameConfig> frameList;
    void decode(const Json::Value& obj);
};

class ChatEmotionManager {
    VARNHELM_DECLARE_SINGLETON(ChatEmotionManager)

public:
    static constexpr const char* kCatalogueFile = "EmojiCfg/emoji.json";

    virtual ~ChatEmotionManager() = default;
    // A missing or broken catalogue leaves it empty; start-up goes on.
    virtual bool init();

    std::vector<MemChatEmotionConfig> getEmotionList() const { return m_emotions; }
    static std::string getFrameName(const std::string& name, int number);
    static std::string getStaticFrameName(const MemChatEmotionConfig& config);
    std::string getStaticFrameName(const std::string& name) const;
    // Exact and case-sensitive: the whole text is "[" + name + "]".
    bool isMatchEmotion(const std::string& text, MemChatEmotionConfig& out) const;
    bool isMatchEmotion(const std::string& text) const;
    // Endless; null for an emotion without frames or an unknown name.
    static engine::Animation* getEmotionAnimation(const MemChatEmotionConfig& config);
    engine::Animation* getEmotionAnimation(const std::string& name) const;

private:
    ChatEmotionManager() = default;
    const MemChatEmotionConfig* find(const std::string& name) const;

    std::vector<MemChatEmotionConfig> m_emotions;
};
