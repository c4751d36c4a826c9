#pragma once
// The catalogue of chat emotions.

#include "Base/Singleton.h"

class ChatEmotionManager {
    VARNHELM_DECLARE_SINGLETON(ChatEmotionManager)

public:
    virtual ~ChatEmotionManager() = default;
    virtual bool init();

private:
    ChatEmotionManager() = default;
};
